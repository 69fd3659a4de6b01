// The report window opened from the main window's menu: its five reports, their lists and
// colours, the files they write and what PRINT opens.

#include "tests/ReportFixture.h"

#include "core/Conversions.h"
#include "reports/ReportColours.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

// The twelve names are in calendar order with no comma at the end, so a CSV header can be built by
// putting its own first fields in front and letting Lines() close the line.
const char* const kMonths = "January,February,March,April,May,June,July,August,September,October,November,December";

// Gives title and width of every column from left to right. The titles come from the view's model
// and the widths from the list control, so m_hWnd must really be a ListView: the static_cast
// checks nothing.
std::vector<std::pair<std::string, int>> Columns(CRecurringDlg& report)
{
    auto* view = static_cast<ListView*>(report.m_list.m_hWnd);
    std::vector<std::pair<std::string, int>> columns;
    for (int c = 0; c < report.m_list.GetColumnCount(); ++c)
        columns.emplace_back(view->Model().columns[static_cast<size_t>(c)].title.str(), report.m_list.GetColumnWidth(c));
    return columns;
}

// Takes the columns by value, so the caller's list stays as it was. Three leading columns become
// fifteen.
std::vector<std::pair<std::string, int>> WithMonths(std::vector<std::pair<std::string, int>> columns)
{
    // Months count from 1 here, January being 1, as g_nMonth does in the recurring cases below.
    for (int month = 1; month <= 12; ++month) columns.emplace_back(MonthName(month).str(), 100);
    return columns;
}

// The texts of a row's columns from 1 on.
std::vector<std::string> RowTexts(CRecurringDlg& report, int row)
{
    // Entry i of the result is column i + 1 of the list. A recurring report with six columns
    // therefore gives five texts, which is why the expected rows below have no entry for the blank
    // column 0.
    std::vector<std::string> texts;
    for (int c = 1; c < report.m_list.GetColumnCount(); ++c) texts.push_back(report.m_list.GetItemText(row, c).str());
    return texts;
}

// Asks the view behind the list how it draws one cell, so the tests can compare background and
// text colour without reading pixels. Row and column count from 0, column 0 being the blank one.
CellLook LookOf(CRecurringDlg& report, int row, int column)
{
    return static_cast<ListView*>(report.m_list.m_hWnd)->LookOf(row, column);
}

// One report kind with the menu command that opens it. The read-only test further down reuses this
// type for the command alone and leaves caption and columns empty.
struct KindCase {
    const char* name;
    UINT command;
    const char* caption;
    std::vector<std::pair<std::string, int>> columns;
};

// googletest prints a parameter through this operator. Without it a failure message would show the
// raw bytes of the struct instead of the case's name.
std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }

class ReportKinds : public ReportTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReportKinds, ShowTheirCaptionColumnsAndWidths)
{
    const KindCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        // The checks stand inside the callback because that is where the open report is handed
        // over.
        OpenReport(window, c.command, [&](CRecurringDlg& report) {
            EXPECT_EQ(report.GetWindowText(), c.caption);
            EXPECT_EQ(Columns(report), c.columns);
            // Column 0 holds one blank and nothing else.
            for (int r = 0; r < report.m_list.GetItemCount(); ++r) EXPECT_EQ(report.m_list.GetItemText(r, 0), " ");
        });
    });
    // Exact equality also rules out a further dialog, or the report being opened twice.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_RECURRING}));
}

