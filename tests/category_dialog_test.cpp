// The categories dialog, opened from the real main window on a year of the categories
// "Household", "Utilities" (two expenses, lines in January, March and December) and "Food".

#include "tests/RecordDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include "records/CategoryDlg.h"

#include <QTreeWidget>

namespace {

// Drives the category dialog as a user would, with clicks, typed labels and menu choices, and then
// checks the tree's labels, the message boxes and the saved year. The dialog runs inside the
// command that opens it, so the work to do in it and the answers to its boxes are queued on seam
// before the command is sent. Box texts are compared from an index taken before the dialog opens,
// which leaves earlier boxes out. Tests of a change read the saved file once the main window has
// closed; several that expect no change compare its bytes before and after the dialog.
constexpr const char* kRenameQuestion =
    "WARNING You are about to change a category name. ALL the expense entries and each months display items using "
    "that category will be updated to the new category. Are you sure this is what you want to do";
// Box texts are compared whole, so the spelling and the missing spaces between sentences are part
// of what is expected here and in the other constants.
constexpr const char* kCreateNotice =
    "You are about to create a new category.Your new category will be added to the data file along with an expense "
    "entry.The expense name will be set to xxxx. After completing the definition of the new category, select "
    "Manage>expense>new category> xxxx to set the desired properties and name for the expense";
constexpr const char* kDeleteQuestion =
    "WARNING You are about to delete a category and ALL the expense entries contained in that category. Are you sure "
    "this is what you want to do";
constexpr const char* kNoLocationNotice =
    "You have not selected a location to put the new catagory...Please do this and re-select 'Add New'";

// The static helpers are public because the parameter tables further down call them from lambdas
// outside the class.
class CategoryDialogTest : public RecordDialogTest {
public:
    // Controls are Qt widgets behind m_hWnd. The cast gives null for another widget class, and the
    // helpers below use the result unchecked.
    static QTreeWidget* Tree(CDialog& dialog) { return dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_CATEGORY_TREE)->m_hWnd); }

    // Top-level items in the order shown, so comparing with a list checks the places of the
    // categories as well as their names.
    static std::vector<CString> Labels(CDialog& dialog)
    {
        std::vector<CString> labels;
        for (int i = 0; i < Tree(dialog)->topLevelItemCount(); ++i)
            labels.push_back(CString(Tree(dialog)->topLevelItem(i)->text(0).toStdString()));
        return labels;
    }

    // The index counts top-level items from 0 at the time of the call: 2 is "Food" at first, but
    // the blank item once "Add New" has put one before "Food".
    static void ClickItem(CDialog& dialog, int index) { ClickTreeItem(Tree(dialog), Tree(dialog)->topLevelItem(index)); }

    // The label editor the click opened.
    static QLineEdit* Editor(CDialog& dialog) { return LabelEditor(static_cast<CcategoryDlg&>(dialog).m_tree); }

    // Leaves the editor open with the text typed but not committed; the caller decides whether
    // Enter, Escape or OK follows. A failed assertion returns from this helper only, and the
    // caller goes on.
    static void TypeLabel(CDialog& dialog, const char* text)
    {
        QLineEdit* editor = Editor(dialog);
        ASSERT_TRUE(editor) << "a click opens the label at once";
        // With the old label selected, the first key replaces it; otherwise the typed text could
        // join the old name.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

protected:
    // Returns how the dialog ended. Command comes back only after the dialog has closed, so the
    // handler may hold act and result by reference, and result is filled by the time it is
    // returned.
    int OpenCategories(CCofrinDlg& window, const std::function<void(CDialog&)>& act)
    {
        int result = 0;
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            act(dialog);
            // An act that has already ended the dialog keeps its own result. One that left it open
            // gets Cancel here, without which the modal loop would keep Command from returning.
            if (!dialog.IsModalEnded()) Click(dialog, IDCANCEL);
            result = dialog.GetModalResult();
        });
        Command(window, ID_MANAGE_CATEGORY);
        return result;
    }

    // Categories of the month's lines in file order. A line without a category gives an empty
    // string instead of being skipped, so the list also shows the number of lines.
    std::vector<CString> SavedLineCategories(const char* month) const
    {
        std::vector<CString> categories;
        // The month goes in as an XPath variable, which spares quoting it inside the expression.
        for (const IXMLDOMNodePtr& line : Saved()->selectNodes(L"//cofrin/register/month[@month=$m]/item", {{"m", Utf8ToWide(month)}}))
            categories.push_back(CString(WideToUtf8(line->GetChild(LineChild::kCategory)->GetText())));
        return categories;
    }
};

