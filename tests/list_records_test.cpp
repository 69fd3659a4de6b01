// The editable list's row and cell records, and where the editor is placed.

#include "ListDialog.h"
#include "ScriptedSeam.h"

namespace {

// Every test here starts from an open list of three rows and four columns, so valid rows are 0 to
// 2 and valid columns 0 to 3.
class ListRecords : public testing::Test {
protected:
    void SetUp() override { dialog.Open(); }

    // The record pointer an item carries as its LPARAM.
    DWORD_PTR ItemReference(int row) { return dialog.m_list.CListCtrl::GetItemData(row); }

    // Declared before the dialog, so it is constructed first and destroyed last: the dialog never
    // outlives it.
    ScriptedSeam seam;
    ListDialog dialog{3, 4};
};

TEST_F(ListRecords, RowValuesLiveInTheRowRecords)
{
    // GetItemData on this type answers with the value kept in the row's record. ItemReference
    // names CListCtrl explicitly to reach the raw pointer instead.
    CListCtrlEx& list = dialog.m_list;
    EXPECT_TRUE(list.SetItemData(1, 42));
    EXPECT_EQ(list.GetItemData(1), 42u);
    EXPECT_EQ(list.GetItemData(0), 0u);
    EXPECT_EQ(list.m_itemDatas.size(), 3u); // one per inserted row
    // Row 3 is the first index past the end. A refused write must not add a record either, so the
    // size is checked again.
    EXPECT_FALSE(list.SetItemData(3, 7));
    EXPECT_FALSE(list.SetItemData(-1, 7));
    EXPECT_EQ(list.m_itemDatas.size(), 3u);
}

TEST_F(ListRecords, SetCellColorsMakesACellRecordOnceAndKeepsItsValue)
{
    CListCtrlEx& list = dialog.m_list;
    list.SetCellColors(2, 3, RGB(1, 2, 3), CLR_NONE);
    ASSERT_NE(list.FindCellInfo(2, 3), nullptr);
    EXPECT_EQ(list.FindCellInfo(2, 3)->m_dwData, 0u);
    EXPECT_TRUE(list.SetCellData(2, 3, 9));
    // The second call has to find the record made by the first: the 9 written in between survives,
    // while both colours are replaced. CLR_NONE is stored like any other colour and does not mean
    // "keep the old one".
    list.SetCellColors(2, 3, CLR_NONE, RGB(4, 5, 6));
    const CListCtrlEx::CellInfo* cell = list.FindCellInfo(2, 3);
    EXPECT_EQ(cell->m_dwData, 9u);
    EXPECT_EQ(cell->m_clrBack, CLR_NONE);
    EXPECT_EQ(cell->m_clrText, RGB(4, 5, 6));
    EXPECT_EQ(cell->m_nColumn, 3);
    // Row 3 and column 4 each lie one past the grid; such calls are ignored and leave no cell
    // record behind.
    list.SetCellColors(3, 0, 0, 0);
    list.SetCellColors(0, 4, 0, 0);
    EXPECT_FALSE(list.SetCellData(0, -1, 1));
    EXPECT_EQ(list.FindCellInfo(0, 4), nullptr);
}

TEST_F(ListRecords, NoItemPointsAtADeletedRecord)
{
    CListCtrlEx& list = dialog.m_list;
    list.SetCellColors(1, 2, RGB(255, 0, 0), RGB(0, 0, 0));
    // The record goes but the item stays in the list, so the item's reference must be cleared as
    // well. Otherwise the next repaint would follow a dangling pointer.
    EXPECT_TRUE(list.DeleteItemData(1));
    EXPECT_EQ(ItemReference(1), 0u);
    EXPECT_EQ(list.m_itemDatas.size(), 2u);
    // A repaint before the item goes reads no record: the row shows the list's colours.
    EXPECT_EQ(dialog.View().LookOf(1, 2).back, RGB(255, 255, 255));
    EXPECT_TRUE(list.DeleteAllItemsData());
    for (int row = 0; row < list.GetItemCount(); ++row) EXPECT_EQ(ItemReference(row), 0u) << row;
    EXPECT_TRUE(list.m_itemDatas.empty());
    // The text belongs to the item and not to the record, so it is still there once all records
    // are gone.
    EXPECT_EQ(dialog.View().LookOf(0, 0).text, "r0c0");
}

TEST_F(ListRecords, DeleteItemDataRefusesRowsOutsideTheList)
{
    EXPECT_FALSE(dialog.m_list.DeleteItemData(-1));
    EXPECT_FALSE(dialog.m_list.DeleteItemData(4));
    EXPECT_TRUE(dialog.m_list.DeleteItemData(3)); // just past the last row: nothing to delete
    EXPECT_EQ(dialog.m_list.m_itemDatas.size(), 3u);
}

TEST_F(ListRecords, ResetLeavesNoItemsColumnsOrRecords)
{
    CListCtrlEx& list = dialog.m_list;
    EXPECT_TRUE(list.Reset());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnCount(), 0);
    EXPECT_TRUE(list.m_itemDatas.empty());
}

