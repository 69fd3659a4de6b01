/*
 * Lets the user pick, edit, add, reorder and delete customers, each a name element of the year
 * document shown as one tree row. A tree click stores the item, its neighbours and its name as
 * m_strResult, and m_nMode then decides: manage loads the customer into the editors, add new makes
 * it the model for a copy, any other mode closes the dialog with that name. The editing handlers
 * work on m_pCustomer, so a customer has to be clicked first. Saving or deleting a customer writes
 * the document and closes the dialog, while a move writes it and leaves the dialog open.
 */
#include "records/ReceivablesDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Customers.h"
#include "core/Institutions.h"
#include "core/XmlHelpers.h"
#include "core/TypedInput.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "records/ComboLists.h"

namespace {

// Queries the document on each call, so a loop started after a move or rename sees the current
// order and names.
IXMLDOMNodeList Customers() { return g_pYearDoc->selectNodes(L"//cofrin/receivables/name"); }

CString IdOf(const IXMLDOMNodePtr& node) { return GetAttributeText(L"id", node); }

} // namespace

// Connects the controls and menu commands to their handlers. OnDelete has a second way in, the
// Delete key, through PreTranslateMessage.
BEGIN_MESSAGE_MAP(CReceivablesDlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_RECEIVABLES_TREE, &CReceivablesDlg::OnClickCustomerTree)
    ON_BN_CLICKED(IDC_RECEIVABLES_SAVE_NEW, &CReceivablesDlg::OnSaveNewCustomer)
    ON_BN_CLICKED(IDC_RECEIVABLES_SAVE_CHANGES, &CReceivablesDlg::OnSaveChanges)
    ON_BN_CLICKED(IDC_RECEIVABLES_MOVE_UP, &CReceivablesDlg::OnMoveUp)
    ON_BN_CLICKED(IDC_RECEIVABLES_MOVE_DOWN, &CReceivablesDlg::OnMoveDown)
    ON_BN_CLICKED(IDC_RECEIVABLES_OK, &CReceivablesDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDC_RECEIVABLES_CANCEL, &CReceivablesDlg::OnBnClickedCancel)
    ON_COMMAND(ID_RECORD_ADD_NEW, &CReceivablesDlg::OnAddNew)
    ON_COMMAND(ID_RECORD_DELETE, &CReceivablesDlg::OnDelete)
    ON_CBN_SELCHANGE(IDC_RECEIVABLES_INSTITUTION, &CReceivablesDlg::OnSelchangeInstitution)
    ON_NOTIFY(NM_CLICK, IDC_RECEIVABLES_MONTH_LIST, &CReceivablesDlg::OnClickEntryList)
    ON_BN_CLICKED(IDC_RECEIVABLES_APPLY, &CReceivablesDlg::OnApply)
    ON_BN_CLICKED(IDC_RECEIVABLES_APPLY_ALL, &CReceivablesDlg::OnApplyToAllMonths)
    ON_BN_CLICKED(IDC_RECEIVABLES_CANCEL_EDIT, &CReceivablesDlg::OnCancelEdit)
END_MESSAGE_MAP()

CReceivablesDlg::CReceivablesDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CReceivablesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECEIVABLES_TREE, m_tree);
    DDX_Control(pDX, IDC_RECEIVABLES_MONTH_LIST, m_monthList);
    DDX_Control(pDX, IDC_RECEIVABLES_NAME, m_name);
    DDX_Control(pDX, IDC_RECEIVABLES_NUMBER, m_number);
    DDX_Control(pDX, IDC_RECEIVABLES_INSTITUTION, m_institution);
    DDX_Control(pDX, IDC_RECEIVABLES_ACCOUNT, m_account);
    DDX_Control(pDX, IDC_RECEIVABLES_AMOUNT, m_amount);
    DDX_Control(pDX, IDC_RECEIVABLES_SAVE_CHANGES, m_saveChanges);
    DDX_Control(pDX, IDC_RECEIVABLES_SAVE_NEW, m_saveNew);
    DDX_Control(pDX, IDC_RECEIVABLES_ENTRY_AMOUNT, m_entryAmount);
    DDX_Control(pDX, IDC_RECEIVABLES_ENTRY_DUE, m_entryDueDate);
    DDX_Control(pDX, IDC_RECEIVABLES_ENTRY_PAID, m_entryDatePaid);
    DDX_Control(pDX, IDC_RECEIVABLES_ENTRY_CHECK, m_entryCheck);
    DDX_Control(pDX, IDC_RECEIVABLES_ENTRY_STATUS, m_entryStatus);
}