TEST_F(CategoryDialogTest, OpensFromTheMenuAndTheButtonWithEveryCategory)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // The casts give both list elements one type, which the loop over a braced list needs.
        for (const UINT command : {static_cast<UINT>(ID_MANAGE_CATEGORY), static_cast<UINT>(IDC_CATEGORY_BUTTON)}) {
            seam.ActInNextDialog([](CDialog& dialog) {
                Show(dialog);
                EXPECT_EQ(dialog.GetWindowText(), "EDIT, ADD OR DELETE A CATEGORY");
                EXPECT_EQ(Labels(dialog), (std::vector<CString>{"Household", "Utilities", "Food"}));
                QTest::keyClick(Tree(dialog), Qt::Key_Return);
                EXPECT_FALSE(dialog.IsModalEnded()) << "Enter never presses OK";
                Click(dialog, IDCANCEL);
            });
            Command(window, command);
        }
    });
    // The main window is the first dialog recorded; each of the two commands then adds one
    // category dialog.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_CATEGORY, IDD_CATEGORY}));
}

TEST_F(CategoryDialogTest, RenameWithYesReachesEntriesLinesOfEveryMonthAndTheRegister)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(IDYES);
        // Marks where this test's boxes begin; BoxTextsFrom and the type check below both count
        // from here.
        const size_t boxes = seam.boxes.size();
        const int result = OpenCategories(window, [&](CDialog& dialog) {
            ClickItem(dialog, 1);
            TypeLabel(dialog, "Bills");
            QTest::keyClick(Editor(dialog), Qt::Key_Return);
            EXPECT_TRUE(Editor(dialog)) << "Enter neither ends the edit nor presses OK";
            EXPECT_FALSE(dialog.IsModalEnded());
            // OK is pressed with the editor still open, so the new name has to come from the
            // editor's text: the item itself still reads "Utilities" afterwards.
            Click(dialog, IDOK);
            EXPECT_EQ(Labels(dialog)[1], "Utilities") << "the tree keeps the old label";
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(BoxTextsFrom(boxes), (std::vector<CString>{kRenameQuestion})) << "the register recalculates silently";
        EXPECT_EQ(seam.boxes[boxes].type, MB_YESNO | MB_ICONEXCLAMATION);
        // Row 0 holds an "Electric" line. Its category must change while its expense stays, which
        // shows that the rename reached the right column.
        EXPECT_EQ(g_grid[0][static_cast<size_t>(g_colCategory)], "Bills") << "the grid was read again";
        EXPECT_EQ(g_grid[0][static_cast<size_t>(g_colExpense)], "Electric");
    });
    EXPECT_EQ(SavedIds(L"//cofrin/catagories/category"), (std::vector<CString>{"Household", "Bills", "Food"}));
    // Each expense repeats its category's name in a child of its own, so both entries are checked
    // besides the category's id.
    EXPECT_EQ(SavedText(L"//cofrin/catagories/category[@id='Bills']/names/name[@id='Electric']/categoryname"), "Bills");
    EXPECT_EQ(SavedText(L"//cofrin/catagories/category[@id='Bills']/names/name[@id='Water']/categoryname"), "Bills");
    EXPECT_EQ(SavedLineCategories("January"), (std::vector<CString>{"Bills", "Household"}));
    // Only the first of the four March lines was in "Utilities". The line without a category must
    // stay empty and the other two keep theirs.
    EXPECT_EQ(SavedLineCategories("March"), (std::vector<CString>{"Bills", "Food", "", "Household"}));
    EXPECT_EQ(SavedLineCategories("December"), (std::vector<CString>{"Bills"}));
}