TEST_F(ListRecords, AnEditorOpenWhileItsRowRecordGoesClosesSafely)
{
    CListCtrlEx& list = dialog.m_list;
    list.SetRowEditor(1, &dialog.m_edit);
    ASSERT_TRUE(list.ShowEditor(1, 1));
    list.DeleteAllItemsData();
    // Closing has to cope with a row that has no record any more. Nothing was typed, so the cell
    // keeps its text.
    list.HideEditor(TRUE);
    EXPECT_FALSE(dialog.EditorShown());
    EXPECT_EQ(list.GetItemText(1, 1), "r1c1");
}

TEST(ListEditorPlacement, ACellBeyondTheRightEdgeIsScrolledIntoView)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 8);
    dialog.Open();
    // Eight columns of 150 make 1200 pixels. Unscrolled, column 6 spans 900 to 1050; the assertion
    // below makes sure that the list really has to scroll.
    for (int col = 0; col < 8; ++col) dialog.m_list.SetColumnWidth(col, 150);
    CRect client;
    dialog.m_list.GetClientRect(&client);
    ASSERT_LT(client.Width(), 8 * 150);
    ASSERT_TRUE(dialog.m_list.ShowEditor(2, 6));
    CRect cell;
    dialog.m_list.GetSubItemRect(2, 6, LVIR_LABEL, cell);
    EXPECT_GE(cell.left, 0);
    EXPECT_LE(cell.right, client.Width());
    const QRect editor = dialog.Editor()->geometry();
    EXPECT_EQ(editor.left(), cell.left);
    // QRect::right() is the last pixel inside, so 1 is added to compare it with the exclusive
    // right edge of a CRect. The editor also stays 4 pixels clear of the client's edge.
    EXPECT_LE(editor.right() + 1, std::min(static_cast<int>(cell.right), client.Width() - 4));
    // Back to the first column: the list scrolls left again.
    ASSERT_TRUE(dialog.m_list.ShowEditor(0, 0));
    dialog.m_list.GetSubItemRect(0, 0, LVIR_LABEL, cell);
    EXPECT_EQ(cell.left, 0);
}

} // namespace

namespace {

struct InsertOrderCase {
    const char* name;
    bool itemsFirst;
};

std::ostream& operator<<(std::ostream& out, const InsertOrderCase& c) { return out << c.name; }

class ItemTextOrder : public testing::TestWithParam<InsertOrderCase> {};

TEST_P(ItemTextOrder, TheItemsOwnTextStaysInColumnZero)
{
    ScriptedSeam seam;
    ListDialog dialog(0, 0);
    dialog.Open();
    CListCtrl& list = dialog.m_list;
    const auto insertItems = [&list] {
        list.InsertItem(0, "first");
        list.InsertItem(1, "second");
    };
    const auto insertColumns = [&list] {
        list.InsertColumn(0, "", LVCFMT_LEFT, 0);
        list.InsertColumn(1, "Name", LVCFMT_LEFT, 100);
    };
    // With items first, the texts exist before any column does. Inserting column 0 must adopt
    // them; if it pushed them aside, "second" would turn up in column 1, which is expected to be
    // empty.
    if (GetParam().itemsFirst) {
        insertItems();
        insertColumns();
    } else {
        insertColumns();
        insertItems();
    }
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "first");
    EXPECT_EQ(list.GetItemText(1, 0), "second");
    EXPECT_EQ(list.GetItemText(1, 1), "");
    // Removing a later column leaves the items' texts alone.
    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.GetItemText(1, 0), "second");
}

INSTANTIATE_TEST_SUITE_P(Orders, ItemTextOrder,
                         testing::Values(InsertOrderCase{"ItemsBeforeColumns", true}, InsertOrderCase{"ColumnsBeforeItems", false}),
                         [](const testing::TestParamInfo<InsertOrderCase>& info) { return std::string(info.param.name); });

} // namespace
