// The income dialog, opened from the real main window on a year of two income sources:
// "Pension" (no schedule, 1500.00 in January and February) and "IRA Distribution"
// (auto date 1, 325.00 in January and February).

#include "tests/RecordDialogFixture.h"

#include "core/ChildText.h"
#include "records/IncomeDlg.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// Rows of the income table, in the order in which the sources stand in the year document.
constexpr int kPension = 0;
constexpr int kIra = 1;

class IncomeDialogTest : public RecordDialogTest {
public:
    // The cast is unchecked, so these helpers may be given nothing but an income dialog.
    static CIncomedlg& Income(CDialog& dialog) { return static_cast<CIncomedlg&>(dialog); }
    static CString Cell(CDialog& dialog, int row, int column) { return Income(dialog).m_incomeTable.GetItemText(row, column); }
    static CString MonthCell(CDialog& dialog, int row, int column) { return Income(dialog).m_monthList.GetItemText(row, column); }

    // Clicks the way a user does, through the Qt table behind the list control. visualRect answers
    // in viewport coordinates, so the click has to go to the viewport and not to the view. An id
    // other than IDC_INCOME_TABLE means the month list.
    static void ClickRow(CDialog& dialog, int listId, int row)
    {
        CListCtrl& list = listId == IDC_INCOME_TABLE ? Income(dialog).m_incomeTable : Income(dialog).m_monthList;
        auto* view = dynamic_cast<QTableView*>(list.m_hWnd);
        ASSERT_TRUE(view);
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        // The rectangle is invalid when the row does not exist. The ASSERT ends this helper, not
        // the test that called it.
        ASSERT_TRUE(cell.isValid()) << "no row " << row;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

protected:
    // Opens Manage > Income with the main window up; `act` works in the dialog, which
    // is cancelled afterwards when `act` left it open. Returns how the dialog ended.
    int OpenIncome(CCofrinDlg& window, const std::function<void(CDialog&)>& act)
    {
        int result = 0;
        // The work is registered first and runs inside Command, which returns once the dialog has
        // ended. That is why the local variables captured by reference are still alive and the
        // result is filled in before it is returned.
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            act(dialog);
            // A dialog left open would keep Command from returning. After this line the result is
            // IDCANCEL, unless the dialog ended by itself with a result of its own.
            if (!dialog.IsModalEnded()) dialog.EndDialog(IDCANCEL);
            result = dialog.GetModalResult();
        });
        Command(window, ID_MANAGE_INCOME);
        return result;
    }

    CString SavedMonth(const char* source, int month, int k) const
    {
        // The name is passed as a query variable, so it needs no quoting inside the path.
        const IXMLDOMNodePtr node =
            Saved()->selectSingleNode(L"//cofrin/income/name[@id=$name]", {{"name", Utf8ToWide(source)}});
        const IXMLDOMNodePtr record = node ? node->GetChild(6)->GetChild(month) : nullptr;
        return record ? CString(WideToUtf8(record->GetChild(k)->GetText())) : CString("<none>");
    }

    // Children 0 to 5 are institution, account, type, day or date, day number and repeating
    // amount.
    CString SavedChild(const char* source, int k) const
    {
        const IXMLDOMNodePtr node =
            Saved()->selectSingleNode(L"//cofrin/income/name[@id=$name]", {{"name", Utf8ToWide(source)}});
        return node ? CString(WideToUtf8(node->GetChild(k)->GetText())) : CString("<none>");
    }
};