TEST_F(CategoryDialogTest, AnswerNoKeepsTheDialogOpenAndEscapedEditRenamesNothing)
{
    RunMainWindow([&](CCofrinDlg& window) {
        const std::string before = ReadBytes(YearFile());
        // Answers are taken in the order queued: No goes to the first OK and Yes to the second.
        seam.Answer(IDNO);
        seam.Answer(IDYES);
        const int result = OpenCategories(window, [&](CDialog& dialog) {
            ClickItem(dialog, 1);
            TypeLabel(dialog, "Bills");
            QTest::keyClick(Editor(dialog), Qt::Key_Escape);
            EXPECT_FALSE(dialog.IsModalEnded()) << "Escape ends only the edit";
            Click(dialog, IDOK);
            EXPECT_FALSE(dialog.IsModalEnded()) << "No keeps the dialog open";
            Click(dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        // After Escape the label is "Utilities" again, so even the confirmed rename must leave
        // every byte as it was.
        EXPECT_EQ(ReadBytes(YearFile()), before);
    });
}

TEST_F(CategoryDialogTest, AddNewPutsTheNamedCategoryBeforeTheChosenOneWithOneBlankExpense)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(IDOK);
        const size_t boxes = seam.boxes.size();
        const int result = OpenCategories(window, [&](CDialog& dialog) {
            // "Food" is the chosen place. The new item takes its index 2 and moves it to 3, which
            // is why the next click on 2 reaches the blank item.
            ClickItem(dialog, 2);
            ChooseMenu(dialog, "Add New");
            EXPECT_EQ(Labels(dialog), (std::vector<CString>{"Household", "Utilities", " ", "Food"}));
            ClickItem(dialog, 2);
            TypeLabel(dialog, "Pets");
            Click(dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(BoxTextsFrom(boxes), (std::vector<CString>{kCreateNotice}));
    });
    EXPECT_EQ(SavedIds(L"//cofrin/catagories/category"), (std::vector<CString>{"Household", "Utilities", "Pets", "Food"}));
    const IXMLDOMNodePtr pets = Saved()->selectSingleNode(L"//cofrin/catagories/category[@id='Pets']");
    ASSERT_TRUE(pets);
    ASSERT_EQ(pets->GetChildCount(), 3);
    EXPECT_EQ(pets->GetChild(0)->GetNodeName(), L"type");
    EXPECT_EQ(pets->GetChild(0)->GetText(), L"category");
    EXPECT_EQ(pets->GetChild(1)->GetNodeName(), L"numberItems");
    EXPECT_EQ(pets->GetChild(2)->GetNodeName(), L"names");
    // The star selects element children only, so the count is of expenses.
    const IXMLDOMNodeList entries = pets->GetChild(2)->selectNodes(L"*");
    ASSERT_EQ(entries.length(), 1);
    const IXMLDOMNodePtr entry = entries.item(0);
    EXPECT_EQ(entry->GetAttribute(L"id"), L"xxxx");
    EXPECT_EQ(entry->GetChild(0)->GetText(), L"Pets");
    // Child 0 is the category name checked above; children 1 to 6 are the values that a new
    // expense starts with at zero.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(entry->GetChild(k)->GetText(), L"0") << "child " << k;
    // Child 7 holds the month records. GetChild counts from 0, so 2 is March, the same record that
    // XPath calls record[3] below.
    const IXMLDOMNodePtr march = entry->GetChild(7)->GetChild(2);
    EXPECT_EQ(march->GetChild(0)->GetText(), L"Mar");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(march->GetChild(k)->GetText(), L"0") << "record child " << k;
    EXPECT_EQ(SavedText(L"//cofrin/catagories/category[@id='Food']/names/name/months/record[3]/amount"), "45.20")
        << "the copied expense keeps its amounts";
}

// One way of using "Add New" that must leave the file unchanged. The length of boxes also sets how
// many answers are queued, and result is IDCANCEL where act leaves the dialog open, since
// OpenCategories then cancels it.
struct NoPlaceCase {
    const char* name;
    std::function<void(CDialog&)> act;
    std::vector<CString> boxes;
    int result;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const NoPlaceCase& c, std::ostream* os) { *os << c.name; }

class AddNewWithoutAPlace : public CategoryDialogTest, public ::testing::WithParamInterface<NoPlaceCase> {};

TEST_P(AddNewWithoutAPlace, AddsNothing)
{
    const NoPlaceCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        const std::string before = ReadBytes(YearFile());
        for (size_t i = 0; i < c.boxes.size(); ++i) seam.Answer(IDOK);
        const size_t boxes = seam.boxes.size();
        EXPECT_EQ(OpenCategories(window, c.act), c.result);
        EXPECT_EQ(BoxTextsFrom(boxes), c.boxes);
        EXPECT_EQ(ReadBytes(YearFile()), before);
    });
}

// The last lambda turns each case's name into the end of the test's name, so names must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, AddNewWithoutAPlace,
    ::testing::Values(NoPlaceCase{"NothingSelected", [](CDialog& d) { RecordDialogTest::ChooseMenu(d, "Add New"); },
                                  {kNoLocationNotice}, IDCANCEL},
                      NoPlaceCase{"TheNewBlankItemChosen",
                                  [](CDialog& d) {
                                      CategoryDialogTest::ClickItem(d, 2);
                                      RecordDialogTest::ChooseMenu(d, "Add New");
                                      // Index 2 is now the blank item, so the second "Add New" is
                                      // asked for at a place that has no name yet.
                                      CategoryDialogTest::ClickItem(d, 2);
                                      RecordDialogTest::ChooseMenu(d, "Add New");
                                      CategoryDialogTest::ClickItem(d, 2);
                                      CategoryDialogTest::TypeLabel(d, "Pets");
                                      RecordDialogTest::Click(d, IDOK);
                                  },
                                  {NameNotice("CATEGORY", " ")}, IDOK},
                      NoPlaceCase{"NoName",
                                  [](CDialog& d) {
                                      CategoryDialogTest::ClickItem(d, 2);
                                      // The click opened the label of "Food". Escape closes that
                                      // edit but leaves the item chosen as the place, so OK meets
                                      // a new item that was never named.
                                      QTest::keyClick(CategoryDialogTest::Editor(d), Qt::Key_Escape);
                                      RecordDialogTest::ChooseMenu(d, "Add New");
                                      RecordDialogTest::Click(d, IDOK);
                                  },
                                  {}, IDOK}),
    [](const ::testing::TestParamInfo<NoPlaceCase>& info) { return std::string(info.param.name); });

