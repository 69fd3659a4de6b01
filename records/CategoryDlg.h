#pragma once
// The expense categories of the year's data file: renamed everywhere they are used, added
// before a chosen one with an "xxxx" expense, or deleted with their expenses.

#include "platform/Bstr.h"
#include "platform/Dialog.h"
#include "platform/TreeCtrl.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

class CcategoryDlg : public CDialogEx {
public:
    enum { IDD = IDD_CATEGORY };

    explicit CcategoryDlg(CWnd* pParent = nullptr);

    // Makes a copied expense entry the first entry of a new category.
    static void ResetExpenseEntry(IXMLDOMNodePtr entry, const BSTR& id, const BSTR& category);

    BSTR m_bstrCategory;
    BSTR m_bstrReference;
    BSTR m_bstrNewName;
    BOOL m_bAddNew = FALSE;
    CTreeCtrl m_tree;
    CString m_strCategory;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBnClickedOk();
    void OnDelete();
    void OnAddNew();
    DECLARE_MESSAGE_MAP()

private:
    void AddCategory();
    void RenameCategory();
};