TEST_F(IncomeDialogTest, OpensFromTheMenuAndTheButtonWithTheTableOfSourcesAndTotals)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // A month amount that is no number counts as nothing and opens like any other.
        g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id='Pension']")->GetChild(6)->GetChild(0)->GetChild(1)->PutText(L"abc");
        // The menu entry and the button must open the same dialog. The second round also shows
        // that a reopened dialog is filled afresh and has its header attached again.
        for (const UINT command : {static_cast<UINT>(ID_MANAGE_INCOME), static_cast<UINT>(IDC_INCOME_BUTTON)}) {
            seam.ActInNextDialog([](CDialog& dialog) {
                // Two sources, the TOTAL row and two blank rows.
                ASSERT_EQ(Income(dialog).m_incomeTable.GetItemCount(), 5);
                EXPECT_EQ(Cell(dialog, kPension, 1), "Pension");
                // Month columns start at 2, so January is column 2, December column 13 and the
                // year's sum column 14. The stored text is shown unchanged even though it is no
                // number.
                EXPECT_EQ(Cell(dialog, kPension, 2), "abc");
                EXPECT_EQ(Cell(dialog, kPension, 3), "1500.00");
                // "abc" adds nothing, so February's 1500.00 is the whole year's sum.
                EXPECT_EQ(Cell(dialog, kPension, 14), "1500.00");
                EXPECT_EQ(Cell(dialog, kIra, 1), "IRA Distribution");
                EXPECT_EQ(Cell(dialog, kIra, 14), "650.00");
                EXPECT_EQ(Cell(dialog, 2, 1), "TOTAL");
                // January adds up to 0 + 325.00 and February to 1500.00 + 325.00 = 1825.00. A
                // month without amounts shows "0.00", and the TOTAL row leaves the column of
                // yearly sums blank.
                EXPECT_EQ(Cell(dialog, 2, 2), "325.00");
                EXPECT_EQ(Cell(dialog, 2, 3), "1825.00");
                EXPECT_EQ(Cell(dialog, 2, 13), "0.00");
                EXPECT_EQ(Cell(dialog, 2, 14), "");
                EXPECT_EQ(Cell(dialog, 3, 1), "");
                EXPECT_EQ(Cell(dialog, 4, 2), "");
                EXPECT_EQ(MonthCell(dialog, 0, 1), "Jan");
                EXPECT_EQ(MonthCell(dialog, 11, 1), "Dec");
                // The month list has a blank row after December.
                EXPECT_EQ(MonthCell(dialog, 12, 1), "");
                EXPECT_EQ(Entries(dialog, IDC_INCOME_DAY_DATE),
                          (std::vector<CString>{"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
                EXPECT_EQ(Entries(dialog, IDC_INCOME_TYPE), (std::vector<CString>{"", "auto date", "auto day"}));
                EXPECT_EQ(Entries(dialog, IDC_INCOME_MONTH_STATUS),
                          (std::vector<CString>{"", "cleared", "no entry", "notpaid", "pending", "posted", "processing"}));
                EXPECT_EQ(Entries(dialog, IDC_INCOME_INSTITUTION), (std::vector<CString>{"", "Credit Union", "First Bank"}));
                // With no institution chosen the list offers the accounts of both banks; choosing
                // one narrows it, as the test of a new income shows.
                EXPECT_EQ(Entries(dialog, IDC_INCOME_ACCOUNT), (std::vector<CString>{"", "", "Checking", "Savings"}));
                // Every opening paints the table's header amber.
                QHeaderView* header = dynamic_cast<QTableView*>(Income(dialog).m_incomeTable.m_hWnd)->horizontalHeader();
                // FromHandlePermanent finds just those windows that a CWnd object is attached to,
                // so this proves that m_header has taken over the table's own header.
                EXPECT_EQ(CWnd::FromHandlePermanent(header), &Income(dialog).m_header);
                // Grabs the header as it is really drawn and samples one pixel near its corner.
                EXPECT_EQ(header->grab().toImage().pixelColor(2, 1), QColor(255, 192, 0));
                EXPECT_TRUE(Shown(dialog, IDC_INCOME_SAVE_EDIT));
                EXPECT_FALSE(Shown(dialog, IDC_INCOME_SAVE_NEW));
                for (const int id : {IDC_INCOME_MONTH_AMOUNT, IDC_INCOME_MONTH_DATE, IDC_INCOME_MONTH_STATUS,
                                     IDC_INCOME_APPLY, IDC_INCOME_APPLY_ALL, IDC_INCOME_CANCEL_EDIT})
                    EXPECT_FALSE(Shown(dialog, id)) << id;
                dialog.EndDialog(IDCANCEL);
            });
            Command(window, command);
        }
        // The map holds the weekday of the first of the month, counted from Sunday as 0.
        EXPECT_EQ(g_monthMap["January"], 3) << "1 January 2025 is a Wednesday";
        EXPECT_EQ(g_monthMap["June"], 0) << "1 June 2025 is a Sunday";
    });
    // The list starts with the main window, followed by one income dialog for each of the two
    // commands.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_INCOME, IDD_INCOME}));
    EXPECT_EQ(seam.boxes.size(), 1u) << "only the start-up notice";
}