// The first title is the empty string with width 0, while the last title of YearEnd is one blank
// with width 100; the two must not be mixed up. The name generator feeds googletest's test names,
// which must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportKinds,
    ::testing::Values(
        KindCase{"Recurring", ID_TOOLS_RECURRINGEXPENSES, "EXPENSE: RECURRING REPORT",
                 {{"", 0}, {"Expense", 200}, {"AMOUNT", 100}, {"DUE DATE", 100}, {"DATE PAID", 100}, {"STATUS", 100}}},
        KindCase{"YearEnd", ID_REPORTS_YEARTODATETOTALS, "EXPENSE: YEAR END REPORT",
                 {{"", 0}, {"category", 100}, {"Expense", 200}, {"AMOUNT", 100}, {" ", 100}}},
        KindCase{"MonthlyExpense", ID_REPORTS_MONTHLYTOTALS, "EXPENSE: CURRENT MONTH REPORT",
                 WithMonths({{"", 0}, {"category", 100}, {"Expense", 200}})},
        KindCase{"MonthlyReceivable", ID_REPORTS_MONTHLYRECEIVABLE, "RECEIVABLES: CURRENT MONTH REPORT",
                 WithMonths({{"", 0}, {"CUSTOMER", 100}, {"CUSTOMER #", 100}})},
        KindCase{"ReceivableYear", ID_REPORTS_RECEIVABLEYEARTODATETOTALS, "RECEIVABLES: YEAR END REPORT",
                 {{"", 0}, {"CUSTOMER", 100}, {"AMOUNT", 200}}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// The rows hold two entries more than notPaid, because the two sum rows have no paid state. The
// test relies on this: notPaid.size() is also the index of the TOTAL row.
struct RecurringCase {
    const char* name;
    int month;
    std::vector<std::vector<std::string>> rows; // data rows, then TOTAL and LEFT TO PAY
    std::vector<bool> notPaid;                  // per data row
};

std::ostream& operator<<(std::ostream& out, const RecurringCase& c) { return out << c.name; }

class RecurringMonths : public ReportTest, public ::testing::WithParamInterface<RecurringCase> {};

TEST_P(RecurringMonths, ListTheDueExpensesWithTheirSumsAndColours)
{
    const RecurringCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        // The month has to be set before the report opens, since the list is filled for that
        // month: the same year file gives due dates in January for 1 and in February for 2.
        g_nMonth = c.month;
        // Opened twice: the sums start afresh each time.
        for (int opening = 0; opening < 2; ++opening) {
            OpenReport(window, ID_TOOLS_RECURRINGEXPENSES, [&](CRecurringDlg& report) {
                // A fatal check, because the loops below index the list by the expected rows. It
                // leaves just this callback, so the second opening still runs.
                ASSERT_EQ(report.m_list.GetItemCount(), static_cast<int>(c.rows.size()));
                for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(RowTexts(report, static_cast<int>(r)), c.rows[r]) << r;
                // Data rows come first in the list, so the index into notPaid is also the list
                // row. An unpaid row is coloured over all five visible columns and any other row
                // stays black on white.
                for (size_t r = 0; r < c.notPaid.size(); ++r) {
                    for (int col = 1; col <= 5; ++col) {
                        const CellLook look = LookOf(report, static_cast<int>(r), col);
                        EXPECT_EQ(look.back, c.notPaid[r] ? ReportColour::NotPaidBack : RGB(255, 255, 255)) << r << "," << col;
                        EXPECT_EQ(look.textColour, c.notPaid[r] ? ReportColour::NotPaidText : RGB(0, 0, 0)) << r << "," << col;
                    }
                }
                // The two sum rows directly follow the data rows. With two data rows these are
                // rows 2 and 3, TOTAL and LEFT TO PAY.
                for (const int r : {static_cast<int>(c.notPaid.size()), static_cast<int>(c.notPaid.size()) + 1}) {
                    // The colour of the sums starts at column 1; the zero-width column 0 keeps the
                    // white background.
                    EXPECT_EQ(LookOf(report, r, 0).back, RGB(255, 255, 255));
                    for (int col = 1; col <= 5; ++col) {
                        EXPECT_EQ(LookOf(report, r, col).back, ReportColour::SumBack) << r << "," << col;
                        EXPECT_EQ(LookOf(report, r, col).textColour, ReportColour::SumText) << r << "," << col;
                    }
                }
            });
        }
    });
}

// In January TOTAL is 1200.00 + 250.00 = 1450.00, and LEFT TO PAY leaves out the pending Rent, so
// 250.00 remains. In February nothing is paid: Visa has no amount and counts as 0, yet is still
// listed as notpaid, and both sums are 1200.00.
INSTANTIATE_TEST_SUITE_P(
    Months, RecurringMonths,
    ::testing::Values(
        // Rent repeats 1200.00; Visa, in "Credit Cards", has its month's amount; the card interest
        // accumulates in "Credit Cards" but has no entry; the groceries accumulate elsewhere.
        RecurringCase{"January",
                      1,
                      {{"Rent", "1200.00", "1/1/2025", "1/1/2025", "pending"},
                       {"Visa", "250.00", "1/15/2025", "0", "notpaid"},
                       {"TOTAL", "1450.00", "", "", ""},
                       {"LEFT TO PAY", "250.00", "", "", ""}},
                      {false, true}},
        RecurringCase{"February",
                      2,
                      {{"Rent", "1200.00", "2/1/2025", "0", "notpaid"},
                       {"Visa", "0", "2/15/2025", "0", "notpaid"},
                       {"TOTAL", "1200.00", "", "", ""},
                       {"LEFT TO PAY", "1200.00", "", "", ""}},
                      {true, true}}),
    [](const ::testing::TestParamInfo<RecurringCase>& info) { return std::string(info.param.name); });

