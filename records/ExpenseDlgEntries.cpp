// The expense dialog's changes of which expenses exist and where they stand: Add New with
// SAVE THE NEW EXPENSE, MOVE UP and MOVE DOWN, Move to different Category, and Delete.

#include "records/ExpenseDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "platform/MessageBox.h"

namespace {

// Creates, reorders, moves and deletes expense entries in the year document. A new expense is a
// copy of a reference entry placed before it, and a move shifts the existing node rather than
// rebuilding it. Moving to another category takes two steps: OnMoveToCategory remembers the entry,
// and CompleteMove attaches it once a category is clicked. The clicked item's texts and handles
// are shared by these steps, and an empty m_strItemParent means that no expense is selected. Each
// completed change ends with a save of the document.
const char* const kNoPlaceNotice =
    "You have not selected an existing expense to define where locate the new expense item will be placed. To "
    "contiue defining a new expense, click the category if where the expense is to be placed, you haven't already. "
    "Then click an existing expense to place the new expense before. Next click Add New item from the menu at the "
    "top of the dialog";
const char* const kMoveQuestion =
    "You have selected a location to move the previously selected expense. Do you want to execute this move  if you "
    "select yes the expense selected for the move will be deleted from the original location an will add to the "
    "caurrently selected location";
const char* const kRegisterCategoryQuestion = "Do you want to update the category of this expense entry in all months";
const char* const kNothingToDeleteNotice = "You have not selected a expense to delete";
const char* const kDeleteNotice =
    "You have selected to delete and expense item. If you have used this expense this year you will need to go to "
    "each month and delete each time this expense is used If is not what you want";

// Rows 0 to 12, as many as InitMonthList inserts.
constexpr int kMonthRows = 13;

} // namespace

// Only prepares the window; nothing is added to the document until OnSaveNewExpense. The mode
// changes even when no place is selected, so the user can go on to click one.
void CExpenseDlg::OnAddNew()
{
    m_nMode = kModeNewExpense;
    ShowExpenseEditors(TRUE);
    if (m_strItemParent.IsEmpty()) {
        AfxMessageBox(kNoPlaceNotice, MB_OK);
        return;
    }
    m_staticCategory.SetWindowText(m_strItemParent);
    CWnd* const emptied[] = {&m_comboAccount, &m_comboInstitution, &m_editName, &m_comboType, &m_editClosing, &m_editRepeat};
    for (CWnd* editor : emptied) editor->SetWindowText("");
    for (int row = 0; row < kMonthRows; ++row) {
        for (int column = 1; column <= 6; ++column) m_monthList.SetItemText(row, column, "");
    }
    // ShowExpenseEditors has just shown SAVE, which would write into the existing entry, so it is
    // replaced by the button for the new one.
    m_buttonSave.ShowWindow(SW_HIDE);
    m_buttonSaveNew.ShowWindow(SW_SHOW);
}

// Makes the clicked expense the one that the new expense will copy and stand before.
void CExpenseDlg::ChooseReferenceEntry()
{
    InitMonthList();
    m_pEntry = FindExpenseEntry(m_strItemParent, m_strItem);
    // The new expense goes into the reference entry's category, and says so.
    m_staticCategory.SetWindowText(m_strItemParent);
    for (int month = 1; month <= 12; ++month) {
        m_monthList.SetItemText(month, 0, MonthName(month));
        for (int column = 1; column <= 5; ++column) m_monthList.SetItemText(month, column, "0");
    }
    // Offers the choices afresh but selects none, unlike LoadExpense; choosing an institution then
    // fills the accounts.
    FillInstitutionCombos(CStringToBstr(m_strItemParent), BSTR(), BSTR(), BSTR());
}

// m_pEntry serves as both pattern and place. It may come from ChooseReferenceEntry or still be the
// entry loaded before Add New.
void CExpenseDlg::OnSaveNewExpense()
{
    const CString name = m_editName.GetWindowText();
    if (!m_pEntry || !ConfirmExpenseEditors(name)) return;
    // The deep copy brings all children and month records along, and it stays outside the document
    // until insertBefore, so the reference entry is not altered.
    IXMLDOMNodePtr entry = m_pEntry->cloneNode(true);
    SetAttributeText(name, L"id", entry);
    SetChildText(entry, 0, m_staticCategory.GetWindowText());
    WriteExpenseEditors(entry);
    for (const IXMLDOMNodePtr& record : RequiredChild(entry, 7)->GetChildNodes()) {
        // Starts at 1 to keep child 0, the month's own label; the amounts, dates and status copied
        // from the reference become "0".
        for (int k = 1; k < record->GetChildCount(); ++k) SetChildText(record, k, "0");
    }
    m_pEntry->GetParentNode()->insertBefore(entry, m_pEntry);
    SaveYearDocument();
    EndDialog(IDOK);
}

