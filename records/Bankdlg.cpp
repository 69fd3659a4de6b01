/*
 * Shows the banks of the year document as a tree and lets the user rename, delete and add banks
 * and accounts. A click records the item and its ancestors in m_hPath and m_strPath, and the
 * label-edit and delete handlers work from that path, so it must be recorded before they run.
 * Adding goes from a menu command through BeginAdd, which reveals the entry fields, to
 * OnBnClickedApply, which reads, checks and stores them. m_nMode tells the two kinds of add apart,
 * with m_pBankNames or m_pAccountBank holding the place where the new record goes.
 */
#include "records/Bankdlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/TypedInput.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"

namespace {

// The title of the register column an account's element names: "0" for no column, empty when
// no column has the key.
CString ColumnTitle(const CString& key)
{
    // New accounts start with "0" as the key of each column, and it stays there when no such
    // column is asked for, so there is nothing to look up.
    if (key == "0") return key;
    return ChildText(FindRegisterColumn(key), 0);
}

// Null tells the tree builder to skip the element. The other handlers compare these labels as
// text, so a changed label must change in IsFixedLabel, RetitleColumn and EditClosingValue too.
const char* KindLabel(const BSTR& elementName)
{
    if (elementName == L"regcolumn") return "CHECK REGISTER";
    if (elementName == L"bankcolumn") return "BANK BALANCE";
    if (elementName == L"outstanding") return "PENDING";
    return nullptr;
}

} // namespace

// The Enter key arrives as IDOK, which is sent to OnEnterKey so that it finishes a label edit
// instead of closing the dialog; the visible OK button has its own id.
BEGIN_MESSAGE_MAP(CBankdlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_BANK_TREE, &CBankdlg::OnNMClickTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_BANK_TREE, &CBankdlg::OnTvnBeginlabeleditTree)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_BANK_TREE, &CBankdlg::OnTvnEndlabeleditTree)
    ON_COMMAND(ID_RECORD_DELETE, &CBankdlg::OnDelete)
    ON_COMMAND(ID_ADD_BANK, &CBankdlg::OnAddBank)
    ON_COMMAND(ID_ADD_ACCOUNT, &CBankdlg::OnAddAccount)
    ON_BN_CLICKED(IDC_BANK_ADD_REGISTER, &CBankdlg::OnBnClickedCheckRegisterColumn)
    ON_BN_CLICKED(IDC_BANK_ADD_PENDING, &CBankdlg::OnBnClickedOutstandingColumn)
    ON_BN_CLICKED(IDC_BANK_APPLY, &CBankdlg::OnBnClickedApply)
    ON_BN_CLICKED(IDC_BANK_SAVE_AND_EXIT, &CBankdlg::OnBnClickedSaveAndExit)
    ON_BN_CLICKED(IDC_BANK_OK, &CBankdlg::OnOK)
    ON_BN_CLICKED(IDCANCEL, &CBankdlg::OnBnClickedCancel)
    ON_BN_CLICKED(IDOK, &CBankdlg::OnEnterKey)
END_MESSAGE_MAP()

CBankdlg::CBankdlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CBankdlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BANK_TREE, m_tree);
    DDX_Control(pDX, IDC_BANK_COLUMN_LIST, m_columnList);
    DDX_Control(pDX, IDC_BANK_INSTRUCTION, m_instruction);
    DDX_Control(pDX, IDC_BANK_NAME, m_bankName);
    DDX_Control(pDX, IDC_BANK_ADD_REGISTER, m_checkRegisterColumn);
    DDX_Control(pDX, IDC_BANK_ADD_PENDING, m_checkPendingColumn);
}

BOOL CBankdlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which ties m_tree and m_columnList to their controls, so
    // it comes before any use of them.
    CDialogEx::OnInitDialog();
    m_columnList.SetExtendedStyle(m_columnList.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_nMode = kModeMaintain;
    m_tree.DeleteAllItems();
    BuildInstitutionTree();
    return TRUE;
}

