#pragma once
// The expense entries of the year's data file: a tree of the categories with their expenses,
// the editors of one expense and its twelve month records (mode 1), new, move and delete;
// and the register's pickers of an expense (mode 3) and of an income name (mode 4).

#include "core/ui/MyHeader.h"
#include "platform/Bstr.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

class CExpenseDlg : public CDialogEx {
public:
    enum { IDD = IDD_EXPENSE };
    static constexpr int kModeEdit = 1;
    static constexpr int kModePickExpense = 3;
    static constexpr int kModePickIncome = 4;
    static constexpr int kModeNewExpense = 13;
    // The institution index of an expense whose institution the combo does not list.
    static constexpr int kNoInstitution = 777;
    static constexpr int kNoAccount = -1;

    explicit CExpenseDlg(CWnd* pParent = nullptr);

    void FillCategoryTree();
    void LoadExpense();
    void FillInstitutionCombos(BSTR category, BSTR institution, BSTR account, BSTR kind);
    void ShowExpenseEditors(BOOL show);
    void RenameRegisterExpense(CString category, CString oldName, CString newName);
    void InitMonthList();
    void ShowMonthEditors(BOOL show);
    void FillIncomeNameList();
    void UpdateRegisterCategory(CString newCategory, CString oldCategory, CString expenseName);

    CMyHeader m_header;
    CTreeCtrl m_tree;
    CListCtrl m_monthList;
    IXMLDOMNodePtr m_pEntry;
    IXMLDOMNodePtr m_pMoveEntry;
    BSTR m_bstrName;
    BSTR m_bstrMoveCategory;
    int m_nMode = 0;
    int m_nMonthRow = 0;
    CString m_strResult;
    CString m_strResultCategory;
    CString m_strItemParent;
    CString m_strItem;
    CString m_strIncomeName;
    BOOL m_bNoExpand = TRUE;
    int m_nInstitutionIndex = kNoInstitution;
    int m_nAccountIndex = kNoAccount;
    int m_nTypeIndex = 0;
    int m_nStatusIndex = 0;
    BOOL m_bMovePending = FALSE;
    HTREEITEM m_hItem = nullptr;
    HTREEITEM m_hParentItem = nullptr;
    HTREEITEM m_hPrevItem = nullptr;
    CString m_strPrevText;
    HTREEITEM m_hNextItem = nullptr;
    CString m_strNextText;
    CString m_strMoveName;

    // The expense editors.
    CWnd m_staticName;
    CEdit m_editName;
    CWnd m_staticCategoryLabel;
    CWnd m_staticCategory;
    CWnd m_staticType;
    CComboBox m_comboType;
    CWnd m_staticInstitution;
    CComboBox m_comboInstitution;
    CWnd m_staticAccount;
    CComboBox m_comboAccount;
    CWnd m_staticRepeat;
    CEdit m_editRepeat;
    CWnd m_staticClosing;
    CEdit m_editClosing;
    CWnd m_buttonSave;
    CWnd m_buttonSaveNew;
    CWnd m_buttonMoveUp;
    CWnd m_buttonMoveDown;
    CWnd m_buttonOk;
    CWnd m_buttonCancel;
    CWnd m_staticMovePrompt;
    // The month editors.
    CWnd m_staticAmount;
    CEdit m_editAmount;
    CWnd m_staticDueDate;
    CEdit m_editDueDate;
    CWnd m_staticDatePaid;
    CEdit m_editDatePaid;
    CWnd m_staticCheck;
    CEdit m_editCheck;
    CWnd m_staticStatus;
    CComboBox m_comboStatus;
    CWnd m_buttonApplyAll;
    CWnd m_buttonApply;
    CWnd m_buttonCancelEdit;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangingTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangeInstitution();
    void OnSaveAboveChanges();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnClickMonthList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnApply();
    void OnApplyToAllMonths();
    void OnCancelEdit();
    void OnSelchangeStatus();
    void OnSaveNewExpense();
    void OnMoveUp();
    void OnMoveDown();
    void OnDelete();
    void OnAddNew();
    void OnMoveToCategory();
    DECLARE_MESSAGE_MAP()

private:
    static IXMLDOMNodePtr FindCategory(const CString& id);
    // The entry of that name in the category; null when either is missing.
    static IXMLDOMNodePtr FindExpenseEntry(const CString& category, const CString& name);
    // Child `child` := `text` on every register line of the year naming the expense in the category.
    static void RewriteRegisterLines(const CString& expense, const CString& category, int child, const CString& text);

    void InitEditMode();
    void InitPickExpenseMode();
    void InitPickIncomeMode();
    void ReadNeighbours();
    void ChooseReferenceEntry();
    void PickIncomeName(int row);
    void CompleteMove();
    // Moves the clicked expense one place towards `step` (-1 up, +1 down) in file and tree.
    void MoveClickedExpense(int step);
    // The entry that APPLY writes, looked up afresh from the editors; null after the notice.
    IXMLDOMNodePtr EntryOfEditors();
    // Whether the editors' name and repeating amount may be written; a notice when not.
    bool ConfirmExpenseEditors(const CString& name);
    // Children 1 to 6 of an entry := the expense editors' texts (child 5 always "0").
    void WriteExpenseEditors(const IXMLDOMNodePtr& entry);
};
