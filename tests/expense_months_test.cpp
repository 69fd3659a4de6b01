// The month records of an expense: the month editors, APPLY and APPLY TO ALL MONTHS.

#include "tests/ExpenseDialogFixture.h"

#include "core/ChildText.h"

namespace {

// Rent's records in the fixture: January cleared, February with the unlisted status "0",
// March to December not paid and due on the 1st.
std::vector<CString> RentRecord(int month)
{
    // The seven texts stand in the order of the record's child nodes: month, amount, date paid,
    // due date, status, a child that no test here changes, and the check number. SavedRentRecord
    // reads the children in the same order, so the two can be compared as whole vectors.
    if (month == 0) return {"Jan", "1200.00", "1/1/2025", "1/1/2025", "cleared", "0", "1001"};
    if (month == 1) return {"Feb", "1200.00", "0", "2/1/2025", "0", "0", "1002"};
    const char* const labels[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The month counts from zero, so the due date adds one: month 2 gives "Mar" and "3/1/2025".
    return {labels[month], "0", "0", DecimalText(month + 1) + "/1/2025", "notpaid", "0", "0"};
}

class ExpenseMonthsTest : public ExpenseDialogTest {
protected:
    // Reads the saved record child by child, so that comparing it with RentRecord also catches a
    // change to a child the test did not think of.
    std::vector<CString> SavedRentRecord(int month) const
    {
        std::vector<CString> children;
        for (int k = 0; k < 7; ++k) children.push_back(SavedEntryChild("Household", "Rent", k, month));
        return children;
    }

    // The ASSERT leaves this helper only; after a failure here the calling test still runs on.
    static void OpenMonth(CDialog& dialog, int row)
    {
        ClickMonthRow(dialog, row);
        ASSERT_TRUE(Shown(dialog, IDC_EXPENSE_APPLY)) << "a click on a month opens its editors";
    }
};

TEST_F(ExpenseMonthsTest, ApplyWritesTheEditedMonthOnly)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 0);
        OpenMonth(dialog, 2);
        // These are the values of RentRecord(2), checked before anything is typed, so the editors
        // are known to hold the clicked month.
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_AMOUNT), "0");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_DUE_DATE), "3/1/2025");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_STATUS), "notpaid");
        Type(dialog, IDC_EXPENSE_AMOUNT, "1250.00");
        Type(dialog, IDC_EXPENSE_DUE_DATE, "3/3/2025");
        Type(dialog, IDC_EXPENSE_DATE_PAID, "3/2/2025");
        Type(dialog, IDC_EXPENSE_CHECK, "1003");
        Choose(dialog, IDC_EXPENSE_STATUS, "cleared");
        Click(dialog, IDC_EXPENSE_APPLY);
        EXPECT_FALSE(dialog.IsModalEnded());
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_APPLY));
        const std::vector<CString> march{"Mar", "1250.00", "3/2/2025", "3/3/2025", "cleared", "0", "1003"};
        // Read while the dialog is still open, so the write must come from APPLY and not from
        // closing the dialog.
        EXPECT_EQ(SavedRentRecord(2), march) << "saved at once";
        // For columns 1 to 6 the list shows the record's child of the same number.
        for (int column = 1; column < 7; ++column) EXPECT_EQ(MonthCell(dialog, 2, column), march[column]);
        // The month opens again with what was saved.
        OpenMonth(dialog, 2);
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_AMOUNT), "1250.00");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_STATUS), "cleared");
    });
    // February is among the months compared, so its unlisted status "0" has to survive while March
    // is written.
    for (int month = 0; month < 12; ++month) {
        if (month != 2) {
            EXPECT_EQ(SavedRentRecord(month), RentRecord(month)) << "month " << month;
        }
    }
}

TEST_F(ExpenseMonthsTest, AStatusOutsideTheListIsWrittenAsNotpaid)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 0);
        // A listed status is kept when only the amount changes.
        OpenMonth(dialog, 0);
        Type(dialog, IDC_EXPENSE_AMOUNT, "1210.00");
        Click(dialog, IDC_EXPENSE_APPLY);
        // An unlisted one does not take the status of the month before.
        OpenMonth(dialog, 1);
        // January was opened just before with "cleared"; a selection left over from it would show
        // here instead of "notpaid".
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_STATUS), "notpaid");
        Type(dialog, IDC_EXPENSE_AMOUNT, "1220.00");
        Click(dialog, IDC_EXPENSE_APPLY);
    });
    EXPECT_EQ(SavedEntryChild("Household", "Rent", 4, 0), "cleared");
    EXPECT_EQ(SavedEntryChild("Household", "Rent", 1, 0), "1210.00");
    // Nobody chose a status for February: the "0" in the file turns into "notpaid" just by
    // applying a new amount.
    EXPECT_EQ(SavedEntryChild("Household", "Rent", 4, 1), "notpaid");
    EXPECT_EQ(SavedEntryChild("Household", "Rent", 1, 1), "1220.00");
}

struct AllMonthsCase {
    const char* name;
    // Counts from zero and is both the row clicked and the first month expected to change.
    int row;
    const char* dueDate;
    // Needs all twelve entries, because the test reads index 0 to 11. Those before the clicked row
    // repeat the fixture's own dates.
    std::vector<const char*> dueDates; // January to December as saved
};

