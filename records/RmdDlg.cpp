/*
 * Shows the distributions of g_pYearDoc as a five-level tree and writes label edits and button
 * commands back to the document. The tree items hold no link to the document's nodes, so records
 * are found again by their labels. A click records the item with its ancestors, and the add and
 * delete buttons check the recorded level before they use those labels. In edit mode a click also
 * opens the label, and the end of that edit looks the record up from the edited item's own
 * ancestors. Changes end in SaveAndRebuild, except a renamed group, which is saved and relabelled
 * in place.
 */
#include "records/RmdDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/XmlHelpers.h"
#include "core/TypedInput.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "records/RmdRecords.h"

namespace {

constexpr const char* kNotAnIndividual = "you have a item selected that is not a individual";
constexpr const char* kNotAName = "you have a item selected that is not a name";
constexpr const char* kNotAnAccount = "you have a item selected that is not an account";

// The captions under an account, in the order of the account's children 1 to 3.
constexpr const char* kCaptions[] = {"Balance last year", "rmd amount", "Current Draw"};

// Goes by the text alone; OnBeginLabelEditTree refuses captions by their level as well.
bool IsCaption(const CString& label)
{
    for (const char* caption : kCaptions) {
        if (label == caption) return true;
    }
    return false;
}

IXMLDOMNodePtr Distributions() { return g_pYearDoc->selectSingleNode(L"//cofrin/rmds"); }

} // namespace

BEGIN_MESSAGE_MAP(CDialogrmd, CDialogEx)
    ON_NOTIFY(NM_CLICK, IDC_RMD_TREE, &CDialogrmd::OnClickTree)
    ON_NOTIFY(NM_DBLCLK, IDC_RMD_TREE, &CDialogrmd::OnClickTree)
    ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_RMD_TREE, &CDialogrmd::OnBeginLabelEditTree)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_RMD_TREE, &CDialogrmd::OnEndLabelEditTree)
    ON_BN_CLICKED(IDC_RMD_OK, &CDialogrmd::OnBnClickedOk)
    ON_BN_CLICKED(IDC_RMD_ADD_NAME, &CDialogrmd::OnAddName)
    ON_BN_CLICKED(IDC_RMD_ADD_ACCOUNT, &CDialogrmd::OnAddAccount)
    ON_BN_CLICKED(IDC_RMD_DELETE_ACCOUNT, &CDialogrmd::OnDeleteAccount)
    ON_BN_CLICKED(IDC_RMD_DELETE_INDIVIDUAL, &CDialogrmd::OnDeleteIndividual)
    ON_BN_CLICKED(IDC_RMD_DELETE_NAME, &CDialogrmd::OnDeleteName)
    ON_BN_CLICKED(IDC_RMD_EDIT, &CDialogrmd::OnEdit)
    ON_BN_CLICKED(IDC_RMD_SAVE_EDIT, &CDialogrmd::OnSaveEdit)
    ON_BN_CLICKED(IDC_RMD_ADD_INDIVIDUAL, &CDialogrmd::OnAddIndividual)
END_MESSAGE_MAP()

CDialogrmd::CDialogrmd(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CDialogrmd::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RMD_TREE, m_tree);
    DDX_Control(pDX, IDC_RMD_SAVE_EDIT, m_saveEditButton);
}

BOOL CDialogrmd::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    FillRmdTree();
    return TRUE;
}

// Only adds items, so the tree must be empty when this is called, as it is at start and after
// DeleteAllItems.
void CDialogrmd::FillRmdTree()
{
    for (const IXMLDOMNodePtr& individual : g_pYearDoc->selectNodes(L"//cofrin/rmds/*")) {
        const CString id = GetAttributeText(L"id", individual);
        // The Totals element sits among the individuals but is not one, so it gets no item.
        if (id == "Totals") continue;
        const HTREEITEM individualItem = m_tree.InsertItem(id);
        for (const IXMLDOMNodePtr& group : individual->selectNodes(L"*")) {
            const HTREEITEM groupItem = m_tree.InsertItem(GroupName(group), individualItem);
            for (const IXMLDOMNodePtr& account : group->selectNodes(L"*")) {
                const HTREEITEM accountItem = m_tree.InsertItem(ChildText(account, 0), groupItem);
                // Child 0 of an account is its name, so caption k goes with child k + 1: "rmd
                // amount" is caption 1 and shows child 2.
                for (int k = 0; k < 3; ++k) {
                    const HTREEITEM caption = m_tree.InsertItem(kCaptions[k], accountItem);
                    m_tree.InsertItem(ChildText(account, k + 1), caption);
                }
            }
        }
    }
    // Each item is expanded before the walk moves on, which makes its children the next visible
    // items. That way a single pass opens all levels.
    for (HTREEITEM item = m_tree.GetFirstVisibleItem(); item; item = m_tree.GetNextVisibleItem(item))
        m_tree.Expand(item, TVE_EXPAND);
}

