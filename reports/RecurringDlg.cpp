/*
 * Shows the report chosen by m_nReportType, which must be set before the dialog opens.
 * OnInitDialog clears what an earlier opening left, then has a builder fill one of the row tables
 * and, for four of the reports, write a comma-separated file. Cell texts reach the screen through
 * OnGetDispInfo, which looks them up in that table whenever the list asks, so the tables must stay
 * unchanged while the window is up. PRINT hands the file to another program if m_bCsvWritten says
 * the writing succeeded, and then closes the window.
 */
#include "reports/RecurringDlg.h"

#include "core/Conversions.h"
#include "core/OpenFile.h"
#include "platform/MessageBox.h"
#include "reports/ReportColours.h"

#include <cstring>

namespace {

constexpr const char* kYearEndFile = "yearendreport.csv";
constexpr const char* kMonthlyExpenseFile = "monthendreport.csv";
constexpr const char* kMonthlyReceivableFile = "monthendreceivablereport.csv";
constexpr const char* kReceivableYearFile = "yearendreceivablereport.csv";

// The months after the fixed cells of a header row or line.
std::vector<CString> MonthNames()
{
    // Calendar order matters: the builders place month values by position, and the list headings
    // and file headings both come from here.
    std::vector<CString> names;
    for (int month = 1; month <= 12; ++month) names.push_back(MonthName(month));
    return names;
}

// cchTextMax counts the terminator, and strncpy adds none when the text fills the space. With
// cchTextMax 5, "TOTAL" is cut to "TOTA" and the zero goes to index 4.
void CopyText(NMLVDISPINFO& info, const CString& text)
{
    if (!info.item.pszText || info.item.cchTextMax <= 0) return;
    std::strncpy(info.item.pszText, text, static_cast<size_t>(info.item.cchTextMax - 1));
    info.item.pszText[info.item.cchTextMax - 1] = '\0';
}

// Gives null for a row or cell outside the table, since rows differ in length and the list may
// have more columns than a row has cells. The pointer aims into the table and is good until the
// table changes.
const CString* CellOf(const std::vector<CRecurringDlg::Row>& rows, int r, int cell)
{
    if (r < 0 || cell < 0 || static_cast<size_t>(r) >= rows.size()) return nullptr;
    const CRecurringDlg::Row& row = rows[static_cast<size_t>(r)];
    return static_cast<size_t>(cell) < row.size() ? &row[static_cast<size_t>(cell)] : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CRecurringDlg, CDialogEx)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_REPORT_LIST, &CRecurringDlg::OnGetDispInfo)
    ON_BN_CLICKED(IDC_REPORT_PRINT, &CRecurringDlg::OnBnClickedPrint)
END_MESSAGE_MAP()

CRecurringDlg::CRecurringDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CRecurringDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_LIST, m_list);
}

void CRecurringDlg::InsertColumns(const std::vector<std::pair<const char*, int>>& columns, int first)
{
    for (size_t i = 0; i < columns.size(); ++i)
        m_list.InsertColumn(first + static_cast<int>(i), columns[i].first, LVCFMT_LEFT, columns[i].second);
}

// Callers pass 3, after the zero-width column 0 and two fixed columns, so January is column 3 and
// December column 14.
void CRecurringDlg::InsertMonthColumns(int first)
{
    const std::vector<CString> months = MonthNames();
    for (size_t i = 0; i < months.size(); ++i) m_list.InsertColumn(first + static_cast<int>(i), months[i], LVCFMT_LEFT, 100);
}

