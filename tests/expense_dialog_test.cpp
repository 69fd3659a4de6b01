// The expense dialog in mode 1: the tree, the expense editors, SAVE ABOVE CHANGES with the
// rename of register lines, and the refresh of the register after it.

#include "tests/ExpenseDialogFixture.h"

namespace {

constexpr const char* kRenameQuestion =
    "you are editing the name of the currently selected expense. If you change this expense name and have used "
    "this expense earlier in this year those entries will no longer function properly. Therefore, you may want to "
    "delete references to the current expense name. If not, you can change all references to the new name by "
    "selecting Yes. If you want to retain the current name in all references this year select No. If you want "
    "abandon these change select Cancel";

const std::vector<CString> kInstitutions{"First Bank", "Credit Union", "creditcards"};

struct ShownExpense {
    int category;
    int expense;
    const char* name;
    const char* categoryName;
    const char* type;
    const char* institution;
    std::vector<CString> accounts;
    const char* account;
    const char* repeat;
    const char* closing;
    std::vector<CString> january; // the month list's first row
};

const ShownExpense kShown[] = {
    {0, 0, "Rent", "Household", "recurring", "First Bank", {"Checking", "Bills"}, "Checking", "1200.00", "0",
     {"Jan", "1200.00", "1/1/2025", "1/1/2025", "cleared", "0", "1001"}},
    {0, 1, "Insurance", "Household", "auto", "Credit Union", {"Savings"}, "Savings", "80.00", "5",
     {"Jan", "80.00", "0", "1/20/2025", "pending", "0", "0"}},
    {1, 1, "Fuel", "Car", "accumulate", "creditcards", {"Visa"}, "Visa", "0", "0",
     {"Jan", "0", "0", "0", "no entry", "0", "0"}},
};

std::vector<CString> MonthRow(CDialog& dialog, int row)
{
    std::vector<CString> texts;
    for (int column = 0; column < 7; ++column) texts.push_back(ExpenseDialogTest::MonthCell(dialog, row, column));
    return texts;
}

TEST_F(ExpenseDialogTest, AClickShowsTheExpenseWithOnlyItsInstitutionsAccounts)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "SELECT AND EXPENSE TO EDIT");
        EXPECT_EQ(TreeLabels(dialog), (std::vector<CString>{"Household", "  Rent", "  Insurance", "  Water", "Car",
                                                            "  Insurance", "  Fuel"}));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_NAME));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_MONTH_LIST));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_MOVE_UP));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_SAVE_NEW));
        EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_monthList.GetHeaderCtrl()->m_hWnd), &dialog.m_header)
            << "the month list's header is painted amber";
        for (const ShownExpense& c : kShown) {
            SCOPED_TRACE(c.name);
            ClickExpense(dialog, c.category, c.expense);
            EXPECT_TRUE(Shown(dialog, IDC_EXPENSE_SAVE));
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_NAME), c.name);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_CATEGORY), c.categoryName);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_TYPE), c.type);
            EXPECT_EQ(ComboItems(dialog, IDC_EXPENSE_INSTITUTION), kInstitutions);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_INSTITUTION), c.institution);
            EXPECT_EQ(ComboItems(dialog, IDC_EXPENSE_ACCOUNT), c.accounts);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_ACCOUNT), c.account);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_REPEAT), c.repeat);
            EXPECT_EQ(Text(dialog, IDC_EXPENSE_CLOSING), c.closing);
            EXPECT_EQ(MonthRow(dialog, 0), c.january);
            EXPECT_EQ(dialog.m_monthList.GetItemCount(), 13);
            EXPECT_EQ(dialog.m_monthList.GetHeaderCtrl()->GetItemCount(), 7) << "the columns are made once";
        }
        // Another institution lists its own accounts, and none of them is chosen.
        Choose(dialog, IDC_EXPENSE_INSTITUTION, "First Bank");
        EXPECT_EQ(ComboItems(dialog, IDC_EXPENSE_ACCOUNT), (std::vector<CString>{"Checking", "Bills"}));
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_ACCOUNT), "");
        Choose(dialog, IDC_EXPENSE_INSTITUTION, "creditcards");
        EXPECT_EQ(ComboItems(dialog, IDC_EXPENSE_ACCOUNT), (std::vector<CString>{"Visa"}));
    });
}

