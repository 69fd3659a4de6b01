// The in-place editor of the editable list, driven by real mouse and key events.

#include "ListDialog.h"
#include "ScriptedSeam.h"
#include "platform/MessageQueue.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>

#include <functional>

namespace {

// Opens a dialog of 4 rows and 8 columns before each test. It leaves out the constructor's third
// argument, which ReportList below passes as false to get a list without its editing actions.
class ListEditor : public testing::Test {
protected:
    void SetUp() override { dialog.Open(); }

    // The single click has to come first, because the list records the cell on a left click and
    // the double click opens the recorded cell.
    void DoubleClick(int row, int col)
    {
        QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(row, col));
        QTest::mouseDClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(row, col));
    }
    // Everything is selected before typing, so the new text replaces the old: "r1c5" becomes
    // "12.50". It works only for cells edited in a line edit, as the cast gives null for another
    // kind of widget.
    void OpenAndType(int row, int col, const char* text)
    {
        ASSERT_TRUE(dialog.m_list.ShowEditor(row, col));
        auto* edit = qobject_cast<QLineEdit*>(dialog.Editor());
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declared before the dialog, so the seam is constructed first and destroyed last.
    ScriptedSeam seam;
    ListDialog dialog{4, 8};
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class DoubleClickBeforeAmount : public ListEditor, public testing::WithParamInterface<int> {};

TEST_P(DoubleClickBeforeAmount, OpensNothingAndReachesTheParent)
{
    DoubleClick(1, GetParam());
    EXPECT_FALSE(dialog.EditorShown());
    // The count is exactly one: the double click is passed on, and the single click before it does
    // not add to it.
    EXPECT_EQ(dialog.m_nParentDoubleClicks, 1);
}

// Puts the column itself in the test name, such as "Column5". By default GoogleTest would number
// the cases from 0, and column 5 would appear as 0.
std::string ColumnCaseName(const testing::TestParamInfo<int>& info) { return "Column" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(Columns, DoubleClickBeforeAmount, testing::Values(0, 1, 2, 3, 4), ColumnCaseName);

class DoubleClickFromAmount : public ListEditor, public testing::WithParamInterface<int> {};

TEST_P(DoubleClickFromAmount, OpensTheEditorOverTheClickedCellWithItsText)
{
    const int col = GetParam();
    DoubleClick(2, col);
    ASSERT_TRUE(dialog.EditorShown());
    // The list keeps this double click to itself, the reverse of the columns before 5.
    EXPECT_EQ(dialog.m_nParentDoubleClicks, 0);
    EXPECT_EQ(dialog.m_edit.GetWindowText(), CellText(2, col));
    CRect cell;
    dialog.m_list.GetSubItemRect(2, col, LVIR_LABEL, cell);
    // The editor is a child of the list's own widget and not of the viewport. Its geometry and
    // GetSubItemRect therefore share one origin and compare without conversion.
    const QRect placed = dialog.Editor()->geometry();
    EXPECT_EQ(placed.left(), cell.left);
    EXPECT_EQ(placed.top(), cell.top);
    EXPECT_EQ(placed.height(), cell.Height());
    EXPECT_EQ(dialog.Editor()->parentWidget(), dialog.m_list.m_hWnd);
    EXPECT_TRUE(dialog.Editor()->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Columns, DoubleClickFromAmount, testing::Values(5, 7), ColumnCaseName);

TEST_F(ListEditor, DoubleClickOpensTheCellOfThePrecedingLeftClick)
{
    // The cell is the one the left click recorded, not the one under the second press.
    QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(3, 6));
    QTest::mouseDClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(0, 5));
    ASSERT_TRUE(dialog.EditorShown());
    EXPECT_EQ(dialog.m_list.m_nEditRow, 3);
    EXPECT_EQ(dialog.m_list.m_nEditCol, 6);
}

// Both cells use the same m_edit, so the first cell's text must be stored before the second cell's
// text is loaded. In the wrong order "typed" would be lost or land in the wrong cell.
TEST_F(ListEditor, OpeningASecondEditorClosesTheFirstOneFirst)
{
    OpenAndType(0, 5, "typed");
    ASSERT_TRUE(dialog.m_list.ShowEditor(1, 6));
    EXPECT_EQ(dialog.m_list.GetItemText(0, 5), "typed");
    EXPECT_EQ(dialog.m_edit.GetWindowText(), "r1c6");
    EXPECT_EQ(dialog.m_list.m_nEditRow, 1);
    EXPECT_TRUE(dialog.EditorShown());
}

TEST_F(ListEditor, EnterKeepsTheTypedText)
{
    OpenAndType(1, 5, "12.50");
    QTest::keyClick(dialog.Editor(), Qt::Key_Return);
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_EQ(dialog.m_list.GetItemText(1, 5), "12.50");
}

// The cell must show "r1c5" again, its text from before the editor opened.
TEST_F(ListEditor, EscapeDropsTheTypedText)
{
    OpenAndType(1, 5, "12.50");
    QTest::keyClick(dialog.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_EQ(dialog.m_list.GetItemText(1, 5), "r1c5");
}

TEST_F(ListEditor, AClickElsewhereKeepsTheTypedText)
{
    OpenAndType(2, 6, "paid");
    // The click goes to another control of the dialog, so the list itself receives no press that
    // could tell it to close the editor.
    QTest::mouseClick(dialog.GetDlgItem(1001)->m_hWnd, Qt::LeftButton);
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_EQ(dialog.m_list.GetItemText(2, 6), "paid");
}

TEST_F(ListEditor, TheFocusLeavingKeepsTheTypedText)
{
    OpenAndType(2, 6, "paid");
    // Focus moves from code with no mouse event, so the editor has to close on the loss of focus
    // alone.
    dialog.m_other.SetFocus();
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_EQ(dialog.m_list.GetItemText(2, 6), "paid");
}

// The drop-down is a window of its own, so a press in it lands outside the combo box's rectangle.
// If that counted as a click elsewhere, the editor would close before the user could choose an
// entry.
TEST_F(ListEditor, AClickIntoTheOpenDropDownOfAComboEditorClosesNothing)
{
    dialog.m_combo.AddString("cleared");
    dialog.m_combo.AddString("pending");
    // Assigns the combo box to row 1, so ShowEditor(1, 6) opens it in place of the line edit.
    dialog.m_list.SetRowEditor(1, &dialog.m_combo);
    ASSERT_TRUE(dialog.m_list.ShowEditor(1, 6));
    auto* combo = dynamic_cast<ComboWidget*>(dialog.m_combo.m_hWnd);
    combo->showPopup();
    ASSERT_TRUE(combo->IsDroppedDown());
    QAbstractItemView* list = combo->view();
    // Clicks the second entry, "pending". The popup and the click position both use the
    // coordinates of the popup's viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_TRUE(dialog.m_list.m_pCurEditor);
    EXPECT_TRUE(combo->isVisible());
}

TEST_F(ListEditor, ClickingTheListWhileEditingCommitsAndRecordsNoCell)
{
    DoubleClick(1, 5);
    ASSERT_TRUE(dialog.EditorShown());
    // Nothing is selected here first, so the key is added at the end: "r1c5" becomes "r1c59". That
    // text in the cell proves the commit.
    QTest::keyClicks(dialog.Editor(), "9");
    QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(3, 2));
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_FALSE(dialog.m_list.m_bEditorOpen);
    EXPECT_EQ(dialog.m_list.GetItemText(1, 5), "r1c59");
    // Still the cell of the opening double click, (1, 5). The press on (3, 2) only ended the edit,
    // so a later double click cannot rely on it having been recorded.
    EXPECT_EQ(dialog.m_list.m_nClickRow, 1);
    EXPECT_EQ(dialog.m_list.m_nClickCol, 5);
}

} // namespace