BOOL CRecurringDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_list to its control; the list can't be used
    // before it.
    CDialogEx::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_UNDERLINECOLD);
    // The rows' records of an earlier opening belonged to a list that is gone.
    m_list.DeleteAllItems();
    // PRINT opens only what this opening wrote.
    m_strCsvFile.Empty();
    // Stays false until a report's file is known to be good, so a failed opening makes PRINT show
    // the message instead of opening an old file.
    m_bCsvWritten = false;

    switch (m_nReportType) {
    case kRecurringReport: {
        SetWindowText("EXPENSE: RECURRING REPORT");
        BuildRecurringReport();
        InsertColumns({{"", 0}, {"Expense", 200}, {"AMOUNT", 100}, {"DUE DATE", 100}, {"DATE PAID", 100}, {"STATUS", 100}});
        // The count is read after the builder has run. Two summary rows follow the expenses: with
        // 3 expenses there are 5 items, and rows 3 and 4 hold the sums.
        const int rows = static_cast<int>(m_dRecurringCount) + 2;
        for (int r = 0; r < rows; ++r) m_list.InsertItem(r, " ");
        // Comes after the columns and items, because the colouring loops over the list's column
        // count.
        ColourRecurringRows();
        break;
    }
    case kYearEndReport:
        SetWindowText("EXPENSE: YEAR END REPORT");
        m_strCsvFile = kYearEndFile;
        BuildYearEndReport();
        InsertColumns({{"", 0}, {"category", 100}, {"Expense", 200}, {"AMOUNT", 100}, {" ", 100}});
        break;
    case kMonthlyExpenseReport: {
        SetWindowText("EXPENSE: CURRENT MONTH REPORT");
        // The file is opened and given its heading line before the builder runs, so that the
        // headings come first in it.
        m_expenseCsv.Open(kMonthlyExpenseFile);
        m_strCsvFile = kMonthlyExpenseFile;
        m_expenseRows.clear();
        Row header{"Category", "Expense"};
        for (const CString& month : MonthNames()) header.push_back(month);
        // The table has a heading row of its own: 2 fixed cells and 12 months make 14, and the
        // remaining 4 are filled with blanks.
        header.resize(18, " ");
        m_expenseRows.push_back(header);
        InsertColumns({{"", 0}, {"category", 100}, {"Expense", 200}});
        InsertMonthColumns(3);
        std::vector<CString> line{"Category", "Expense"};
        for (const CString& month : MonthNames()) line.push_back(month);
        m_expenseCsv.WriteLine(line);
        BuildMonthlyExpenseReport();
        // Read after the builder, so that a failure in a later line counts too.
        m_bCsvWritten = m_expenseCsv.Good();
        break;
    }
    case kMonthlyReceivableReport: {
        SetWindowText("RECEIVABLES: CURRENT MONTH REPORT");
        InsertColumns({{"", 0}, {"CUSTOMER", 100}, {"CUSTOMER #", 100}});
        m_strCsvFile = kMonthlyReceivableFile;
        m_receivableCsv.Open(kMonthlyReceivableFile);
        std::vector<CString> line{"CUSTOMER", "CUSTOMER #"};
        for (const CString& month : MonthNames()) line.push_back(month);
        m_receivableCsv.WriteLine(line);
        InsertMonthColumns(3);
        BuildMonthlyReceivableReport();
        m_bCsvWritten = m_receivableCsv.Good();
        break;
    }
    case kReceivableYearReport:
        SetWindowText("RECEIVABLES: YEAR END REPORT");
        // Must precede the builder, which opens the file by this name.
        m_strCsvFile = kReceivableYearFile;
        BuildReceivableYearReport();
        InsertColumns({{"", 0}, {"CUSTOMER", 100}, {"AMOUNT", 200}});
        break;
    default: break;
    }
    return TRUE;
}

// Needs m_recurringRows to hold at least m_dRecurringCount rows of five cells or more. Cell 4 is
// what list column 5, STATUS, shows.
void CRecurringDlg::ColourRecurringRows()
{
    const int n = static_cast<int>(m_dRecurringCount);
    for (int r = 0; r < n; ++r) {
        if (m_recurringRows[static_cast<size_t>(r)][4] != "notpaid") continue;
        for (int c = 0; c < m_list.GetColumnCount(); ++c) m_list.SetCellColors(r, c, ReportColour::NotPaidBack, ReportColour::NotPaidText);
    }
    // The summary rows lie just below the expenses, at n and n + 1, and have no entry in
    // m_recurringRows.
    for (const int r : {n, n + 1})
        for (int c = 1; c <= 5; ++c) m_list.SetCellColors(r, c, ReportColour::SumBack, ReportColour::SumText);
}

void CRecurringDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const int r = info->item.iItem;
    const int c = info->item.iSubItem;
    const CString* text = nullptr;
    // Declared outside the switch because `text` may point to it until CopyText has run.
    CString sum;
    switch (m_nReportType) {
    case kRecurringReport: {
        const int n = static_cast<int>(m_dRecurringCount);
        if (r == n || r == n + 1) {
            if (c == 1) sum = r == n ? "TOTAL" : "LEFT TO PAY";
            if (c == 2) sum = r == n ? m_strTotal : m_strLeftToPay;
            if (c == 1 || c == 2) text = &sum;
        } else if (c >= 1) {
            // Recurring and expense rows start at cell 0 with what column 1 shows, hence c - 1.
            // Receivable rows keep a blank cell 0 and are read with c itself.
            text = CellOf(m_recurringRows, r, c - 1);
        }
        break;
    }
    case kYearEndReport:
    case kMonthlyExpenseReport:
        if (c >= 1) text = CellOf(m_expenseRows, r, c - 1);
        break;
    case kMonthlyReceivableReport:
    case kReceivableYearReport: text = CellOf(m_receivableRows, r, c); break;
    default: break;
    }
    // With no text found, the list's buffer is left as it was.
    if (text) CopyText(*info, *text);
}

// The monthly files are members still open from OnInitDialog; closing them first gets the last
// lines to disk before another program reads them. The recurring report has no file name, so PRINT
// just closes the window.
void CRecurringDlg::OnBnClickedPrint()
{
    if (m_nReportType == kMonthlyExpenseReport) m_expenseCsv.Close();
    if (m_nReportType == kMonthlyReceivableReport) m_receivableCsv.Close();
    if (!m_strCsvFile.IsEmpty()) {
        if (m_bCsvWritten) OpenWithItsProgram(m_strCsvFile);
        else AfxMessageBox("could not write " + m_strCsvFile, MB_OK);
    }
    EndDialog(IDOK);
}
