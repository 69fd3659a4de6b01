/*
 * Collects the two ends and the amount of a transfer and moves no money itself. Choosing a bank on
 * either side refills that side's account list. Performing the transfer checks the amount, copies
 * the controls into the string members and ends with IDOK, after which the caller reads those
 * members.
 */
#include "register/TransferDlg.h"

#include "core/Institutions.h"
#include "core/TypedInput.h"
#include "platform/MessageBox.h"

namespace {

// The chosen bank's accounts; `institution` takes the bank's name.
void FillAccounts(CComboBox& banks, CComboBox& accounts, CString& institution)
{
    const int selected = banks.GetCurSel();
    // With no bank selected, the account list and the stored name stay as they are.
    if (selected < 0) return;
    banks.GetLBText(selected, institution);
    // The list is emptied first, or the accounts of the bank chosen before would stay in it.
    accounts.ResetContent();
    for (const CString& account : BankAccountNames(institution)) accounts.AddString(account);
}

} // namespace

BEGIN_MESSAGE_MAP(CtransferDlg, CDialogEx)
    ON_CBN_SELCHANGE(IDC_TRANSFER_FROM_INSTITUTION, &CtransferDlg::OnCbnSelchangeFromInstitution)
    ON_CBN_SELCHANGE(IDC_TRANSFER_TO_INSTITUTION, &CtransferDlg::OnCbnSelchangeToInstitution)
    ON_BN_CLICKED(IDC_TRANSFER_PERFORM, &CtransferDlg::OnBnClickedPerformTransfer)
    ON_BN_CLICKED(IDC_TRANSFER_CANCEL, &CtransferDlg::OnBnClickedCancel)
END_MESSAGE_MAP()

CtransferDlg::CtransferDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CtransferDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRANSFER_FROM_INSTITUTION, m_comboFromInstitution);
    DDX_Control(pDX, IDC_TRANSFER_FROM_ACCOUNT, m_comboFromAccount);
    DDX_Control(pDX, IDC_TRANSFER_TO_INSTITUTION, m_comboToInstitution);
    DDX_Control(pDX, IDC_TRANSFER_TO_ACCOUNT, m_comboToAccount);
    DDX_Control(pDX, IDC_TRANSFER_AMOUNT, m_editAmount);
}

BOOL CtransferDlg::OnInitDialog()
{
    // The base call must come first: it runs DoDataExchange, which binds the combos to their
    // controls before they are filled.
    CDialogEx::OnInitDialog();
    FillInstitutionCombos();
    return TRUE;
}

void CtransferDlg::FillInstitutionCombos()
{
    for (const CString& bank : BankNames()) {
        m_comboFromInstitution.AddString(bank);
        m_comboToInstitution.AddString(bank);
    }
}

void CtransferDlg::OnCbnSelchangeFromInstitution()
{
    FillAccounts(m_comboFromInstitution, m_comboFromAccount, m_strFromInstitution);
}

void CtransferDlg::OnCbnSelchangeToInstitution()
{
    FillAccounts(m_comboToInstitution, m_comboToAccount, m_strToInstitution);
}

void CtransferDlg::OnBnClickedPerformTransfer()
{
    const CString amount = m_editAmount.GetWindowText();
    // A refused amount returns before anything is copied and leaves the dialog open for another
    // try.
    if (!ConfirmTypedAmount("ENTER AMOUNT TO TRANSFER", amount, true)) return;
    // The four names are read afresh from the combos; the selection handlers store only the banks.
    m_strFromInstitution = m_comboFromInstitution.GetWindowText();
    m_strFromAccount = m_comboFromAccount.GetWindowText();
    m_strToInstitution = m_comboToInstitution.GetWindowText();
    m_strToAccount = m_comboToAccount.GetWindowText();
    m_strAmount = amount;
    EndDialog(IDOK);
}

void CtransferDlg::OnOK() { OnBnClickedPerformTransfer(); }

void CtransferDlg::OnBnClickedCancel() { EndDialog(IDCANCEL); }