TEST(RecurringSort, OrdersByDueMonthThenDayAndKeepsTheFileOrderOfEqualDates)
{
    // No window is opened here. The rows are put straight into the member that the sort works on.
    CRecurringDlg report;
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"a", "3/5/2025"}, {"b", "1/20/2025"}, {"c", "3/1/2025"}, {"d", "0"}, {"e", "1/20/2025"}, {"f", "12/2/2025"}};
    for (const auto& [name, due] : rows) {
        const auto pieces = SplitString(due, "/");
        // The month goes to index 5 of the row and the day to index 6, after the five texts of the
        // visible columns. The two sort calls below refer to these positions.
        report.m_recurringRows.push_back(
            CRecurringDlg::Row{name, "1.00", due, " ", "notpaid", pieces->GetAt(pieces->FindIndex(0)), pieces->GetAt(pieces->FindIndex(1))});
    }
    // The lesser key is sorted first: by day, then by month. The second pass has to be stable, or
    // the day order from the first pass would be lost within a month.
    report.SortRowsByColumn(6, 6);
    report.SortRowsByColumn(6, 5);
    std::string order;
    for (const CRecurringDlg::Row& row : report.m_recurringRows) order += row[0].str();
    // The row without a date comes first. Then b and e, both 1/20, keep their file order, c (3/1)
    // precedes a (3/5), and f comes last because month 12 is compared as a number; as text "12"
    // would stand before "3".
    EXPECT_EQ(order, "dbecaf");
}

} // namespace

namespace {

// Every line ends in a carriage return and line feed, the last one too. The results are compared
// with the whole bytes of a file, so a missing final line end would fail.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A category has a line of its own with blank amounts and its expenses follow with a blank first
// field. After the line of blanks a second table with four fields begins. The 325.00 of the income
// line comes back there as YTD and as draw total.
const std::string kYearEndCsv = Lines({"category,EXPENSE,AMOUNT",
                                       "Household, , ",
                                       " ,Rent,1200.00",
                                       " ,Groceries,45.20",
                                       "Credit Cards, , ",
                                       " ,Visa,250.00",
                                       " ,Card Interest,0.00",
                                       "INCOME, , ",
                                       " ,IRA Distribution,325.00",
                                       " , , , ",
                                       "RMD,NAME,ACCOUNT,AMOUNT",
                                       " ,John Doe, , ",
                                       " , ,IRA Distribution, ",
                                       " , ,rmd,3900.00",
                                       " , ,YTD,325.00",
                                       " , ,rmd total,3900.00",
                                       " , ,draw total,325.00"});

// Category lines end after the name, without commas for the empty months. A month without an
// amount is written 0, not 0.00, so Card Interest reads 0 here but 0.00 in the year-end file. The
// seven lines match the seven list rows checked further down.
const std::string kMonthlyExpenseCsv = Lines({std::string("Category,Expense,") + kMonths,
                                              "Household",
                                              "  ,Rent,1200.00,0,0,0,0,0,0,0,0,0,0,0",
                                              "  ,Groceries,45.20,0,0,0,0,0,0,0,0,0,0,0",
                                              "Credit Cards",
                                              "  ,Visa,250.00,0,0,0,0,0,0,0,0,0,0,0",
                                              "  ,Card Interest,0,0,0,0,0,0,0,0,0,0,0,0"});

// Unlike the expense file, months without revenue are written 0.00 here.
const std::string kMonthlyReceivableCsv =
    Lines({std::string("CUSTOMER,CUSTOMER #,") + kMonths,
           "Acme Corp,17,500.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"});

// This file has no header line; it starts with the first customer.
const std::string kReceivableYearCsv = Lines({"Acme Corp,500.00"});

// One report file with its full expected bytes. An empty edit means the example year is used
// unchanged. The test of unwritable files reuses the type and reads just command, file and
// firstRow.
struct CsvCase {
    const char* name;
    UINT command;
    const char* file;
    std::function<void(IXMLDOMDocument&)> edit; // of the example year, before the window opens
    std::string text;
    std::vector<std::string> firstRow; // the list's first row, columns 1 on
};

std::ostream& operator<<(std::ostream& out, const CsvCase& c) { return out << c.name; }

class ReportFiles : public ReportTest, public ::testing::WithParamInterface<CsvCase> {};

TEST_P(ReportFiles, AreWrittenWholeAndPrintOpensThem)
{
    const CsvCase& c = GetParam();
    // A case built with nullptr holds an empty std::function, which tests false here; calling it
    // would throw.
    if (c.edit) EditYear(c.edit);
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, c.command, [&](CRecurringDlg& report) {
            // What row 0 holds depends on the kind: the monthly expense list repeats its header as
            // a row, while the receivable lists begin with a customer.
            EXPECT_EQ(RowTexts(report, 0), c.firstRow);
            // Every line is on disk before PRINT.
            EXPECT_EQ(ReadBytes(CurrentFolder() / c.file), c.text);
            // PRINT opens the file and also ends the dialog, which the next check confirms.
            Press(report, IDC_REPORT_PRINT);
            EXPECT_TRUE(report.IsModalEnded());
        });
    });
    // The file is read again after both windows have closed, so lines added or lost by PRINT or on
    // closing would show up.
    EXPECT_EQ(ReadBytes(CurrentFolder() / c.file), c.text);
    // The path must be the full one, and it must have been opened exactly once.
    EXPECT_EQ(seam.opened, std::vector<CString>{CString((CurrentFolder() / c.file).string())});
}

