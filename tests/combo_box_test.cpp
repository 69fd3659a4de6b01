// Combo boxes of templates: the order of their entries, their searches, and what they tell
// their dialog.

#include "tests/CommandRecordingDialog.h"

#include "platform/ComboBox.h"

#include <QTest>

#include <map>
#include <string>

namespace {

// Exercises three combo boxes of one template dialog, both through CComboBox calls, as the program
// makes them, and through key presses, as the user makes them. Entries, current choice and edit
// text are checked separately because they can differ: typed text may stand there with no entry
// chosen. The dialog records the notifications it receives, which must come from the user's
// actions and not from the program's calls.
constexpr UINT kCombos = 950;
constexpr int kSortedCombo = 1101;
constexpr int kDropList = 1102;
constexpr int kPlainCombo = 1103;

class ComboBoxTest : public ControlsTemplateTest {
protected:
    void SetUp() override
    {
        ControlsTemplateTest::SetUp();
        // The dialog has to be built before Combo can attach to its controls.
        Build(kCombos);
    }

    // Attaches to the control on the first call for an id and hands back the same object
    // afterwards. A std::map keeps its elements in place, so a reference stays valid when another
    // combo is added.
    CComboBox& Combo(int id)
    {
        auto& combo = combos[id];
        if (!combo.m_hWnd) combo.SubclassDlgItem(static_cast<UINT>(id), &*dialog);
        return combo;
    }

    // Adds to whatever the combo already holds. In the sorted combo the entries may end up in
    // another order than given: "b", "a" is shown as "a", "b".
    CComboBox& Filled(int id, std::initializer_list<const char*> entries)
    {
        CComboBox& combo = Combo(id);
        for (const char* entry : entries) combo.AddString(entry);
        return combo;
    }

    static std::vector<std::string> Entries(const CComboBox& combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString text;
            combo.GetLBText(i, text);
            texts.push_back(text.GetString());
        }
        return texts;
    }

    std::map<int, CComboBox> combos;
};

// The sorted indexes are those at the moment of each insertion. "pending", "Cleared" and "" each
// go in at 0; then "notpaid" lands at 2 before "pending", "No entry" at 2 before "notpaid", and
// "cleared" at 2 just behind its equal "Cleared".
TEST_F(ComboBoxTest, EntriesTakeThePlaceTheTemplateGivesThem)
{
    const struct {
        const char* name;
        int id;
        std::vector<int> indexes;
        std::vector<std::string> shown;
    } cases[] = {
        // Case aside, as the platform sorts: equal texts keep the order they came in.
        {"sorted", kSortedCombo, {0, 0, 0, 2, 2, 2}, {"", "Cleared", "cleared", "No entry", "notpaid", "pending"}},
        {"unsorted", kPlainCombo, {0, 1, 2, 3, 4, 5}, {"pending", "Cleared", "", "notpaid", "No entry", "cleared"}},
        {"drop list", kDropList, {0, 1, 2, 3, 4, 5}, {"pending", "Cleared", "", "notpaid", "No entry", "cleared"}},
    };
    for (const auto& c : cases) {
        CComboBox& combo = Combo(c.id);
        std::vector<int> indexes;
        for (const char* entry : {"pending", "Cleared", "", "notpaid", "No entry", "cleared"})
            indexes.push_back(combo.AddString(entry));
        EXPECT_EQ(indexes, c.indexes) << c.name;
        EXPECT_EQ(Entries(combo), c.shown) << c.name;
        // Entries that arrive choose nothing, and the edit field stays empty.
        EXPECT_EQ(combo.GetCurSel(), CB_ERR) << c.name;
        EXPECT_EQ(combo.GetWindowText(), "") << c.name;
    }
}

// Index -1 appends, so "a" becomes entry 3 behind "z", "b", "d". With four entries, 9 is out of
// range: it gives CB_ERR and changes nothing.
TEST_F(ComboBoxTest, InsertStringPutsTheEntryWhereItIsToldEvenWhenSorted)
{
    CComboBox& combo = Filled(kSortedCombo, {"b", "d"});
    EXPECT_EQ(combo.InsertString(0, "z"), 0);
    EXPECT_EQ(combo.InsertString(-1, "a"), 3);
    EXPECT_EQ(combo.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"z", "b", "d", "a"}));
}

// The search begins after startAfter, wraps round and tries startAfter itself last. From 1, "ban"
// finds "band" at 2; from 4 it wraps to "Banana" at 1.
TEST_F(ComboBoxTest, SelectStringChoosesTheFirstEntryBeginningWithTheTextFromItsStart)
{
    const struct {
        int startAfter;
        const char* prefix;
        int found;
        const char* shown;
    } cases[] = {
        {-1, "ban", 1, "Banana"},
        {1, "ban", 2, "band"},
        {2, "BAN", 4, "BANJO"},
        {4, "ban", 1, "Banana"},  // round to the start
        {0, "a", 0, "apple"},     // after the first, and then the first
        {-1, "band", 2, "band"},
        {-1, "kiwi", CB_ERR, "cherry"}, // not found: the choice stays
        {-1, "bananas", CB_ERR, "cherry"},
    };
    for (const auto& c : cases) {
        CComboBox& combo = Combo(kPlainCombo);
        combo.ResetContent();
        for (const char* entry : {"apple", "Banana", "band", "cherry", "BANJO"}) combo.AddString(entry);
        // Choosing "cherry" first, which no prefix in the table matches, lets a failed search show
        // that it kept the choice.
        combo.SetCurSel(3);
        EXPECT_EQ(combo.SelectString(c.startAfter, c.prefix), c.found) << c.startAfter << " " << c.prefix;
        EXPECT_EQ(combo.GetCurSel(), c.found == CB_ERR ? 3 : c.found) << c.startAfter << " " << c.prefix;
        EXPECT_EQ(combo.GetWindowText(), c.shown) << c.startAfter << " " << c.prefix;
    }
}

