#pragma once
// The number of the register line that a line's content is moved to.

#include "platform/Dialog.h"
#include "res/ResourceIds.h"

class CMoveRowDlg : public CDialogEx {
public:
    enum { IDD = IDD_MOVE_ROW };

    explicit CMoveRowDlg(CWnd* pParent = nullptr);

    CWnd m_editTarget;
    // The line number typed; 0 when none was, and after Cancel.
    int m_nTargetLine = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBnClickedOk();
    void OnBnClickedCancel();
    DECLARE_MESSAGE_MAP()
};
