#include "records/Bankdlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

namespace {

// The title of the register column an account's element names: "0" for no column, empty when
// no column has the key.
CString ColumnTitle(const CString& key)
{
    if (key == "0") return key;
    return ChildText(FindRegisterColumn(key), 0);
}

const char* KindLabel(const BSTR& elementName)
{
    if (elementName == L"regcolumn") return "CHECK REGISTER";
    if (elementName == L"bankcolumn") return "BANK BALANCE";
    if (elementName == L"outstanding") return "PENDING";
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CBankdlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_BANK_TREE, &CBankdlg::OnNMClickTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_BANK_TREE, &CBankdlg::OnTvnBeginlabeleditTree)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_BANK_TREE, &CBankdlg::OnTvnEndlabeleditTree)
    ON_COMMAND(ID_RECORD_DELETE, &CBankdlg::OnDelete)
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
    DDX_Control(pDX, IDC_BANK_NAME, m_bankName);
}

BOOL CBankdlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_columnList.SetExtendedStyle(m_columnList.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_nMode = kModeMaintain;
    m_tree.DeleteAllItems();
    BuildInstitutionTree();
    return TRUE;
}

void CBankdlg::BuildInstitutionTree()
{
    for (const IXMLDOMNodePtr& bank : BankNames()->GetChildNodes()) {
        const HTREEITEM bankItem = m_tree.InsertItem(GetAttributeText(L"id", bank));
        for (const IXMLDOMNodePtr& account : bank->GetChildNodes()) {
            const HTREEITEM accountItem = m_tree.InsertItem(ChildText(account, 0), bankItem);
            for (int k = 1; k < account->GetChildCount(); ++k) {
                const IXMLDOMNodePtr element = account->GetChild(k);
                const char* kind = KindLabel(element->GetNodeName());
                if (!kind) continue;
                const HTREEITEM kindItem = m_tree.InsertItem(kind, accountItem);
                const bool pending = element->GetNodeName() == L"outstanding";
                const CString key = pending ? BstrToAnsi(element->GetText()) : ChildText(element, 0);
                m_tree.InsertItem(ColumnTitle(key), m_tree.InsertItem("COLUMN TITLE", kindItem));
                if (pending) continue;
                const HTREEITEM closings = m_tree.InsertItem("CLOSING VALUES", kindItem);
                m_tree.InsertItem(ChildText(element, 1), m_tree.InsertItem("lastyear", closings));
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
        if (m_nMode != kModeAddAccount) {
            ExpandToNextRoot(m_tree, clicked);
        } else {
            m_pAccountBank = FindBank(text);
            m_bankName.SetWindowText(text);
        }
    }
    if (text == "CHECK REGISTER" || text == "BANK BALANCE" || text == "PENDING" || text == "COLUMN TITLE" ||
        text == "CLOSING VALUES" || m_strPath[1] == "CLOSING VALUES")
        return;
    m_tree.EditLabel(clicked);
}

void CBankdlg::ShowRegisterColumnLayout()
{
    m_columnList.DeleteAllItems();
    while (m_columnList.DeleteColumn(0)) {
    }
    const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
    m_columnList.InsertColumn(0, "", LVCFMT_LEFT, 1);
    for (long k = 0; k < columns.length(); ++k) {
        const IXMLDOMNodePtr column = columns.item(k);
        const int width = 6 * LeadingInteger(ChildText(column, 1)).value_or(0);
        if (k == 0) m_columnList.InsertColumn(1, "DAY", LVCFMT_LEFT, 50);
        else if (k == 1) m_columnList.InsertColumn(2, "DATE", LVCFMT_LEFT, width);
        else if (k == 2) m_columnList.InsertColumn(3, "ITEM", LVCFMT_LEFT, 50);
        else m_columnList.InsertColumn(LeadingInteger(ChildText(column, 3)).value_or(0), ChildText(column, 0), LVCFMT_LEFT, width);
        m_columnList.InsertItem(static_cast<int>(k), "");
    }
}

void CBankdlg::OnDelete()
{
    const CString& text = m_strPath[0];
    const CString& parent = m_strPath[1];
    if (m_hPath[0] && !m_hPath[1]) {
        DeleteBank(text);
        return;
    }
    if (!m_hPath[0] || text == "CHECK REGISTER" || text == "BANK BALANCE" || text == "PENDING" ||
        text == "COLUMN TITLE" || text == "CLOSING VALUES" || parent == "CLOSING VALUES" || parent == "COLUMN TITLE" ||
        m_strPath[2] == "CLOSING VALUES") {
        AfxMessageBox("You cannot delete the item you have selected", MB_OK);
        return;
    }
    DeleteAccount(parent, text);
}

void CBankdlg::OnBnClickedSaveAndExit()
{
    SaveYearDocument();
    OnOK();
}

void CBankdlg::OnBnClickedCancel()
{
    m_strResult = "cancel";
    OnCancel();
}

void CBankdlg::OnEnterKey() { m_tree.EndEditLabelNow(FALSE); }

void CBankdlg::ClearClickedPath()
{
    m_hPath.fill(nullptr);
    m_strPath.fill(CString());
}