// The whole text must match, so "ban" finds nothing and "" finds only the empty entry at 4. The
// search wraps as well: from 3, "banana" comes back to 1. A start beyond the end, such as 7,
// searches from the top.
TEST_F(ComboBoxTest, FindStringExactFindsTheWholeTextCaseAside)
{
    CComboBox& combo = Filled(kPlainCombo, {"apple", "Banana", "band", "banana", ""});
    combo.SetCurSel(2);
    const struct {
        int startAfter;
        const char* text;
        int found;
    } cases[] = {
        {-1, "BANANA", 1}, {1, "banana", 3}, {3, "banana", 1}, {-1, "ban", CB_ERR},
        {-1, "", 4},       {7, "apple", 0},  {-1, "apples", CB_ERR},
    };
    for (const auto& c : cases) EXPECT_EQ(combo.FindStringExact(c.startAfter, c.text), c.found) << c.text;
    EXPECT_EQ(combo.GetCurSel(), 2); // finding chooses nothing
}

// "c" is chosen at 2, moves to 1 when "a" is deleted and back to 2 when "first" goes in before it.
// Deleting "c" itself clears the choice but leaves its text in the edit field. DeleteString
// returns the number of entries left.
TEST_F(ComboBoxTest, TheChoiceFollowsItsEntryAndGoesWithIt)
{
    CComboBox& combo = Filled(kPlainCombo, {"a", "b", "c"});
    combo.SetCurSel(2);
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.InsertString(0, "first"), 0);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.DeleteString(2), 2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR); // the next entry is not chosen in its place
    EXPECT_EQ(combo.GetWindowText(), "c");
    EXPECT_EQ(combo.DeleteString(5), CB_ERR);
    EXPECT_EQ(Entries(combo), (std::vector<std::string>{"first", "b"}));
}

TEST_F(ComboBoxTest, NoChoiceAndAnEmptyListLeaveTheEditFieldEmpty)
{
    CComboBox& combo = Filled(kSortedCombo, {"cleared", "pending"});
    combo.SetCurSel(1);
    // CB_ERR is the normal return for -1, although the call does what was asked and clears the
    // choice.
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetWindowText(), "");
    EXPECT_EQ(combo.SetCurSel(2), CB_ERR);
    // Gives the edit field a text, so that the check below can tell that ResetContent empties it.
    combo.SetWindowText("typed");
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetWindowText(), "");
}

TEST_F(ComboBoxTest, ChangesFromTheProgramTellTheDialogNothing)
{
    CComboBox& sorted = Filled(kSortedCombo, {"b", "a"});
    sorted.InsertString(0, "c");
    sorted.SetCurSel(1);
    sorted.SelectString(-1, "c");
    sorted.DeleteString(0);
    sorted.SetWindowText("typed");
    sorted.ResetContent();
    CComboBox& list = Filled(kDropList, {"x", "y"});
    list.SetCurSel(1);
    // One check covers both combos, as they report to the same dialog.
    EXPECT_TRUE(dialog->commands.empty());
}

TEST_F(ComboBoxTest, TypingTellsOfEachEditAndKeepsWhatWasTyped)
{
    CComboBox& combo = Filled(kSortedCombo, {"abc", "pending"});
    QTest::keyClicks(combo.m_hWnd, "ab");
    // One notification per key, two for "ab".
    EXPECT_EQ(dialog->CommandsOf(kSortedCombo), (std::vector<UINT>{CBN_EDITCHANGE, CBN_EDITCHANGE}));
    EXPECT_EQ(combo.GetWindowText(), "ab"); // nothing completed from the entries
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);

    // Enter on a typed text that names an entry chooses nothing either.
    combo.SetWindowText("");
    // Forgets the two edits above, so that the next count is of "pending" alone: seven letters,
    // seven notifications, and none for Enter.
    dialog->commands.clear();
    QTest::keyClicks(combo.m_hWnd, "pending");
    QTest::keyClick(combo.m_hWnd, Qt::Key_Return);
    EXPECT_EQ(dialog->CommandsOf(kSortedCombo), std::vector<UINT>(7, CBN_EDITCHANGE));
    EXPECT_EQ(combo.GetWindowText(), "pending");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

TEST_F(ComboBoxTest, AChoiceOfTheUsersTellsOfTheNewSelection)
{
    for (const int id : {kDropList, kSortedCombo}) {
        CComboBox& combo = Filled(id, {"x", "y"});
        // Silent, being a call of the program, so the single CBN_SELCHANGE below comes from the
        // Down key. In the sorted combo, whose text can be edited, the new text "y" brings no
        // CBN_EDITCHANGE.
        combo.SetCurSel(0);
        QTest::keyClick(combo.m_hWnd, Qt::Key_Down);
        EXPECT_EQ(dialog->CommandsOf(id), std::vector<UINT>{CBN_SELCHANGE}) << id;
        EXPECT_EQ(combo.GetCurSel(), 1) << id;
        EXPECT_EQ(combo.GetWindowText(), "y") << id;
    }
}

} // namespace
