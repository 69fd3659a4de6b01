// The expense dialog as the register's pickers: an expense from the tree (mode 3) and an
// income name from the list (mode 4).

#include "records/ExpenseDlg.h"

#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

namespace {

// Moves a control to a point of the dialog given in dialog units, keeping its size, or taking
// `width` units across when that is not 0.
void MoveInDialogUnits(const CDialog& dialog, CWnd& control, int x, int y, int width = 0)
{
    CRect window;
    control.GetWindowRect(&window);
    CRect place(x, y, x + width, y);
    dialog.MapDialogRect(&place);
    control.MoveWindow(place.left, place.top, width ? place.Width() : window.Width(), window.Height());
}

} // namespace

void CExpenseDlg::InitPickExpenseMode()
{
    SetWindowText("SELECT AND EXPENSE");
    m_buttonMoveUp.ShowWindow(SW_HIDE);
    m_buttonMoveDown.ShowWindow(SW_HIDE);
    m_monthList.ShowWindow(SW_HIDE);
    ShowExpenseEditors(FALSE);
    m_bNoExpand = TRUE;
    FillCategoryTree();
    SetFocus();
}

void CExpenseDlg::InitPickIncomeMode()
{
    m_monthList.ShowWindow(SW_SHOW);
    m_tree.ShowWindow(SW_HIDE);
    // The list at the top left with the two buttons side by side below it, in dialog units.
    MoveInDialogUnits(*this, m_monthList, 0, 3, 80);
    MoveInDialogUnits(*this, m_buttonOk, 0, 154);
    MoveInDialogUnits(*this, m_buttonCancel, 67, 154);
    FillIncomeNameList();
}

void CExpenseDlg::FillIncomeNameList()
{
    m_monthList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_monthList.DeleteAllItems();
    m_monthList.InsertColumn(0, "", LVCFMT_LEFT, 5);
    m_monthList.InsertColumn(1, "NAME", LVCFMT_LEFT, 100);
    int row = 0;
    for (const IXMLDOMNodePtr& source : g_pYearDoc->selectNodes(L"//cofrin/income/name")) {
        m_monthList.InsertItem(row, " ");
        m_monthList.SetItemText(row, 1, GetAttributeText(L"id", source));
        ++row;
    }
}

void CExpenseDlg::PickIncomeName(int row)
{
    if (row < 0) return;
    m_nMonthRow = row;
    m_strIncomeName = m_monthList.GetItemText(row, 1);
    EndDialog(IDOK);
}
