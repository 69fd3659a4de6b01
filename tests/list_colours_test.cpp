// What the editable list paints: each cell's colours by their records, the texts its owner
// answers, and the amber header.

#include "ListDialog.h"
#include "ScriptedSeam.h"

#include <QImage>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRowBack = RGB(204, 255, 204);
constexpr COLORREF kRowText = RGB(0, 0, 255);
constexpr COLORREF kCellBack = RGB(255, 199, 206);
constexpr COLORREF kCellText = RGB(255, 0, 0);

// A field may hold CLR_NONE, which means that the record sets no colour of its own there.
struct Colours {
    COLORREF back;
    COLORREF text;
};

// An empty optional means that the test sets up no such record at all. That differs from a record
// whose colours are both CLR_NONE, and the cases cover both.
struct PrecedenceCase {
    const char* name;
    std::optional<Colours> row;  // colours of the row record
    std::optional<Colours> cell; // colours of the cell record
    Colours painted;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const PrecedenceCase& c) { return out << c.name; }

class ColourPrecedence : public testing::TestWithParam<PrecedenceCase> {};

// Puts the case's records on row 1 and cell (1, 2), then compares the colours the view reports for
// that cell. Nothing is drawn here; the painting tests below check pixels.
TEST_P(ColourPrecedence, PaintsTheCellInTheColoursOfItsRecord)
{
    ScriptedSeam seam;
    ListDialog dialog(2, 3);
    dialog.Open();
    const PrecedenceCase& c = GetParam();
    CListCtrlEx& list = dialog.m_list;
    if (c.row) {
        // The list's own SetItemData comes first, so that the row has a record to fill. The call
        // qualified with CListCtrl then reads the raw value stored in the base list, which is the
        // pointer to that record and not the caller's 0.
        list.SetItemData(1, 0);
        auto* record = reinterpret_cast<CListCtrlEx::ItemData*>(list.CListCtrl::GetItemData(1));
        record->m_clrBack = c.row->back;
        record->m_clrText = c.row->text;
    }
    if (c.cell) list.SetCellColors(1, 2, c.cell->back, c.cell->text);
    const CellLook look = dialog.View().LookOf(1, 2);
    EXPECT_EQ(look.back, c.painted.back);
    EXPECT_EQ(look.textColour, c.painted.text);
    // The row's other cells follow the row record alone.
    const CellLook neighbour = dialog.View().LookOf(1, 1);
    // Cell (1, 1) never gets a record, so it shows whether the colours of cell (1, 2) spread along
    // the row. With a row record it has the row's back colour, or white if that is CLR_NONE;
    // without one it is white.
    EXPECT_EQ(neighbour.back, c.row ? (c.row->back == CLR_NONE ? kWhite : c.row->back) : kWhite);
}

// The cases fix that records are not merged field by field. A cell record with CLR_NONE as back
// and red text gives a white back, although the row's back is green. Only when both of its colours
// are CLR_NONE does the row's record apply. A row record with just a back colour takes the list's
// black for its text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourPrecedence,
    testing::Values(PrecedenceCase{"NoRecordsGiveTheListDefaults", std::nullopt, std::nullopt, {kWhite, kBlack}},
                    PrecedenceCase{"RowRecord", Colours{kRowBack, kRowText}, std::nullopt, {kRowBack, kRowText}},
                    PrecedenceCase{"CellRecordWins", Colours{kRowBack, kRowText}, Colours{kCellBack, kCellText},
                                   {kCellBack, kCellText}},
                    PrecedenceCase{"CellWithOnlyATextColourIsTakenWhole", Colours{kRowBack, kRowText},
                                   Colours{CLR_NONE, kCellText}, {kWhite, kCellText}},
                    PrecedenceCase{"CellWithoutColoursLeavesTheRowsColours", Colours{kRowBack, kRowText},
                                   Colours{CLR_NONE, CLR_NONE}, {kRowBack, kRowText}},
                    PrecedenceCase{"RowWithOnlyABackColour", Colours{kRowBack, CLR_NONE}, std::nullopt, {kRowBack, kBlack}}),
    [](const testing::TestParamInfo<PrecedenceCase>& info) { return std::string(info.param.name); });

// COLORREF keeps red in its lowest byte, unlike Qt's packed colours, so the channels are passed
// one by one. CLR_NONE must be resolved beforehand, since its bytes would come out as white.
QColor Colour(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

TEST(ListPainting, ACellIsPaintedOnItsBackColour)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 3);
    dialog.Open();
    // With the text removed, no letter can cover the pixel at the cell's centre.
    dialog.m_list.SetItemText(1, 2, "");
    dialog.m_list.SetCellColors(1, 2, kCellBack, kCellText);
    const QImage painted = dialog.Viewport()->grab().toImage();
    const QPoint centre = dialog.CellCentre(1, 2);
    EXPECT_EQ(painted.pixelColor(centre), Colour(kCellBack));
    // The neighbouring cell keeps its white right of its short text, clear of the grid lines.
    CRect neighbour;
    dialog.m_list.GetSubItemRect(0, 2, LVIR_LABEL, neighbour);
    // GetSubItemRect measures from the list's corner, while the grabbed image starts at the
    // viewport's. The viewport's position is therefore subtracted from x. The y value comes from
    // CellCentre, which is already in viewport coordinates.
    const QPoint origin = dialog.Viewport()->pos();
    EXPECT_EQ(painted.pixelColor(neighbour.right - 4 - origin.x(), dialog.CellCentre(0, 2).y()),
              Colour(kWhite));
}