// The customer and its register line.
void RenameCustomer(IXMLDOMDocument& year)
{
    // Both places get the same name so that the register line still belongs to the customer. The
    // name has a comma and quotes: in the CSV it is wrapped in quotes with the inner ones doubled,
    // while the list shows it plain.
    year.selectSingleNode(L"//cofrin/receivables/name")->SetAttribute(L"id", L"Acme, \"The\" Corp");
    year.selectSingleNode(L"//cofrin/register/month/item[@line='1']/expense")->PutText(L"Acme, \"The\" Corp");
}

// An expense named like the income source that pays the distribution, listed before it.
void AddExpenseNamedLikeTheIncome(IXMLDOMDocument& year)
{
    IXMLDOMNodePtr rent = year.selectSingleNode(L"//cofrin/catagories/category/names/name[@id='Rent']");
    // The deep copy brings the months of Rent along, so the new expense has an amount of 1200.00
    // that differs from the income's 325.00.
    IXMLDOMNodePtr copy = rent->cloneNode(true);
    copy->SetAttribute(L"id", L"IRA Distribution");
    // Appended last among its siblings, the copy follows Groceries, still inside the Household
    // category.
    rent->GetParentNode()->appendChild(copy);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportFiles,
    ::testing::Values(
        CsvCase{"YearEnd", ID_REPORTS_YEARTODATETOTALS, "yearendreport.csv", nullptr, kYearEndCsv,
                {"Household", " ", " ", " "}},
        // The distribution's account is paid by the income source of its name, never by an
        // expense of that name that comes first.
        CsvCase{"YearEndDistributionMatchesOnlyIncome", ID_REPORTS_YEARTODATETOTALS, "yearendreport.csv",
                AddExpenseNamedLikeTheIncome,
                [] {
                    // Works on a copy, as the constant also serves the plain case.
                    std::string text = kYearEndCsv;
                    // The new line belongs at the end of Household, which is just before the
                    // Credit Cards line. The YTD and draw total of 325.00 stay untouched in the
                    // expected text; a match on the expense would have put 1200.00 there.
                    text.insert(text.find("Credit Cards"), " ,IRA Distribution,1200.00\r\n");
                    return text;
                }(),
                {"Household", " ", " ", " "}},
        CsvCase{"MonthlyExpense", ID_REPORTS_MONTHLYTOTALS, "monthendreport.csv", nullptr, kMonthlyExpenseCsv,
                {"Category", "Expense", "January", "February", "March", "April", "May", "June", "July", "August",
                 "September", "October", "November", "December"}},
        CsvCase{"MonthlyExpenseDollarSignIsZero", ID_REPORTS_MONTHLYTOTALS, "monthendreport.csv",
                [](IXMLDOMDocument& year) {
                    year.selectSingleNode(L"//cofrin/catagories/category/names/name[@id='Rent']/months/record")
                        ->GetChild(1)
                        ->PutText(L"$");
                },
                [] {
                    std::string text = kMonthlyExpenseCsv;
                    // The 12 characters are exactly "Rent,1200.00", so the other eleven months of
                    // the line remain. The count must change together with the search text.
                    text.replace(text.find("Rent,1200.00"), 12, "Rent,0");
                    return text;
                }(),
                {"Category", "Expense", "January", "February", "March", "April", "May", "June", "July", "August",
                 "September", "October", "November", "December"}},
        CsvCase{"MonthlyReceivable", ID_REPORTS_MONTHLYRECEIVABLE, "monthendreceivablereport.csv", nullptr,
                kMonthlyReceivableCsv,
                {"Acme Corp", "17", "500.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                 "0.00", "0.00"}},
        CsvCase{"MonthlyReceivableNameWithCommaIsQuoted", ID_REPORTS_MONTHLYRECEIVABLE, "monthendreceivablereport.csv",
                RenameCustomer,
                Lines({std::string("CUSTOMER,CUSTOMER #,") + kMonths,
                       "\"Acme, \"\"The\"\" Corp\",17,500.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"}),
                {"Acme, \"The\" Corp", "17", "500.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                 "0.00", "0.00", "0.00"}},
        CsvCase{"ReceivableYear", ID_REPORTS_RECEIVABLEYEARTODATETOTALS, "yearendreceivablereport.csv", nullptr,
                kReceivableYearCsv, {"Acme Corp", "500.00"}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// The first opening already writes the file, without PRINT. The second must replace those lines,
// both on disk and in the list; if it added to them, the file would hold every line twice.
TEST_F(ReportTest, MonthlyTotalsOpenedTwiceWriteTheirLinesOnce)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, ID_REPORTS_MONTHLYTOTALS, [](CRecurringDlg&) {});
        OpenReport(window, ID_REPORTS_MONTHLYTOTALS, [&](CRecurringDlg& report) {
            // One header row, two categories and four expenses.
            EXPECT_EQ(report.m_list.GetItemCount(), 7);
            Press(report, IDC_REPORT_PRINT);
        });
    });
    EXPECT_EQ(ReadBytes(CurrentFolder() / "monthendreport.csv"), kMonthlyExpenseCsv);
    // PRINT was pressed in the second report alone.
    EXPECT_EQ(seam.opened.size(), 1u);
}

// The recurring report has no file to open, so its PRINT must leave seam.opened empty and raise no
// message. It is opened between two reports that do write files, to show that neither file is
// disturbed by the reports opened after it.
TEST_F(ReportTest, ThePrintOfRecurringExpensesOpensNothingAndEachKindKeepsItsOwnFile)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, ID_REPORTS_YEARTODATETOTALS, [](CRecurringDlg&) {});
        OpenReport(window, ID_TOOLS_RECURRINGEXPENSES, [](CRecurringDlg& report) { Press(report, IDC_REPORT_PRINT); });
        EXPECT_TRUE(seam.opened.empty());
        OpenReport(window, ID_REPORTS_RECEIVABLEYEARTODATETOTALS, [](CRecurringDlg&) {});
    });
    EXPECT_EQ(ReadBytes(CurrentFolder() / "yearendreport.csv"), kYearEndCsv);
    EXPECT_EQ(ReadBytes(CurrentFolder() / "yearendreceivablereport.csv"), kReceivableYearCsv);
    // The notice from the start of the main window is the sole box, so PRINT stayed silent.
    EXPECT_EQ(BoxTexts(), std::vector<CString>{kNoGoogleDriveNotice});
}

