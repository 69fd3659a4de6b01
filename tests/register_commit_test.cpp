// Committing an edited register cell, in the real main window on January of the example year.

#include "tests/MainWindowFixture.h"
#include "tests/TypedInputNotices.h"

#include "app/MonthButtons.h"
#include "core/Conversions.h"
#include "register/RegisterColours.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>

namespace {

// January extended to the 31st: 58 blank lines above the file's four.
constexpr int kAcmeRow = 58;
constexpr int kRentRow = 60;

// Looks the line up by its number, not by its position among the items: row 60 asks for line "61".
IXMLDOMNodePtr LineOf(const IXMLDOMDocument& year, int row)
{
    return year.selectSingleNode(L"//cofrin/register/month[@month='January']/item[@line=$line]",
                                 {{"line", Utf8ToWide(std::to_string(row + 1))}});
}

CString TextOrNone(const IXMLDOMNodePtr& node) { return node ? CString(WideToUtf8(node->GetText())) : CString("<none>"); }

class RegisterCommitTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        // Answers are used up in the order they are queued. This one belongs to the box shown at
        // the start, so it goes in before those a test adds.
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }

    // Runs the main window shown on January.
    void OnJanuary(const std::function<void(CCofrinDlg&)>& inside)
    {
        // The window has to be active before keys are sent to its editor. The check on "Rent"
        // guards the row constants: were January laid out differently, the edits would hit other
        // lines. A failed ASSERT leaves just this lambda, so `inside` is then skipped.
        RunMainWindow([&](CCofrinDlg& window) {
            window.m_hWnd->show();
            window.m_hWnd->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.m_hWnd));
            Command(window, IDC_JANUARY);
            ASSERT_EQ(Look(window, kRentRow, g_colExpense).text, "Rent");
            inside(window);
        });
    }

    // The text of a line child in the saved file.
    CString SavedLineChild(int row, int k)
    {
        // Reads the file anew instead of asking g_pYearDoc, so the result shows what was saved and
        // not merely what the program holds.
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        const IXMLDOMNodePtr line = LineOf(year, row);
        return TextOrNone(line ? line->GetChild(k) : nullptr);
    }

    // Child k of an expense's January record in the saved file.
    CString SavedRecordChild(const char* expense, int k)
    {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        const IXMLDOMNodePtr entry = year.selectSingleNode(L"//cofrin/catagories/category/names/name[@id=$name]",
                                                           {{"name", Utf8ToWide(expense)}});
        const IXMLDOMNodePtr record = entry ? entry->GetChild(7)->GetChild(0) : nullptr;
        return TextOrNone(record ? record->GetChild(k) : nullptr);
    }

    static QLineEdit* Editor(CCofrinDlg& window) { return qobject_cast<QLineEdit*>(window.m_edit.m_hWnd); }

    // Opens the editor as a double click does and types over the cell's text.
    static void OpenAndType(CCofrinDlg& window, int row, int col, const char* text)
    {
        window.m_list.m_bEditorOpen = TRUE;
        ASSERT_TRUE(window.m_list.ShowEditor(row, col));
        // With the old text selected the first key replaces it; otherwise the typed text would be
        // added to it.
        Editor(window)->selectAll();
        QTest::keyClicks(Editor(window), text);
    }

    // Ends the edit with a key and then lets waiting events run, so that work the commit left in
    // the queue is done before the caller checks anything.
    static void Type(CCofrinDlg& window, int row, int col, const char* text, Qt::Key end = Qt::Key_Return)
    {
        OpenAndType(window, row, col, text);
        QTest::keyClick(Editor(window), end);
        QApplication::processEvents();
    }
};

// The same input may be stored in two forms. "  12   " shows as "12" in the grid, while the line
// and the record get "12.00".
struct CommitCase {
    const char* name;
    const char* typed;
    int line;       // line child written
    const char* lineText;
    int record;     // child of Rent's January record, -1 for none
    const char* gridText;
};

std::ostream& operator<<(std::ostream& out, const CommitCase& c) { return out << c.name; }

