// The distributions dialog, opened from the real main window on a year whose individual "Doe"
// has the name "John Doe" with the accounts "IRA Distribution" and "Pension".

#include "tests/RecordDialogFixture.h"
#include "tests/TypedInputNotices.h"

#include "records/RmdDlg.h"

#include <QTreeWidget>

namespace {

using Path = std::vector<const char*>;

// Each path lists labels from the top of the tree down, so its length gives the level: one label
// is an individual, two a name, three an account. Deeper paths add a caption such as "rmd amount"
// and then its value.
const Path kJohnDoe = {"Doe", "John Doe"};
const Path kIra = {"Doe", "John Doe", "IRA Distribution"};
const Path kPension = {"Doe", "John Doe", "Pension"};

constexpr const char* kAddIndividualNotice =
    "You have selected to add a new indiviual. The new entry will be created a the end of the current display and "
    "you willneed to edit the entries in this new item to reflect your needs";

class RmdDialogTest : public RecordDialogTest {
public:
    // The cast is unchecked, so the dialog passed in must be the one that ID_MANAGE_RMD opens.
    static CDialogrmd& Rmd(CDialog& dialog) { return static_cast<CDialogrmd&>(dialog); }
    static QTreeWidget* Tree(CDialog& dialog) { return dynamic_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_RMD_TREE)->m_hWnd); }

    // The item reached by its labels from the root; null when there is none.
    static QTreeWidgetItem* Find(CDialog& dialog, const Path& path)
    {
        // Each label is looked up among the children of the item found before it, and the first
        // sibling with an equal label wins. An empty path gives the invisible root, not null.
        QTreeWidgetItem* item = Tree(dialog)->invisibleRootItem();
        for (const char* label : path) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i) {
                if (item->child(i)->text(0) == QString::fromUtf8(label)) next = item->child(i);
            }
            if (!next) return nullptr;
            item = next;
        }
        return item;
    }

    static void ClickItem(CDialog& dialog, const Path& path)
    {
        QTreeWidgetItem* item = Find(dialog, path);
        // ASSERT_TRUE leaves only this helper; the test that called it carries on with whatever
        // item was selected before.
        ASSERT_TRUE(item) << "no item " << path.back();
        ClickTreeItem(Tree(dialog), item);
    }

    static void ClickNowhere(CDialog& dialog)
    {
        QTreeWidget* tree = Tree(dialog);
        // The point lies three pixels above the viewport's bottom edge, which misses the items
        // only while the expanded tree is shorter than the viewport.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(5, tree->viewport()->height() - 3));
    }

    // Every label of the tree, depth first, indented by two blanks a level; "+" marks an
    // expanded item with children.
    static std::vector<CString> Outline(CDialog& dialog)
    {
        std::vector<CString> lines;
        // A lambda cannot name itself through auto, so std::function holds it for the recursive
        // call. Level 0 is the root's children: "IRA Distribution" sits at level 2 and gets four
        // blanks.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int level) {
            for (int i = 0; i < item->childCount(); ++i) {
                QTreeWidgetItem* child = item->child(i);
                std::string line(static_cast<size_t>(2 * level), ' ');
                line += child->text(0).toStdString();
                if (child->childCount() > 0 && child->isExpanded()) line += " +";
                lines.push_back(CString(line));
                walk(child, level + 1);
            }
        };
        walk(Tree(dialog)->invisibleRootItem(), 0);
        return lines;
    }

    // Null while no label is being edited, which the tests use to tell whether an edit is running.
    static QLineEdit* Editor(CDialog& dialog) { return LabelEditor(Rmd(dialog).m_tree); }