namespace {

TEST_F(ListEditor, TheParentHearsClicksOnCellsAndOnColumnTitles)
{
    QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(2, 3));
    EXPECT_EQ(dialog.m_parentClicks, (std::vector<std::pair<int, int>>{{2, 3}}));
    QHeaderView* header = dialog.View().horizontalHeader();
    // Clicks 5 pixels inside the left edge of column 4. sectionViewportPosition takes scrolling
    // into account, which a sum of column widths would not.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(4) + 5, header->height() / 2));
    EXPECT_EQ(dialog.m_columnClicks, std::vector<int>{4});
}

} // namespace

namespace {

// The action receives a dialog that is already open and may hold expectations of its own, such as
// which clicks the parent heard. The test body then checks what must hold after every action.
struct ReportAction {
    const char* name;
    std::function<void(ListDialog&)> act;
};

std::ostream& operator<<(std::ostream& out, const ReportAction& action) { return out << action.name; }

// The register's list before it asks for its actions, with an editor it could open.
class ReportList : public testing::TestWithParam<ReportAction> {};

TEST_P(ReportList, NoClickOrKeyOpensOrChangesAnything)
{
    ScriptedSeam seam;
    ListDialog dialog(4, 8, false);
    dialog.Open();
    GetParam().act(dialog);
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_FALSE(dialog.Editor()->isVisible());
    EXPECT_FALSE(dialog.m_list.m_bEditorOpen);
    // No cell was recorded for the register's clicks and row operations.
    EXPECT_EQ(dialog.m_list.m_nClickRow, 0);
    EXPECT_EQ(dialog.m_list.m_nClickCol, 0);
    EXPECT_EQ(dialog.m_list.m_row, 0);
    EXPECT_EQ(dialog.m_list.m_col, 0);
    // All 32 cells are compared, so a change in a cell the action did not touch is found too.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col) EXPECT_EQ(dialog.m_list.GetItemText(row, col), CellText(row, col));
}

// Hands the key straight to PreTranslateMessage, where false means that the list did not consume
// it. Shift is set apart because MSG has no field for modifiers. It is cleared at the end so that
// it does not carry over into later tests, and EXPECT_FALSE, unlike an assertion, lets that line
// run after a failure.
void PressTab(ListDialog& dialog, unsigned modifiers)
{
    SetCurrentInputModifiers(modifiers);
    MSG msg{dialog.m_list.m_hWnd, WM_KEYDOWN, VK_TAB, 0, POINT{}};
    EXPECT_FALSE(dialog.m_list.PreTranslateMessage(&msg)) << "the key goes on to the dialog";
    SetCurrentInputModifiers(0);
}

// Clicks on cells and titles still reach the parent without the list's actions; what is absent is
// the editing. The last case shows that ShowEditor refuses a direct call as well, so the
// restriction does not rest on the mouse and key handling.
INSTANTIATE_TEST_SUITE_P(
    Actions, ReportList,
    testing::Values(
        ReportAction{"Click",
                       [](ListDialog& dialog) {
                           QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(2, 6));
                           EXPECT_EQ(dialog.m_parentClicks, (std::vector<std::pair<int, int>>{{2, 6}}));
                       }},
        ReportAction{"DoubleClick",
                       [](ListDialog& dialog) {
                           QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(2, 6));
                           QTest::mouseDClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(2, 6));
                           EXPECT_EQ(dialog.m_nParentDoubleClicks, 1);
                       }},
        ReportAction{"RightClick",
                       [](ListDialog& dialog) {
                           QTest::mouseClick(dialog.Viewport(), Qt::RightButton, {}, dialog.CellCentre(1, 5));
                       }},
        ReportAction{"Tab", [](ListDialog& dialog) { PressTab(dialog, 0); }},
        ReportAction{"ShiftTab", [](ListDialog& dialog) { PressTab(dialog, Qt::ShiftModifier); }},
        ReportAction{"HeaderClick",
                       [](ListDialog& dialog) {
                           QHeaderView* header = dialog.View().horizontalHeader();
                           QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                             QPoint(header->sectionViewportPosition(5) + 5, header->height() / 2));
                           EXPECT_EQ(dialog.m_columnClicks, std::vector<int>{5});
                       }},
        ReportAction{"ShowEditorFromCode", [](ListDialog& dialog) { EXPECT_FALSE(dialog.m_list.ShowEditor(1, 5)); }}),
    [](const testing::TestParamInfo<ReportAction>& info) { return std::string(info.param.name); });

} // namespace
