/*
 * Lists the expense categories of g_pYearDoc in a flat tree and changes them by name. A click
 * records the category and opens its label, the end of that edit only stores the typed name, and
 * OK writes it, either as a rename or, once Add New has been chosen, as a new category. The click
 * has to come first, since OK, Add New and Delete take the category from what it recorded. Changes
 * go into the in-memory document, which is then saved before the dialog closes.
 */
#include "records/CategoryDlg.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/TypedInput.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kMonths = 12;

// The name travels as the query variable $id and not as part of the path, so a quote in a category
// name cannot break the expression. The result is null when no category has that id, and callers
// test for it.
IXMLDOMNodePtr FindCategory(const BSTR& id)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category[@id=$id]", {{"id", id}});
}

// Returns the appended element so that the caller can hang children on it, as AddCategory does
// with names. Empty text leaves the element without a text node.
IXMLDOMNodePtr AppendElement(IXMLDOMNodePtr parent, const BSTR& name, const BSTR& text)
{
    IXMLDOMNodePtr element = g_pYearDoc->createElement(name);
    if (!text.empty()) element->PutText(text);
    return parent->appendChild(element);
}

} // namespace

BEGIN_MESSAGE_MAP(CcategoryDlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_CATEGORY_TREE, &CcategoryDlg::OnClickTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_CATEGORY_TREE, &CcategoryDlg::OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_CATEGORY_TREE, &CcategoryDlg::OnEndLabelEdit)
    ON_BN_CLICKED(IDOK, &CcategoryDlg::OnBnClickedOk)
    ON_COMMAND(ID_RECORD_DELETE, &CcategoryDlg::OnDelete)
    ON_COMMAND(ID_RECORD_ADD_NEW, &CcategoryDlg::OnAddNew)
END_MESSAGE_MAP()

CcategoryDlg::CcategoryDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CcategoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CATEGORY_TREE, m_tree);
}

BOOL CcategoryDlg::PreTranslateMessage(MSG* pMsg)
{
    // A label edit ends by a click elsewhere or Escape; Enter never presses OK.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
    return CDialogEx::PreTranslateMessage(pMsg);
}

BOOL CcategoryDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_tree; the tree cannot be used before it.
    CDialogEx::OnInitDialog();
    m_tree.DeleteAllItems();
    for (const IXMLDOMNodePtr& category : g_pYearDoc->selectNodes(L"//cofrin/catagories/category"))
        m_tree.InsertItem(GetAttributeText(L"id", category));
    return TRUE;
}

void CcategoryDlg::OnClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM item = m_tree.HitTest(m_tree.GetLastClickPoint());
    m_strCategory = m_tree.GetItemText(item);
    m_bstrCategory = CStringToBstr(m_strCategory);
    m_tree.EditLabel(item);
}

void CcategoryDlg::OnBeginLabelEdit(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CcategoryDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    // A blank name is refused here, so that OK finds no new name to write.
    const bool named = info->item.pszText && ConfirmTypedName("CATEGORY", info->item.pszText);
    // A cancelled edit arrives with a null text and, like a refused name, empties m_bstrNewName.
    // OK then closes the dialog without writing.
    m_bstrNewName = named ? CStringToBstr(info->item.pszText) : BSTR();
    // The tree keeps the old label: the name changes only through OK.
    *pResult = 0;
}

void CcategoryDlg::OnAddNew()
{
    const HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected) {
        AfxMessageBox("You have not selected a location to put the new catagory...Please do this and re-select 'Add New'",
                      MB_OK);
        return;
    }
    // The reference is kept now because a click on the new blank row, needed to type its name,
    // overwrites m_strCategory.
    m_bstrReference = CStringToBstr(m_strCategory);
    m_bAddNew = TRUE;
    const HTREEITEM previous = m_tree.GetPrevSiblingItem(selected);
    // The new row goes where the category will stand, just before the selected one. With rows A,
    // B, C and B selected, it is inserted after A; with A selected there is no previous row, so
    // TVI_FIRST puts it on top.
    m_tree.InsertItem(" ", TVI_ROOT, previous ? previous : TVI_FIRST);
}

void CcategoryDlg::OnBnClickedOk()
{
    if (m_bAddNew) AddCategory();
    else RenameCategory();
}