BOOL CReceivablesDlg::OnInitDialog()
{
    // Binds the control members through DoDataExchange; the lines below use them and so must come
    // after it.
    CDialogEx::OnInitDialog();
    m_header.SubclassWindow(m_monthList.GetHeaderCtrl()->m_hWnd);
    // Forgets the name of an earlier opening, so that OK without a click returns "noselection" and
    // not the old customer.
    m_strResult.Empty();
    m_saveNew.ShowWindow(SW_HIDE);
    if (m_nMode == kModeManage) SetWindowText("SELECT A CUSTOMER TO EDIT OR SELECT ADD NEW TO ADD A NEW CUSTOMER");
    else if (m_nMode == kModePick) SetWindowText("SELECT A CUSTOMER TO ADD TO THE EXPENSE ITEM CELL SELECTED");
    m_monthList.ShowWindow(SW_HIDE);
    ShowCustomerEditors(FALSE);
    FillCustomerTree();
    return TRUE;
}

BOOL CReceivablesDlg::PreTranslateMessage(MSG* pMsg)
{
    // Swallows Enter, which would otherwise press the default button and could close the dialog in
    // the middle of an edit.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
    // In an edit field the Delete key deletes characters; only on the tree does it delete the customer.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_DELETE && GetFocus() == &m_tree) OnDelete();
    return CDialogEx::PreTranslateMessage(pMsg);
}

void CReceivablesDlg::FillCustomerTree()
{
    m_tree.DeleteAllItems();
    // Adding at the end keeps the tree in document order. MoveCustomer relies on this: it takes
    // the row above or below to be the element before or after.
    for (const IXMLDOMNodePtr& customer : Customers()) m_tree.InsertItem(IdOf(customer), TVI_ROOT, TVI_LAST);
}

void CReceivablesDlg::ShowCustomerEditors(BOOL show)
{
    // The save changes button belongs to this group, so OnAddNew has to hide it again after
    // showing the editors.
    ShowDlgItems(*this,
                 {IDC_RECEIVABLES_NAME_LABEL, IDC_RECEIVABLES_NAME, IDC_RECEIVABLES_INSTITUTION_LABEL,
                  IDC_RECEIVABLES_INSTITUTION, IDC_RECEIVABLES_ACCOUNT_LABEL, IDC_RECEIVABLES_ACCOUNT,
                  IDC_RECEIVABLES_AMOUNT_LABEL, IDC_RECEIVABLES_AMOUNT, IDC_RECEIVABLES_SAVE_CHANGES},
                 show ? SW_SHOW : SW_HIDE);
}

// Must run again whenever m_hItem changes, since MoveCustomer takes its target from these handles.
// A null handle marks the first or last row, or no item at all.
void CReceivablesDlg::ReadSiblings()
{
    m_hPrevItem = m_hItem ? m_tree.GetPrevSiblingItem(m_hItem) : nullptr;
    m_strPrevText = m_hPrevItem ? m_tree.GetItemText(m_hPrevItem) : CString();
    m_hNextItem = m_hItem ? m_tree.GetNextSiblingItem(m_hItem) : nullptr;
    m_strNextText = m_hNextItem ? m_tree.GetItemText(m_hNextItem) : CString();
}

void CReceivablesDlg::OnClickCustomerTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM hit = m_tree.HitTest(m_tree.GetLastClickPoint());
    // A click on empty space names no customer and changes nothing.
    if (!hit) return;
    m_hItem = hit;
    m_strItem = m_tree.GetItemText(m_hItem);
    m_strResult = m_strItem;
    ReadSiblings();
    if (m_nMode == kModeManage) {
        LoadCustomer();
    } else if (m_nMode == kModeAddNew) {
        // When adding, the clicked customer is not edited: it is the model that OnSaveNewCustomer
        // copies, and it marks the place where the copy goes.
        m_pCustomer = FindCustomer(m_strItem);
        ShowNewCustomerPreview();
        FillBankCombos(CString(), CString());
    } else {
        // Outside managing and adding, one click is the whole choice, and the dialog closes with
        // the name just stored in m_strResult.
        OnBnClickedOk();
    }
}