class UnwritableReport : public ReportTest, public ::testing::WithParamInterface<CsvCase> {};

// Failing to write must not stop the report itself: the list is filled as usual and the problem is
// told when PRINT is pressed.
TEST_P(UnwritableReport, IsShownAndItsPrintSaysTheFileCouldNotBeWritten)
{
    const CsvCase& c = GetParam();
    // A folder in the file's place: not even root can write the file.
    fs::create_directory(CurrentFolder() / c.file);
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, c.command, [&](CRecurringDlg& report) {
            EXPECT_EQ(RowTexts(report, 0), c.firstRow);
            // The answer must be in place before PRINT, because the message box comes up inside
            // that call.
            seam.Answer(IDOK);
            Press(report, IDC_REPORT_PRINT);
        });
    });
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, CString("could not write ") + c.file}));
    // After the failed write there is nothing to open, so PRINT ends with the message.
    EXPECT_TRUE(seam.opened.empty());
}

// The expected text is empty because this test never reads it; the folder takes the file's place
// throughout.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnwritableReport,
    ::testing::Values(CsvCase{"YearEnd", ID_REPORTS_YEARTODATETOTALS, "yearendreport.csv", nullptr, "", {"Household", " ", " ", " "}},
                      CsvCase{"MonthlyExpense", ID_REPORTS_MONTHLYTOTALS, "monthendreport.csv", nullptr, "",
                              {"Category", "Expense", "January", "February", "March", "April", "May", "June", "July",
                               "August", "September", "October", "November", "December"}},
                      CsvCase{"ReceivableYear", ID_REPORTS_RECEIVABLEYEARTODATETOTALS, "yearendreceivablereport.csv",
                              nullptr, "", {"Acme Corp", "500.00"}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// One report command with the amount to spoil and the exact text of the message that must follow.
struct FailureCase {
    const char* name;
    UINT command;
    const wchar_t* amount; // the element that no longer holds a number
    const char* notice;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class ReportFailure : public ReportTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFailure, AnAmountThatIsNoNumberGivesTheNoticeAndNoWindow)
{
    const FailureCase& c = GetParam();
    EditYear([&](IXMLDOMDocument& year) { SetText(year, c.amount, L"abc"); });
    // Set before the window runs, since the message boxes come up within RunMainWindow.
    seam.Answer(IDOK);
    RunMainWindow([&](CCofrinDlg& window) {
        // This action would run if a report came up, and then fails the test. The command is sent
        // directly because there is no report to hand to a callback.
        seam.ActInNextDialog([](CDialog&) { ADD_FAILURE() << "the report was shown"; });
        Command(window, c.command);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, c.notice}));
    // The report's dialog is still recorded although it never reached the action above: the bad
    // amount is met after the dialog was started and before it is shown.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_RECURRING}));
}

// Spoils the recurring and the year-end report, which both add this amount up. The monthly totals
// take the same text without failing, as the test after these cases shows.
const wchar_t* const kVisaJanuaryAmount =
    L"//cofrin/catagories/category[@id='Credit Cards']/names/name[@id='Visa']/months/record/amount";
const wchar_t* const kAcmeJanuaryAmount = L"//cofrin/receivables/name/months/January/revenue[2]/amount";

// The notices name the handler of the menu command and end in a blank, which is part of the
// comparison. The monthly expense totals are absent because they copy the amount instead of
// calculating with it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportFailure,
    ::testing::Values(
        FailureCase{"Recurring", ID_TOOLS_RECURRINGEXPENSES, kVisaJanuaryAmount, "runtime error in OnToolsRecurringexpenses() "},
        FailureCase{"YearEnd", ID_REPORTS_YEARTODATETOTALS, kVisaJanuaryAmount, "runtime error in OnReportsYeartodatetotals() "},
        FailureCase{"MonthlyReceivable", ID_REPORTS_MONTHLYRECEIVABLE, kAcmeJanuaryAmount,
                    "runtime error in OnReportsMonthlyreceivable() "},
        FailureCase{"ReceivableYear", ID_REPORTS_RECEIVABLEYEARTODATETOTALS, kAcmeJanuaryAmount,
                    "runtime error in OnReportsReceivableyeartodatetotals() "}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ReportTest, TheMonthlyTotalsShowAMonthAmountThatIsNoNumberAsItStands)
{
    EditYear([&](IXMLDOMDocument& year) { SetText(year, kVisaJanuaryAmount, L"abc"); });
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, ID_REPORTS_MONTHLYTOTALS, [](CRecurringDlg& report) {
            // Row 5 is Visa: header, Household, Rent, Groceries and Credit Cards take rows 0 to 4.
            // Column 3 is January, after the blank column, the category and the expense.
            EXPECT_EQ(report.m_list.GetItemText(5, 3), "abc");
            EXPECT_EQ(report.m_list.GetItemText(5, 2), "Visa");
        });
    });
}