// GoogleTest prints the parameter with this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const AllMonthsCase& c) { return out << c.name; }

class ApplyToAllMonths : public ExpenseMonthsTest, public ::testing::WithParamInterface<AllMonthsCase> {};

TEST_P(ApplyToAllMonths, WritesTheMonthAndEveryLaterOne)
{
    const AllMonthsCase& c = GetParam();
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 0);
        OpenMonth(dialog, c.row);
        Type(dialog, IDC_EXPENSE_AMOUNT, "99.00");
        Type(dialog, IDC_EXPENSE_DUE_DATE, c.dueDate);
        Type(dialog, IDC_EXPENSE_DATE_PAID, "4/4/2025");
        Type(dialog, IDC_EXPENSE_CHECK, "2000");
        Choose(dialog, IDC_EXPENSE_STATUS, "pending");
        Click(dialog, IDC_EXPENSE_APPLY_ALL);
        EXPECT_FALSE(dialog.IsModalEnded());
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_APPLY_ALL));
        for (int month = c.row; month < 12; ++month) EXPECT_EQ(MonthCell(dialog, month, 3), c.dueDates[month]);
    });
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        // Starts from the fixture's record and replaces just what should change. The check number
        // typed as "2000" is left out on purpose: child 6 is expected to keep its old text, even
        // in the clicked month.
        std::vector<CString> expected = RentRecord(month);
        // Stands outside the condition because the table also lists the dates of the months before
        // the clicked row.
        expected[3] = c.dueDates[month];
        if (month >= c.row) {
            expected[1] = "99.00";
            expected[2] = "4/4/2025";
            expected[4] = "pending";
        }
        EXPECT_EQ(SavedRentRecord(month), expected);
    }
}

// The typed date belongs to the clicked row, and each later row moves it on by one month. With
// "11/15/2025" on March, April gets "12/15/2025", May rolls over to "1/15/2026" and December ends
// at "8/15/2026". A "0" is written to the clicked month alone, while amount, date paid and status
// still go to the later months. "3/15" is accepted and leaves the year empty after its second
// slash.
INSTANTIATE_TEST_SUITE_P(
    DueDates, ApplyToAllMonths,
    ::testing::Values(
        AllMonthsCase{"MarchOn", 2, "3/15/2025",
                      {"1/1/2025", "2/1/2025", "3/15/2025", "4/15/2025", "5/15/2025", "6/15/2025", "7/15/2025",
                       "8/15/2025", "9/15/2025", "10/15/2025", "11/15/2025", "12/15/2025"}},
        AllMonthsCase{"ZeroMarksTheClickedMonthOnly", 2, "0",
                      {"1/1/2025", "2/1/2025", "0", "4/1/2025", "5/1/2025", "6/1/2025", "7/1/2025", "8/1/2025",
                       "9/1/2025", "10/1/2025", "11/1/2025", "12/1/2025"}},
        AllMonthsCase{"WithoutAYear", 2, "3/15",
                      {"1/1/2025", "2/1/2025", "3/15/", "4/15/", "5/15/", "6/15/", "7/15/", "8/15/", "9/15/",
                       "10/15/", "11/15/", "12/15/"}},
        AllMonthsCase{"DecemberOnly", 11, "12/20/2025",
                      {"1/1/2025", "2/1/2025", "3/1/2025", "4/1/2025", "5/1/2025", "6/1/2025", "7/1/2025",
                       "8/1/2025", "9/1/2025", "10/1/2025", "11/1/2025", "12/20/2025"}},
        AllMonthsCase{"IntoTheNextYear", 2, "11/15/2025",
                      {"1/1/2025", "2/1/2025", "11/15/2025", "12/15/2025", "1/15/2026", "2/15/2026", "3/15/2026",
                       "4/15/2026", "5/15/2026", "6/15/2026", "7/15/2026", "8/15/2026"}}),
    [](const ::testing::TestParamInfo<AllMonthsCase>& info) { return std::string(info.param.name); });

TEST_F(ExpenseMonthsTest, ADueDateWithoutMonthDayAndYearChangesNothing)
{
    std::string before;
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        // Taken once the dialog is open, so the comparison covers what happens from the first
        // click on.
        before = ReadBytes(YearFile());
        ClickExpense(dialog, 0, 0);
        OpenMonth(dialog, 2);
        Type(dialog, IDC_EXPENSE_AMOUNT, "99.00");
        Type(dialog, IDC_EXPENSE_DUE_DATE, "15");
        // Queued before the click, because the box comes up while the click is being handled.
        seam.Answer(IDOK);
        Click(dialog, IDC_EXPENSE_APPLY_ALL);
        ASSERT_EQ(seam.boxes.back().text,
                  "The due date \"15\" is not a date of the form month/day/year. Nothing was changed.");
        EXPECT_FALSE(dialog.IsModalEnded());
        EXPECT_EQ(ReadBytes(YearFile()), before);
        // The amount was valid, yet it is dropped together with the date: the date is checked
        // before any part of the month is written.
        EXPECT_EQ(MonthCell(dialog, 2, 1), "0");
    });
    // Compared again after the dialog has closed, so leaving it does not write the typed values
    // either.
    EXPECT_EQ(ReadBytes(YearFile()), before);
}

} // namespace
