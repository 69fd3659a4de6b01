/*
 * Keeps the credit cards of the year's data file together with what belongs to each: a register
 * column and an expense entry, both found by the card's name. The tree shows cards at the root,
 * headings below them and values at the ends. A click records the path from the clicked item up to
 * its card, and the label edit that follows uses this path to decide which element to write.
 * Adding and deleting treat card, column and expense as one unit, then save and close the dialog.
 */
#include "records/DialogCreditCards.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/TypedInput.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

namespace {

// The statics and edits of a new card, and its SAVE button.
constexpr int kNewCardControls[] = {
    IDC_CREDITCARD_NAME_LABEL,       IDC_CREDITCARD_NAME,          IDC_CREDITCARD_TITLE_LABEL, IDC_CREDITCARD_TITLE,
    IDC_CREDITCARD_LASTYEAR_LABEL,   IDC_CREDITCARD_LASTYEAR,      IDC_CREDITCARD_CLOSINGDAY_LABEL,
    IDC_CREDITCARD_CLOSINGDAY,       IDC_CREDITCARD_DUEDAY_LABEL,  IDC_CREDITCARD_DUEDAY,      IDC_CREDITCARD_SAVE,
};

// Positions among a card's children, fixed by the order in which OnSave appends them: type 0,
// columnname 1, lastyearclosing 2, apr 3, closingday 4, dueday 5, then the months. January is 1 +
// 5 = 6 and December 12 + 5 = 17.
constexpr int kClosingDayChild = 4;
constexpr int kDueDayChild = 5;
constexpr int kLastYearChild = 2;
// Month m's closing is child m + 5.
constexpr int kMonthChildOffset = 5;

// The first entry in document order, whichever category holds it; null when no category has an
// expense.
IXMLDOMNodePtr FirstExpenseEntry() { return g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category/names/*"); }

} // namespace

BEGIN_MESSAGE_MAP(CDialogCreditCards, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_CREDITCARD_TREE, &CDialogCreditCards::OnClickTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_CREDITCARD_TREE, &CDialogCreditCards::OnBeginLabelEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_CREDITCARD_TREE, &CDialogCreditCards::OnEndLabelEdit)
    ON_COMMAND(ID_RECORD_ADD_NEW, &CDialogCreditCards::OnAddNew)
    ON_COMMAND(ID_RECORD_DELETE, &CDialogCreditCards::OnDelete)
    ON_BN_CLICKED(IDC_CREDITCARD_SAVE, &CDialogCreditCards::OnSave)
END_MESSAGE_MAP()

CDialogCreditCards::CDialogCreditCards(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CDialogCreditCards::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CREDITCARD_TREE, m_tree);
    DDX_Control(pDX, IDC_CREDITCARD_NAME, m_editName);
    DDX_Control(pDX, IDC_CREDITCARD_TITLE, m_editTitle);
    DDX_Control(pDX, IDC_CREDITCARD_LASTYEAR, m_editLastYear);
    DDX_Control(pDX, IDC_CREDITCARD_CLOSINGDAY, m_editClosingDay);
    DDX_Control(pDX, IDC_CREDITCARD_DUEDAY, m_editDueDay);
    DDX_Control(pDX, IDC_CREDITCARD_SAVE, m_save);
}

BOOL CDialogCreditCards::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    FillCardTree();
    return TRUE;
}

IXMLDOMNodePtr CDialogCreditCards::CardNames()
{
    return RequiredChild(
        g_pYearDoc->selectSingleNode(L"//cofrin/financial-institutions/financial-institution[@id = 'creditcards']"), 0);
}

// Compares the id attributes one by one and takes the first exact match; null when there is none,
// which callers must test.
IXMLDOMNodePtr CDialogCreditCards::FindCard(const CString& name)
{
    for (const IXMLDOMNodePtr& card : CardNames()->GetChildNodes()) {
        if (GetAttributeText(L"id", card) == name) return card;
    }
    return nullptr;
}

void CDialogCreditCards::FillCardTree()
{
    for (const IXMLDOMNodePtr& card : CardNames()->GetChildNodes()) {
        const CString name = GetAttributeText(L"id", card);
        const HTREEITEM cardItem = m_tree.InsertItem(name);
        // The inner InsertItem makes the heading and returns it as the parent of the value. The
        // title is read from child 0 of the register column, not from the card's own columnname.
        m_tree.InsertItem(ChildText(FindRegisterColumn(name), 0), m_tree.InsertItem("COLUMN TITLE", cardItem));
        m_tree.InsertItem(ChildText(card, kClosingDayChild), m_tree.InsertItem("CLOSING DAY", cardItem));
        m_tree.InsertItem(ChildText(card, kDueDayChild), m_tree.InsertItem("DUE DAY", cardItem));
        const HTREEITEM closings = m_tree.InsertItem("CLOSING VALUES", cardItem);
        m_tree.InsertItem(ChildText(card, kLastYearChild), m_tree.InsertItem("lastyear", closings));
        for (int month = 1; month <= 12; ++month)
            m_tree.InsertItem(ChildText(card, month + kMonthChildOffset), m_tree.InsertItem(MonthAbbrev(month), closings));
    }
}

void CDialogCreditCards::OnClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Index 0 of the path is the clicked item and each higher index its parent. For a January
    // closing, 0 is the value, 1 the month label, 2 "CLOSING VALUES" and 3 the card; for a due
    // day, 1 is "DUE DAY" and 2 the card.
    RecordTreePath(m_tree, m_tree.HitTest(m_tree.GetLastClickPoint()), m_hPath, m_strPath);
    const HTREEITEM clicked = m_hPath[0];
    if (!clicked) return;
    if (m_strMode == "edit") {
        ExpandToNextRoot(m_tree, clicked);
        // A card opens on its click; its values open on theirs, on every card alike.
        if (!m_hPath[1]) return;
    }
    const CString& text = m_strPath[0];
    // Only values may be edited. The four headings are refused by their text, the month and
    // lastyear labels by their parent, and a card because nothing stands two levels above it.
    if (text != "DUE DAY" && text != "CLOSING DAY" && text != "COLUMN TITLE" && text != "CLOSING VALUES" &&
        m_strPath[1] != "CLOSING VALUES" && m_hPath[2]) {
        m_tree.EditLabel(clicked);
        return;
    }
    AfxMessageBox("you cannot edit this entry", MB_OK);
}

void CDialogCreditCards::OnBeginLabelEdit(NMHDR*, LRESULT* pResult)
{
    *pResult = FALSE;
    // WriteEditedValue finds the register column by this card name, taken from two levels above
    // the title.
    if (m_strPath[1] == "COLUMN TITLE") m_bstrTitleCard = CStringToBstr(m_strPath[2]);
}

void CDialogCreditCards::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = FALSE;
    // A null text means the edit was cancelled. In that case, or when nothing could be written,
    // the label keeps its old text and no save takes place.
    if (!info->item.pszText || !WriteEditedValue(info->item.pszText)) return;
    // Keeps the recorded path in step with the label that the tree is about to accept.
    m_strPath[0] = info->item.pszText;
    SaveYearDocument();
    *pResult = TRUE;
}

bool CDialogCreditCards::WriteEditedValue(const CString& value)
{
    const CString& parent = m_strPath[1];
    if (parent == "COLUMN TITLE") {
        const IXMLDOMNodePtr column = FindRegisterColumn(BstrToAnsi(m_bstrTitleCard));
        if (!column) return false;
        // Child 0 of the column is the title that FillCardTree shows, so the edit is written
        // there.
        SetChildText(column, 0, value);
        return true;
    }
    if (parent == "CLOSING DAY" || parent == "DUE DAY") {
        const IXMLDOMNodePtr card = FindCard(m_strPath[2]);
        if (!card) return false;
        SetChildText(card, parent == "CLOSING DAY" ? kClosingDayChild : kDueDayChild, value);
        return true;
    }
    if (m_strPath[2] == "CLOSING VALUES") {
        const IXMLDOMNodePtr card = FindCard(m_strPath[3]);
        // A closing that reads as no number would stop every posting of its month.
        if (!card || !ConfirmTypedAmount("CLOSING VALUES", value, false)) return false;
        // Closings are found by element name, not by position. The month labels come from
        // MonthAbbrev, as do the element names OnSave creates, so they match directly; only
        // "lastyear" has to be translated to lastyearclosing.
        const BSTR elementName = CStringToBstr(parent == "lastyear" ? CString("lastyearclosing") : parent);
        for (IXMLDOMNodePtr child : card->GetChildNodes()) {
            if (child->GetNodeName() == elementName) {
                child->PutText(CStringToBstr(value));
                return true;
            }
        }
    }
    return false;
}

// Only reveals the entry controls; the document stays unchanged until SAVE is pressed.
void CDialogCreditCards::OnAddNew()
{
    for (const int id : kNewCardControls) GetDlgItem(id)->ShowWindow(SW_SHOW);
    m_save.SetWindowText("SAVE");
}

void CDialogCreditCards::OnSave()
{
    // The card's expense is a copy of an existing one: without one the card would be made half.
    if (!FirstExpenseEntry()) {
        AfxMessageBox("The data file holds no expense entry to copy for the card's expense. Add an expense first, "
                      "then add the card.",
                      MB_OK);
        return;
    }
    const CString name = m_editName.GetWindowText();
    const CString lastYear = m_editLastYear.GetWindowText();
    // Both checks come before the first change to the document, so a refused field leaves it
    // untouched and the dialog open for correction.
    if (!ConfirmTypedName("CREDITCARD NAME", name) || !ConfirmTypedAmount("LAST YEAR CLOSING", lastYear, false)) return;
    const CString title = m_editTitle.GetWindowText();
    IXMLDOMNodePtr card = g_pYearDoc->createElement(L"name");
    card->SetAttribute(L"id", CStringToBstr(name));
    AppendTextElement(card, L"type", "creditcards");
    AppendTextElement(card, L"columnname", title);
    AppendTextElement(card, L"lastyearclosing", lastYear);
    // The empty apr element holds position 3. Without it closingday, dueday and the months would
    // each move down by one and be read from the wrong child.
    card->appendChild(g_pYearDoc->createElement(L"apr"));
    AppendTextElement(card, L"closingday", m_editClosingDay.GetWindowText());
    AppendTextElement(card, L"dueday", m_editDueDay.GetWindowText());
    for (int month = 1; month <= 12; ++month) AppendTextElement(card, CStringToBstr(MonthAbbrev(month)), "0");
    CardNames()->appendChild(card);

    // The column is made under the card's name, the key by which the tree, a title edit and
    // OnDelete find it again.
    InsertRegisterColumn(name, title, 11);
    AddCardExpenseEntry(name);
    SaveYearDocument();
    EndDialog(IDOK);
}

// Makes the card's expense from a deep copy of the first entry. The copy goes into the same
// category, so the category name it carries remains right. In the records under child 7, children
// 1 to 6 are set to "0" and child 0 is kept. Standing before the original, the copy becomes the
// first entry, and the next card added copies it in turn.
void CDialogCreditCards::AddCardExpenseEntry(const CString& name)
{
    IXMLDOMNodePtr first = FirstExpenseEntry();
    IXMLDOMNodePtr copy = first->cloneNode(true);
    SetAttributeText(name, L"id", copy);
    for (const IXMLDOMNodePtr& record : RequiredChild(copy, 7)->GetChildNodes()) {
        for (int k = 1; k <= 6; ++k) SetChildText(record, k, "0");
    }
    first->GetParentNode()->insertBefore(copy, first);
}

void CDialogCreditCards::OnDelete()
{
    const CString name = m_strPath[0];
    // The text last clicked is looked up as a card name, so a heading such as "DUE DAY" leads to
    // the notice below. Before the first click the text is empty and is not looked up at all.
    IXMLDOMNodePtr card = name.IsEmpty() ? IXMLDOMNodePtr() : FindCard(name);
    if (!card) {
        AfxMessageBox("You failed to select a credit card to delete. try again after selecting", MB_OK);
        return;
    }
    DeleteRegisterColumn(name);
    card->GetParentNode()->removeChild(card);
    // The expense is searched by the card's name in all categories, since it may have any place in
    // the list. It may also be absent, and then the card and its column are still deleted.
    IXMLDOMNodePtr expense =
        g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category/names/name[@id=$name]", {{"name", CStringToBstr(name)}});
    if (expense) expense->GetParentNode()->removeChild(expense);
    SaveYearDocument();
    EndDialog(IDOK);
}
