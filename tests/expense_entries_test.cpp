// New, moved and deleted expenses: Add New with SAVE THE NEW EXPENSE, MOVE UP and MOVE DOWN,
// Move to different Category and Delete.

#include "tests/ExpenseDialogFixture.h"

namespace {

constexpr const char* kMoveQuestion =
    "You have selected a location to move the previously selected expense. Do you want to execute this move  if you "
    "select yes the expense selected for the move will be deleted from the original location an will add to the "
    "caurrently selected location";
constexpr const char* kRegisterCategoryQuestion = "Do you want to update the category of this expense entry in all months";

struct NewExpenseCase {
    const char* name;
    int category; // of the reference entry the click chooses
    int expense;
    const char* categoryName;
    std::vector<CString> expenses; // of that category, as saved
};

std::ostream& operator<<(std::ostream& out, const NewExpenseCase& c) { return out << c.name; }

class AddNew : public ExpenseDialogTest, public ::testing::WithParamInterface<NewExpenseCase> {};

TEST_P(AddNew, PutsTheNewExpenseBeforeTheReferenceEntry)
{
    const NewExpenseCase& c = GetParam();
    const int result = RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 0);
        ChooseMenu(dialog, "Add New");
        EXPECT_TRUE(Shown(dialog, IDC_EXPENSE_SAVE_NEW));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_SAVE));
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_NAME), "");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_CATEGORY), "Household");
        // In the new expense's mode a click chooses where it goes instead of loading.
        ClickExpense(dialog, c.category, c.expense);
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_NAME), "");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_CATEGORY), c.categoryName);
        EXPECT_EQ(MonthCell(dialog, 1, 0), "January");
        EXPECT_EQ(MonthCell(dialog, 12, 0), "December");
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_INSTITUTION), "");
        EXPECT_TRUE(ComboItems(dialog, IDC_EXPENSE_ACCOUNT).empty());
        Type(dialog, IDC_EXPENSE_NAME, "Gym");
        Choose(dialog, IDC_EXPENSE_TYPE, "recurring");
        Choose(dialog, IDC_EXPENSE_INSTITUTION, "First Bank");
        Choose(dialog, IDC_EXPENSE_ACCOUNT, "Bills");
        Type(dialog, IDC_EXPENSE_REPEAT, "45.00");
        Type(dialog, IDC_EXPENSE_CLOSING, "3");
        Click(dialog, IDC_EXPENSE_SAVE_NEW);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(SavedExpenses(c.categoryName), c.expenses);
    const std::vector<CString> children{c.categoryName, "recurring", "Bills", "3", "First Bank", "0", "45.00"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(SavedEntryChild(c.categoryName, "Gym", k), children[k]) << "child " << k;
    const char* const labels[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(SavedEntryChild(c.categoryName, "Gym", 0, month), labels[month]);
        for (int k = 1; k < 7; ++k) EXPECT_EQ(SavedEntryChild(c.categoryName, "Gym", k, month), "0") << month << "/" << k;
    }
    EXPECT_EQ(SavedEntryChild("Household", "Insurance", 4, 0), "pending") << "the reference entry stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    References, AddNew,
    ::testing::Values(NewExpenseCase{"TheSecondOfThree", 0, 1, "Household", {"Rent", "Gym", "Insurance", "Water"}},
                      NewExpenseCase{"InAnotherCategory", 1, 1, "Car", {"Insurance", "Gym", "Fuel"}}),
    [](const ::testing::TestParamInfo<NewExpenseCase>& info) { return std::string(info.param.name); });

TEST_F(ExpenseDialogTest, WithoutAClickedExpenseTheMenuCommandsOnlyExplain)
{
    std::string before;
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        before = ReadBytes(YearFile());
        ClickCategory(dialog, 0);
        seam.Answer(IDOK);
        ChooseMenu(dialog, "Delete");
        EXPECT_EQ(seam.boxes.back().text, "You have not selected a expense to delete");
        seam.Answer(IDOK);
        ChooseMenu(dialog, "Add New");
        EXPECT_EQ(seam.boxes.back().text.Find("You have not selected an existing expense"), 0);
        ChooseMenu(dialog, "Move to different Category");
        EXPECT_FALSE(dialog.m_bMovePending);
        EXPECT_FALSE(dialog.IsModalEnded());
    });
    EXPECT_EQ(ReadBytes(YearFile()), before);
}

struct MoveCase {
    const char* name;
    int category;
    int expense;             // -1: the category itself is clicked
    std::vector<int> buttons; // pressed in order
    std::vector<CString> household;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.name; }