// Levels run bank, account, kind, then either "COLUMN TITLE" with the title below it, or "CLOSING
// VALUES" with the months and their values below. The path indexes used by the edit and delete
// handlers depend on this depth.
void CBankdlg::BuildInstitutionTree()
{
    for (const IXMLDOMNodePtr& bank : BankNames()->GetChildNodes()) {
        const HTREEITEM bankItem = m_tree.InsertItem(GetAttributeText(L"id", bank));
        for (const IXMLDOMNodePtr& account : bank->GetChildNodes()) {
            const HTREEITEM accountItem = m_tree.InsertItem(ChildText(account, 0), bankItem);
            // Child 0 is the account's name, already shown as the item above.
            for (int k = 1; k < account->GetChildCount(); ++k) {
                const IXMLDOMNodePtr element = account->GetChild(k);
                const char* kind = KindLabel(element->GetNodeName());
                if (!kind) continue;
                const HTREEITEM kindItem = m_tree.InsertItem(kind, accountItem);
                const bool pending = element->GetNodeName() == L"outstanding";
                // GetText joins all the text below an element. On a new check-register element
                // that would give fourteen zeros, the key and thirteen closings run together, so
                // only the pending element, which holds just a key, is read that way.
                const CString key = pending ? BstrToAnsi(element->GetText()) : ChildText(element, 0);
                m_tree.InsertItem(ColumnTitle(key), m_tree.InsertItem("COLUMN TITLE", kindItem));
                if (pending) continue;
                const HTREEITEM closings = m_tree.InsertItem("CLOSING VALUES", kindItem);
                m_tree.InsertItem(ChildText(element, 1), m_tree.InsertItem("lastyear", closings));
                // Child 0 is the key and child 1 last year's closing, so January is child 2 and
                // December child 13.
                for (int month = 1; month <= 12; ++month)
                    m_tree.InsertItem(ChildText(element, month + 1), m_tree.InsertItem(MonthAbbrev(month), closings));
            }
        }
    }
}

void CBankdlg::OnNMClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    RecordTreePath(m_tree, m_tree.HitTest(m_tree.GetLastClickPoint()), m_hPath, m_strPath);
    const HTREEITEM clicked = m_hPath[0];
    if (!clicked) return;
    const CString& text = m_strPath[0];
    if (!m_hPath[1]) {
        ShowRegisterColumnLayout();
        // While an account is being added, a click on a bank chooses where the account goes; APPLY
        // is refused until m_pAccountBank is set.
        if (m_nMode != kModeAddAccount) {
            ExpandToNextRoot(m_tree, clicked);
        } else {
            m_pAccountBank = FindBank(text);
            m_bankName.SetWindowText(text);
        }
    }
    if (IsFixedLabel(text) || m_strPath[1] == "CLOSING VALUES") return;
    // Opening the edit sends the begin notification, whose handler reads the path recorded above.
    m_tree.EditLabel(clicked);
}

void CBankdlg::ShowRegisterColumnLayout()
{
    m_columnList.DeleteAllItems();
    // DeleteColumn fails once no column is left, which ends the loop.
    while (m_columnList.DeleteColumn(0)) {
    }
    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    // An empty column one pixel wide takes position 0, so the register's own columns start at 1.
    m_columnList.InsertColumn(0, "", LVCFMT_LEFT, 1);
    for (long k = 0; k < columns.length(); ++k) {
        const IXMLDOMNodePtr column = columns.item(k);
        // The first three columns have fixed titles and places. Later ones take their title from
        // child 0 and their position from child 3, where text that is no number counts as 0.
        const int width = ColumnWidthPixels(ChildText(column, 1));
        if (k == 0) m_columnList.InsertColumn(1, "DAY", LVCFMT_LEFT, 50);
        else if (k == 1) m_columnList.InsertColumn(2, "DATE", LVCFMT_LEFT, width);
        else if (k == 2) m_columnList.InsertColumn(3, "ITEM", LVCFMT_LEFT, 50);
        else m_columnList.InsertColumn(LeadingInteger(ChildText(column, 3)).value_or(0), ChildText(column, 0), LVCFMT_LEFT, width);
        m_columnList.InsertItem(static_cast<int>(k), "");
    }
}