class CommitToRent : public RegisterCommitTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitToRent, ReachesTheGridTheLineAndTheRecord)
{
    const CommitCase& c = GetParam();
    OnJanuary([&](CCofrinDlg& window) {
        // Just two line children are told apart here: kDebit goes to the amount column, anything
        // else to the info column. A case for another child needs its column added.
        const int column = c.line == LineChild::kDebit ? g_colAmount : g_colInfo;
        Type(window, kRentRow, column, c.typed);
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(column)], c.gridText);
        // g_grid is the program's own copy of the texts and Look reads the list, so the two are
        // checked separately.
        EXPECT_EQ(Look(window, kRentRow, column).text, c.gridText);
    });
    EXPECT_EQ(SavedLineChild(kRentRow, c.line), c.lineText);
    // The record is expected to hold the same text as the line, cents included, so one expected
    // value serves both.
    if (c.record >= 0) {
        EXPECT_EQ(SavedRecordChild("Rent", c.record), c.lineText);
    }
}

// Cents are added to an amount without a decimal point: "12" becomes "12.00", but "12.5" is kept.
// In the info text the outer blanks go and the inner double blank shrinks to one.
INSTANTIATE_TEST_SUITE_P(
    Cells, CommitToRent,
    ::testing::Values(CommitCase{"BlanksDroppedAndCentsAdded", "  12   ", LineChild::kDebit, "12.00", 1, "12"},
                      CommitCase{"WholeAmountGetsCents", "12", LineChild::kDebit, "12.00", 1, "12"},
                      CommitCase{"AmountWithCentsKept", "12.5", LineChild::kDebit, "12.5", 1, "12.5"},
                      CommitCase{"InfoReachesChildNine", "  paid  early ", LineChild::kInfo, "paid early", -1, "paid early"}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

TEST_F(RegisterCommitTest, AmountOnABlankLineReachesTheLineAfterARealDoubleClick)
{
    OnJanuary([&](CCofrinDlg& window) {
        auto* view = static_cast<ListView*>(window.m_list.m_hWnd);
        // Row 0 is scrolled into view first, because the click goes to the place on screen where
        // the cell is.
        window.m_list.EnsureVisible(0, FALSE);
        CRect cell;
        window.m_list.GetSubItemRect(0, g_colAmount, LVIR_LABEL, cell);
        // The cell's rectangle is measured from the list's corner, whereas the mouse events go to
        // the viewport inside it, so the viewport's offset is taken off.
        const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) - view->viewport()->pos();
        // A single click comes first, as it does with a real mouse, so the list handles both on
        // the same cell.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        ASSERT_TRUE(Editor(window)->isVisible());
        Editor(window)->selectAll();
        QTest::keyClicks(Editor(window), "40");
        QTest::keyClick(Editor(window), Qt::Key_Return);
        EXPECT_FALSE(Editor(window)->isVisible());
        // After the commit no cell is being edited, which the program marks with row -1 and column
        // 0.
        EXPECT_EQ(g_nCurRow, -1);
        EXPECT_EQ(g_nCurCol, 0);
    });
    EXPECT_EQ(SavedLineChild(0, LineChild::kDebit), "40.00");
}

TEST_F(RegisterCommitTest, ABalanceCellIsWrittenOverByThePosting)
{
    OnJanuary([&](CCofrinDlg& window) {
        // The column is found by its heading, so the test does not depend on the position of the
        // balance columns.
        const int bank = window.m_list.GetRegisterColumn(L"CHECKING BANK");
        const CString before = g_grid[kRentRow][static_cast<size_t>(bank)];
        Type(window, kRentRow, bank, "999");
        // Balances are worked out by the posting that follows a commit, so the typed 999 gives way
        // to the figure that stood there before.
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(bank)], before);
        EXPECT_EQ(Look(window, kRentRow, bank).text, before);
    });
}