void CExpenseDlg::OnMoveUp() { MoveClickedExpense(-1); }

void CExpenseDlg::OnMoveDown() { MoveClickedExpense(+1); }

// Moves the node in the file and then makes the tree agree by swapping two texts.
void CExpenseDlg::MoveClickedExpense(int step)
{
    const HTREEITEM neighbour = step < 0 ? m_hPrevItem : m_hNextItem;
    if (!m_hItem || !m_hParentItem || !neighbour) return;
    int position = 0;
    for (HTREEITEM item = m_tree.GetChildItem(m_hParentItem); item && item != m_hItem; item = m_tree.GetNextSiblingItem(item))
        ++position;
    // The tree lists each category's entries in file order, so the clicked item's place is its entry's.
    const IXMLDOMNodePtr category = FindCategory(m_strItemParent);
    const IXMLDOMNodeList entries = category ? category->selectNodes(L"*/*") : IXMLDOMNodeList();
    const IXMLDOMNodePtr entry = entries.item(position);
    const IXMLDOMNodePtr other = entries.item(position + step);
    // The counted position is trusted only if the entry found there bears the clicked name;
    // otherwise nothing moves.
    if (!entry || !other || GetAttributeText(L"id", entry) != m_strItem) return;
    IXMLDOMNodePtr names = entry->GetParentNode();
    if (other->GetParentNode() != names) return;
    // A node already in the document is moved, not copied. With A, B, C, moving C up inserts it
    // before B; moving A down inserts it before C, the node after B. Past the last entry the
    // reference is null, which appends.
    names->insertBefore(entry, step < 0 ? other : other->GetNextSibling());
    m_pEntry = entry;
    m_bstrName = CStringToBstr(m_strItem);

    m_tree.SetItemText(m_hItem, m_tree.GetItemText(neighbour));
    m_tree.SetItemText(neighbour, m_strItem);
    // The tree items stay put and only their texts change places, so the moved expense now lives
    // at the neighbour's handle. ReadNeighbours must run after this.
    m_hItem = neighbour;
    ReadNeighbours();
    SaveYearDocument();
}

void CExpenseDlg::OnMoveToCategory()
{
    if (m_strItemParent.IsEmpty()) return;
    m_bstrName = CStringToBstr(m_strItem);
    m_bstrMoveCategory = CStringToBstr(m_strItemParent);
    m_strMoveName = m_strItem;
    m_staticMovePrompt.SetWindowText("Select another category to move this exepnse to");
    m_staticMovePrompt.ShowWindow(SW_SHOW);
    m_bMovePending = TRUE;
    // The entry is looked up now because the next click overwrites m_strItem and m_strItemParent.
    m_pMoveEntry = FindExpenseEntry(m_strItemParent, m_strItem);
    ShowExpenseEditors(FALSE);
    m_monthList.ShowWindow(SW_HIDE);
    m_buttonMoveUp.ShowWindow(SW_HIDE);
    m_buttonMoveDown.ShowWindow(SW_HIDE);
    m_tree.Expand(m_hParentItem, TVE_COLLAPSE);
}

void CExpenseDlg::CompleteMove()
{
    // Only a category takes the marked expense; any other click leaves the move waiting.
    const IXMLDOMNodePtr target = m_strItemParent.IsEmpty() ? FindCategory(m_strItem) : IXMLDOMNodePtr();
    if (!target || !m_pMoveEntry) return;
    if (AfxMessageBox(kMoveQuestion, MB_YESNOCANCEL | MB_ICONEXCLAMATION) != IDYES) {
        m_bMovePending = FALSE;
        return;
    }
    // Appending takes the node out of its old category, so no separate removal is needed; it
    // becomes the last expense of the target.
    RequiredChild(target, 2)->appendChild(m_pMoveEntry);
    // Automatic entries copy child 0 into their register lines: it names where the entry lives.
    SetChildText(m_pMoveEntry, 0, m_strItem);
    m_bMovePending = FALSE;
    // The entry has moved by now, and this answer decides only about the register lines. They are
    // found by the old category and the remembered name.
    if (AfxMessageBox(kRegisterCategoryQuestion, MB_YESNOCANCEL | MB_ICONEXCLAMATION) == IDYES)
        UpdateRegisterCategory(m_strItem, BstrToAnsi(m_bstrMoveCategory), m_strMoveName);
    SaveYearDocument();
    EndDialog(IDOK);
}

void CExpenseDlg::OnDelete()
{
    if (m_strItemParent.IsEmpty()) {
        AfxMessageBox(kNothingToDeleteNotice, MB_OK);
        return;
    }
    if (!m_pEntry) return;
    AfxMessageBox(kDeleteNotice, MB_OK);
    // Only the entry goes; register lines that name the expense remain, as the notice says.
    m_pEntry->GetParentNode()->removeChild(m_pEntry);
    SaveYearDocument();
    EndDialog(IDOK);
}
