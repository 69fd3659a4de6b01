/*
 * Shows the description list in a tree and serves three uses, chosen by m_nMode before the dialog
 * opens: managing the list, picking one entry, or asking whether a typed text should join it. A
 * click records the item and its text, and renaming and deleting then find the description by that
 * text. The caller reads the outcome from m_strResult. Edits go to g_pYearDoc and are saved at
 * once, so closing with Cancel does not undo them.
 */
#include "records/DescriptionDlg.h"

#include "core/Conversions.h"
#include "core/TypedInput.h"
#include "core/XmlHelpers.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "res/ResourceIds.h"

namespace {

IXMLDOMNodeList Descriptions(const IXMLDOMDocumentPtr& document)
{
    return document->selectNodes(L"//cofrin/descriptions/description");
}

CString TextOf(const IXMLDOMNodePtr& node) { return BstrToAnsi(node->GetText()); }

} // namespace

BEGIN_MESSAGE_MAP(CDescriptionDlg, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_DESCRIPTION_TREE, &CDescriptionDlg::OnClickTree)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_DESCRIPTION_TREE, &CDescriptionDlg::OnEndLabelEdit)
    ON_BN_CLICKED(IDOK, &CDescriptionDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDCANCEL, &CDescriptionDlg::OnBnClickedCancel)
    ON_BN_CLICKED(IDC_DESCRIPTION_DELETE, &CDescriptionDlg::OnDelete)
END_MESSAGE_MAP()

CDescriptionDlg::CDescriptionDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CDescriptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DESCRIPTION_TREE, m_tree);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, IDC_DESCRIPTION_QUESTION, m_question);
    DDX_Control(pDX, IDC_DESCRIPTION_DELETE, m_delete);
}

BOOL CDescriptionDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // Emptied at each opening, because in pick mode an empty result is how the buttons know that
    // no entry was clicked.
    m_strResult.Empty();
    // The tree of an earlier opening is gone, and its items with it.
    m_hItem = nullptr;
    if (m_nMode == kModePick) {
        m_ok.SetWindowText("CLEAR");
        m_ok.ShowWindow(SW_SHOW);
        m_cancel.ShowWindow(SW_SHOW);
    } else if (m_nMode == kModeConfirm) {
        // Nothing to ask when the text is empty or already listed: the dialog ends during its own
        // initialisation, before it is shown, and the tree is never filled.
        if (IsDescriptionListed(m_strInput)) {
            OnBnClickedCancel();
            return TRUE;
        }
        m_question.ShowWindow(SW_SHOW);
        m_cancel.SetWindowText("NO");
        m_ok.SetWindowText("YES");
    } else {
        m_cancel.SetWindowText("CANCEL");
        m_delete.ShowWindow(SW_SHOW);
    }
    FillDescriptionTree();
    return TRUE;
}

void CDescriptionDlg::FillDescriptionTree()
{
    for (const IXMLDOMNodePtr& description : Descriptions(g_pYearDoc)) m_tree.InsertItem(TextOf(description));
}

BOOL CDescriptionDlg::IsDescriptionListed(CString text)
{
    if (text.IsEmpty()) return TRUE;
    // The file is loaded afresh, so a description that exists only in g_pYearDoc does not count as
    // listed.
    IXMLDOMDocumentPtr saved;
    CreateAndLoadDom(saved, _variant_t(g_strDataFilePath));
    for (const IXMLDOMNodePtr& description : Descriptions(saved)) {
        if (TextOf(description) == text) return TRUE;
    }
    return FALSE;
}

void CDescriptionDlg::OnClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hItem = m_tree.HitTest(m_tree.GetLastClickPoint());
    // This is the old text that a rename or delete looks for, and in pick mode the answer itself,
    // so that mode closes on the click.
    m_strResult = m_tree.GetItemText(m_hItem);
    if (m_nMode == kModePick) EndDialog(IDOK);
}

void CDescriptionDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = FALSE;
    // A cancelled or blank label keeps its text, and so does every description.
    const bool named = info->item.pszText && !m_bDeleting && ConfirmTypedName("DESCRIPTION", info->item.pszText);
    m_bstrNewText = CStringToBstr(named ? CString(info->item.pszText) : m_strResult);
    if (!named) return;

    // Every description with the old text is renamed, so duplicates stay alike.
    for (IXMLDOMNodePtr description : Descriptions(g_pYearDoc)) {
        if (TextOf(description) == m_strResult) description->PutText(m_bstrNewText);
    }
    SaveYear();
    *pResult = TRUE;
}

void CDescriptionDlg::OnDelete()
{
    m_bDeleting = TRUE;
    IXMLDOMNodePtr found;
    // Only the first match is removed: of two equal descriptions one stays. The removal waits
    // until the loop has ended, so the list is not changed while it is walked.
    for (const IXMLDOMNodePtr& description : Descriptions(g_pYearDoc)) {
        if (TextOf(description) == m_strResult) {
            found = description;
            break;
        }
    }
    // The flag must be cleared on this way out too, since the dialog stays open and later label
    // edits would otherwise be refused.
    if (!found) {
        m_bDeleting = FALSE;
        return;
    }
    found->GetParentNode()->removeChild(found);
    m_tree.DeleteItem(m_hItem);
    m_hItem = nullptr;
    SaveYear();
    m_bDeleting = FALSE;
    EndDialog(IDOK);
}

void CDescriptionDlg::OnBnClickedOk()
{
    // In pick mode this button reads CLEAR, and the word tells the caller to distinguish it from
    // "cancel", which the other button returns.
    if (m_nMode == kModePick && m_strResult.IsEmpty()) m_strResult = "clear";
    // YES in confirm mode: the typed text becomes the last description of the list.
    if (m_nMode == kModeConfirm) {
        IXMLDOMNodePtr description = g_pYearDoc->createElement(L"description");
        description->PutText(CStringToBstr(m_strInput));
        g_pYearDoc->selectSingleNode(L"//cofrin/descriptions")->appendChild(description);
    }
    SaveYear();
    EndDialog(IDOK);
}

void CDescriptionDlg::OnBnClickedCancel()
{
    if (m_nMode == kModePick && m_strResult.IsEmpty()) m_strResult = "cancel";
    SaveYear();
    EndDialog(IDCANCEL);
}

void CDescriptionDlg::SaveYear() { SaveYearDocument(); }