// Child 0 of a revenue entry is the line it is linked to and child 1 its amount. When several
// entries name the same line, the commit must stop at the first.
TEST_F(RegisterCommitTest, ReceivablesAmountReachesTheFirstRevenueEntryOfTheLineOnly)
{
    OnJanuary([&](CCofrinDlg& window) {
        // Two more entries linked to the edited line after the one that followed it there from line 1.
        IXMLDOMNodePtr january = g_pYearDoc->selectSingleNode(L"//cofrin/receivables/name[@id='Acme Corp']/months/January");
        ASSERT_TRUE(january);
        for (const wchar_t* amount : {L"7.00", L"8.00"}) {
            IXMLDOMNodePtr entry = january->GetChild(1)->cloneNode(true);
            entry->GetChild(0)->PutText(Utf8ToWide(std::to_string(kAcmeRow + 1)));
            entry->GetChild(1)->PutText(amount);
            january->appendChild(entry);
        }
        // The added entries exist in the document in memory; this commit is what saves them along
        // with the amount.
        Type(window, kAcmeRow, g_colAmount, "25");
    });
    EXPECT_EQ(SavedLineChild(kAcmeRow, LineChild::kDebit), "25.00");
    IXMLDOMDocument year;
    year.load(YearFile().string().c_str());
    std::vector<CString> amounts;
    for (const IXMLDOMNodePtr& entry : year.selectNodes(L"//cofrin/receivables/name[@id='Acme Corp']/months/January/revenue"))
        amounts.push_back(TextOrNone(entry->GetChild(1)));
    EXPECT_EQ(amounts, (std::vector<CString>{"0", "25.00", "7.00", "8.00"}));
}

TEST_F(RegisterCommitTest, ReceivablesLineOfAMissingCustomerKeepsItsAmountInTheLine)
{
    // Queued before the window runs, as the commit below posts the month and the box appears
    // during that posting.
    seam.Answer(IDOK); // the posting's own notice of the unknown customer
    OnJanuary([&](CCofrinDlg& window) {
        IXMLDOMNodePtr customer = g_pYearDoc->selectSingleNode(L"//cofrin/receivables/name[@id='Acme Corp']");
        // Removed after January has been posted once, so the edit is the first to meet a line
        // whose customer is gone.
        customer->GetParentNode()->removeChild(customer);
        Type(window, kAcmeRow, g_colAmount, "25");
    });
    EXPECT_EQ(SavedLineChild(kAcmeRow, LineChild::kDebit), "25.00");
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].caption, "deposit name not found on line 59 ...skipping");
}

TEST_F(RegisterCommitTest, EscapeLeavesTheCellAndTheFileAsTheyWere)
{
    OnJanuary([&](CCofrinDlg& window) {
        // Taken once January is on screen, so whatever showing the month writes to the file is not
        // mistaken for an effect of the edit.
        const std::string before = ReadBytes(YearFile());
        window.m_list.m_bEditorOpen = TRUE;
        ASSERT_TRUE(window.m_list.ShowEditor(kRentRow, g_colAmount));
        Editor(window)->selectAll();
        QTest::keyClicks(Editor(window), "77");
        QTest::keyClick(Editor(window), Qt::Key_Escape);
        EXPECT_FALSE(window.IsModalEnded()) << "Escape in the editor ends the edit, not the program";
        EXPECT_FALSE(Editor(window)->isVisible());
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colAmount)], "1200.00");
        EXPECT_EQ(Look(window, kRentRow, g_colAmount).text, "1200.00");
        EXPECT_EQ(ReadBytes(YearFile()), before);
    });
}

// "about 12" contains a number, but the text as a whole is not one. The grid goes back to the old
// amount and the file keeps its bytes.
TEST_F(RegisterCommitTest, AnAmountThatIsNoNumberIsRefusedAndNothingIsSaved)
{
    seam.Answer(IDOK);
    OnJanuary([&](CCofrinDlg& window) {
        const std::string before = ReadBytes(YearFile());
        Type(window, kRentRow, g_colAmount, "about 12");
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colAmount)], "1200.00");
        EXPECT_EQ(Look(window, kRentRow, g_colAmount).text, "1200.00");
        EXPECT_EQ(ReadBytes(YearFile()), before);
    });
    EXPECT_EQ(seam.boxes.back().text, AmountNotice("AMOUNT", "about 12"));
}

// A null `line` marks an amount that must be refused; `record` and `closing` are then not looked
// at. The three are separate because one typed amount can reach them in different forms.
struct TypedAmount {
    const char* name;
    const char* typed;
    const char* line = nullptr;    // Rent's line child 2 afterwards; null when the amount is refused
    const char* record = nullptr;  // Rent's January record amount afterwards
    const char* closing = nullptr; // January's CHECKING REG closing afterwards
};