protected:
    void OpenRmd(CCofrinDlg& window, const std::function<void(CDialog&)>& act)
    {
        // The action is queued before the command is sent, because the command shows the dialog
        // and does not come back until it has ended.
        seam.ActInNextDialog([&](CDialog& dialog) {
            Show(dialog);
            act(dialog);
            // Actions that leave the dialog open rely on this Escape to end it. One that has
            // pressed OK has ended it already and gets no further key.
            if (!dialog.IsModalEnded()) QTest::keyClick(dialog.m_hWnd, Qt::Key_Escape);
        });
        Command(window, ID_MANAGE_RMD);
    }

    // The accounts of the saved group as "name balance amount draw".
    std::vector<CString> SavedAccounts(const char* individual, int group = 0) const
    {
        std::vector<CString> accounts;
        // The id goes in as the variable $id, so an individual's name needs no quoting in the
        // expression.
        const IXMLDOMNodePtr node =
            Saved()->selectSingleNode(L"//cofrin/rmds/rmd[@id=$id]", {{"id", Utf8ToWide(individual)}});
        const IXMLDOMNodeList groups = node ? node->selectNodes(L"*") : IXMLDOMNodeList();
        // L"*" picks elements only, so the text node holding the group's name is not counted and
        // group 0 is the first name of the individual. A missing individual or group gives an
        // empty list.
        const IXMLDOMNodePtr chosen = groups.item(group);
        if (!chosen) return accounts;
        for (const IXMLDOMNodePtr& account : chosen->selectNodes(L"*")) {
            std::string text;
            // Children 0 to 3 must all be there: the name, then balance, amount and draw, joined
            // as in "Pension 50000.00 1800.00 3000.000000".
            for (int k = 0; k < 4; ++k) text += (k ? " " : "") + WideToUtf8(account->GetChild(k)->GetText());
            accounts.push_back(CString(text));
        }
        return accounts;
    }

    CString SavedGroupName(const char* individual, int group = 0) const
    {
        const IXMLDOMNodePtr node =
            Saved()->selectSingleNode(L"//cofrin/rmds/rmd[@id=$id]", {{"id", Utf8ToWide(individual)}});
        const IXMLDOMNodePtr chosen = node ? node->selectNodes(L"*").item(group) : nullptr;
        const IXMLDOMNodePtr first = chosen ? chosen->GetFirstChild() : nullptr;
        return first && first->IsTextNode() ? CString(WideToUtf8(first->GetText())) : CString("<none>");
    }
};

const std::vector<CString> kDoeAccounts = {"IRA Distribution 100000.00 3900.00 650.000000",
                                           "Pension 50000.00 1800.00 3000.000000"};

// "Totals" is stored beside Doe, as the saved ids in the next test show, but must not appear in
// the tree. The outline also fixes the expansion, as each line with children has to end in "+".
TEST_F(RmdDialogTest, ShowsEveryIndividualButTotalsFullyExpanded)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenRmd(window, [&](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Dialog");
            EXPECT_FALSE(Shown(dialog, IDC_RMD_SAVE_EDIT));
            EXPECT_EQ(Outline(dialog),
                      (std::vector<CString>{"Doe +", "  John Doe +", "    IRA Distribution +",
                                            "      Balance last year +", "        100000.00", "      rmd amount +",
                                            "        3900.00", "      Current Draw +", "        650.000000",
                                            "    Pension +", "      Balance last year +", "        50000.00",
                                            "      rmd amount +", "        1800.00", "      Current Draw +",
                                            "        3000.000000"}));
            // Enter presses nothing; Escape closes.
            QTest::keyClick(dialog.m_hWnd, Qt::Key_Return);
            EXPECT_FALSE(dialog.IsModalEnded());
            QTest::keyClick(dialog.m_hWnd, Qt::Key_Escape);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
    });
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_RMD}));
}

TEST_F(RmdDialogTest, AddIndividualCopiesTheModelWithANewNameAndAZeroAccount)
{
    RunMainWindow([&](CCofrinDlg& window) {
        seam.Answer(IDOK);
        OpenRmd(window, [&](CDialog& dialog) {
            Click(dialog, IDC_RMD_ADD_INDIVIDUAL);
            EXPECT_EQ(seam.boxes.back().text, kAddIndividualNotice);
            // The new individual is a copy of Doe in which the names and the first account are
            // replaced; the second account, Pension, keeps its figures.
            ASSERT_TRUE(Find(dialog, {"new indiv", "new name", "account", "rmd amount", "0"}));
            EXPECT_TRUE(Find(dialog, {"new indiv", "new name", "Pension", "rmd amount", "1800.00"}));
            EXPECT_TRUE(Find(dialog, {"new indiv"})->isExpanded());
        });
    });
    EXPECT_EQ(SavedIds(L"//cofrin/rmds/*"), (std::vector<CString>{"Totals", "Doe", "new indiv"}));
    EXPECT_EQ(SavedGroupName("new indiv"), "new name");
    EXPECT_EQ(SavedAccounts("new indiv"),
              (std::vector<CString>{"account 0 0 0", "Pension 50000.00 1800.00 3000.000000"}));
    EXPECT_EQ(SavedAccounts("Doe"), kDoeAccounts) << "the model stays";
}

