// What the register paints: each line's colours by its kind, status and day, the balance
// columns and the current cell, read from the list the main window shows.

#include "tests/MainWindowFixture.h"

#include "register/RegisterColours.h"

#include <QImage>
#include <QTest>

namespace {

using namespace RegisterColour;

// One register line as input, with the colours expected for it. The background holds for both list
// columns 4 and 5; only their text colours differ.
struct LineLook {
    const char* day;
    const char* type;
    const char* status;
    COLORREF back;
    COLORREF expenseText; // list column 4
    COLORREF amountText;  // list column 5
};

// Newest first, as the month holds them.
const LineLook kLines[] = {
    {"7", "debit", "", OddDayKhaki, Black, Red},
    {"6", "debit", "", EvenDayCyan, Black, Red},
    {"5", "auto", "", AutomaticBlue, Black, Red},
    {"5", "check", "pending", Red, Black, White},
    {"5", "check", "", Red, Black, White},
    {"5", "check", "cleared", CheckPink, Black, White},
    {"5", "medication", "", MedicationLilac, Black, Red},
    {"5", "posted check", "", PostedOrange, Black, White},
    {"5", "credit card", "", CardYellow, Black, Red},
    {"5", "deposit", "", DepositGreen, Black, Black},
    {"5", "receivable", "", ReceivableGreen, Black, Black},
    {"5", "something else", "", White, Black, Black},
};

// Elements without a value are still written, and in a fixed order, because a line's children are
// also looked up by index. Only day, status and type vary, so they alone decide the colours.
std::wstring LineXml(const LineLook& line, int number)
{
    return L"<item line=\"" + std::to_wstring(number) + L"\"><day>" + Utf8ToWide(line.day) +
           L"</day><expense/><debit>1.00</debit><check/><categoty/><status>" + Utf8ToWide(line.status) +
           L"</status><description/><institution/><account/><info/><accumulate/><typeofentry>" +
           Utf8ToWide(line.type) + L"</typeofentry></item>";
}

// Rewrites January of the year file on disk before a window opens, so the window loads kLines the
// way it loads any other month.
class RegisterColours : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load((DataFolder() / "cofrin2025.xml").string().c_str()));
        std::wstring month = L"<month month=\"January\">";
        int number = 0;
        for (const LineLook& line : kLines) month += LineXml(line, ++number);
        month += L"</month>";
        IXMLDOMDocument lines;
        ASSERT_TRUE(lines.loadXML(month));
        IXMLDOMNodePtr january = year.selectSingleNode(L"//cofrin/register/month[@month='January']");
        // The new month goes in before the old one is removed, since the old node marks the place.
        // This keeps January first in line for the months after it.
        january->GetParentNode()->insertBefore(lines.GetDocumentElement(), january);
        january->GetParentNode()->removeChild(january);
        ASSERT_TRUE(year.save((DataFolder() / "cofrin2025.xml").string().c_str()));
        // Today lies before the newest line, day 7, so opening January adds no lines of its own
        // and list row i stays kLines[i].
        seam.today = CalendarDate{2025, 1, 2};
        seam.Answer(IDOK); // no Google Drive
    }
};

} // namespace

TEST_F(RegisterColours, EachLineIsPaintedByItsKindStatusAndDay)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // With no current cell, no Peach cell hides a line's own colour.
        g_nCurRow = -1;
        g_nCurCol = -1;
        ASSERT_EQ(window.m_list.GetItemCount(), static_cast<int>(std::size(kLines)));
        for (int row = 0; row < static_cast<int>(std::size(kLines)); ++row) {
            const LineLook& line = kLines[row];
            const CellLook expense = Look(window, row, 4);
            const CellLook amount = Look(window, row, 5);
            // The three plain checks show how status counts: pending and empty both give Red, and
            // only "cleared" gives CheckPink.
            EXPECT_EQ(expense.back, line.back) << line.type << " " << line.status;
            EXPECT_EQ(amount.back, line.back) << line.type << " " << line.status;
            EXPECT_EQ(expense.textColour, line.expenseText) << line.type << " " << line.status;
            EXPECT_EQ(amount.textColour, line.amountText) << line.type << " " << line.status;
            // The day columns follow the day whatever the kind.
            EXPECT_EQ(Look(window, row, 2).back, std::atoi(line.day) % 2 ? OddDayKhaki : EvenDayCyan) << row;
        }
    });
}