// Deleting the items makes the recorded handles in m_hItem and m_hAncestor stale. Until the next
// click they may only be tested for null, which is all that Accepts and RecordedLevel do.
void CDialogrmd::SaveAndRebuild()
{
    SaveYearDocument();
    m_tree.DeleteAllItems();
    FillRmdTree();
}

// Counts the steps up to the root: an individual has none and gives 0, a value has four and gives
// 4.
int CDialogrmd::LevelOf(HTREEITEM item) const
{
    int level = 0;
    for (HTREEITEM parent = m_tree.GetParentItem(item); parent; parent = m_tree.GetParentItem(parent)) ++level;
    return level;
}

// Read from the tree at the time of the call, so a label edit does not depend on the click record.
// For a value, [0] is the caption, [1] the account, [2] the name and [3] the individual.
std::array<CString, CDialogrmd::kAncestors> CDialogrmd::AncestorLabels(HTREEITEM item) const
{
    std::array<CString, kAncestors> labels;
    HTREEITEM ancestor = m_tree.GetParentItem(item);
    for (int k = 0; k < kAncestors && ancestor; ++k, ancestor = m_tree.GetParentItem(ancestor))
        labels[static_cast<size_t>(k)] = m_tree.GetItemText(ancestor);
    return labels;
}

void CDialogrmd::OnClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hItem = m_tree.HitTest(m_tree.GetLastClickPoint());
    m_strItem = m_tree.GetItemText(m_hItem);
    HTREEITEM ancestor = m_hItem ? m_tree.GetParentItem(m_hItem) : nullptr;
    // All slots are written, with null beyond the root. Otherwise a click on an individual after
    // one on an account would keep the account's ancestors, and RecordedLevel would count them.
    for (int k = 0; k < kAncestors; ++k) {
        m_hAncestor[static_cast<size_t>(k)] = ancestor;
        m_strAncestor[static_cast<size_t>(k)] = m_tree.GetItemText(ancestor);
        if (ancestor) ancestor = m_tree.GetParentItem(ancestor);
    }
    if (m_bEditMode == 1 && m_hItem && !IsCaption(m_strItem)) m_tree.EditLabel(m_hItem);
}

// Counts the leading non-null handles, without asking the tree, so it still works after a rebuild.
// A clicked account has its name group and individual recorded and gives 2.
int CDialogrmd::RecordedLevel() const
{
    int level = 0;
    while (level < kAncestors && m_hAncestor[static_cast<size_t>(level)]) ++level;
    return level;
}

// With orNothing a command may also run when the last click hit no item, or before any click. In
// the other cases the refusal is shown and the caller must stop.
bool CDialogrmd::Accepts(int level, bool orNothing, const char* refusal) const
{
    if ((m_hItem && RecordedLevel() == level) || (orNothing && !m_hItem)) return true;
    AfxMessageBox(refusal, MB_OK);
    return false;
}

void CDialogrmd::OnAddIndividual()
{
    if (!Accepts(kIndividual, true, kNotAnIndividual)) return;
    AfxMessageBox("You have selected to add a new indiviual. The new entry will be created a the end of the current "
                  "display and you willneed to edit the entries in this new item to reflect your needs",
                  MB_OK);
    IXMLDOMNodePtr distributions = Distributions();
    const IXMLDOMNodePtr model = distributions ? distributions->GetChild(1) : nullptr;
    const IXMLDOMNodePtr modelGroup = model ? model->selectSingleNode(L"*") : nullptr;
    // The new individual is built from an existing one, so without a group that holds an account
    // there is nothing to copy and nothing is added.
    if (!modelGroup || !modelGroup->selectSingleNode(L"*")) return;

    // The shallow copy takes the element and its attributes but no groups, so the copied id has to
    // be replaced.
    IXMLDOMNodePtr individual = model->cloneNode(false);
    individual->SetAttribute(L"id", L"new indiv");
    IXMLDOMNodePtr group = modelGroup->cloneNode(true);
    SetGroupName(group, "new name");
    ResetAccount(group->selectSingleNode(L"*"));
    individual->appendChild(group);
    distributions->appendChild(individual);
    SaveAndRebuild();
}

// The new group goes to the individual that owns the clicked name; the clicked name's own label is
// not used.
void CDialogrmd::OnAddName()
{
    if (!Accepts(kName, false, kNotAName)) return;
    IXMLDOMNodePtr individual = FindIndividual(m_strAncestor[0]);
    const IXMLDOMNodePtr firstAccount = FirstAccount(individual);
    if (!firstAccount) return;
    // A copy without children: the name and one reset account both have to be put in before the
    // group is attached.
    IXMLDOMNodePtr group = firstAccount->GetParentNode()->cloneNode(false);
    SetGroupName(group, "new name");
    const IXMLDOMNodePtr account = firstAccount->cloneNode(true);
    ResetAccount(account);
    group->appendChild(account);
    individual->appendChild(group);
    SaveAndRebuild();
}