// An answer to the delete question with what the file holds afterwards: left lists the category
// ids, expenses the ids of the entries in all remaining categories.
struct DeleteCase {
    const char* name;
    int answer;
    std::vector<CString> left;
    std::vector<CString> expenses;
};

void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class DeleteCategory : public CategoryDialogTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteCategory, RemovesTheCategoryWithItsExpensesOnYesAndLeavesTheLines)
{
    const DeleteCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(c.answer);
        // The lines of a deleted category stay, and so the recalculation after it misses their category.
        if (c.answer == IDYES) seam.Answer(IDOK);
        const size_t boxes = seam.boxes.size();
        OpenCategories(window, [&](CDialog& dialog) {
            ClickItem(dialog, 1);
            ChooseMenu(dialog, "Delete");
        });
        // Guards the indexing below: if no box came up, seam.boxes[boxes] would be past the end.
        ASSERT_GT(seam.boxes.size(), boxes);
        EXPECT_EQ(seam.boxes[boxes].text, kDeleteQuestion);
        EXPECT_EQ(seam.boxes[boxes].type, MB_YESNO | MB_ICONEXCLAMATION);
    });
    EXPECT_EQ(SavedIds(L"//cofrin/catagories/category"), c.left);
    EXPECT_EQ(SavedIds(L"//cofrin/catagories/category/names/name"), c.expenses);
    // Holds for both answers: after Yes the December line still names "Utilities", though the
    // category is gone.
    EXPECT_EQ(SavedLineCategories("December"), (std::vector<CString>{"Utilities"}));
}

// Yes takes "Electric" and "Water" away with "Utilities"; No keeps all four expenses.
INSTANTIATE_TEST_SUITE_P(Answers, DeleteCategory,
                         ::testing::Values(DeleteCase{"Yes", IDYES, {"Household", "Food"}, {"Rent", "Groceries"}},
                                           DeleteCase{"No", IDNO, {"Household", "Utilities", "Food"},
                                                      {"Rent", "Electric", "Water", "Groceries"}}),
                         [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(CategoryDialogTest, DeleteWithNothingSelectedSaysSo)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(IDOK);
        // No item is clicked first, so nothing is chosen. The notice leaves the dialog open, and
        // OpenCategories closes it with Cancel.
        OpenCategories(window, [&](CDialog& dialog) {
            ChooseMenu(dialog, "Delete");
            EXPECT_FALSE(dialog.IsModalEnded());
        });
    });
    EXPECT_EQ(seam.boxes.back().text, "You have not selected catagory to delete...Please do this and re-select 'Delete'");
    EXPECT_EQ(SavedIds(L"//cofrin/catagories/category"), (std::vector<CString>{"Household", "Utilities", "Food"}));
}

} // namespace