std::ostream& operator<<(std::ostream& out, const TypedAmount& c) { return out << c.name; }

class TypedAmounts : public RegisterCommitTest, public ::testing::WithParamInterface<TypedAmount> {
protected:
    CString SavedRegisterClosing()
    {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        return TextOrNone(year.selectSingleNode(
            L"//cofrin/financial-institutions/financial-institution/names/name[@id='First Bank']/account/regcolumn/Jan"));
    }
};

TEST_P(TypedAmounts, OnlyDecimalNumbersAreTaken)
{
    const TypedAmount& c = GetParam();
    // A refused amount brings up one more box than an accepted one, so its answer is queued just
    // for those cases.
    if (!c.line) seam.Answer(IDOK);
    // Declared outside the lambda, so the file can be compared after the window has closed. A
    // refused amount must not reach it at exit either.
    std::string before;
    OnJanuary([&](CCofrinDlg& window) {
        before = ReadBytes(YearFile());
        Type(window, kRentRow, g_colAmount, c.typed);
        if (!c.line) {
            EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colAmount)], "1200.00");
        }
    });
    if (!c.line) {
        EXPECT_EQ(seam.boxes.back().text, AmountNotice("AMOUNT", c.typed));
        EXPECT_EQ(ReadBytes(YearFile()), before);
        return;
    }
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDebit), c.line);
    EXPECT_EQ(SavedRecordChild("Rent", 1), c.record);
    EXPECT_EQ(SavedRegisterClosing(), c.closing);
}

// Without Rent the closing would be 2825.00, and each amount lowers it: 2825 - 12 = 2813, 2825 -
// 3.50 = 2821.50, 2825 - 100 = 2725. The negative amount counts as an expense of 3.50, so the
// record loses the sign while the line keeps it. "1e2" has no decimal point and gets ".00" added,
// yet it posts as 100.
INSTANTIATE_TEST_SUITE_P(
    Amounts, TypedAmounts,
    ::testing::Values(TypedAmount{"Inf", "inf"}, TypedAmount{"Info", "Info"}, TypedAmount{"InfinityFive", "Infinity 5"},
                      TypedAmount{"Nan", "nan"}, TypedAmount{"Hexadecimal", "0x1A"}, TypedAmount{"TooLarge", "1e400"},
                      TypedAmount{"Whole", "12", "12.00", "12.00", "2813.00"},
                      TypedAmount{"Negative", "-3.5", "-3.5", "3.50", "2821.50"},
                      TypedAmount{"Exponent", "1e2", "1e2.00", "1e2.00", "2725.00"}),
    [](const ::testing::TestParamInfo<TypedAmount>& info) { return std::string(info.param.name); });

TEST_F(RegisterCommitTest, APostingThatFailsShowsTheRuntimeErrorAndKeepsTheEditSaved)
{
    seam.Answer(IDOK);
    OnJanuary([&](CCofrinDlg& window) {
        // Another line's amount that no posting can read.
        g_grid[kAcmeRow + 1][static_cast<size_t>(g_colAmount)] = "x";
        // The row below Acme now holds "x" in the grid, so the posting after this commit fails.
        // The edit itself has to be in the line, the record and the file by then, and the editor
        // closed.
        Type(window, kRentRow, g_colAmount, "12");
        EXPECT_FALSE(Editor(window)->isVisible());
    });
    EXPECT_EQ(seam.boxes.back().text, "runtime error in HideEditor() ");
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDebit), "12.00");
    EXPECT_EQ(SavedRecordChild("Rent", 1), "12.00");
}