struct SelectionCase {
    const char* name;
    Path clicked; // empty: a click below the items
    int button;
    const char* refusal;
};

// Without this overload the test framework would print a failing case as raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class SelectionCheck : public RmdDialogTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionCheck, RefusesAButtonOnTheWrongItem)
{
    const SelectionCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        // Read after the window is up, so that what start-up itself writes is not taken for a
        // change made by the button.
        const std::string before = ReadBytes(YearFile());
        seam.Answer(IDOK);
        OpenRmd(window, [&](CDialog& dialog) {
            if (c.clicked.empty()) ClickNowhere(dialog);
            else ClickItem(dialog, c.clicked);
            Click(dialog, c.button);
            EXPECT_FALSE(dialog.IsModalEnded());
        });
        EXPECT_EQ(seam.boxes.back().text, c.refusal);
        EXPECT_EQ(ReadBytes(YearFile()), before);
    });
}

// Apart from the first case, where nothing is selected, the item is of another level than the
// button needs: deleting a name on "Doe", adding an account on an account. The last two cases sit
// below an account, on a caption and on a value. The names given by the lambda become part of the
// test names and have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, SelectionCheck,
    ::testing::Values(
        SelectionCase{"NothingForAddAName", {}, IDC_RMD_ADD_NAME, "you have a item selected that is not a name"},
        SelectionCase{"IndividualForDeleteName", {"Doe"}, IDC_RMD_DELETE_NAME, "you have a item selected that is not a name"},
        SelectionCase{"AccountForAddAnAccount", kIra, IDC_RMD_ADD_ACCOUNT, "you have a item selected that is not a name"},
        SelectionCase{"NameForAddIndividual", kJohnDoe, IDC_RMD_ADD_INDIVIDUAL,
                      "you have a item selected that is not a individual"},
        SelectionCase{"NameForDeleteIndividual", kJohnDoe, IDC_RMD_DELETE_INDIVIDUAL,
                      "you have a item selected that is not a individual"},
        SelectionCase{"CaptionForDeleteAccount", {"Doe", "John Doe", "IRA Distribution", "Balance last year"},
                      IDC_RMD_DELETE_ACCOUNT, "you have a item selected that is not an account"},
        SelectionCase{"ValueForDeleteAccount", {"Doe", "John Doe", "IRA Distribution", "rmd amount", "3900.00"},
                      IDC_RMD_DELETE_ACCOUNT, "you have a item selected that is not an account"}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(RmdDialogTest, DeletingTheSecondOfThreeAccountsRemovesExactlyThatOne)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenRmd(window, [&](CDialog& dialog) {
            ClickItem(dialog, kJohnDoe);
            Click(dialog, IDC_RMD_ADD_ACCOUNT);
            ASSERT_TRUE(Find(dialog, {"Doe", "John Doe", "account"}));
            // With the new "account" at the end, Pension is the middle one of three, so removing
            // the first or last by mistake would show in the saved list.
            ClickItem(dialog, kPension);
            Click(dialog, IDC_RMD_DELETE_ACCOUNT);
            EXPECT_FALSE(Find(dialog, kPension));
            EXPECT_TRUE(Find(dialog, kIra));
        });
    });
    EXPECT_EQ(SavedAccounts("Doe"), (std::vector<CString>{kDoeAccounts[0], "account 0 0 0"}));
}

