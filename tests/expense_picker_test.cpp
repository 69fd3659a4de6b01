// The expense dialog as the register's pickers: an expense (mode 3) and an income name (mode 4).

#include "tests/ExpenseDialogFixture.h"

namespace {

// One way of leaving the picker: the mode it is opened in, what the user does, and the three
// result members the caller then finds.
struct PickCase {
    const char* name;
    int mode;
    std::function<void(CDialog&)> act;
    const char* result;
    const char* category;
    const char* incomeName;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c) { return out << c.name; }

class PickFromTheExpenseDialog : public ExpenseDialogTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickFromTheExpenseDialog, LeavesItsResults)
{
    const PickCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg&) {
        // Has to be set up before DoModal, which does not return until the dialog has ended; the
        // checks and the user's action run inside that call.
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            // The expense picker keeps the tree and hides the month list. The income picker does
            // the reverse and shows the income names in the month list, which is why MonthCell can
            // read them below.
            if (c.mode == CExpenseDlg::kModePickExpense) {
                EXPECT_EQ(dialog.GetWindowText(), "SELECT AND EXPENSE");
                EXPECT_TRUE(Shown(dialog, IDC_EXPENSE_TREE));
                EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_MONTH_LIST));
                EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_NAME));
                EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_MOVE_UP));
            } else {
                EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_TREE));
                auto& picker = static_cast<CExpenseDlg&>(dialog);
                // Placed in dialog units: the list at (0, 3), 80 across, the buttons at (0, 154) and (67, 154).
                const int listTop = DialogUnitsToPixelsY(3);
                // Top and height are converted separately and then added. Converting their sum,
                // 152 units, in one step could round to a different pixel.
                EXPECT_EQ(ClientRectOf(dialog, IDC_EXPENSE_MONTH_LIST),
                          CRect(0, listTop, DialogUnitsToPixelsX(80), listTop + DialogUnitsToPixelsY(149)));
                const int buttonWidth = DialogUnitsToPixelsX(50);
                const int buttonHeight = DialogUnitsToPixelsY(14);
                const int buttonTop = DialogUnitsToPixelsY(154);
                const int cancelLeft = DialogUnitsToPixelsX(67);
                EXPECT_EQ(ClientRectOf(dialog, IDC_EXPENSE_OK), CRect(0, buttonTop, buttonWidth, buttonTop + buttonHeight));
                EXPECT_EQ(ClientRectOf(dialog, IDC_EXPENSE_CANCEL),
                          CRect(cancelLeft, buttonTop, cancelLeft + buttonWidth, buttonTop + buttonHeight));
                ASSERT_EQ(picker.m_monthList.GetHeaderCtrl()->GetItemCount(), 2);
                // The first column is just a narrow strip; the names stand in column 1.
                EXPECT_EQ(picker.m_monthList.GetColumnWidth(0), 5);
                EXPECT_EQ(picker.m_monthList.GetColumnWidth(1), 100);
                ASSERT_EQ(picker.m_monthList.GetItemCount(), 2);
                EXPECT_EQ(MonthCell(dialog, 0, 1), "Salary");
                EXPECT_EQ(MonthCell(dialog, 1, 1), "IRA Distribution");
            }
            // Comes after the layout checks because the action may end the dialog.
            c.act(dialog);
        });
        CExpenseDlg picker;
        picker.m_nMode = c.mode;
        picker.DoModal();
        // The results are members of the picker object, so they can still be read after its window
        // has closed.
        EXPECT_EQ(picker.m_strResult, c.result);
        EXPECT_EQ(picker.m_strResultCategory, c.category);
        EXPECT_EQ(picker.m_strIncomeName, c.incomeName);
    });
}

// A clicked expense puts its name in m_strResult and its category in m_strResultCategory. A
// category confirmed with OK goes into m_strResult itself and leaves the category empty. A clicked
// income row fills m_strIncomeName and leaves m_strResult empty, whereas leaving without a choice
// gives "noselection", so a caller can tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Ways, PickFromTheExpenseDialog,
    ::testing::Values(
        PickCase{"ExpenseClick", 3, [](CDialog& d) { ExpenseDialogTest::ClickExpense(d, 1, 0); }, "Insurance", "Car", ""},
        PickCase{"CategoryThenOk", 3,
                 [](CDialog& d) {
                     ExpenseDialogTest::ClickCategory(d, 0);
                     // A category click selects without closing and needs OK afterwards; a click
                     // on an expense is enough by itself.
                     EXPECT_FALSE(d.IsModalEnded());
                     ExpenseDialogTest::Click(d, IDC_EXPENSE_OK);
                 },
                 "Household", "", ""},
        PickCase{"OkAlone", 3, [](CDialog& d) { ExpenseDialogTest::Click(d, IDC_EXPENSE_OK); }, "noselection", "", ""},
        PickCase{"EmptySpaceThenOk", 3,
                 [](CDialog& d) {
                     // A click below the items must not count as choosing one, so OK gives the
                     // same result as with no click at all.
                     ExpenseDialogTest::ClickBelowTheItems(d);
                     ExpenseDialogTest::Click(d, IDC_EXPENSE_OK);
                 },
                 "noselection", "", ""},
        PickCase{"Enter", 3, [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Return); }, "noselection", "", ""},
        PickCase{"Escape", 3, [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, "noselection", "", ""},
        PickCase{"IncomeRow", 4, [](CDialog& d) { ExpenseDialogTest::ClickMonthRow(d, 1); }, "", "", "IRA Distribution"},
        PickCase{"IncomeEscape", 4, [](CDialog& d) { QTest::keyClick(d.m_hWnd, Qt::Key_Escape); }, "noselection", "", ""},
        PickCase{"IncomeOk", 4, [](CDialog& d) { ExpenseDialogTest::Click(d, IDC_EXPENSE_OK); }, "noselection", "", ""}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

} // namespace