void CBankdlg::OnDelete()
{
    // A label left open would end, and ask its rename, when the question below takes the focus.
    m_tree.EndEditLabelNow(TRUE);
    // These refer into the path, which ClearClickedPath empties at the end of a deletion;
    // DeleteBank and DeleteAccount therefore take their names by value.
    const CString& text = m_strPath[0];
    const CString& parent = m_strPath[1];
    if (m_hPath[0] && !m_hPath[1]) {
        DeleteBank(text);
        return;
    }
    // Banks were handled above, so refusing fixed labels, titles, month names and closing values
    // leaves only accounts, whose parent is their bank. An empty path, as after a deletion, is
    // refused too.
    if (!m_hPath[0] || IsFixedLabel(text) || parent == "CLOSING VALUES" || parent == "COLUMN TITLE" ||
        m_strPath[2] == "CLOSING VALUES") {
        AfxMessageBox("You cannot delete the item you have selected", MB_OK);
        return;
    }
    DeleteAccount(parent, text);
}

const char* const CBankdlg::kAddBankInstruction =
    "You have selected to add a new bank. First select ' ADD A CHECK REGISTER COLUMN ' if you want register "
    "column. If you selected to have a register column then decide whether or not you want a pending column. "
    "This column will show the deference between the register balance and the bank balance. Next enter the "
    "bank/institution information. First enter the bank and account name. Next enter the column name of "
    "register (if selected), bank balance and outstanding dollars(if selected).  Once you have filled in the "
    "name for each column add the starting balance, click APPLY.  You will then be given a change to correct "
    "any typeOs in the data you just entered Next you will then be asked if you want to add another account, "
    "Then when you are happy with the account(s) click SAVE AND EXIT button to finish. Your new bank entry is "
    "ready to use by anyexpense you have defined";

void CBankdlg::OnAddBank()
{
    // Hiding the tree would end an open label, and ask its rename, in the middle of the add.
    m_tree.EndEditLabelNow(TRUE);
    m_tree.ShowWindow(SW_HIDE);
    // The empty bank joins the document at once as the last child of the returned element, which
    // is where OnBnClickedApply looks for it.
    m_pBankNames = AppendNewBank();
    BeginAdd(kAddBankInstruction);
}

void CBankdlg::OnAddAccount()
{
    BeginAdd("You have selected to add an account to an existing bank. First select the bank from your list of columns "
             "below where you want the new account columns to appear. ");
    // Unlike a new bank, the account is not created until APPLY. The mode makes clicks choose its
    // bank and spares the bank name field its check.
    m_nMode = kModeAddAccount;
}

void CBankdlg::BeginAdd(const char* instruction)
{
    ShowDlgItems(*this, {IDC_BANK_ADD_REGISTER, IDC_BANK_ADD_PENDING, IDC_BANK_APPLY}, SW_SHOW);
    ShowEntryFields(SW_SHOW);
    m_instruction.SetWindowText(instruction);
    // A second add would leave the first one's empty bank in the file or its bank unknown.
    CMenu menu = GetWindowMenu(*this);
    menu.EnableMenuItem(ID_ADD_BANK, MF_GRAYED);
    menu.EnableMenuItem(ID_ADD_ACCOUNT, MF_GRAYED);
}

// The name fields for the register and pending columns are left out, since they appear only when
// their check boxes are clicked.
void CBankdlg::ShowEntryFields(int nCmdShow)
{
    ShowDlgItems(*this,
                 {IDC_BANK_NAME_LABEL, IDC_BANK_NAME, IDC_BANK_ACCOUNT_LABEL, IDC_BANK_ACCOUNT, IDC_BANK_BALANCE_LABEL,
                  IDC_BANK_BALANCE_COLUMN, IDC_BANK_STARTING_LABEL, IDC_BANK_STARTING_BALANCE, IDC_BANK_ADD_REGISTER,
                  IDC_BANK_ADD_PENDING},
                 nCmdShow);
}

void CBankdlg::OnBnClickedCheckRegisterColumn()
{
    ShowDlgItems(*this, {IDC_BANK_REGISTER_LABEL, IDC_BANK_REGISTER_COLUMN}, SW_SHOW);
}

