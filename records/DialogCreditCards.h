#pragma once
// The credit cards of the year's data file: each card's register-column title, closing and due
// days and closing values, edited in place; a card added together with its register column and
// its expense entry, and deleted with them.

#include "platform/Bstr.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/TreeCtrl.h"
#include "platform/XmlDom.h"
#include "records/TreePath.h"
#include "res/ResourceIds.h"

class CDialogCreditCards : public CDialogEx {
public:
    enum { IDD = IDD_CREDITCARDS };

    explicit CDialogCreditCards(CWnd* pParent = nullptr);

    void FillCardTree();
    // The cards group's `names`, which holds one element per card.
    static IXMLDOMNodePtr CardNames();
    static IXMLDOMNodePtr FindCard(const CString& name);
    // Copies the first expense entry of the file, before it, as the card's expense with its
    // month values "0".
    void AddCardExpenseEntry(const CString& name);

    CString m_strMode;
    CTreeCtrl m_tree;
    TreePathItems m_hPath{};
    TreePathTexts m_strPath;
    BSTR m_bstrTitleCard;
    CEdit m_editName;
    CEdit m_editTitle;
    CEdit m_editLastYear;
    CEdit m_editClosingDay;
    CEdit m_editDueDay;
    CWnd m_save;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAddNew();
    void OnDelete();
    void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    // Writes an edited value where the clicked item's path says; false when nothing was written.
    bool WriteEditedValue(const CString& value);
};
