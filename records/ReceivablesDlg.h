#pragma once
// The customers of the year's data file with the revenue entries they owe, month by month:
// edited, added, moved and deleted (mode 16), or picked for a register line (mode 18).

#include "core/ui/MyHeader.h"
#include "platform/Bstr.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "platform/TreeCtrl.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

#include <vector>

class CReceivablesDlg : public CDialogEx {
public:
    enum { IDD = IDD_RECEIVABLES };
    static constexpr int kModeManage = 16;
    static constexpr int kModeAddNew = 17;
    static constexpr int kModePick = 18;
    static constexpr int kModeDeleted = 19;

    explicit CReceivablesDlg(CWnd* pParent = nullptr);

    CMyHeader m_header;
    CTreeCtrl m_tree;
    CListCtrl m_monthList;
    IXMLDOMNodePtr m_pCustomer;
    int m_nMode = 0;
    int m_nMonthRow = -1;

    CWnd m_name;
    CWnd m_number;
    CComboBox m_institution;
    CComboBox m_account;
    CWnd m_amount;
    CWnd m_saveChanges;
    CWnd m_saveNew;
    CWnd m_entryAmount;
    CWnd m_entryDueDate;
    CWnd m_entryDatePaid;
    CWnd m_entryCheck;
    CComboBox m_entryStatus;

    CString m_strResult;
    CString m_strItem;
    int m_nInstitutionIndex = -1;
    int m_nAccountIndex = -1;
    HTREEITEM m_hItem = nullptr;
    HTREEITEM m_hPrevItem = nullptr;
    CString m_strPrevText;
    HTREEITEM m_hNextItem = nullptr;
    CString m_strNextText;

    void FillCustomerTree();
    void LoadCustomer();
    void FillBankCombos(CString institution, CString account);
    void ShowCustomerEditors(BOOL show);

    // The month list and the revenue entries.
    void SetupMonthList();
    void FillMonthList(const IXMLDOMNodePtr& months);
    void ShowNewCustomerPreview();
    void ShowEntryEditors(BOOL show);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCancel() override;

    void OnClickCustomerTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSaveNewCustomer();
    void OnSaveChanges();
    void OnMoveUp();
    void OnMoveDown();
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnAddNew();
    void OnDelete();
    void OnSelchangeInstitution();
    void OnClickEntryList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnApply();
    void OnApplyToAllMonths();
    void OnCancelEdit();
    DECLARE_MESSAGE_MAP()

private:
    // What a month-list row shows: a month, or one revenue entry of that month.
    struct MonthRow {
        int month = -1; // 0 for January; -1 for a row that shows nothing
        int entry = -1; // position among the month's revenue entries; -1 on a month row
    };

    void ReadSiblings();
    void MoveCustomer(bool up);
    // Whether the customer editors' name and repeating amount may be written; a notice when not.
    bool ConfirmCustomerEditors();
    // The customer the NAME edit names, or null after the caption-only notice.
    IXMLDOMNodePtr CustomerNamed();
    // The revenue entry of `customer` that row `row` shows; null for a month row or none.
    IXMLDOMNodePtr EntryOnRow(const IXMLDOMNodePtr& customer, int row) const;
    CString SelectedStatus() const;
    void SetRowCells(int row, const CString& amount, const CString& datePaid, const CString& dueDate,
                     const CString& status);

    std::vector<MonthRow> m_rows;
    bool m_bColumnsAdded = false;
};
