// The customers' revenue entries stay with their register lines on every road that shifts the
// lines of a month, so that an amount typed on a Receivables line reaches its own entry.

#include "tests/RegisterActionsFixture.h"

#include "app/MonthButtons.h"
#include "register/MoveRowDlg.h"
#include "register/RowOperations.h"

#include <QLineEdit>

namespace {

constexpr int kCheckListColumn = 6;
constexpr int kMarchButton = kMonthButtonIds[2];

// Where the three customers' lines stand: Acme's of 500.00 and of 250.00, and Bolt's of 80.00.
struct CustomerLines {
    int acme500;
    int acme250;
    int bolt;
};

// March of the actions year with line 9 (day 3) made Bolt Ltd's receivable of 80.00, linked to
// Bolt's March entry "9": Acme's lines are 5 and 7, Bolt's line 9.
class RevenueLinksTest : public RegisterActionsTest {
protected:
    // Loads the year's file, lets the caller change it and writes it back. A failed ASSERT leaves
    // only this function, so a failed load skips the change and the save while the test goes on.
    // It is called before Run, so that the window starts with the changed file.
    void ChangeYearFile(const std::function<void(IXMLDOMDocument&)>& change) const
    {
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load(YearFile().string().c_str()));
        change(year);
        ASSERT_TRUE(year.save(YearFile().string().c_str()));
    }

    void SetUp() override
    {
        RegisterActionsTest::SetUp();
        ChangeYearFile([](IXMLDOMDocument& year) {
            IXMLDOMNodePtr line = year.selectNodes(L"//cofrin/register/month[@month='March']/item").item(8);
            const std::pair<int, const char*> children[] = {{1, "Bolt Ltd"},     {2, "80.00"},   {4, "Receivables"},
                                                            {7, "Credit Union"}, {8, "Savings"}, {9, "23"}};
            for (const auto& [k, text] : children) SetChildText(line, k, text);
            // The deep copy brings along every child of Acme's entry; only child 0, the line
            // number, and child 1, the amount, are then made Bolt's.
            IXMLDOMNodePtr entry =
                year.selectSingleNode(L"//cofrin/receivables/name[@id='Acme Corp']/months/March/revenue[line='7']")
                    ->cloneNode(true);
            SetChildText(entry, 0, "9");
            SetChildText(entry, 1, "80.00");
            year.selectSingleNode(L"//cofrin/receivables/name[@id='Bolt Ltd']/months/March")->appendChild(entry);
        });
    }

    // Runs the main window with the requests of start-up delivered.
    void Run(const std::function<void(RequestRecordingWindow&)>& inside)
    {
        RunMainWindow<RequestRecordingWindow>([&](RequestRecordingWindow& window) {
            Show(window);
            QApplication::processEvents();
            inside(window);
        });
    }

    // Types an amount into a line's Amount cell and ends the edit with Enter.
    static void TypeAmount(CCofrinDlg& window, int line, const char* amount)
    {
        window.m_list.m_bEditorOpen = TRUE;
        // Lines count from 1 and list rows from 0, hence line - 1 here and in the right clicks
        // below.
        ASSERT_TRUE(window.m_list.ShowEditor(line - 1, g_colAmount));
        auto* editor = qobject_cast<QLineEdit*>(window.m_edit.m_hWnd);
        // With the old text selected, the typed amount replaces it instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, amount);
        QTest::keyClick(editor, Qt::Key_Return);
        // Runs what Enter has queued before the next amount is typed.
        QApplication::processEvents();
    }

    // Child k of a customer's March revenue entries in the saved file.
    std::vector<CString> SavedRevenueChild(const char* customer, int k) const
    {
        // The texts come in file order and include the DUMMY entry, whose amount is 0.
        std::vector<CString> texts;
        for (const IXMLDOMNodePtr& entry : Saved()->selectNodes(L"//cofrin/receivables/name[@id=$name]/months/March/revenue",
                                                                {{"name", Utf8ToWide(customer)}}))
            texts.push_back(BstrToAnsi(entry->GetChild(k)->GetText()));
        return texts;
    }

public:
    // Right-clicks the Check cell of a March line and chooses in the row pop-up.
    void ChooseInPopUp(RequestRecordingWindow& window, int line, const char* item, const char* popup = nullptr)
    {
        // Set before the right click, because the click opens the dialog that this handler
        // answers.
        InNextDialog([=](CDialog& dialog) { ChooseMenu(dialog, item, popup); });
        RightClick(window, line - 1, kCheckListColumn);
    }

