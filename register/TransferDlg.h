#pragma once
// A transfer between two bank accounts, entered on a deposit line: the bank and account the
// money comes from, the bank and account it goes to, and the amount.

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "res/ResourceIds.h"

class CtransferDlg : public CDialogEx {
public:
    enum { IDD = IDD_TRANSFER };

    explicit CtransferDlg(CWnd* pParent = nullptr);

    void FillInstitutionCombos();

    CComboBox m_comboFromInstitution;
    CString m_strFromInstitution;
    CComboBox m_comboFromAccount;
    CString m_strFromAccount;
    CComboBox m_comboToInstitution;
    CString m_strToInstitution;
    CComboBox m_comboToAccount;
    CString m_strToAccount;
    CWnd m_editAmount;
    CString m_strAmount;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter performs the transfer: an end with OK always carries what the combos show.
    void OnOK() override;

    void OnCbnSelchangeFromInstitution();
    void OnCbnSelchangeToInstitution();
    void OnBnClickedPerformTransfer();
    void OnBnClickedCancel();
    DECLARE_MESSAGE_MAP()
};
