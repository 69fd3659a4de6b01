// Tab and Shift+Tab walk the in-place editor from cell to cell.

#include "ListDialog.h"
#include "ScriptedSeam.h"
#include "platform/MessageQueue.h"

#include <QLineEdit>

#include <optional>

namespace {

// Offers Tab key presses to a list and checks which cell the in-place editor ends on. The
// parameterised cases use a list of 3 rows and 4 columns: each opens a cell or none, sends one key
// message and compares the consumed flag, the edited cell and the editor's text. The later tests
// take an empty list, a read-only cell, and a key pressed in the edit widget itself, where the
// move comes only once the event loop has run.
enum class Key { Tab, ShiftTab, CtrlTab, TabUp };

struct Cell {
    int row;
    int col;
};

struct TabCase {
    const char* name;
    std::optional<Cell> start; // the cell opened before the key; none: the first key in the list
    Key key;
    bool consumed;
    std::optional<Cell> editing; // the cell being edited afterwards
};

std::ostream& operator<<(std::ostream& out, const TabCase& tabCase) { return out << tabCase.name; }

// Offers the key to the list as its message loop would, with the modifiers of the key press.
BOOL PressOnList(CListCtrlEx& list, Key key)
{
    unsigned modifiers = 0;
    if (key == Key::ShiftTab) modifiers = Qt::ShiftModifier;
    if (key == Key::CtrlTab) modifiers = Qt::ControlModifier;
    // MSG has no field for the modifiers, so they must be set before PreTranslateMessage runs.
    SetCurrentInputModifiers(modifiers);
    MSG msg{list.m_hWnd, key == Key::TabUp ? WM_KEYUP : WM_KEYDOWN, VK_TAB, 0, POINT{}};
    const BOOL consumed = list.PreTranslateMessage(&msg);
    // Cleared so that Shift or Ctrl does not carry over to the next key offered.
    SetCurrentInputModifiers(0);
    return consumed;
}

class TabWalk : public testing::TestWithParam<TabCase> {
protected:
    // Declared before the dialog, so it is built first and destroyed last.
    ScriptedSeam seam;
    ListDialog dialog{3, 4};
};

TEST_P(TabWalk, MovesTheEditor)
{
    dialog.Open();
    const TabCase& tabCase = GetParam();
    if (tabCase.start) {
        ASSERT_TRUE(dialog.m_list.ShowEditor(tabCase.start->row, tabCase.start->col));
    }
    EXPECT_EQ(PressOnList(dialog.m_list, tabCase.key), tabCase.consumed ? TRUE : FALSE);
    // A key that is not consumed must still leave the editor open on its old cell.
    if (tabCase.editing) {
        ASSERT_TRUE(dialog.EditorShown());
        EXPECT_EQ(dialog.m_list.m_nEditRow, tabCase.editing->row);
        EXPECT_EQ(dialog.m_list.m_nEditCol, tabCase.editing->col);
        EXPECT_EQ(dialog.m_edit.GetWindowText(), CellText(tabCase.editing->row, tabCase.editing->col));
    } else {
        EXPECT_FALSE(dialog.EditorShown());
    }
}

// The walk goes row by row: with 4 columns, Tab from (0, 3) wraps to (1, 0) and Shift+Tab from (2,
// 0) goes back to (1, 3). At both ends the key is handed back.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabWalk,
    testing::Values(TabCase{"FirstTabStartsTopLeft", std::nullopt, Key::Tab, true, Cell{0, 0}},
                    TabCase{"TabMovesRight", Cell{1, 1}, Key::Tab, true, Cell{1, 2}},
                    TabCase{"TabAtRowEndWraps", Cell{0, 3}, Key::Tab, true, Cell{1, 0}},
                    TabCase{"FirstShiftTabStartsBottomRight", std::nullopt, Key::ShiftTab, true, Cell{2, 3}},
                    TabCase{"ShiftTabAtRowStartWrapsBack", Cell{2, 0}, Key::ShiftTab, true, Cell{1, 3}},
                    TabCase{"TabPastTheLastCellIsNotConsumed", Cell{2, 3}, Key::Tab, false, Cell{2, 3}},
                    TabCase{"ShiftTabBeforeTheFirstCellIsNotConsumed", Cell{0, 0}, Key::ShiftTab, false, Cell{0, 0}},
                    TabCase{"KeyUpMovesNothing", Cell{1, 1}, Key::TabUp, false, Cell{1, 1}},
                    TabCase{"CtrlTabMovesNothing", Cell{1, 1}, Key::CtrlTab, false, Cell{1, 1}}),
    [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST(TabWalkEmpty, TabInAnEmptyListIsNotConsumed)
{
    ScriptedSeam seam;
    ListDialog dialog(0, 4);
    dialog.Open();
    EXPECT_FALSE(PressOnList(dialog.m_list, Key::Tab));
    EXPECT_FALSE(dialog.EditorShown());
}

TEST(TabWalkRefused, SkipsCellsThatRefuseEditing)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 4);
    dialog.Open();
    dialog.m_list.SetCellData(0, 1, 0);
    // Only column 1 refuses, so Tab from column 0 has to land on column 2.
    dialog.m_list.FindCellInfo(0, 1)->m_editor.m_bReadOnly = TRUE;
    ASSERT_TRUE(dialog.m_list.ShowEditor(0, 0));
    EXPECT_TRUE(PressOnList(dialog.m_list, Key::Tab));
    EXPECT_EQ(dialog.m_list.m_nEditCol, 2);
}

TEST(TabWalkKeys, ATabPressedInTheEditorCommitsAndMovesOneCellOnceDelivered)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 4);
    dialog.Open();
    ASSERT_TRUE(dialog.m_list.ShowEditor(1, 1));
    auto* edit = qobject_cast<QLineEdit*>(dialog.Editor());
    // With the old text selected, the typed x replaces it, which is why the cell later holds
    // exactly "x".
    edit->selectAll();
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Tab);
    // The key is posted to the list: the editor has not moved yet, and the focus stayed.
    EXPECT_EQ(dialog.m_list.m_nEditCol, 1);
    EXPECT_TRUE(edit->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_list.GetItemText(1, 1), "x");
    EXPECT_EQ(dialog.m_list.m_nEditRow, 1);
    EXPECT_EQ(dialog.m_list.m_nEditCol, 2);
    EXPECT_EQ(dialog.m_edit.GetWindowText(), CellText(1, 2));
    // The same edit widget takes the second key, so it is reused for the next cell and not created
    // anew.
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.m_list.m_nEditCol, 1);
}

} // namespace