void CDialogrmd::OnAddAccount()
{
    if (!Accepts(kName, false, kNotAName)) return;
    const IXMLDOMNodePtr individual = FindIndividual(m_strAncestor[0]);
    // The pattern is the individual's first account, which need not be in the clicked group.
    const IXMLDOMNodePtr firstAccount = FirstAccount(individual);
    IXMLDOMNodePtr group = FindLastGroup(individual, m_strItem);
    if (!firstAccount || !group) return;
    const IXMLDOMNodePtr account = firstAccount->cloneNode(true);
    ResetAccount(account);
    group->appendChild(account);
    SaveAndRebuild();
}

// Several groups of one individual can share a name, for instance after two uses of OnAddName.
// Each group with the recorded name is therefore searched until one holds the account, and only
// that one account is removed.
void CDialogrmd::OnDeleteAccount()
{
    if (!Accepts(kAccount, false, kNotAnAccount)) return;
    const IXMLDOMNodePtr individual = FindIndividual(m_strAncestor[1]);
    if (!individual) return;
    for (const IXMLDOMNodePtr& group : individual->selectNodes(L"*")) {
        if (GroupName(group) != m_strAncestor[0]) continue;
        if (const IXMLDOMNodePtr account = FindAccount(group, m_strItem)) {
            account->GetParentNode()->removeChild(account);
            SaveAndRebuild();
            return;
        }
    }
}

void CDialogrmd::OnDeleteName()
{
    if (!Accepts(kName, false, kNotAName)) return;
    IXMLDOMNodePtr individual = FindIndividual(m_strAncestor[0]);
    const IXMLDOMNodePtr group = FindGroup(individual, m_strItem);
    if (!group) return;
    individual->removeChild(group);
    SaveAndRebuild();
}

void CDialogrmd::OnDeleteIndividual()
{
    if (!Accepts(kIndividual, true, kNotAnIndividual)) return;
    const IXMLDOMNodePtr individual = FindIndividual(m_strItem);
    if (!individual) return;
    individual->GetParentNode()->removeChild(individual);
    SaveAndRebuild();
}

// Changes no data: the flag makes OnClickTree open the label of a clicked item.
void CDialogrmd::OnEdit()
{
    m_bEditMode = 1;
    m_saveEditButton.ShowWindow(SW_SHOW);
}

void CDialogrmd::OnSaveEdit()
{
    m_bEditMode = 0;
    m_saveEditButton.ShowWindow(SW_HIDE);
    // FALSE means the open label is not cancelled but accepted, which sends the end-edit
    // notification and stores the text through OnEndLabelEditTree. Labels finished earlier have
    // already been stored.
    m_tree.EndEditLabelNow(FALSE);
}

void CDialogrmd::OnBnClickedOk()
{
    // An open label is accepted while the tree still exists. EndDialog is called directly because
    // OnOK is overridden to do nothing.
    m_tree.EndEditLabelNow(FALSE);
    EndDialog(IDOK);
}

void CDialogrmd::OnBeginLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    // A nonzero result stops the edit. Captions must stay fixed, because OnEndLabelEditTree tells
    // by their text which child of the account a value belongs to.
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = LevelOf(info->item.hItem) == kCaption;
}

void CDialogrmd::OnEndLabelEditTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    // What the tree shows is the stored text, set here or by the rebuild.
    *pResult = FALSE;
    // The text is null when the edit was cancelled.
    if (!info->item.pszText) return;
    const CString text = info->item.pszText;
    const HTREEITEM item = info->item.hItem;
    // The control still holds the label from before the edit, and that is the key by which the
    // record is found.
    const CString old = m_tree.GetItemText(item);
    const std::array<CString, kAncestors> up = AncestorLabels(item);

    switch (LevelOf(item)) {
    case kIndividual:
        if (!ConfirmTypedName("Individual", text)) break;
        if (IXMLDOMNodePtr individual = FindIndividual(old)) {
            individual->SetAttribute(L"id", CStringToBstr(text));
            SaveAndRebuild();
        }
        break;
    case kName: {
        // A group without its name's text would read its first account as the name.
        const IXMLDOMNodePtr group = FindGroup(FindIndividual(up[0]), old);
        if (!group || !ConfirmTypedName("Name", text)) break;
        SetGroupName(group, text);
        SaveYearDocument();
        m_tree.SetItemText(item, text);
        break;
    }
    case kAccount:
        if (!ConfirmTypedName("Account", text)) break;
        if (const IXMLDOMNodePtr account = FindAccount(FindGroup(FindIndividual(up[1]), up[0]), old)) {
            SetChildText(account, 0, text);
            SaveAndRebuild();
        }
        break;
    case kValue: {
        // The caption above the value selects the account's child: "Balance last year" gives 1 and
        // "rmd amount" gives 2. Any other caption gives 0, and the edit is dropped without asking
        // for confirmation.
        const int child = up[0] == kCaptions[0] ? 1 : up[0] == kCaptions[1] ? 2 : 0;
        const IXMLDOMNodePtr account = FindAccount(FindGroup(FindIndividual(up[3]), up[2]), up[1]);
        if (child == 0 || !account || !ConfirmTypedAmount(up[0], text, false)) break;
        SetChildText(account, child, text);
        SaveAndRebuild();
        break;
    }
    default:
        break;
    }
}
