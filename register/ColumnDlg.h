#pragma once
// The width of a register column, edited after a click on the column's title.

#include "platform/Dialog.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

class CColumnDlg : public CDialogEx {
public:
    enum { IDD = IDD_COLUMN_WIDTH };
    // The widest a register column can be, in characters.
    static constexpr int kMaximumWidth = 1000;

    explicit CColumnDlg(CWnd* pParent = nullptr);

    CWnd m_staticTitle;
    CWnd m_editWidth;
    // The list column whose title was clicked; list column k shows register column k - 1.
    int m_nColumn = 0;
    // The width child of that register column; null when the list column shows none.
    IXMLDOMNodePtr m_pWidthNode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()
};