// What a user can do to a report list with the mouse and the keys.
void TouchEveryCell(CRecurringDlg& report)
{
    auto* view = static_cast<ListView*>(report.m_list.m_hWnd);
    QWidget* viewport = view->viewport();
    for (int r = 0; r < report.m_list.GetItemCount(); ++r) {
        // Column 0 has width 0, so there is no cell to hit.
        for (int c = 1; c < report.m_list.GetColumnCount(); ++c) {
            CRect cell;
            report.m_list.GetSubItemRect(r, c, LVIR_LABEL, cell);
            // The rectangle is relative to the whole list, but QTest wants a point relative to the
            // viewport, which lies below the header. With a viewport starting at y = 24, a centre
            // at y = 34 becomes y = 10.
            const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - viewport->pos();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
            QTest::mouseClick(viewport, Qt::RightButton, {}, centre);
            // Keys go to the view, mouse events to its viewport. Tab and Shift+Tab are tried in
            // every cell because moving between cells could open an editor.
            QTest::keyClick(view, Qt::Key_Tab);
            QTest::keyClick(view, Qt::Key_Backtab);
        }
    }
    QHeaderView* header = view->horizontalHeader();
    for (int c = 1; c < report.m_list.GetColumnCount(); ++c)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(c) + 5, header->height() / 2));
}