    // The current month's button pressed on the next day.
    void OnTheNextDay(RequestRecordingWindow& window, int day)
    {
        // Only the day changes, so the button finds a later date in the same month and the
        // register adds the new day's lines on top.
        seam.today.day = day;
        Command(window, kMarchButton);
    }

    void MoveLine(RequestRecordingWindow& window, int line, const char* target)
    {
        // Two dialogs follow each other, the pop-up and the one that asks for the target. The
        // inner handler has to be in place before Move is chosen, as that choice opens the second
        // dialog.
        InNextDialog([this, target](CDialog& popup) {
            InNextDialog([target](CDialog& dialog) {
                Type(dialog, IDC_MOVE_ROW_TARGET, target);
                Click(dialog, IDOK);
            });
            ChooseMenu(popup, "Move");
        });
        RightClick(window, line - 1, kCheckListColumn);
    }
};

// One road that shifts lines: the date and the file at start-up, the action in the running window,
// and where the customers' lines must stand afterwards.
struct ShiftCase {
    const char* name;
    CalendarDate today; // at start-up
    // A change of the year's file before start-up.
    std::function<void(IXMLDOMDocument&)> prepare;
    std::function<void(RevenueLinksTest&, RequestRecordingWindow&)> shift;
    CustomerLines after;
};

// Googletest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.name; }

// Gives prepare something to call, since calling an empty std::function throws.
void NoChange(IXMLDOMDocument&) {}

class LineShift : public RevenueLinksTest, public ::testing::WithParamInterface<ShiftCase> {};

// After the shift, each customer line gets a new amount through the editor. 510, 260 and 90 differ
// from one another and from the old amounts, so one that reaches a wrong entry shows in the saved
// file.
TEST_P(LineShift, LeavesEveryEntryWithItsLineAndTypedAmountsReachTheirOwnEntry)
{
    const ShiftCase& c = GetParam();
    seam.today = c.today;
    ChangeYearFile(c.prepare);
    const CustomerLines& at = c.after;
    Run([&](RequestRecordingWindow& window) {
        c.shift(*this, window);
        QApplication::processEvents();
        // Stops the typing if the line is not where it should be. It leaves only the lambda, so
        // the checks on the saved file still run.
        ASSERT_EQ(Look(window, at.acme500 - 1, g_colExpense).text, "Acme Corp");
        TypeAmount(window, at.acme500, "510");
        TypeAmount(window, at.acme250, "260");
        TypeAmount(window, at.bolt, "90");
    });
    const std::vector<std::tuple<int, const char*, const char*>> lines = {
        {at.acme500, "Acme Corp", "510.00"}, {at.acme250, "Acme Corp", "260.00"}, {at.bolt, "Bolt Ltd", "90.00"}};
    for (const auto& [line, customer, amount] : lines) {
        const std::vector<CString> saved = SavedLine(line);
        ASSERT_EQ(saved.size(), 12u) << "line " << line;
        EXPECT_EQ(saved[1], customer) << "line " << line;
        EXPECT_EQ(saved[2], amount) << "line " << line;
    }
    // A shift changes the numbers in the entries but not their order in the file, where the 250.00
    // entry comes before the 500.00 one. After InsertAbove the list is DUMMY, 8, 6.
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), (std::vector<CString>{"DUMMY", DecimalText(at.acme250), DecimalText(at.acme500)}));
    EXPECT_EQ(SavedRevenueLines("Bolt Ltd"), (std::vector<CString>{"DUMMY", DecimalText(at.bolt)}));
    EXPECT_EQ(SavedRevenueChild("Acme Corp", 1), (std::vector<CString>{"0", "260.00", "510.00"}));
    EXPECT_EQ(SavedRevenueChild("Bolt Ltd", 1), (std::vector<CString>{"0", "90.00"}));
    // The one notice belongs to start-up; a second box would mean that the shift or the typing
    // raised a message.
    EXPECT_EQ(BoxTexts(), std::vector<CString>{kNoGoogleDriveNotice});
}

