#pragma once
// The report window: one of five reports of the year document in a read-only list, and for
// four of them a comma-separated file in the current folder that PRINT opens in the program
// the desktop associates with such files. The window only reads the year document.

#include "core/ui/ColourListCtrl.h"
#include "platform/CsvFile.h"
#include "platform/Dialog.h"
#include "platform/XmlDom.h"
#include "res/ResourceIds.h"

#include <vector>

class CRecurringDlg : public CDialogEx {
public:
    enum { IDD = IDD_RECURRING };
    static constexpr int kRecurringReport = 7;
    static constexpr int kYearEndReport = 8;
    static constexpr int kMonthlyExpenseReport = 9;
    static constexpr int kMonthlyReceivableReport = 20;
    static constexpr int kReceivableYearReport = 21;

    using Row = std::vector<CString>;

    explicit CRecurringDlg(CWnd* pParent = nullptr);

    // The builders: each fills its table, inserts its list items and writes its file's lines.
    void BuildRecurringReport();
    void BuildYearEndReport();
    void BuildMonthlyExpenseReport();
    void BuildMonthlyReceivableReport();
    void BuildReceivableYearReport();
    // The children of the expense `expense` in the category `category`; throws when there is none.
    IXMLDOMNodeList GetExpenseFields(const CString& expense, const CString& category);
    // Orders the first `count` recurring rows by the number at the start of cell `column`,
    // keeping the order of rows with equal numbers; a cell without a number counts as 0.
    void SortRowsByColumn(int count, int column);

    CColourListCtrl m_list;
    double m_fAmount = 0;
    double m_fTotal = 0;
    double m_fLeftToPay = 0;
    CString m_strLeftToPay;
    CString m_strTotal;
    int m_nReportType = 0;
    int m_nCustomerCount = 0;
    std::vector<Row> m_receivableRows;
    std::vector<Row> m_expenseRows;
    std::vector<Row> m_recurringRows;
    double m_dRecurringCount = 0;
    // The file PRINT opens; empty for a report that writes none.
    CString m_strCsvFile;
    CCsvFile m_receivableCsv;
    CCsvFile m_expenseCsv;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBnClickedPrint();
    DECLARE_MESSAGE_MAP()

private:
    void InsertColumns(const std::vector<std::pair<const char*, int>>& columns, int first = 0);
    void InsertMonthColumns(int first);
    void ColourRecurringRows();
    // Whether every line of the file PRINT would open was written in this opening.
    bool m_bCsvWritten = false;
};
