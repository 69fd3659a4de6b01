#pragma once
// The status picker of a register line's Status cell: a status word picked or typed.

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "res/ResourceIds.h"

class CStatusdlg : public CDialogEx {
public:
    enum { IDD = IDD_STATUS };

    explicit CStatusdlg(CWnd* pParent = nullptr);

    CComboBox m_combo;
    // The status, or "canceled".
    CString m_strStatus;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Escape and the close box are CANCEL: they must not write an empty status.
    void OnCancel() override;

    void OnBnClickedUpdate();
    void OnBnClickedCancel();
    DECLARE_MESSAGE_MAP()
};