TEST_F(RegisterColours, BalanceColumnsAndTheCurrentCell)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // The example year's columns: 12 to 16 are balances, 14 the outstanding checks, 17 Info.
        ASSERT_EQ(window.m_nOutstandingCol, 14);
        // Row 3 is the pending check, which is Red in columns 4 and 5. The balance columns and
        // Info ignore the line's kind.
        for (int column = 12; column <= 16; ++column) {
            EXPECT_EQ(Look(window, 3, column).back, column == 14 ? Peach : BalanceGreen) << column;
            EXPECT_EQ(Look(window, 3, column).textColour, Black) << column;
        }
        EXPECT_EQ(Look(window, 3, g_colInfo).back, White);

        // Row 2 is the automatic line. Only the cell at column 6 turns Peach; its neighbour at
        // column 7 keeps the line's blue.
        g_nCurRow = 2;
        g_nCurCol = 6;
        EXPECT_EQ(Look(window, 2, 6).back, Peach);
        EXPECT_EQ(Look(window, 2, 6).textColour, Black);
        EXPECT_EQ(Look(window, 2, 7).back, AutomaticBlue);

        // The highlighted column is 8, yet columns 10 and 13 turn Yellow too. Column 13 would
        // otherwise be BalanceGreen, so the highlight wins over the balance colour.
        window.m_list.m_nHighlightRow = 4;
        window.m_list.m_nHighlightCol = 8;
        EXPECT_EQ(Look(window, 4, 10).back, Yellow);
        EXPECT_EQ(Look(window, 4, 13).back, Yellow) << "the whole row turns yellow";
    });
}

namespace {

struct DoubleClickCase {
    const char* name;
    int row;    // into kLines
    int column; // list column double-clicked
    bool opensEditor;
    int pickers = 0; // expense pickers that the presses open, each cancelled
};

std::ostream& operator<<(std::ostream& out, const DoubleClickCase& c) { return out << c.name; }

// The fixture already derives from the test class, so only the parameter interface is added to it.
class RegisterDoubleClick : public RegisterColours, public ::testing::WithParamInterface<DoubleClickCase> {};

} // namespace

TEST_P(RegisterDoubleClick, LeavesNoRowSelectedAndEveryCellInItsOwnColours)
{
    const DoubleClickCase& c = GetParam();
    RunMainWindow([&](CCofrinDlg& window) {
        g_nCurRow = -1;
        g_nCurCol = -1;
        // The editor's isVisible() is true only if its parents are shown as well, so the window
        // must really be on screen.
        window.m_hWnd->show();
        window.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.m_hWnd));
        auto* view = static_cast<ListView*>(window.m_list.m_hWnd);
        const QPoint origin = view->viewport()->pos();
        CRect cell;
        window.m_list.GetSubItemRect(c.row, c.column, LVIR_LABEL, cell);
        // GetSubItemRect answers in the list's coordinates, while mouse events and the grabbed
        // picture use the viewport's. Subtracting the viewport's position converts them: with the
        // viewport 20 pixels down, a centre at y 50 becomes 30.
        const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - origin;
        // Queued before the clicks, because a picker runs inside the click that opens it and the
        // click would not return until it is closed.
        for (int i = 0; i < c.pickers; ++i)
            seam.ActInNextDialog([](CDialog& picker) { picker.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_EQ(window.m_edit.m_hWnd->isVisible(), c.opensEditor);
        // Closes the editor, so that it does not cover the cell in the picture taken below.
        if (c.opensEditor) QTest::keyClick(window.m_edit.m_hWnd, Qt::Key_Escape);
        EXPECT_EQ(window.m_list.GetSelectedCount(), 0u);

        const QImage painted = view->viewport()->grab().toImage();
        for (int column = 1; column <= 8; ++column) {
            window.m_list.GetSubItemRect(c.row, column, LVIR_LABEL, cell);
            // Right of the short texts, inside the cell.
            const QPoint inside = QPoint(cell.right - 3, (cell.top + cell.bottom) / 2) - origin;
            // Look gives the colour the cell should have, and the picture shows what was painted.
            // A selection bar drawn over the row would make them differ. Look is asked after the
            // clicks, so a cell that became the current one is compared with its new colour.
            const COLORREF own = Look(window, c.row, column).back;
            EXPECT_EQ(painted.pixelColor(inside), QColor(GetRValue(own), GetGValue(own), GetBValue(own))) << "column " << column;
        }
    });
}

// Rows 0 and 3 are a debit and a pending check. Column 5 opens the editor, whereas column 4 opens
// one expense picker and no editor.
INSTANTIATE_TEST_SUITE_P(
    Cells, RegisterDoubleClick,
    ::testing::Values(DoubleClickCase{"RedAmountOfADebitWithTheEditor", 0, 5, true},
                      DoubleClickCase{"RedPendingCheckWithTheEditor", 3, 5, true},
                      DoubleClickCase{"ExpenseColumnOpensNoEditor", 3, 4, false, 1}),
    [](const ::testing::TestParamInfo<DoubleClickCase>& info) { return std::string(info.param.name); });