TEST_F(IncomeDialogTest, AClickOnASourceFillsItsFieldsAndMonthsAsStored)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // Texts that the lists do not hold, or hold only as the start of a longer entry.
        IXMLDOMNodePtr ira = g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id='IRA Distribution']");
        ira->GetChild(0)->PutText(L"Old Bank");
        // "Check" is the beginning of "Checking". A combo box search by prefix, as SelectString
        // does, would select the longer entry and the save would then change the stored account.
        ira->GetChild(1)->PutText(L"Check");
        g_pYearDoc->selectSingleNode(L"//cofrin/income/name[@id='Pension']")->GetChild(0)->PutText(L"");
        OpenIncome(window, [&](CDialog& dialog) {
            // The other source is clicked first, so a field that is not refilled would still show
            // Pension's values.
            ClickRow(dialog, IDC_INCOME_TABLE, kPension);
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            EXPECT_EQ(Text(dialog, IDC_INCOME_NAME), "IRA Distribution");
            EXPECT_EQ(Text(dialog, IDC_INCOME_INSTITUTION), "Old Bank");
            EXPECT_EQ(Text(dialog, IDC_INCOME_ACCOUNT), "Check");
            EXPECT_EQ(Text(dialog, IDC_INCOME_TYPE), "auto date");
            EXPECT_EQ(Text(dialog, IDC_INCOME_DAY_DATE), "1");
            EXPECT_EQ(Text(dialog, IDC_INCOME_DAY_NUMBER), "0");
            EXPECT_EQ(Text(dialog, IDC_INCOME_REPEATING), "325.00");
            EXPECT_EQ(MonthCell(dialog, 0, 2), "325.00");
            EXPECT_EQ(MonthCell(dialog, 0, 3), "posted");
            EXPECT_EQ(MonthCell(dialog, 0, 4), "1/1/2025");
            EXPECT_EQ(MonthCell(dialog, 11, 4), "12/1/2025");
            // Saved without typing anything: texts missing from the lists must go back to the file
            // as they came.
            Click(dialog, IDC_INCOME_SAVE_EDIT);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        EXPECT_EQ(SavedChild("IRA Distribution", 0), "Old Bank");
        EXPECT_EQ(SavedChild("IRA Distribution", 1), "Check");

        // The same check in the other order. Pension's empty institution has to clear the "Old
        // Bank" left by the source before it, and saving must keep it empty.
        OpenIncome(window, [&](CDialog& dialog) {
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            ClickRow(dialog, IDC_INCOME_TABLE, kPension);
            EXPECT_EQ(Text(dialog, IDC_INCOME_INSTITUTION), "");
            EXPECT_EQ(Text(dialog, IDC_INCOME_ACCOUNT), "Checking");
            EXPECT_EQ(MonthCell(dialog, 0, 2), "1500.00");
            // Pension has no schedule, so its months carry "0" instead of a date.
            EXPECT_EQ(MonthCell(dialog, 2, 4), "0");
            Click(dialog, IDC_INCOME_SAVE_EDIT);
        });
    });
    EXPECT_EQ(SavedChild("Pension", 0), "");
    EXPECT_EQ(SavedChild("Pension", 1), "Checking");
}

TEST_F(IncomeDialogTest, AnErrorInsideTheDialogIsReportedByTheMainWindowsHandler)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(IDOK);
        // The exception leaves the dialog's modal loop and travels up through the menu command. It
        // is expected to end in one message box, with the main window still open afterwards.
        seam.ActInNextDialog([](CDialog&) { throw std::out_of_range("missing child node"); });
        Command(window, ID_MANAGE_INCOME);
        EXPECT_FALSE(window.IsModalEnded());
    });
    // The first box is the start-up notice, the second the error.
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, "runtime error in editIncome() ");
    // The mask removes the icon and default-button bits, so this compares the set of buttons
    // alone.
    EXPECT_EQ(seam.boxes[1].type & MB_TYPEMASK, MB_OK);
}