TEST_F(RmdDialogTest, ButtonsKeepActingOnTheClickedLabelsAfterARebuild)
{
    RunMainWindow([&](CCofrinDlg& window) {
        OpenRmd(window, [&](CDialog& dialog) {
            // This is the only click on the tree. The four buttons after it must still act on John
            // Doe, although ADD ACCOUNT and ADD NAME change the tree in between.
            ClickItem(dialog, kJohnDoe);
            Click(dialog, IDC_RMD_ADD_ACCOUNT);
            Click(dialog, IDC_RMD_ADD_ACCOUNT);
            Click(dialog, IDC_RMD_ADD_NAME);
            // Read while the dialog is still open: the added accounts and the new name are stored
            // by the buttons themselves, not by OK.
            EXPECT_EQ(SavedAccounts("Doe", 0),
                      (std::vector<CString>{kDoeAccounts[0], kDoeAccounts[1], "account 0 0 0", "account 0 0 0"}));
            EXPECT_EQ(SavedGroupName("Doe", 1), "new name");
            EXPECT_EQ(SavedAccounts("Doe", 1), (std::vector<CString>{"account 0 0 0"}));
            Click(dialog, IDC_RMD_DELETE_NAME);
        });
    });
    EXPECT_EQ(Saved()->selectNodes(L"//cofrin/rmds/rmd[@id='Doe']/*").length(), 1);
    // The added group had index 1 and moves to 0 once John Doe is gone.
    EXPECT_EQ(SavedGroupName("Doe", 0), "new name") << "DELETE NAME removed John Doe";
}

struct LabelEditCase {
    const char* name;
    Path item;
    const char* typed;
    Path shown; // where the stored label stands afterwards
    const char* individual; // the saved individual, its first group's name and accounts
    const char* groupName;
    std::vector<CString> accounts;
    bool refused = false; // the typed text is no name
};

void PrintTo(const LabelEditCase& c, std::ostream* os) { *os << c.name; }

class LabelEdit : public RmdDialogTest, public ::testing::WithParamInterface<LabelEditCase> {};

TEST_P(LabelEdit, StoresTheTextByTheItemsLevel)
{
    const LabelEditCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        OpenRmd(window, [&](CDialog& dialog) {
            Click(dialog, IDC_RMD_EDIT);
            EXPECT_TRUE(Shown(dialog, IDC_RMD_SAVE_EDIT));
            ClickItem(dialog, c.item);
            QLineEdit* editor = Editor(dialog);
            ASSERT_TRUE(editor) << "a click in edit mode opens the label";
            editor->selectAll();
            // Deleting explicitly matters for the empty case, where no key is typed and the old
            // label would otherwise be kept.
            editor->del();
            QTest::keyClicks(editor, c.typed);
            if (c.refused) seam.Answer(IDOK);
            QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_FALSE(dialog.IsModalEnded());
            EXPECT_TRUE(Find(dialog, c.shown)) << "the tree shows what is stored";
        });
    });
    if (c.refused) {
        EXPECT_EQ(seam.boxes.back().text, NameNotice("Name", c.typed));
    }
    // A renamed individual replaces the old id instead of being added beside it.
    EXPECT_EQ(SavedIds(L"//cofrin/rmds/*"), (std::vector<CString>{"Totals", c.individual}));
    EXPECT_EQ(SavedGroupName(c.individual), c.groupName);
    EXPECT_EQ(SavedAccounts(c.individual), c.accounts);
}