void CcategoryDlg::AddCategory()
{
    const IXMLDOMNodePtr reference = FindCategory(m_bstrReference);
    // Without a category to stand before, there is no place and no expense to copy.
    if (!reference || m_bstrNewName.empty()) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox("You are about to create a new category.Your new category will be added to the data file along with "
                  "an expense entry.The expense name will be set to xxxx. After completing the definition of the new "
                  "category, select Manage>expense>new category> xxxx to set the desired properties and name for the "
                  "expense",
                  MB_OK);
    // The order of these children matters: type is child 0, numberItems child 1 and names child 2,
    // the position from which the reference's names are read below.
    IXMLDOMNodePtr category = g_pYearDoc->createElement(L"category");
    category->SetAttribute(L"id", m_bstrNewName);
    AppendElement(category, L"type", L"category");
    AppendElement(category, L"numberItems", L"");
    IXMLDOMNodePtr names = AppendElement(category, L"names", L"");
    reference->GetParentNode()->insertBefore(category, reference);

    const IXMLDOMNodePtr referenceNames = reference->GetChild(2);
    const IXMLDOMNodePtr firstEntry = referenceNames ? referenceNames->selectSingleNode(L"name") : nullptr;
    // A reference category without expenses gives nothing to copy, so the new category is saved
    // with an empty names element.
    if (firstEntry) {
        IXMLDOMNodePtr entry = firstEntry->cloneNode(true);
        ResetExpenseEntry(entry, L"xxxx", m_bstrNewName);
        names->appendChild(entry);
    }
    SaveYearDocument();
    EndDialog(IDOK);
}

// Relies on the entry's layout: child 0 holds the category name, children 1 to 6 amounts, and
// child 7 twelve month records. Child 0 of each month record is left as copied; only its children
// 1 to 6 are zeroed.
void CcategoryDlg::ResetExpenseEntry(IXMLDOMNodePtr entry, const BSTR& id, const BSTR& category)
{
    entry->SetAttribute(L"id", id);
    SetChildText(entry, 0, BstrToAnsi(category));
    for (int k = 1; k <= 6; ++k) SetChildText(entry, k, "0");
    const IXMLDOMNodePtr months = RequiredChild(entry, 7);
    for (int m = 0; m < kMonths; ++m) {
        const IXMLDOMNodePtr record = RequiredChild(months, m);
        for (int k = 1; k <= 6; ++k) SetChildText(record, k, "0");
    }
}

void CcategoryDlg::RenameCategory()
{
    if (AfxMessageBox("WARNING You are about to change a category name. ALL the expense entries and each months display "
                      "items using that category will be updated to the new category. Are you sure this is what you "
                      "want to do",
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return;
    }
    const CString oldName = m_strCategory;
    m_bstrReference = CStringToBstr(oldName);
    IXMLDOMNodePtr category = FindCategory(m_bstrReference);
    if (!category || m_bstrNewName.empty()) {
        EndDialog(IDOK);
        return;
    }
    const CString newName = BstrToAnsi(m_bstrNewName);
    category->SetAttribute(L"id", m_bstrNewName);
    // The path reaches the grandchildren of the category, which are the entries under names; type
    // and numberItems hold only text and add none. Child 0 of an entry repeats the category name,
    // so it must follow the id.
    for (const IXMLDOMNodePtr& entry : category->selectNodes(L"*/*")) SetChildText(entry, 0, newName);
    for (int m = 1; m <= kMonths; ++m) {
        const IXMLDOMNodePtr month =
            g_pYearDoc->selectSingleNode(L"//cofrin/register/month[@month=$name]", {{"name", CStringToBstr(MonthName(m))}});
        if (!month) continue;
        // Register lines refer to a category by its name alone, so each line with exactly the old
        // name is rewritten. Lines of other categories stay as they are, and a month the file
        // lacks is skipped.
        for (const IXMLDOMNodePtr& line : month->selectNodes(L"*")) {
            if (ChildText(line, LineChild::kCategory) == oldName) SetChildText(line, LineChild::kCategory, newName);
        }
    }
    SaveYearDocument();
    EndDialog(IDOK);
}

void CcategoryDlg::OnDelete()
{
    if (!m_tree.GetSelectedItem()) {
        AfxMessageBox("You have not selected catagory to delete...Please do this and re-select 'Delete'", MB_OK);
        return;
    }
    // The selection only opens the way; the category removed is the one last clicked. A row that
    // is not in the document, such as the blank one from Add New, finds nothing and ends here
    // without a question.
    const IXMLDOMNodePtr category = FindCategory(m_bstrCategory);
    if (!category) return;
    if (AfxMessageBox("WARNING You are about to delete a category and ALL the expense entries contained in that "
                      "category. Are you sure this is what you want to do",
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return;
    }
    // The expenses go with the category because they are its descendants. Register lines that
    // carry its name are not touched here.
    category->GetParentNode()->removeChild(category);
    SaveYearDocument();
    EndDialog(IDOK);
}
