#pragma once
// The institution and account picker of a register line's Institution cell: a bank or
// "creditcards" with one of its accounts or cards, picked or typed, or both cleared.

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "res/ResourceIds.h"

class CBankselect : public CDialogEx {
public:
    enum { IDD = IDD_BANKSELECT };

    explicit CBankselect(CWnd* pParent = nullptr);

    void FillInstitutions();

    CComboBox m_comboAccount;
    CComboBox m_comboInstitution;
    // The institution, or "canceled"; until then the institution chosen last in the list.
    CString m_strInstitution;
    CString m_strAccount;
    BOOL m_bClearEntries = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Escape and the close box are CANCEL: they must not write the last institution chosen.
    void OnCancel() override;

    void OnCbnSelchangeInstitution();
    void OnBnClickedUpdate();
    void OnBnClickedCancel();
    void OnBnClickedClearEntries();
    DECLARE_MESSAGE_MAP()
};