// What is typed into the schedule fields and what the file should hold afterwards. The day field
// takes a weekday for "auto day" and a day of the month for "auto date".
struct ScheduleCase {
    const char* name;
    const char* type;
    const char* dayDate;
    const char* dayNumber;
    std::vector<CString> dates; // January first; the months after the last one listed are not checked
    // Kept apart from the typed number because a save can drop it: "3" typed with "auto date" is
    // saved as an empty text.
    const char* savedDayNumber;
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

class SaveSchedule : public IncomeDialogTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(SaveSchedule, WritesTheDatesOfEveryMonthAndEnds)
{
    const ScheduleCase& c = GetParam();
    int result = 0;
    RunMainWindow([&](CCofrinDlg& window) {
        result = OpenIncome(window, [&](CDialog& dialog) {
            ClickRow(dialog, IDC_INCOME_TABLE, kPension);
            // The name is changed in the same save, so the checks below look the source up under
            // its new name.
            Type(dialog, IDC_INCOME_NAME, "State pension");
            Type(dialog, IDC_INCOME_TYPE, c.type);
            Type(dialog, IDC_INCOME_DAY_DATE, c.dayDate);
            Type(dialog, IDC_INCOME_DAY_NUMBER, c.dayNumber);
            Type(dialog, IDC_INCOME_REPEATING, "1600.00");
            Click(dialog, IDC_INCOME_SAVE_EDIT);
        });
    });
    EXPECT_EQ(result, IDOK);
    // The renamed source keeps its place in front of the other, so it was changed where it stood
    // and not added again.
    EXPECT_EQ(SavedIds(L"//cofrin/income/name"), (std::vector<CString>{"State pension", "IRA Distribution"}));
    const std::vector<CString> expected = {"First Bank", "Checking", c.type, c.dayDate, c.savedDayNumber, "1600.00"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(SavedChild("State pension", k), expected[static_cast<size_t>(k)]) << "child " << k;
    for (size_t m = 0; m < c.dates.size(); ++m) EXPECT_EQ(SavedMonth("State pension", static_cast<int>(m), 2), c.dates[m]) << m;
    // The new repeating amount of 1600.00 is stored with the source but not copied into the
    // months.
    EXPECT_EQ(SavedMonth("State pension", 0, 1), "1500.00") << "amounts stay";
}

// 1 January 2025 is a Wednesday, so the first Monday is the 6th and the second the 13th, while the
// first Friday is the 3rd and the second the 10th. The two cases thus cover a weekday that comes
// before the month's first weekday in the week and one that comes after it. "auto date" puts the
// same day into all twelve months, and an empty type writes "0".
INSTANTIATE_TEST_SUITE_P(
    Types, SaveSchedule,
    ::testing::Values(ScheduleCase{"SecondMonday", "auto day", "Mon", "2", {"1/13/2025", "2/10/2025", "3/10/2025"}, "2"},
                      ScheduleCase{"SecondFriday", "auto day", "Fri", "2", {"1/10/2025", "2/14/2025", "3/14/2025"}, "2"},
                      ScheduleCase{"Fifteenth", "auto date", "15", "3",
                                   {"1/15/2025", "2/15/2025", "3/15/2025", "4/15/2025", "5/15/2025", "6/15/2025",
                                    "7/15/2025", "8/15/2025", "9/15/2025", "10/15/2025", "11/15/2025", "12/15/2025"},
                                   ""},
                      ScheduleCase{"NoSchedule", "", "0", "0", {"0", "0", "0"}, ""}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST_F(IncomeDialogTest, ApplyWritesTheClickedMonthOnlyAndAClickOnASourceEndsTheMonthEdit)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenIncome(window, [&](CDialog& dialog) {
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            ClickRow(dialog, IDC_INCOME_MONTH_LIST, 3);
            EXPECT_TRUE(Shown(dialog, IDC_INCOME_APPLY));
            EXPECT_EQ(Text(dialog, IDC_INCOME_MONTH_DATE), "4/1/2025");
            // The unlisted status "0" is shown as stored; this dialog does not turn it into
            // "notpaid" as the expense dialog does.
            EXPECT_EQ(Text(dialog, IDC_INCOME_MONTH_STATUS), "0");
            Type(dialog, IDC_INCOME_MONTH_AMOUNT, "330.00");
            Type(dialog, IDC_INCOME_MONTH_STATUS, "pending");
            Click(dialog, IDC_INCOME_APPLY);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_EQ(MonthCell(dialog, 3, 2), "330.00");
            EXPECT_EQ(MonthCell(dialog, 3, 3), "pending");

            // The month row belonged to the other source: the editors go with it.
            ClickRow(dialog, IDC_INCOME_TABLE, kPension);
            EXPECT_FALSE(Shown(dialog, IDC_INCOME_APPLY));
            // The button is hidden and cannot be clicked, so its command message is sent directly.
            // This reaches the handler itself, which must notice that no month is chosen any more.
            Income(dialog).SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INCOME_APPLY, BN_CLICKED), 0);
        });
    });
    EXPECT_EQ(SavedMonth("IRA Distribution", 3, 1), "330.00");
    // The date was not typed again, so APPLY writes back what the editor was filled with.
    EXPECT_EQ(SavedMonth("IRA Distribution", 3, 2), "4/1/2025");
    EXPECT_EQ(SavedMonth("IRA Distribution", 3, 3), "pending");
    // May stands for the months that were not clicked.
    EXPECT_EQ(SavedMonth("IRA Distribution", 4, 1), "0");
    EXPECT_EQ(SavedMonth("Pension", 3, 1), "0") << "APPLY without a month row writes nothing";
}