void CReceivablesDlg::LoadCustomer()
{
    m_nMode = kModeManage;
    ShowCustomerEditors(TRUE);
    m_monthList.ShowWindow(SW_SHOW);
    SetupMonthList();
    m_pCustomer = FindCustomer(m_strItem);
    if (!m_pCustomer) {
        MessageBox("", "Receivable not found on line ", MB_OK);
        return;
    }
    // A customer's children are, in order, number, institution, account, repeating amount and the
    // months with their entries. The save handlers write by the same positions.
    m_number.SetWindowText(ChildText(m_pCustomer, 0));
    const CString institution = ChildText(m_pCustomer, 1);
    const CString account = ChildText(m_pCustomer, 2);
    FillBankCombos(institution, account);
    // The stored texts can be shown only after FillBankCombos, which empties both combos.
    ShowStoredText(m_account, account);
    ShowStoredText(m_institution, institution);
    m_name.SetWindowText(m_strItem);
    m_amount.SetWindowText(ChildText(m_pCustomer, 3));
    FillMonthList(m_pCustomer->GetChild(4));
}

// Offers every bank plus the credit cards entry, and notes where the stored institution and
// account stand in the lists. Accounts are filled in only for a matching institution; with empty
// arguments neither index is meant to point at a customer's bank.
void CReceivablesDlg::FillBankCombos(CString institution, CString account)
{
    m_institution.ResetContent();
    m_account.ResetContent();
    // Each load finds its own entries: an index left from another customer would show and save its bank.
    m_nInstitutionIndex = AddNames(m_institution, BankNames(), institution);
    m_nAccountIndex = -1;
    if (m_nInstitutionIndex >= 0) m_nAccountIndex = AddNames(m_account, BankAccountNames(institution), account);
    const int cardsEntry = m_institution.AddString(kCreditCardsInstitution);
    if (institution != kCreditCardsInstitution) return;
    // Credit cards are not looked up among the banks: their entry is added after them, and its
    // index comes from AddString.
    m_nInstitutionIndex = cardsEntry;
    const int before = m_account.GetCount();
    const int card = AddNames(m_account, CardNames(), account);
    // The card's position counts from the first card added, so entries already in the combo shift
    // it: with 2 entries before and card position 1 the index is 3.
    if (card >= 0) m_nAccountIndex = before + card;
}

void CReceivablesDlg::OnSelchangeInstitution()
{
    const int selected = m_institution.GetCurSel();
    if (selected < 0) return;
    CString entry;
    m_institution.GetLBText(selected, entry);
    // Emptied first, so that accounts of the institution chosen before are not offered with the
    // new one.
    m_account.ResetContent();
    AddNames(m_account, AccountsOf(entry));
}

void CReceivablesDlg::OnAddNew()
{
    // Set before the check below, so that after the message the next tree click chooses a model
    // and does not load a customer for editing.
    m_nMode = kModeAddNew;
    ShowCustomerEditors(TRUE);
    if (m_strItem.IsEmpty()) {
        AfxMessageBox("You have not selected an existing Receivable to define the location for the new Receivable "
                      "item. To contiue defining a new Receivable, click an existing Receivable name, then click Add "
                      "New item from the menu at the top of the dialog.  Next populate the displayed boxes with the "
                      "desired data to define this new receivable, then click the  SAVE THE NEW CUSTOMER button.",
                      MB_OK);
        return;
    }
    m_account.SetWindowText("");
    m_institution.SetWindowText("");
    m_name.SetWindowText("");
    m_amount.SetWindowText("");
    m_saveChanges.ShowWindow(SW_HIDE);
    m_saveNew.ShowWindow(SW_SHOW);
}

void CReceivablesDlg::OnSaveNewCustomer()
{
    if (!m_pCustomer || !ConfirmCustomerEditors()) return;
    // The deep copy brings along the whole month structure, whose entries then have to be reset so
    // that the new customer does not start with the model's records.
    IXMLDOMNodePtr clone = m_pCustomer->cloneNode(true);
    clone->SetAttribute(L"id", CStringToBstr(m_name.GetWindowText()));
    SetChildText(clone, 0, m_number.GetWindowText());
    SetChildText(clone, 1, m_institution.GetWindowText());
    SetChildText(clone, 2, m_account.GetWindowText());
    SetChildText(clone, 3, m_amount.GetWindowText());
    for (IXMLDOMNodePtr month : RequiredChild(clone, 4)->GetChildNodes()) {
        const IXMLDOMNodeList entries = month->GetChildNodes();
        for (long i = 1; i < entries.length(); ++i) month->removeChild(entries.item(i));
        if (const IXMLDOMNodePtr placeholder = entries.item(0)) {
            SetChildText(placeholder, 0, "DUMMY");
            for (int k = 1; k <= 6; ++k) SetChildText(placeholder, k, "0");
        }
    }
    // The new customer goes directly ahead of its model, which is why a customer must be selected
    // before adding.
    m_pCustomer->GetParentNode()->insertBefore(clone, m_pCustomer);
    SaveYearDocument();
    OnBnClickedOk();
}

