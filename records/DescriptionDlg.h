#pragma once
// The descriptions of the year's data file: renamed in place and deleted (mode 0), picked for
// a register cell (mode 14), or offered for the list after a typed description (mode 15).

#include "platform/Bstr.h"
#include "platform/Dialog.h"
#include "platform/TreeCtrl.h"
#include "res/ResourceIds.h"

class CDescriptionDlg : public CDialogEx {
public:
    enum { IDD = IDD_DESCRIPTION };
    static constexpr int kModeManage = 0;
    static constexpr int kModePick = 14;
    static constexpr int kModeConfirm = 15;

    explicit CDescriptionDlg(CWnd* pParent = nullptr);

    void FillDescriptionTree();
    // Whether the saved data file lists the text; an empty text counts as listed.
    BOOL IsDescriptionListed(CString text);

    CString m_strInput;
    int m_nMode = kModeManage;
    CString m_strResult;
    HTREEITEM m_hItem = nullptr;
    CTreeCtrl m_tree;
    CWnd m_ok;
    CWnd m_cancel;
    CWnd m_question;
    CWnd m_delete;
    BOOL m_bDeleting = FALSE;
    BSTR m_bstrNewText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void SaveYear();
};