class ReadOnlyReport : public ReportTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ReadOnlyReport, ChangesNeitherTheYearFileNorTheRegister)
{
    // Declared outside the callback because the last comparison takes place after the main window
    // has closed.
    std::string before;
    RunMainWindow([&](CCofrinDlg& window) {
        // Read once the main window is open, not earlier: its start can itself add lines to the
        // year file, and those are no fault of the report.
        before = ReadBytes(YearFile());
        window.m_hWnd->show();
        // A copy of the whole grid, so that a changed cell is noticed even when the number of
        // lines stays the same.
        const std::vector<GridRow> grid = g_grid;
        const int lines = window.m_list.GetItemCount();
        const int curRow = g_nCurRow;
        const int curCol = g_nCurCol;
        OpenReport(window, GetParam().command, [&](CRecurringDlg& report) {
            // Qt reports a widget as visible only when its parents are shown too. Without this
            // call the editor check below would pass even with an editor open.
            report.m_hWnd->show();
            const int rows = report.m_list.GetItemCount();
            TouchEveryCell(report);
            // None of the clicks and keys may close the report; otherwise the checks that follow
            // would look at a finished dialog.
            EXPECT_FALSE(report.IsModalEnded());
            EXPECT_EQ(report.m_list.GetItemCount(), rows);
            // No in-place editor lies open over the list.
            const QList<QLineEdit*> editors = report.m_list.m_hWnd->findChildren<QLineEdit*>();
            // A hidden editor left among the children is allowed; what counts is that none is
            // visible.
            EXPECT_TRUE(std::none_of(editors.begin(), editors.end(), [](const QLineEdit* editor) { return editor->isVisible(); }));
            EXPECT_EQ(report.m_list.GetSelectedCount(), 0u);
        });
        EXPECT_EQ(g_grid, grid);
        EXPECT_EQ(window.m_list.GetItemCount(), lines);
        // The current cell of the register must survive too, as clicks in the report's list could
        // otherwise move it.
        EXPECT_EQ(g_nCurRow, curRow);
        EXPECT_EQ(g_nCurCol, curCol);
    });
    // Compared after closing, so a late save by the main window that alters the file would be
    // caught as well.
    EXPECT_EQ(ReadBytes(YearFile()), before);
    // A double click or right click must not have opened another dialog on top of the report.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_RECURRING}));
}

// Caption and columns are left empty because this test reads nothing but the command.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadOnlyReport,
                         ::testing::Values(KindCase{"Recurring", ID_TOOLS_RECURRINGEXPENSES, "", {}},
                                           KindCase{"YearEnd", ID_REPORTS_YEARTODATETOTALS, "", {}},
                                           KindCase{"MonthlyReceivable", ID_REPORTS_MONTHLYRECEIVABLE, "", {}}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