// The lines start at 5, 7 and 9, and an insert or delete moves only what lies below it: a line put
// in at 6 gives 5, 8, 10, and deleting 6 gives 5, 6, 8. For MonthFillOut the top day is 14, so
// days 15 to 31 are missing, 17 days of two lines each. These 34 lines come in above and give 39,
// 41, 43.
INSTANTIATE_TEST_SUITE_P(
    Roads, LineShift,
    ::testing::Values(
        ShiftCase{"InsertAbove", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.ChooseInPopUp(w, 3, "Blank", "Insert");
                  },
                  {6, 8, 10}},
        ShiftCase{"InsertBetween", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.ChooseInPopUp(w, 6, "Check", "Insert");
                  },
                  {5, 8, 10}},
        ShiftCase{"InsertBelow", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.ChooseInPopUp(w, 10, "Receivable", "Insert");
                  },
                  {5, 7, 9}},
        ShiftCase{"NextDaysExtension", {2025, 3, 14}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.OnTheNextDay(w, 15);
                  },
                  {7, 9, 11}},
        ShiftCase{"AutomaticEntryPlacedAbove", {2025, 3, 5},
                  [](IXMLDOMDocument& year) {
                      // Internet is due on the 14th, whose lowest line holds Groceries.
                      SetChildText(year.selectSingleNode(L"//name[@id='Internet']/months/record[3]"), 3, "3/14/2025");
                  },
                  [](RevenueLinksTest&, RequestRecordingWindow&) {}, // placed at start-up
                  {6, 8, 10}},
        ShiftCase{"MonthFillOut", {2025, 4, 5}, NoChange,
                  [](RevenueLinksTest&, RequestRecordingWindow& w) { RegisterActionsTest::Command(w, kMarchButton); },
                  {39, 41, 43}},
        ShiftCase{"DeleteBetween", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.ChooseInPopUp(w, 6, "Delete");
                  },
                  {5, 6, 8}},
        ShiftCase{"DeleteAbove", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.ChooseInPopUp(w, 1, "Delete");
                  },
                  {4, 6, 8}},
        ShiftCase{"MoveOntoAnEmptyLine", {2025, 3, 5}, NoChange,
                  [](RevenueLinksTest& t, RequestRecordingWindow& w) {
                      t.MoveLine(w, 9, "1");
                  },
                  {5, 7, 1}}),
    [](const ::testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// An operation on a customer's line after an insert has shifted it: Acme's lines are then 6 and 8,
// Bolt's is 10.
struct RemovalCase {
    const char* name;
    int line; // numbered after the blank line put in above line 3
    const char* item;
    const char* popup;
    std::vector<CString> acme; // the customers' March entry lines afterwards
    std::vector<CString> bolt;
};

void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class RemovalAfterAnInsert : public RevenueLinksTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalAfterAnInsert, TakesTheLinesOwnEntryAndNoOther)
{
    const RemovalCase& c = GetParam();
    Run([&](RequestRecordingWindow& window) {
        ChooseInPopUp(window, 3, "Blank", "Insert");
        // Lets the insert's requests run before the second right click, which uses the shifted
        // numbers.
        QApplication::processEvents();
        ChooseInPopUp(window, c.line, c.item, c.popup);
        QApplication::processEvents();
    });
    EXPECT_EQ(SavedRevenueLines("Acme Corp"), c.acme);
    EXPECT_EQ(SavedRevenueLines("Bolt Ltd"), c.bolt);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RemovalAfterAnInsert,
    ::testing::Values(RemovalCase{"MakeOnAcmesFirstLine", 6, "Deposit", "Make", {"DUMMY", "8"}, {"DUMMY", "10"}},
                      RemovalCase{"MakeOnBoltsLine", 10, "Blank", "Make", {"DUMMY", "8", "6"}, {"DUMMY"}},
                      RemovalCase{"DeleteAcmesSecondLine", 8, "Delete", nullptr, {"DUMMY", "6"}, {"DUMMY", "9"}},
                      RemovalCase{"DeleteBoltsLine", 10, "Delete", nullptr, {"DUMMY", "8", "6"}, {"DUMMY"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

} // namespace