class MoveWithinACategory : public ExpenseDialogTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveWithinACategory, MovesTheClickedExpenseInFileAndTree)
{
    const MoveCase& c = GetParam();
    std::string before;
    const bool moves = c.household != std::vector<CString>{"Rent", "Insurance", "Water"};
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        before = ReadBytes(YearFile());
        if (c.expense < 0) {
            ClickExpense(dialog, 0, 0);
            ClickCategory(dialog, c.category);
        } else {
            ClickExpense(dialog, c.category, c.expense);
        }
        for (const int button : c.buttons) Click(dialog, button);
        EXPECT_FALSE(dialog.IsModalEnded());
        std::vector<CString> labels = TreeLabels(dialog);
        EXPECT_EQ(std::vector<CString>(labels.begin(), labels.begin() + 4),
                  (std::vector<CString>{"Household", "  " + c.household[0], "  " + c.household[1], "  " + c.household[2]}));
        EXPECT_EQ(labels[4], "Car");
    });
    EXPECT_EQ(SavedExpenses("Household"), c.household);
    if (!moves) {
        EXPECT_EQ(ReadBytes(YearFile()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveWithinACategory,
    ::testing::Values(
        MoveCase{"UpOnTheFirst", 0, 0, {IDC_EXPENSE_MOVE_UP}, {"Rent", "Insurance", "Water"}},
        MoveCase{"DownOnTheLast", 0, 2, {IDC_EXPENSE_MOVE_DOWN}, {"Rent", "Insurance", "Water"}},
        MoveCase{"DownOnTheSecond", 0, 1, {IDC_EXPENSE_MOVE_DOWN}, {"Rent", "Water", "Insurance"}},
        MoveCase{"UpOnTheSecond", 0, 1, {IDC_EXPENSE_MOVE_UP}, {"Insurance", "Rent", "Water"}},
        MoveCase{"UpTwiceStopsAtTheTop", 0, 2, {IDC_EXPENSE_MOVE_UP, IDC_EXPENSE_MOVE_UP, IDC_EXPENSE_MOVE_UP},
                 {"Water", "Rent", "Insurance"}},
        MoveCase{"OnACategory", 0, -1, {IDC_EXPENSE_MOVE_DOWN, IDC_EXPENSE_MOVE_UP}, {"Rent", "Insurance", "Water"}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(ExpenseDialogTest, AfterAMoveTheEditorsSaveTheMovedExpense)
{
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 1);
        Click(dialog, IDC_EXPENSE_MOVE_UP);
        Type(dialog, IDC_EXPENSE_REPEAT, "81.00");
        Click(dialog, IDC_EXPENSE_SAVE);
    });
    EXPECT_EQ(SavedExpenses("Household"), (std::vector<CString>{"Insurance", "Rent", "Water"}));
    EXPECT_EQ(SavedEntryChild("Household", "Insurance", 6), "81.00");
    EXPECT_EQ(SavedEntryChild("Household", "Rent", 6), "1200.00");
}

struct CategoryMoveCase {
    const char* name;
    int moveAnswer;
    int registerAnswer; // 0: not asked
    std::vector<CString> household;
    std::vector<CString> car;
    std::vector<CString> januaryLines;
};

std::ostream& operator<<(std::ostream& out, const CategoryMoveCase& c) { return out << c.name; }

class MoveToAnotherCategory : public ExpenseDialogTest, public ::testing::WithParamInterface<CategoryMoveCase> {};

TEST_P(MoveToAnotherCategory, MovesTheEntryAndWhenAskedItsLines)
{
    const CategoryMoveCase& c = GetParam();
    std::string before;
    const int result = RunExpenseDialog([&](CExpenseDlg& dialog) {
        before = ReadBytes(YearFile());
        ClickExpense(dialog, 0, 1);
        ChooseMenu(dialog, "Move to different Category");
        EXPECT_TRUE(Shown(dialog, IDC_EXPENSE_MOVE_PROMPT));
        EXPECT_EQ(Text(dialog, IDC_EXPENSE_MOVE_PROMPT), "Select another category to move this exepnse to");
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_NAME));
        EXPECT_FALSE(Shown(dialog, IDC_EXPENSE_MONTH_LIST));
        EXPECT_FALSE(Tree(dialog)->topLevelItem(0)->isExpanded());
        seam.Answer(c.moveAnswer);
        if (c.registerAnswer) seam.Answer(c.registerAnswer);
        ClickCategory(dialog, 1);
        const size_t asked = c.registerAnswer ? 2 : 1;
        ASSERT_GE(seam.boxes.size(), asked);
        const ShownBox& move = seam.boxes[seam.boxes.size() - asked];
        EXPECT_EQ(move.text, kMoveQuestion);
        EXPECT_EQ(move.type, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (c.registerAnswer) {
            EXPECT_EQ(seam.boxes.back().text, kRegisterCategoryQuestion);
        }
        EXPECT_FALSE(dialog.m_bMovePending);
    });
    EXPECT_EQ(result, c.moveAnswer == IDYES ? IDOK : IDCANCEL);
    EXPECT_EQ(SavedExpenses("Household"), c.household);
    EXPECT_EQ(SavedExpenses("Car"), c.car);
    for (const char* month : {"January", "March", "June", "December"}) {
        std::vector<CString> insurance;
        for (const CString& line : SavedLines(month))
            if (line.Find("Insurance") == 0) insurance.push_back(line);
        EXPECT_EQ(insurance, c.januaryLines) << month;
    }
    if (c.moveAnswer == IDYES) {
        const IXMLDOMDocument year = SavedYear();
        const IXMLDOMNodePtr moved = year.selectSingleNode(L"//cofrin/catagories/category[@id='Car']/names/name[3]");
        ASSERT_TRUE(moved);
        EXPECT_EQ(WideToUtf8(moved->GetChild(0)->GetText()), "Car") << "the entry names the category it lives in";
        EXPECT_EQ(WideToUtf8(moved->GetChild(1)->GetText()), "Auto-Bank");
    } else {
        EXPECT_EQ(ReadBytes(YearFile()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MoveToAnotherCategory,
    ::testing::Values(CategoryMoveCase{"YesYes", IDYES, IDYES, {"Rent", "Water"}, {"Insurance", "Fuel", "Insurance"},
                                       {"Insurance|Car", "Insurance|Car"}},
                      CategoryMoveCase{"YesNo", IDYES, IDNO, {"Rent", "Water"}, {"Insurance", "Fuel", "Insurance"},
                                       {"Insurance|Household", "Insurance|Car"}},
                      CategoryMoveCase{"No", IDNO, 0, {"Rent", "Insurance", "Water"}, {"Insurance", "Fuel"},
                                       {"Insurance|Household", "Insurance|Car"}}),
    [](const ::testing::TestParamInfo<CategoryMoveCase>& info) { return std::string(info.param.name); });

TEST_F(ExpenseDialogTest, AMoveTargetThatIsNoCategoryLeavesTheMoveWaiting)
{
    std::string before;
    RunExpenseDialog([&](CExpenseDlg& dialog) {
        before = ReadBytes(YearFile());
        ClickCategory(dialog, 1);
        ClickExpense(dialog, 0, 1);
        ChooseMenu(dialog, "Move to different Category");
        ClickItem(dialog, Tree(dialog)->topLevelItem(1)->child(1));
        ClickBelowTheItems(dialog);
        EXPECT_TRUE(dialog.m_bMovePending);
        EXPECT_FALSE(dialog.IsModalEnded());
        EXPECT_EQ(ReadBytes(YearFile()), before);
        // The next category click is still the target.
        seam.Answer(IDCANCEL);
        ClickCategory(dialog, 1);
        EXPECT_EQ(seam.boxes.back().text, kMoveQuestion);
        EXPECT_FALSE(dialog.m_bMovePending);
    });
    EXPECT_EQ(ReadBytes(YearFile()), before);
}

TEST_F(ExpenseDialogTest, DeleteRemovesTheEntryAndLeavesItsLines)
{
    const int result = RunExpenseDialog([&](CExpenseDlg& dialog) {
        ClickExpense(dialog, 0, 2);
        seam.Answer(IDOK);
        ChooseMenu(dialog, "Delete");
        EXPECT_EQ(seam.boxes.back().text,
                  "You have selected to delete and expense item. If you have used this expense this year you will need "
                  "to go to each month and delete each time this expense is used If is not what you want");
        EXPECT_EQ(seam.boxes.back().type & MB_TYPEMASK, MB_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(SavedExpenses("Household"), (std::vector<CString>{"Rent", "Insurance"}));
    EXPECT_EQ(SavedExpenses("Car"), (std::vector<CString>{"Insurance", "Fuel"}));
    EXPECT_EQ(SavedLines("December").back(), "Water|Household");
}

} // namespace
