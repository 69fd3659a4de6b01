/*
 * Turns one click on a pop-up's menu bar into two global words, an operation and a line type, and
 * changes no register data itself. The message map sends each menu command to a one-line handler,
 * and the choosing handlers go through Choose, which stores the words and ends the dialog with OK.
 * The ways to cancel meet in OnCancel, which stores "cancel" instead. The caller sets m_nOffsetY
 * before the dialog opens and reads the words after it has closed.
 */
#include "register/RowOperations.h"

#include "core/globals.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"

namespace {

constexpr COLORREF kMenuBarLilac = RGB(229, 181, 233);
// Where the pop-up stands beside the row that was clicked.
constexpr int kRightOfFirstPlace = 300;
constexpr int kBelowTheClick = 10;

} // namespace

BEGIN_MESSAGE_MAP(CRowOperations, CDialogEx)
    ON_COMMAND(ID_ROW_INSERT_BLANK, &CRowOperations::OnInsertBlank)
    ON_COMMAND(ID_ROW_INSERT_CHECK, &CRowOperations::OnInsertCheck)
    ON_COMMAND(ID_ROW_INSERT_DEPOSIT, &CRowOperations::OnInsertDeposit)
    ON_COMMAND(ID_ROW_INSERT_MEDICATION, &CRowOperations::OnInsertMedication)
    ON_COMMAND(ID_ROW_INSERT_CREDITCARD, &CRowOperations::OnInsertCreditcard)
    ON_COMMAND(ID_ROW_INSERT_RECEIVABLE, &CRowOperations::OnInsertReceivable)
    ON_COMMAND(ID_ROW_MAKE_BLANK, &CRowOperations::OnMakeBlank)
    ON_COMMAND(ID_ROW_MAKE_CHECK, &CRowOperations::OnMakeCheck)
    ON_COMMAND(ID_ROW_MAKE_DEPOSIT, &CRowOperations::OnMakeDeposit)
    ON_COMMAND(ID_ROW_MAKE_MEDICATION, &CRowOperations::OnMakeMedication)
    ON_COMMAND(ID_ROW_MAKE_CREDITCARD, &CRowOperations::OnMakeCreditcard)
    ON_COMMAND(ID_ROW_MAKE_RECEIVABLE, &CRowOperations::OnMakeReceivable)
    ON_COMMAND(ID_ROW_DELETE, &CRowOperations::OnDeleteRow)
    ON_COMMAND(ID_ROW_MOVE, &CRowOperations::OnMoveRow)
    ON_COMMAND(ID_ROW_CANCEL, &CRowOperations::OnCancelMenu)
END_MESSAGE_MAP()

CRowOperations::CRowOperations(CWnd* pParent) : CDialogEx(IDD, pParent) {}

BOOL CRowOperations::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The brush is a member because the menu keeps using its handle for painting; a local brush
    // would be destroyed when this method returns.
    m_pMenuBrush = std::make_unique<CBrush>(kMenuBarLilac);
    if (CMenu menu = GetWindowMenu(*this); menu.m_hMenu) {
        MENUINFO info;
        info.cbSize = sizeof(MENUINFO);
        info.fMask = MIM_BACKGROUND;
        info.hbrBack = *m_pMenuBrush;
        menu.SetMenuInfo(&info);
    }
    // A pop-up without a parent first stands at the client origin of its owner, the main window.
    CPoint first(0, 0);
    // Without a main window the point stays at 0, 0, the corner of the screen.
    if (CWnd* owner = AfxGetMainWnd()) owner->ClientToScreen(&first);
    CRect place;
    GetWindowRect(&place);
    // Only the position changes; the size is the one just read. With an offset of 40 the top edge
    // stands 50 pixels below the owner's client origin.
    MoveWindow(first.x + kRightOfFirstPlace, first.y + kBelowTheClick + m_nOffsetY, place.Width(), place.Height());
    return TRUE;
}

void CRowOperations::Choose(const char* operation, const char* type)
{
    // Both words are stored before OnOK, which ends the dialog.
    g_strOperation = operation;
    g_strOperationType = type;
    OnOK();
}

// A blank line has the type word "debit", here and in OnMakeBlank.
void CRowOperations::OnInsertBlank() { Choose("insert", "debit"); }
void CRowOperations::OnInsertCheck() { Choose("insert", "check"); }
void CRowOperations::OnInsertDeposit() { Choose("insert", "deposit"); }
void CRowOperations::OnInsertMedication() { Choose("insert", "medication"); }
void CRowOperations::OnInsertCreditcard() { Choose("insert", "credit card"); }
void CRowOperations::OnInsertReceivable() { Choose("insert", "receivable"); }
void CRowOperations::OnMakeBlank() { Choose("make", "debit"); }
void CRowOperations::OnMakeCheck() { Choose("make", "check"); }
void CRowOperations::OnMakeDeposit() { Choose("make", "deposit"); }
void CRowOperations::OnMakeMedication() { Choose("make", "medication"); }
void CRowOperations::OnMakeCreditcard() { Choose("make", "credit card"); }
void CRowOperations::OnMakeReceivable() { Choose("make", "receivable"); }
// Deleting and moving need no type; the empty word replaces whatever an earlier choice left there.
void CRowOperations::OnDeleteRow() { Choose("delete", ""); }
void CRowOperations::OnMoveRow() { Choose("move", ""); }

void CRowOperations::OnCancelMenu() { OnCancel(); }

void CRowOperations::OnCancel()
{
    g_strOperation = "cancel";
    g_strOperationType.Empty();
    CDialogEx::OnCancel();
}
