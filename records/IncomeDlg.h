#pragma once
// The income sources of the year's data file: a table of their month amounts with totals,
// a source's fields and schedule, its month records, a new source and delete. The main window
// keeps one for its whole life.

#include "core/ui/MyHeader.h"
#include "platform/Bstr.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/ListCtrl.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

#include <array>
#include <vector>

class CIncomedlg : public CDialogEx {
public:
    enum { IDD = IDD_INCOME };
    // A row number that names no row: nothing was clicked since the dialog opened.
    static constexpr int kNoRow = -1;

    explicit CIncomedlg(CWnd* pParent = nullptr);

    CMyHeader m_header;
    IXMLDOMNodePtr m_pIncomeNode;
    // The sources as the table shows them: the `id` attribute, then children 0 to 5.
    std::vector<std::array<BSTR, 7>> m_incomeCells;

    CListCtrl m_incomeTable;
    CEdit m_name;
    CComboBox m_institution;
    CComboBox m_account;
    CComboBox m_type;
    CEdit m_repeatingIncome;
    CComboBox m_dayDate;
    CEdit m_dayNumber;
    CWnd m_saveEditValues;
    CWnd m_saveNewIncome;
    CListCtrl m_monthList;
    CEdit m_monthAmount;
    CEdit m_monthDate;
    CComboBox m_monthStatus;

    int m_nMonthRow = 0;
    int m_nIncomeRow = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void FillIncomeLists();
    void OnClickIncomeTable(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickMonthList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnApply();
    void OnApplyToAllMonths();
    void OnSaveEditValues();
    void OnSaveNewIncome();
    void OnAddNew();
    void OnDelete();
    void OnSelchangeInstitution();
    void OnSelchangeDayDate();
    DECLARE_MESSAGE_MAP()

private:
    void FillIncomeTable();
    void FillBankLists();
    void FillAccounts(const CString& bank);
    void ShowMonthEditors(int nCmdShow);
    void ShowMonthRecords(const IXMLDOMNodePtr& source);
    // The source of the clicked row, found again by its name; null when there is none.
    IXMLDOMNodePtr ClickedSource() const;
    // Writes month record `row` of the source and shows it in the month list.
    void WriteMonthRow(const IXMLDOMNodePtr& source, int row, const CString& amount, const CString& date,
                       const CString& status);
};