// Rent was paid by check 1001, still open at the bank. Typing that number on the blank top line
// copies the check there as posted and marks the original cleared.
TEST_F(RegisterCommitTest, ATypedCheckNumberPostsTheWrittenCheckAsCleared)
{
    OnJanuary([&](CCofrinDlg& window) {
        const int bank = window.m_list.GetRegisterColumn(L"CHECKING BANK");
        const int reg = window.m_list.GetRegisterColumn(L"CHECKING REG");
        // Both balances are read from the top row before the edit, so the checks measure the
        // change and do not depend on the example's totals.
        const double bankBefore = CStringToFloat(g_grid[0][static_cast<size_t>(bank)]);
        const double regBefore = CStringToFloat(g_grid[0][static_cast<size_t>(reg)]);
        Type(window, 0, g_colCheck, "1001");
        // The check lowered the register when written; now it lowers the bank, once.
        EXPECT_DOUBLE_EQ(CStringToFloat(g_grid[0][static_cast<size_t>(bank)]), bankBefore - 1200);
        // Subtracting the check here again would count the 1200 twice, since Rent's own line has
        // already lowered the register.
        EXPECT_DOUBLE_EQ(CStringToFloat(g_grid[0][static_cast<size_t>(reg)]), regBefore);
        // The colour has to cover the row and not just the edited cell; the info cell stands for
        // the rest.
        for (const int column : {g_colCheck, g_colInfo}) {
            const CellLook look = Look(window, 0, column);
            EXPECT_EQ(look.back, RegisterColour::PostedOrange) << column;
            if (column == g_colInfo) {
                EXPECT_EQ(look.textColour, RegisterColour::White);
            }
        }
    });
    EXPECT_EQ(SavedLineChild(0, LineChild::kTypeOfEntry), "posted check");
    // The day is not copied from Rent's line: the top line keeps its own 31.
    EXPECT_EQ(SavedLineChild(0, LineChild::kDay), "31");
    const char* copied[] = {"Rent", "1200.00", "1001", "Household", "cleared", "January rent", "First Bank", "Checking"};
    // Children 1 to 8 run from expense to account, so child k is compared with copied[k - 1].
    for (int k = LineChild::kExpense; k <= LineChild::kAccount; ++k) EXPECT_EQ(SavedLineChild(0, k), copied[k - 1]) << k;
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kStatus), "cleared");
    // The original line stays a plain check and just its status changes. If both became posted
    // checks, the bank would be lowered twice.
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kTypeOfEntry), "check");
    EXPECT_EQ(SavedRecordChild("Rent", 4), "cleared");
}

// One way for the user to leave the editor. Each must commit the text, and some could set off a
// second commit, for instance when closing the editor also moves the focus.
struct EditEnd {
    const char* name;
    std::function<void(CCofrinDlg&)> end;
};

std::ostream& operator<<(std::ostream& out, const EditEnd& c) { return out << c.name; }

class EachEndOfAnEdit : public RegisterCommitTest, public ::testing::WithParamInterface<EditEnd> {};

// A description that is not yet listed opens dialog 201, which makes the commits countable: one
// commit, one dialog, one new description in the file.
TEST_P(EachEndOfAnEdit, CommitsExactlyOnce)
{
    OnJanuary([&](CCofrinDlg& window) {
        // Each commit of a new description asks once whether to list it.
        seam.ActInNextDialog([](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
        OpenAndType(window, kRentRow, g_colDescription, "Gym");
        GetParam().end(window);
        // Closing the editor may leave events waiting; they run here, so a second commit would
        // happen before the counts are taken.
        QApplication::processEvents();
        EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colDescription)], "Gym");
        // An editor the end opened elsewhere is closed unchanged.
        window.m_list.SendMessage(WM_HIDEEDITOR, 0, 0);
    });
    // The main window is a dialog too and is in the same list, so the count is limited to 201.
    EXPECT_EQ(std::count(seam.dialogs.begin(), seam.dialogs.end(), 201u), 1);
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDescription), "Gym");
    IXMLDOMDocument year;
    year.load(YearFile().string().c_str());
    std::vector<CString> listed;
    for (const IXMLDOMNodePtr& description : year.selectNodes(L"//cofrin/descriptions/description"))
        listed.push_back(TextOrNone(description));
    // A second commit could also show as "Gym" being listed twice, which this comparison of the
    // whole list would catch.
    EXPECT_EQ(listed, (std::vector<CString>{"Weekly shopping", "January rent", "Gym"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EachEndOfAnEdit,
    ::testing::Values(EditEnd{"Enter", [](CCofrinDlg& window) { QTest::keyClick(window.m_edit.m_hWnd, Qt::Key_Return); }},
                      EditEnd{"Tab", [](CCofrinDlg& window) { QTest::keyClick(window.m_edit.m_hWnd, Qt::Key_Tab); }},
                      EditEnd{"ClickOnAnotherCell",
                              [](CCofrinDlg& window) {
                                  auto* view = static_cast<ListView*>(window.m_list.m_hWnd);
                                  CRect cell;
                                  // Row 61 is the line right below Rent, so the click lands on a
                                  // different cell of the same list.
                                  window.m_list.GetSubItemRect(kRentRow + 1, 2, LVIR_LABEL, cell);
                                  const QPoint centre = QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2) -
                                                        view->viewport()->pos();
                                  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
                              }},
                      EditEnd{"FocusLeaving", [](CCofrinDlg& window) { window.GetDlgItem(IDC_JANUARY)->SetFocus(); }}),
    [](const ::testing::TestParamInfo<EditEnd>& info) { return std::string(info.param.name); });

TEST_F(RegisterCommitTest, AListedOrEmptyDescriptionAsksNothing)
{
    OnJanuary([&](CCofrinDlg& window) {
        // One action is queued for each of the two edits. It would run if the dialog were really
        // shown, and it then fails the test.
        for (int i = 0; i < 2; ++i) seam.ActInNextDialog([](CDialog&) { ADD_FAILURE() << "the description was offered"; });
        Type(window, kRentRow, g_colDescription, "Weekly shopping");
        Type(window, kAcmeRow, g_colDescription, "   ");
    });
    // Dialog 201 is started for both edits all the same, but it ends before the queued action gets
    // to run. That is why it is in the list twice although nothing was asked.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, 201, 201}));
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDescription), "Weekly shopping");
    // A text of blanks alone is stored as empty, so it counts as no description.
    EXPECT_EQ(SavedLineChild(kAcmeRow, LineChild::kDescription), "");
}

} // namespace