// The checks run in order and stop at the first refusal, so a rejected name brings no question
// about the amount. Both save handlers call this before they write anything.
bool CReceivablesDlg::ConfirmCustomerEditors()
{
    return ConfirmTypedName("NAME", m_name.GetWindowText()) &&
           ConfirmTypedAmount("REPEATING AMOUNT", m_amount.GetWindowText(), false);
}

// Writes name, institution, account and repeating amount straight into the customer's element. The
// number in child 0 and the month entries in child 4 are left alone.
void CReceivablesDlg::OnSaveChanges()
{
    if (!m_pCustomer || !ConfirmCustomerEditors()) return;
    m_pCustomer->SetAttribute(L"id", CStringToBstr(m_name.GetWindowText()));
    SetChildText(m_pCustomer, 1, m_institution.GetWindowText());
    SetChildText(m_pCustomer, 2, m_account.GetWindowText());
    SetChildText(m_pCustomer, 3, m_amount.GetWindowText());
    SaveYearDocument();
    m_monthList.ShowWindow(SW_SHOW);
    OnBnClickedOk();
}

void CReceivablesDlg::OnMoveUp() { MoveCustomer(true); }

void CReceivablesDlg::OnMoveDown() { MoveCustomer(false); }

// Moves the customer one place in the document and then makes the tree show the same order without
// refilling it. The customer is found by the text in the name field, and if nobody has that name
// nothing moves.
void CReceivablesDlg::MoveCustomer(bool up)
{
    const HTREEITEM neighbour = up ? m_hPrevItem : m_hNextItem;
    // The first customer has nobody above it, the last nobody below.
    if (!m_hItem || !neighbour) return;
    const CString name = m_name.GetWindowText();
    IXMLDOMNodePtr customer;
    for (const IXMLDOMNodePtr& candidate : Customers()) {
        if (IdOf(candidate) == name) {
            customer = candidate;
            break;
        }
    }
    if (!customer) return;
    const IXMLDOMNodePtr sibling = up ? customer->GetPreviousSibling() : customer->GetNextSibling();
    // Only another customer can be changed places with; a different kind of node next to this one
    // ends the move.
    if (!sibling || sibling->GetNodeName() != L"name") return;

    IXMLDOMNodePtr parent = customer->GetParentNode();
    const IXMLDOMNodePtr copy = customer->cloneNode(true);
    // Moving down means going in before the node after the neighbour. With A, B, C and B moving
    // down there is none, and a null reference appends: A, B, C, B, then A, C, B once the original
    // is removed.
    parent->insertBefore(copy, up ? sibling : sibling->GetNextSibling());
    parent->removeChild(customer);
    SaveYearDocument();
    // The original is no longer in the document; edits made through the old pointer would not be
    // saved.
    m_pCustomer = copy;

    const CString text = m_tree.GetItemText(m_hItem);
    // The two rows trade texts and stay where they are. The selection then steps to the neighbour,
    // which now carries the moved customer's name.
    m_tree.SetItemText(m_hItem, m_tree.GetItemText(neighbour));
    m_tree.SetItemText(neighbour, text);
    m_hItem = neighbour;
    m_tree.SelectItem(m_hItem);
    // The neighbours are different at the new place; without this a second press would use the old
    // ones.
    ReadSiblings();
}

void CReceivablesDlg::OnDelete()
{
    m_nMode = kModeDeleted;
    if (m_strItem.IsEmpty()) {
        AfxMessageBox("You have not selected a Receivable to delete", MB_OK);
        return;
    }
    if (!m_pCustomer) return;
    m_pCustomer->GetParentNode()->removeChild(m_pCustomer);
    // Later handlers test this pointer, and null keeps them from working on the removed element.
    m_pCustomer = nullptr;
    SaveYearDocument();
    OnBnClickedOk();
}

void CReceivablesDlg::OnBnClickedOk()
{
    // "noselection" stands for no choice, so the caller gets a text in m_strResult even when no
    // customer was clicked.
    if (m_strResult.IsEmpty()) m_strResult = "noselection";
    EndDialog(IDOK);
}

void CReceivablesDlg::OnBnClickedCancel()
{
    // Overwrites a name clicked earlier, so cancelling does not hand back a customer.
    m_strResult = "noselection";
    EndDialog(IDCANCEL);
}

// Esc and the close box arrive here, and they have to leave the same result as the Cancel button.
void CReceivablesDlg::OnCancel() { OnBnClickedCancel(); }