void CBankdlg::OnBnClickedOutstandingColumn()
{
    ShowDlgItems(*this, {IDC_BANK_PENDING_COLUMN, IDC_BANK_PENDING_LABEL}, SW_SHOW);
}

// Hidden fields are read as well, but the register and pending names count only when their boxes
// are checked. Clearing a box leaves its field on screen and its text unused.
CBankdlg::EntryFields CBankdlg::ReadEntryFields() const
{
    EntryFields fields;
    fields.bankName = GetDlgItem(IDC_BANK_NAME)->GetWindowText();
    fields.accountName = GetDlgItem(IDC_BANK_ACCOUNT)->GetWindowText();
    fields.registerColumnName = GetDlgItem(IDC_BANK_REGISTER_COLUMN)->GetWindowText();
    fields.bankColumnName = GetDlgItem(IDC_BANK_BALANCE_COLUMN)->GetWindowText();
    fields.pendingColumnName = GetDlgItem(IDC_BANK_PENDING_COLUMN)->GetWindowText();
    fields.startingBalance = GetDlgItem(IDC_BANK_STARTING_BALANCE)->GetWindowText();
    fields.addRegisterColumn = m_checkRegisterColumn.GetCheck() == BST_CHECKED;
    fields.addPendingColumn = m_checkPendingColumn.GetCheck() == BST_CHECKED;
    return fields;
}

// Stops at the first field that is refused. Nothing in the document has been filled in yet, so the
// user can correct the entry and click APPLY again.
bool CBankdlg::ConfirmEntryFields(const EntryFields& fields) const
{
    if (m_nMode == kModeAddAccount && !m_pAccountBank) {
        AfxMessageBox("Click the bank that is to hold the new account in the list, then click APPLY.", MB_OK);
        return false;
    }
    // Names and keys are kept as text nodes: a blank one vanishes on save and moves every later child.
    // The starting balance is the opening a posting reads.
    return (m_nMode == kModeAddAccount || ConfirmTypedName("BANK NAME", fields.bankName)) &&
           ConfirmTypedName("ACCOUNT NAME", fields.accountName) &&
           (!fields.addRegisterColumn || ConfirmTypedName("CHECK REGISTER COLUMN NAME", fields.registerColumnName)) &&
           ConfirmTypedName("BANK BALANCE COLUMN NAME", fields.bankColumnName) &&
           (!fields.addPendingColumn ||
            ConfirmTypedName("OUTSTANDING DOLLARS COLUMN NAME", fields.pendingColumnName)) &&
           ConfirmTypedAmount("STARTING BANK BALANCE", fields.startingBalance, false);
}

void CBankdlg::OnBnClickedApply()
{
    const EntryFields fields = ReadEntryFields();
    if (!ConfirmEntryFields(fields)) return;
    if (AfxMessageBox("Check the data you have just entered for typOs \n Click YES if you want to contiue or NO to go "
                      "back and change your entries",
                      MB_YESNO) != IDYES)
        return;
    if (m_nMode == kModeAddAccount) ApplyNewAccount(m_pAccountBank, fields);
    else FillNewBank(m_pBankNames->GetLastChild(), fields);
    SaveYearDocument();
    OnOK();
}

// Saves the document as it stands; the entry fields reach it only through OnBnClickedApply.
void CBankdlg::OnBnClickedSaveAndExit()
{
    SaveYearDocument();
    OnOK();
}

// Label edits and deletions were saved as they were made, so cancelling does not take them back.
void CBankdlg::OnBnClickedCancel()
{
    m_strResult = "cancel";
    OnCancel();
}

// FALSE keeps the typed text and sends it through OnTvnEndlabeleditTree, whereas the TRUE used
// before deleting or adding a bank discards it.
void CBankdlg::OnEnterKey() { m_tree.EndEditLabelNow(FALSE); }

// Called after the tree item is deleted, when its handle is no longer valid. The empty path keeps
// a second delete from acting on the vanished item.
void CBankdlg::ClearClickedPath()
{
    m_hPath.fill(nullptr);
    m_strPath.fill(CString());
}