// Updating all months works through the year, while March is on screen. Afterwards the current
// month must be March again, or the next update and edit would go to the month handled last.
// OnJanuary is not used here because the test needs the month shown at the start.
TEST_F(RegisterCommitTest, AfterUpdateAllMonthsUpdateAndEditsGoToTheMonthOnScreen)
{
    // The months other than January and March have no lines: ten notices.
    for (int i = 0; i < 10; ++i) seam.Answer(IDOK);
    // Gives the whole month as text, so a single comparison covers its lines and their contents.
    const auto monthInFile = [&](const wchar_t* month) {
        IXMLDOMDocument year;
        year.load(YearFile().string().c_str());
        const IXMLDOMNodePtr node = year.selectSingleNode(L"//cofrin/register/month[@month=$month]", {{"month", month}});
        return node ? WideToUtf8(node->GetXml()) : std::string("<none>");
    };
    std::string december;
    RunMainWindow([&](CCofrinDlg& window) {
        window.m_hWnd->show();
        window.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.m_hWnd));
        const int marchRows = window.m_list.GetItemCount();
        // March is filled up to the 5th with two lines a day, hence ten rows.
        ASSERT_EQ(marchRows, 10);

        Command(window, ID_TOOLS_UPDATEALLMONTHS);
        // Taken after the update of all months, which may itself change December. Anything
        // different at the end then comes from the update of one month or from the edit.
        december = monthInFile(L"December");
        EXPECT_EQ(Title(window), "March 2025");
        // The buttons count from 0: index 2 is March and index 11 December. Both colours are
        // checked, so that December is not left marked as current.
        EXPECT_EQ(window.m_pCurMonthButton, &window.m_monthButtons[2]);
        EXPECT_EQ(window.m_monthButtons[2].GetFaceColor(), kCurrentMonthButtonFace);
        EXPECT_EQ(window.m_monthButtons[11].GetFaceColor(), kMonthButtonFace);
        EXPECT_EQ(window.m_list.GetItemCount(), marchRows);
        EXPECT_EQ(Look(window, 0, 2).text, "5");

        // If another month had stayed current, this would extend or show that one and the row
        // count would change.
        Command(window, IDC_UPDATE);
        EXPECT_EQ(window.m_list.GetItemCount(), marchRows);
        Type(window, 0, g_colInfo, "after the update");
        EXPECT_EQ(Look(window, 0, g_colInfo).text, "after the update");
    });
    EXPECT_EQ(monthInFile(L"December"), december);
    const std::string march = monthInFile(L"March");
    EXPECT_NE(march.find("<item line=\"1\"><day>5</day>"), std::string::npos) << march;
    EXPECT_NE(march.find("<info>after the update</info>"), std::string::npos) << march;
    EXPECT_EQ(march.find("<item line=\"11\">"), std::string::npos) << "March gained lines: " << march;
}