struct ApplyAllCase {
    const char* name;
    const char* date;
    // Seven dates, with June at index 0; the test subtracts 5 from the month number to find its
    // entry.
    std::vector<CString> juneToDecember;
    // True when the date is refused: a box appears and the months stay as they were.
    bool notice;
};

void PrintTo(const ApplyAllCase& c, std::ostream* os) { *os << c.name; }

class ApplyToAllMonths : public IncomeDialogTest, public ::testing::WithParamInterface<ApplyAllCase> {};

TEST_P(ApplyToAllMonths, WritesJuneAndTheMonthsAfterIt)
{
    const ApplyAllCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        // An answer is queued for the refused case alone, since the others show no box.
        if (c.notice) seam.Answer(IDOK);
        OpenIncome(window, [&](CDialog& dialog) {
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            // Row 5 is June, while the typed dates name March or no month at all, so the test can
            // tell whether the month comes from the row or from the text.
            ClickRow(dialog, IDC_INCOME_MONTH_LIST, 5);
            Type(dialog, IDC_INCOME_MONTH_AMOUNT, "400.00");
            Type(dialog, IDC_INCOME_MONTH_DATE, c.date);
            Type(dialog, IDC_INCOME_MONTH_STATUS, "notpaid");
            Click(dialog, IDC_INCOME_APPLY_ALL);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_EQ(MonthCell(dialog, 11, 4), c.juneToDecember.back());
        });
    });
    // A refused date also holds back the amount and the status, which then keep the "0" of the
    // fixture.
    const bool written = !c.notice;
    for (int m = 5; m < 12; ++m) {
        EXPECT_EQ(SavedMonth("IRA Distribution", m, 2), c.juneToDecember[static_cast<size_t>(m - 5)]) << m;
        EXPECT_EQ(SavedMonth("IRA Distribution", m, 1), written ? "400.00" : "0") << m;
        EXPECT_EQ(SavedMonth("IRA Distribution", m, 3), written ? "notpaid" : "0") << m;
    }
    // The months before the clicked one keep their first-of-month dates in all three cases.
    for (int m = 0; m < 5; ++m) EXPECT_EQ(SavedMonth("IRA Distribution", m, 2), DecimalText(m + 1) + "/1/2025") << m;
    if (c.notice) {
        EXPECT_EQ(seam.boxes.back().text,
                  "The date \"15\" is not written as month/day/year, for example 3/15/2025. No month was changed.");
    }
}

