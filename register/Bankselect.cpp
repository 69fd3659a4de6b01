/*
 * Runs a dialog with two linked combo boxes, where choosing an institution refills the list of
 * accounts. The outcome is left in the public members: m_bClearEntries set means that both entries
 * are to be cleared, kPickerCanceled as the institution means no pick, and otherwise the two
 * strings hold it. The flag has to be looked at separately, since clearing and updating both end
 * with IDOK.
 */
#include "register/Bankselect.h"

#include "core/Institutions.h"
#include "platform/MessageBox.h"
#include "register/PickerWords.h"

namespace {

// Listed after the banks as one more institution; choosing it fills the accounts from CardNames
// instead of BankAccountNames.
constexpr const char* kCards = "creditcards";

} // namespace

BEGIN_MESSAGE_MAP(CBankselect, CDialogEx)
    ON_CBN_SELCHANGE(IDC_BANKSELECT_INSTITUTION, &CBankselect::OnCbnSelchangeInstitution)
    ON_BN_CLICKED(IDOK, &CBankselect::OnBnClickedUpdate)
    ON_BN_CLICKED(IDC_BANKSELECT_CANCEL, &CBankselect::OnBnClickedCancel)
    ON_BN_CLICKED(IDC_BANKSELECT_CLEAR, &CBankselect::OnBnClickedClearEntries)
END_MESSAGE_MAP()

CBankselect::CBankselect(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CBankselect::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BANKSELECT_ACCOUNT, m_comboAccount);
    DDX_Control(pDX, IDC_BANKSELECT_INSTITUTION, m_comboInstitution);
}

BOOL CBankselect::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // Reset at each opening, so that a dialog object shown again does not report an earlier
    // clearing.
    m_bClearEntries = FALSE;
    FillInstitutions();
    return TRUE;
}

void CBankselect::FillInstitutions()
{
    for (const CString& bank : BankNames()) m_comboInstitution.AddString(bank);
    m_comboInstitution.AddString(kCards);
}

void CBankselect::OnCbnSelchangeInstitution()
{
    const int selected = m_comboInstitution.GetCurSel();
    if (selected < 0) return;
    // The text is fetched by list index because the edit part of a combo box still shows the old
    // text while the selection change is being reported.
    m_comboInstitution.GetLBText(selected, m_strInstitution);
    m_comboAccount.ResetContent();
    const std::vector<CString> accounts = m_strInstitution == kCards ? CardNames() : BankAccountNames(m_strInstitution);
    for (const CString& account : accounts) m_comboAccount.AddString(account);
}

void CBankselect::OnBnClickedUpdate()
{
    // The window texts are read here, not the list selections, so that a typed name missing from
    // the lists is taken too.
    m_strInstitution = m_comboInstitution.GetWindowText();
    m_strAccount = m_comboAccount.GetWindowText();
    EndDialog(IDOK);
}

void CBankselect::OnBnClickedCancel()
{
    // Replaces the institution that a selection change may already have stored.
    m_strInstitution = kPickerCanceled;
    EndDialog(IDCANCEL);
}

void CBankselect::OnCancel() { OnBnClickedCancel(); }

void CBankselect::OnBnClickedClearEntries()
{
    // The strings are left as they are, so only this flag tells a clearing from an update.
    m_bClearEntries = TRUE;
    EndDialog(IDOK);
}