namespace {

// Renaming the folder makes saves fail while the program runs, and renaming it back restores the
// same files, so a test can compare the year file before and after.
class FailedSave : public RegisterCommitTest {
protected:
    // The data folder goes away, as a disk that was unplugged, and comes back.
    void TakeTheFolderAway() { fs::rename(DataFolder(), Away()); }
    void BringTheFolderBack() { fs::rename(Away(), DataFolder()); }
    // A neighbour of the data folder under the same parent, so a plain rename is enough to move it
    // there and back.
    fs::path Away() const { return DataFolder().string() + ".away"; }

    CString FailureText() const
    {
        return CString("The file ") + YearFile().string().c_str() +
               " could not be saved (cannot create a file in the folder: No such file or directory). Your changes "
               "are kept in the program and are saved again with the next change.";
    }
};

TEST_F(FailedSave, IsReportedTheEditStaysAndTheNextActionSavesIt)
{
    seam.Answer(IDOK);
    OnJanuary([&](CCofrinDlg& window) {
        const std::string before = ReadBytes(YearFile());
        TakeTheFolderAway();
        Type(window, kRentRow, g_colAmount, "12");
        ASSERT_EQ(seam.boxes.size(), 2u);
        EXPECT_EQ(seam.boxes.back().text, FailureText());
        EXPECT_EQ(TextOrNone(LineOf(*g_pYearDoc, kRentRow)->GetChild(LineChild::kDebit)), "12.00") << "the document keeps the edit";
        BringTheFolderBack();
        // The failed save has left the file as it was: the edit exists in the program alone at
        // this point.
        EXPECT_EQ(ReadBytes(YearFile()), before);
        // Edits a different cell. A save writes the whole document, so the amount that failed
        // before goes to disk together with this text.
        Type(window, kRentRow, g_colInfo, "late");
        // Still two boxes, the one at the start and the failed save, so the second save went
        // through without a notice.
        EXPECT_EQ(seam.boxes.size(), 2u);
    });
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDebit), "12.00");
    EXPECT_EQ(SavedRecordChild("Rent", 1), "12.00");
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kInfo), "late");
}

// Leaving tries the save once more. If that fails too, the user is asked, and No keeps the window
// open with the changes still in it.
TEST_F(FailedSave, AtExitAsksWhetherToLeaveBeforeAnyBackup)
{
    const fs::path backup = home.path() / "Documents" / "cofrin" / "backup" / "cofrin2025.xml";
    const CString question = CString("The last changes could not be saved to the data file ") + YearFile().string().c_str() +
                             ". If you leave now, they are lost. Do you want to leave anyway?";
    seam.Answer(IDOK); // the failed save of the edit
    seam.Answer(IDOK); // the failed save at the first exit
    seam.Answer(IDNO); // stay
    OnJanuary([&](CCofrinDlg& window) {
        TakeTheFolderAway();
        Type(window, kRentRow, g_colAmount, "12");
        Command(window, IDCANCEL);
        EXPECT_FALSE(window.IsModalEnded());
        EXPECT_EQ(seam.boxes.back().text, question);
        // The type also carries the bits for the buttons, so the mask leaves just the icon to
        // compare.
        EXPECT_EQ(seam.boxes.back().type & MB_ICONMASK, MB_ICONEXCLAMATION);
        // No backup may be made before the question is answered, as it would lack the unsaved
        // edit.
        EXPECT_FALSE(fs::exists(backup));
        BringTheFolderBack();
        // Queued this late because the first exit ends at the question and does not reach the
        // warning about Google Drive.
        seam.Answer(IDOK); // no Google Drive at exit
        Command(window, IDCANCEL);
        EXPECT_TRUE(window.IsModalEnded());
    });
    EXPECT_EQ(SavedLineChild(kRentRow, LineChild::kDebit), "12.00");
    // Equal contents show the order at exit: the waiting edit is saved first, and the backup is
    // made from the saved file.
    EXPECT_EQ(ReadBytes(backup), ReadBytes(YearFile()));
}

} // namespace