// The level of the edited item decides what is stored: "Smith" replaces the individual's id, "Jane
// Doe" the group's name, "IRA" the account's name, and a value its own figure. Empty and blank
// names are refused and the old label returns. The draw is the exception among the values: after
// typing "1.00" the tree and the file still hold 650.000000.
INSTANTIATE_TEST_SUITE_P(
    Levels, LabelEdit,
    ::testing::Values(
        LabelEditCase{"Individual", {"Doe"}, "Smith", {"Smith", "John Doe", "Pension"}, "Smith", "John Doe", kDoeAccounts},
        LabelEditCase{"Name", kJohnDoe, "Jane Doe", {"Doe", "Jane Doe", "Pension"}, "Doe", "Jane Doe", kDoeAccounts},
        LabelEditCase{"EmptyName", kJohnDoe, "", kJohnDoe, "Doe", "John Doe", kDoeAccounts, true},
        LabelEditCase{"BlankName", kJohnDoe, "   ", kJohnDoe, "Doe", "John Doe", kDoeAccounts, true},
        LabelEditCase{"Account", kIra, "IRA", {"Doe", "John Doe", "IRA", "rmd amount", "3900.00"}, "Doe", "John Doe",
                      {"IRA 100000.00 3900.00 650.000000", kDoeAccounts[1]}},
        LabelEditCase{"BalanceLastYear", {"Doe", "John Doe", "Pension", "Balance last year", "50000.00"}, "52000.00",
                      {"Doe", "John Doe", "Pension", "Balance last year", "52000.00"}, "Doe", "John Doe",
                      {kDoeAccounts[0], "Pension 52000.00 1800.00 3000.000000"}},
        LabelEditCase{"RmdAmount", {"Doe", "John Doe", "IRA Distribution", "rmd amount", "3900.00"}, "4000.00",
                      {"Doe", "John Doe", "IRA Distribution", "rmd amount", "4000.00"}, "Doe", "John Doe",
                      {"IRA Distribution 100000.00 4000.00 650.000000", kDoeAccounts[1]}},
        LabelEditCase{"CurrentDraw", {"Doe", "John Doe", "IRA Distribution", "Current Draw", "650.000000"}, "1.00",
                      {"Doe", "John Doe", "IRA Distribution", "Current Draw", "650.000000"}, "Doe", "John Doe",
                      kDoeAccounts}),
    [](const ::testing::TestParamInfo<LabelEditCase>& info) { return std::string(info.param.name); });

struct EditEndCase {
    const char* name;
    int button; // the button that ends the edit; 0 for Escape
    const char* amount;
    bool closes;
};

void PrintTo(const EditEndCase& c, std::ostream* os) { *os << c.name; }

class EditEnd : public RmdDialogTest, public ::testing::WithParamInterface<EditEndCase> {};

TEST_P(EditEnd, OkAndSaveEditKeepARunningEditAndEscapeDropsIt)
{
    const EditEndCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        OpenRmd(window, [&](CDialog& dialog) {
            Click(dialog, IDC_RMD_EDIT);
            ClickItem(dialog, {"Doe", "John Doe", "Pension", "rmd amount", "1800.00"});
            QLineEdit* editor = Editor(dialog);
            ASSERT_TRUE(editor);
            editor->selectAll();
            QTest::keyClicks(editor, "1900.00");
            // The command is sent straight to the dialog with the editor still open, whereas a
            // mouse click could take the focus from the editor and end the edit first. Escape goes
            // to the editor, not to the dialog.
            if (c.button) dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
            else QTest::keyClick(editor, Qt::Key_Escape);
            // Escape ends only the edit and leaves the dialog open; OpenRmd then closes it with a
            // second Escape.
            EXPECT_EQ(dialog.IsModalEnded(), c.closes);
            EXPECT_FALSE(Editor(dialog));
            if (c.button == IDC_RMD_SAVE_EDIT) {
                EXPECT_FALSE(Shown(dialog, IDC_RMD_SAVE_EDIT));
                // Out of edit mode a click only chooses the item.
                ClickItem(dialog, {"Doe", "John Doe", "Pension", "Balance last year", "50000.00"});
                EXPECT_FALSE(Editor(dialog));
            }
        });
    });
    // Index 1 is Pension. With OK or SAVE EDIT the line reads "Pension 50000.00 1900.00
    // 3000.000000"; with Escape the amount stays 1800.00.
    EXPECT_EQ(SavedAccounts("Doe")[1], CString("Pension 50000.00 ") + c.amount + " 3000.000000");
}

INSTANTIATE_TEST_SUITE_P(Ways, EditEnd,
                         ::testing::Values(EditEndCase{"Ok", IDC_RMD_OK, "1900.00", true},
                                           EditEndCase{"SaveEdit", IDC_RMD_SAVE_EDIT, "1900.00", false},
                                           EditEndCase{"Escape", 0, "1800.00", false}),
                         [](const ::testing::TestParamInfo<EditEndCase>& info) { return std::string(info.param.name); });

} // namespace