TEST_F(ExpenseDialogTest, ADragInTheTreeOrTheMonthListMovesTheDialog)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 0);
        ClickCategory(dialog, 1);
        QTreeWidgetItem* fuel = Tree(dialog)->topLevelItem(1)->child(1);
        const struct {
            const char* name;
            QWidget* pressed;
            QPoint at;
        } cases[] = {
            {"tree", Tree(dialog)->viewport(), Tree(dialog)->visualItemRect(fuel).center()},
            {"month list", MonthList(dialog)->viewport(), QPoint(20, 20)},
        };
        for (const auto& c : cases) {
            const QPoint before = dialog.m_hWnd->pos();
            QTest::mousePress(c.pressed, Qt::LeftButton, {}, c.at);
            QTest::mouseMove(c.pressed, c.at + QPoint(40, 30));
            QTest::mouseRelease(c.pressed, Qt::LeftButton, {}, c.at);
            QApplication::processEvents();
            EXPECT_EQ(dialog.m_hWnd->pos() - before, QPoint(40, 30)) << c.name;
            EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_APPLY)) << c.name;
        }
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_NAME), "Rent") << "a drag is no click";
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_APPLY));
    });
}

TEST_F(ExpenseDialogTest, AnAutoBankExpenseShowsAndSavesAuto)
{
    const int result = RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 1);
        Type(dialog, IDC_EXPENSE_REPEAT, "85.00");
        Click(dialog, IDC_EXPENSE_SAVE);
        EXPECT_TRUE(dialog.IsModalEnded());
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<CString> expected{"Household", "auto", "Savings", "5", "Credit Union", "0", "85.00"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(SavedEntryChild("Household", "Insurance", k), expected[k]) << "child " << k;
    EXPECT_EQ(SavedEntryChild("Household", "Insurance", 4, 0), "pending") << "the month records stay";
}

TEST_F(ExpenseDialogTest, AnErrorInTheDialogsRunIsReportedByItsHandler)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.ActInNextDialog([](CDialog&) { throw std::runtime_error("lost"); });
        seam.Answer(IDOK);
        Command(window, IDC_EXPENSE_BUTTON);
    });
    EXPECT_EQ(seam.boxes.back().text, "runtime error in editExpense() ");
    EXPECT_EQ(seam.boxes.back().type & MB_TYPEMASK, MB_OK);
}

struct RenameCase {
    const char* name;
    int answer;
    bool ends;
    std::vector<CString> household;
    std::vector<CString> lines; // of each of January, March, June and December
};

std::ostream& operator<<(std::ostream& out, const RenameCase& c) { return out << c.name; }

class RenameAnExpense : public ExpenseDialogTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(RenameAnExpense, RenamesTheEntryAndWhenAskedItsLinesOfThatCategory)
{
    const RenameCase& c = GetParam();
    bool registerShowsNewName = false;
    size_t boxesBeforeRecalculation = 0;
    size_t boxesAfterRecalculation = 0;
    afterDialog = [&](CCofrinDlg& window) {
        for (const GridRow& row : g_grid) registerShowsNewName |= row[static_cast<size_t>(g_colExpense)] == "Home Insurance";
        boxesBeforeRecalculation = seam.boxes.size();
        window.m_list.RecalcMonth(g_strMonthName);
        boxesAfterRecalculation = seam.boxes.size();
    };
    std::string startBytes;
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        startBytes = ReadBytes(YearFile());
        ClickExpense(dialog, 0, 1);
        Type(dialog, IDC_EXPENSE_NAME, "Home Insurance");
        Type(dialog, IDC_EXPENSE_CLOSING, "9");
        seam.Answer(c.answer);
        Click(dialog, IDC_EXPENSE_SAVE);
        ASSERT_EQ(seam.boxes.back().text, kRenameQuestion);
        EXPECT_EQ(seam.boxes.back().type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        EXPECT_EQ(dialog.IsModalEnded(), c.ends);
        if (!c.ends) {
            EXPECT_EQ(ReadBytes(YearFile()), startBytes) << "Cancel writes nothing";
        }
    });
    EXPECT_EQ(SavedExpenses("Household"), c.household);
    for (const char* month : {"January", "March", "June", "December"}) {
        std::vector<CString> insurance;
        for (const CString& line : SavedLines(month))
            if (line.Find("Insurance") >= 0) insurance.push_back(line);
        EXPECT_EQ(insurance, c.lines) << month;
    }
    if (c.ends) {
        EXPECT_EQ(SavedEntryChild("Household", c.household[1], 3), "9");
        EXPECT_EQ(registerShowsNewName, c.answer == IDYES) << "the register is read again after OK";
        EXPECT_EQ(boxesAfterRecalculation, boxesBeforeRecalculation) << "every line's expense is found";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RenameAnExpense,
    ::testing::Values(RenameCase{"Yes", IDYES, true, {"Rent", "Home Insurance", "Water"},
                                 {"Home Insurance|Household", "Insurance|Car"}},
                      RenameCase{"No", IDNO, true, {"Rent", "Home Insurance", "Water"},
                                 {"Insurance|Household", "Insurance|Car"}},
                      RenameCase{"Cancel", IDCANCEL, false, {"Rent", "Insurance", "Water"},
                                 {"Insurance|Household", "Insurance|Car"}}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

} // namespace