// Just the day and year of the typed date are used and the month comes from the row: "3/15/2025"
// gives June "6/15/2025" and December "12/15/2025". The expense dialog counts on from the typed
// month instead. A "0" goes to all months from June on here, where the expense dialog limits it to
// the clicked one.
INSTANTIATE_TEST_SUITE_P(
    Dates, ApplyToAllMonths,
    ::testing::Values(ApplyAllCase{"MonthDayYear", "3/15/2025",
                                   {"6/15/2025", "7/15/2025", "8/15/2025", "9/15/2025", "10/15/2025", "11/15/2025",
                                    "12/15/2025"},
                                   false},
                      ApplyAllCase{"Zero", "0", {"0", "0", "0", "0", "0", "0", "0"}, false},
                      ApplyAllCase{"NoSlash", "15",
                                   {"6/1/2025", "7/1/2025", "8/1/2025", "9/1/2025", "10/1/2025", "11/1/2025",
                                    "12/1/2025"},
                                   true}),
    [](const ::testing::TestParamInfo<ApplyAllCase>& info) { return std::string(info.param.name); });

TEST_F(IncomeDialogTest, SaveNewIncomePutsACopyWithoutAmountsBeforeItsSource)
{
    int result = 0;
    RunMainWindow([&](CCofrinDlg& window) {
        result = OpenIncome(window, [&](CDialog& dialog) {
            // The clicked source remains the one to copy after Add New has emptied the fields, and
            // it also decides where the copy is inserted.
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            ChooseMenu(dialog, "Add New");
            EXPECT_EQ(Text(dialog, IDC_INCOME_NAME), "");
            EXPECT_EQ(Text(dialog, IDC_INCOME_INSTITUTION), "");
            EXPECT_TRUE(Shown(dialog, IDC_INCOME_SAVE_NEW));
            EXPECT_FALSE(Shown(dialog, IDC_INCOME_SAVE_EDIT));
            EXPECT_FALSE(Shown(dialog, IDC_INCOME_MONTH_LIST));
            Type(dialog, IDC_INCOME_NAME, "Annuity");
            Choose(dialog, IDC_INCOME_INSTITUTION, "First Bank");
            // Choosing the institution cuts the account list down to that bank, so the account
            // must be chosen after it.
            EXPECT_EQ(Entries(dialog, IDC_INCOME_ACCOUNT), (std::vector<CString>{"Checking"}));
            Choose(dialog, IDC_INCOME_ACCOUNT, "Checking");
            Type(dialog, IDC_INCOME_REPEATING, "200.00");
            // A day chosen offers SAVE EDIT VALUES again, and the copy keeps its source's schedule.
            Choose(dialog, IDC_INCOME_DAY_DATE, "Mon");
            EXPECT_TRUE(Shown(dialog, IDC_INCOME_SAVE_EDIT));
            Click(dialog, IDC_INCOME_SAVE_NEW);
        });
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(SavedIds(L"//cofrin/income/name"), (std::vector<CString>{"Pension", "Annuity", "IRA Distribution"}));
    // Name, institution, account and repeating amount come from the fields. Type, day and day
    // number come from the copied source, so the "Mon" chosen above is not saved.
    const std::vector<CString> expected = {"First Bank", "Checking", "auto date", "1", "0", "200.00"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(SavedChild("Annuity", k), expected[static_cast<size_t>(k)]) << "child " << k;
    for (int m = 0; m < 12; ++m) {
        // The amounts are set to "0" while dates and statuses are taken over from the source,
        // month by month.
        EXPECT_EQ(SavedMonth("Annuity", m, 1), "0") << m;
        EXPECT_EQ(SavedMonth("Annuity", m, 2), SavedMonth("IRA Distribution", m, 2)) << m;
        EXPECT_EQ(SavedMonth("Annuity", m, 3), SavedMonth("IRA Distribution", m, 3)) << m;
    }
    EXPECT_EQ(SavedMonth("IRA Distribution", 0, 1), "325.00") << "the source keeps its amounts";
}

struct DeleteCase {
    const char* name;
    int answer;
    // The names still in the file afterwards, in document order.
    std::vector<CString> left;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteIncome : public IncomeDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteIncome, RemovesTheClickedSourceOnlyOnYes)
{
    const DeleteCase& c = GetParam();
    bool ended = false;
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(c.answer);
        OpenIncome(window, [&](CDialog& dialog) {
            ClickRow(dialog, IDC_INCOME_TABLE, kPension);
            ChooseMenu(dialog, "Delete");
            // Read inside the callback, because OpenIncome closes a dialog that is still open and
            // the difference would be lost.
            ended = dialog.IsModalEnded();
        });
    });
    EXPECT_EQ(seam.boxes.back().text,
              "you are asking to delete an income source. If you have used that incomde source in your cofrin to "
              "deposite funds in an account thata will not longer function");
    EXPECT_EQ(seam.boxes.back().type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    // No and Cancel both keep the dialog open as well as the source.
    EXPECT_EQ(ended, c.answer == IDYES);
    EXPECT_EQ(SavedIds(L"//cofrin/income/name"), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeleteIncome,
    ::testing::Values(DeleteCase{"Yes", IDYES, {"IRA Distribution"}},
                      DeleteCase{"No", IDNO, {"Pension", "IRA Distribution"}},
                      DeleteCase{"Cancel", IDCANCEL, {"Pension", "IRA Distribution"}}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

// A way to reach the buttons with no source selected, either without a click or with a click on a
// row that belongs to none.
struct NoSourceCase {
    const char* name;
    int row; // the income-table row clicked after reopening; -1 for none
};

void PrintTo(const NoSourceCase& c, std::ostream* os) { *os << c.name; }

class NoSourceChosen : public IncomeDialogTest, public ::testing::WithParamInterface<NoSourceCase> {};

TEST_P(NoSourceChosen, LeavesTheSavesAndDeleteWithoutEffect)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // An earlier opening with a source and a month chosen.
        OpenIncome(window, [&](CDialog& dialog) {
            // Gives the first opening a source and a month, so a choice that outlived the dialog
            // would make the commands below act on it.
            ClickRow(dialog, IDC_INCOME_TABLE, kIra);
            ClickRow(dialog, IDC_INCOME_MONTH_LIST, 2);
        });
        // Box count and file bytes are taken between the two openings, so whatever the first one
        // did is not held against the second.
        const size_t boxes = seam.boxes.size();
        const std::string opened = ReadBytes(YearFile());
        OpenIncome(window, [&](CDialog& dialog) {
            if (GetParam().row >= 0) ClickRow(dialog, IDC_INCOME_TABLE, GetParam().row);
            EXPECT_EQ(Text(dialog, IDC_INCOME_NAME), "");
            EXPECT_EQ(MonthCell(dialog, 0, 2), "");
            // Sent as messages because some of these buttons are hidden at this point; each
            // handler has to do nothing by itself when no source is chosen.
            for (const int id : {IDC_INCOME_SAVE_EDIT, IDC_INCOME_SAVE_NEW, IDC_INCOME_APPLY, IDC_INCOME_APPLY_ALL})
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
            ChooseMenu(dialog, "Delete");
            EXPECT_FALSE(dialog.IsModalEnded());
        });
        // Delete must not even ask its question when there is nothing to delete.
        EXPECT_EQ(BoxTextsFrom(boxes), std::vector<CString>{});
        EXPECT_EQ(ReadBytes(YearFile()), opened);
    });
}

// Row 2 is TOTAL and row 4 the last blank row, both beyond the two sources at rows 0 and 1.
INSTANTIATE_TEST_SUITE_P(Clicks, NoSourceChosen,
                         ::testing::Values(NoSourceCase{"NoClick", -1}, NoSourceCase{"TotalRow", 2},
                                           NoSourceCase{"BlankRow", 4}),
                         [](const ::testing::TestParamInfo<NoSourceCase>& info) { return std::string(info.param.name); });

} // namespace