// The vector needs one entry for each of the three columns, because the test indexes it by column.
// The selected row and the highlighted cells are stated apart, since a row can be selected with
// only part of it highlighted.
struct SelectionCase {
    const char* name;
    DWORD style;
    int clickedColumn;
    bool rowSelected;
    std::vector<bool> highlighted; // per column of the clicked row
};

std::ostream& operator<<(std::ostream& out, const SelectionCase& c) { return out << c.name; }

class SelectionPainting : public testing::TestWithParam<SelectionCase> {};

// A plain list, without the register's actions: a press selects as the list itself does.
TEST_P(SelectionPainting, ShowsTheSelectionOnlyWhereTheStyleSays)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 3, false);
    dialog.Open();
    const SelectionCase& c = GetParam();
    // The style has to be in place before the click, because it decides whether a press beside the
    // item column selects the row.
    dialog.m_list.SetExtendedStyle(c.style);
    // Columns of 80 pixels leave free space to the right of the short texts, where the pixels are
    // sampled.
    for (int col = 0; col < 3; ++col) dialog.m_list.SetColumnWidth(col, 80);
    // Every cell in the row gets its own back colour. A highlighted cell must therefore cover that
    // colour, and one without highlight must still show it.
    for (int col = 0; col < 3; ++col) dialog.m_list.SetCellColors(1, col, kCellBack, kCellText);
    QTest::mouseClick(dialog.Viewport(), Qt::LeftButton, {}, dialog.CellCentre(1, c.clickedColumn));
    EXPECT_EQ(dialog.m_list.GetSelectedCount(), c.rowSelected ? 1u : 0u);

    const QImage painted = dialog.Viewport()->grab().toImage();
    // Read from the view's palette, so the check holds whatever highlight colour the platform
    // uses.
    const QColor highlight = dialog.View().palette().highlight().color();
    for (int col = 0; col < 3; ++col) {
        CRect cell;
        dialog.m_list.GetSubItemRect(1, col, LVIR_LABEL, cell);
        const QPoint origin = dialog.Viewport()->pos();
        // Right of the short text, inside the cell.
        const QColor shown = painted.pixelColor(cell.right - 4 - origin.x(), (cell.top + cell.bottom) / 2 - origin.y());
        EXPECT_EQ(shown, c.highlighted[static_cast<size_t>(col)] ? highlight : Colour(kCellBack)) << "column " << col;
    }
}

// Without full-row select, a click in column 0 selects the row but highlights column 0 alone. A
// click in column 2 selects nothing, so all three cells keep their own colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionPainting,
    testing::Values(SelectionCase{"FullRowSelectHighlightsTheRow", LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES, 2, true,
                                  {true, true, true}},
                    SelectionCase{"WithoutItOnlyTheItemColumn", LVS_EX_GRIDLINES | LVS_EX_UNDERLINECOLD, 0, true,
                                  {true, false, false}},
                    SelectionCase{"WithoutItAClickBesideTheItemSelectsNothing", LVS_EX_GRIDLINES | LVS_EX_UNDERLINECOLD,
                                  2, false, {false, false, false}}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(ListPainting, TextsAreAskedOfTheOwnerEachTimeTheyAreShown)
{
    ScriptedSeam seam;
    ListDialog dialog(3, 3);
    dialog.Open();
    // Answers are keyed by row and column. Cell (2, 0) has none and still shows its stored text
    // "r2c0".
    dialog.m_answers[{2, 1}] = "from the owner";
    EXPECT_EQ(dialog.View().LookOf(2, 1).text, "from the owner");
    EXPECT_EQ(dialog.m_list.GetItemText(2, 1), "from the owner");
    EXPECT_EQ(dialog.m_list.GetItemText(2, 0), "r2c0");
    dialog.m_answers[{2, 1}] = "changed";
    // Only the owner's answer changed and no list method was called in between, so a text kept
    // from the first query would fail here.
    EXPECT_EQ(dialog.View().LookOf(2, 1).text, "changed");
}

TEST(ListHeader, IsAnAmberBandWithBlackCentredTitles)
{
    ScriptedSeam seam;
    ListDialog dialog(1, 3);
    dialog.Open();
    QWidget* header = dialog.View().horizontalHeader();
    // The header widget must belong to the list's m_header object, otherwise the pixels below
    // would say nothing about that object's painting.
    ASSERT_EQ(CWnd::FromHandlePermanent(header), &dialog.m_list.m_header);
    const QImage painted = header->grab().toImage();
    const QColor amber = Colour(kHeaderAmber);
    // Right of the last column (3 x 40 pixels) the band goes on.
    EXPECT_EQ(painted.pixelColor(painted.width() - 3, painted.height() / 2), amber);
    // This pixel lies in the top left corner of the first section, away from its centred title.
    EXPECT_EQ(painted.pixelColor(2, 1), amber);
    // The title of column 1 ("C1") is drawn in black around the centre of its section.
    int darkLeft = 1000;
    // The starting values cross over on purpose. If no dark pixel is found, -1 stays below 1000
    // and the assertion after the loop reports a missing title.
    int darkRight = -1;
    // Column 1 covers x from 40 to 79, since each column is 40 pixels wide.
    for (int x = 40; x < 80; ++x)
        for (int y = 0; y < painted.height(); ++y)
            if (painted.pixelColor(x, y).lightness() < 60) {
                darkLeft = std::min(darkLeft, x);
                darkRight = std::max(darkRight, x);
            }
    ASSERT_GE(darkRight, darkLeft) << "no title drawn";
    // The midpoint of the outermost dark pixels stands for the title's centre. Dark pixels from 54
    // to 66 give 60; a title set at the left of the section would fall outside the 3 pixels
    // allowed.
    EXPECT_NEAR((darkLeft + darkRight) / 2.0, 60.0, 3.0);
}

} // namespace
