// Tools > Make next year on the example year with December closings: the new file, the master's
// record, and the open year left as it was.

#include "tests/MainWindowFixture.h"

#include "reports/NextyearDlg.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>

#include <set>

namespace {

// Compared with the whole text of the box, so spelling, spacing and line breaks must match the
// program's message exactly.
const char* const kRefusal =
    "You are atempting to set next years cofrin datafile to the same as the current filename.\nThis would overwrite "
    "your cofrin's current data, or a previous years data,  so this has been prevented. Please select a differnt "
    "filenamwe";

// Bases of queries, completed by Query. An account keeps its months under regcolumn and
// bankcolumn, while the card has them directly under its name, hence /regcolumn/Dec for the one
// and /Dec for the other.
const wchar_t* const kChecking = L"//financial-institution[@id='banks']/names/name[@id='First Bank']/account";
const wchar_t* const kSavings = L"//financial-institution[@id='banks']/names/name[@id='Credit Union']/account";
const wchar_t* const kVisaCard = L"//financial-institution[@id='creditcards']/names/name[@id='Visa']";

std::wstring Query(const wchar_t* base, const wchar_t* rest) { return std::wstring(base) + rest; }

// Holds names without contents, so comparing two listings shows files added or removed but not
// rewritten. Tests that need the contents unchanged compare ReadBytes too.
std::set<std::string> FolderListing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class NextYearTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InstallYear("2025", "cofrin2025.xml");
        // Gives the master a second year with a file of its own, which the refusal case
        // AnotherYearsFile then proposes as the new name.
        RecordYear("2024", "cofrin2024.xml");
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load(YearFile().string().c_str()));
        // The closings differ from one another, so a value carried to the wrong place shows up.
        // Checking gets both columns, but savings gets just its bank column; next year's file is
        // expected to open savings with 0 in the register column and 5100.00 in the bank column.
        // The March record of Visa becomes a month without an entry.
        const std::vector<std::pair<std::wstring, const wchar_t*>> december = {
            {Query(kChecking, L"/regcolumn/Dec"), L"1500.00"},
            {Query(kChecking, L"/bankcolumn/Dec"), L"1800.00"},
            {Query(kSavings, L"/bankcolumn/Dec"), L"5100.00"},
            {Query(kVisaCard, L"/Dec"), L"310.50"},
            {L"//category[@id='Credit Cards']/names/name[@id='Visa']/months/record[3]/status", L"no entry"}};
        for (const auto& [query, text] : december) {
            IXMLDOMNodePtr node = year.selectSingleNode(query);
            ASSERT_TRUE(node) << WideToUtf8(query);
            node->PutText(text);
        }
        // The file is edited on disk before a window is opened, so the program reads these
        // closings as ordinary saved data.
        ASSERT_TRUE(year.save(YearFile().string().c_str()));
        seam.today = CalendarDate{2025, 1, 2};
        // This answers the box of the program's start, which is seam.boxes[0] in the tests below;
        // boxes raised by the dialog follow from index 1.
        seam.Answer(IDOK); // no Google Drive
    }

    fs::path YearFile() const { return DataFolder() / "cofrin2025.xml"; }
    fs::path NewFile() const { return DataFolder() / "cofrin2026.xml"; }

public:
    // Static, so that lambdas without a capture can call it.
    static void Type(CDialog& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }

    // Opens Make next year and acts inside it; Cancel when the action left it open.
    void MakeNextYear(CCofrinDlg& window, const std::function<void(CDialog&)>& inside)
    {
        // Registered before the command is sent, because the command opens the dialog and the
        // action must be waiting by then. The action is copied into the callback. Cancel ends a
        // dialog the action left open, so that the command can return.
        seam.ActInNextDialog([inside](CDialog& dialog) {
            inside(dialog);
            if (!dialog.IsModalEnded()) Press(dialog, IDCANCEL);
        });
        MainWindowTest::Command(window, ID_TOOLS_MAKENEXTYEAR);
    }
};

TEST_F(NextYearTest, ProposesNextYearsFileAndLeavesTheYearToMakeEmpty)
{
    RunMainWindow([&](CCofrinDlg& window) {
        // Taken once the window is up, so files made during the start do not count as changes. The
        // dialog is left by Cancel here, and the listing must be the same afterwards.
        const std::set<std::string> before = FolderListing(DataFolder());
        MakeNextYear(window, [](CDialog& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), "Dialog");
            EXPECT_EQ(dialog.GetDlgItem(IDC_NEXTYEAR_CURRENT_YEAR)->GetWindowText(), "2025");
            EXPECT_FALSE(dialog.GetDlgItem(IDC_NEXTYEAR_CURRENT_YEAR)->m_hWnd->isEnabled());
            EXPECT_EQ(dialog.GetDlgItem(IDC_NEXTYEAR_CURRENT_FILE)->GetWindowText(), "cofrin2025.xml");
            EXPECT_EQ(dialog.GetDlgItem(IDC_NEXTYEAR_NEW_FILE)->GetWindowText(), "cofrin2026.xml");
            EXPECT_EQ(dialog.GetDlgItem(IDC_NEXTYEAR_YEAR_TO_MAKE)->GetWindowText(), "");
            EXPECT_EQ(dialog.GetDlgItem(IDC_NEXTYEAR_EXPLANATION)->GetWindowText(),
                      "You have selected to make next years cofrin. The file name shown in the next years filename "
                      "will be the file name for next years data file. You can edit the file name to anything you "
                      "want except the current file name as this will over write your current cofrin and you would "
                      "loose all the of this years data. Therefore this is prevented");
            EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetWindowText(), "CREATE NEXT YEARS COFRIN");
        });
        EXPECT_EQ(FolderListing(DataFolder()), before);
    });
    // The main window and Make next year are the whole list: cancelling opens no further dialog.
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{IDD_COFRIN, IDD_NEXTYEAR}));
}

// Texts of next year's file, by query.
const std::vector<std::pair<std::wstring, const char*>> kNextYearTexts = {
    {Query(kChecking, L"/regcolumn/lastyearclosing"), "1500.00"},
    {Query(kChecking, L"/regcolumn/Jan"), "0"},
    {Query(kChecking, L"/regcolumn/Dec"), "0"},
    {Query(kChecking, L"/bankcolumn/lastyearclosing"), "1800.00"},
    {Query(kChecking, L"/bankcolumn/Jan"), "0"},
    {Query(kChecking, L"/outstanding"), "CHECKING PENDING"},
    {Query(kSavings, L"/regcolumn/lastyearclosing"), "0"},
    {Query(kSavings, L"/bankcolumn/lastyearclosing"), "5100.00"},
    {Query(kSavings, L"/bankcolumn/Jan"), "0"},
    {Query(kVisaCard, L"/lastyearclosing"), "310.50"},
    {Query(kVisaCard, L"/Jan"), "0"},
    {Query(kVisaCard, L"/Dec"), "0"},
    {Query(kVisaCard, L"/closingday"), "20"},
    // A recurring expense: amounts, dates paid and check numbers reset, due dates in the new year.
    {L"//name[@id='Rent']/number", "0"},
    {L"//name[@id='Rent']/repeatamount", "1200.00"},
    {L"//name[@id='Rent']/months/record[1]/amount", "0"},
    {L"//name[@id='Rent']/months/record[1]/datepaid", "0"},
    {L"//name[@id='Rent']/months/record[1]/duedate", "1/1/2026"},
    {L"//name[@id='Rent']/months/record[1]/status", "notpaid"},
    {L"//name[@id='Rent']/months/record[1]/checknumber", "0"},
    {L"//name[@id='Rent']/months/record[12]/duedate", "12/1/2026"},
    // A month without an entry keeps its status and due date.
    {L"//category[@id='Credit Cards']/names/name[@id='Visa']/months/record[3]/status", "no entry"},
    {L"//category[@id='Credit Cards']/names/name[@id='Visa']/months/record[3]/duedate", "3/15/2025"},
    {L"//category[@id='Credit Cards']/names/name[@id='Visa']/months/record[1]/amount", "0"},
    {L"//category[@id='Credit Cards']/names/name[@id='Visa']/months/record[1]/duedate", "1/15/2026"},
    // An accumulating expense: only its amounts are reset.
    {L"//name[@id='Groceries']/months/record[1]/amount", "0"},
    {L"//name[@id='Groceries']/months/record[1]/status", "no entry"},
    {L"//name[@id='Groceries']/months/record[1]/duedate", "0"},
    {L"//income/name/schedule", "0"},
    {L"//income/name/dayordate", "0"},
    {L"//income/name/daynumber", "0"},
    {L"//income/name/repeatincome", "325.00"},
    {L"//income/name/months/record[1]/received", "0"},
    {L"//income/name/months/record[1]/date", "0"},
    {L"//income/name/months/record[1]/status", "0"},
    // A revenue entry keeps its line, status and type.
    {L"//receivables/name/months/January/revenue[2]/line", "1"},
    {L"//receivables/name/months/January/revenue[2]/amount", "0"},
    {L"//receivables/name/months/January/revenue[2]/datepaid", "0"},
    {L"//receivables/name/months/January/revenue[2]/duedate", "1/2/2026"},
    {L"//receivables/name/months/January/revenue[2]/status", "notpaid"},
    {L"//receivables/name/months/January/revenue[1]/line", "DUMMY"},
    {L"//receivables/name/months/January/revenue[1]/duedate", "0"},
    {L"//rmds/rmd[@id='Doe']/group/account/currentdraw", "325.000000"},
};

TEST_F(NextYearTest, MakesNextYearsFileAndRecordsItWhileTheOpenYearStaysAsItWas)
{
    std::string openYear;
    RunMainWindow([&](CCofrinDlg& window) {
        // Kept outside the lambda because the year file is edited further down, and the new file
        // has to be compared with the year as it was when next year was made.
        openYear = ReadBytes(YearFile());
        // The open document, the grid and the path are held in globals that making another file
        // could disturb, so each is copied first and compared afterwards.
        const std::wstring document = g_pYearDoc->GetXml();
        const std::vector<GridRow> grid = g_grid;
        const CString path = g_strDataFilePath;
        // The proposed file name is accepted and just the year is typed. No box answer is queued,
        // since cofrin2026.xml does not exist yet and there is nothing to ask about.
        MakeNextYear(window, [](CDialog& dialog) {
            Type(dialog, IDC_NEXTYEAR_YEAR_TO_MAKE, "2026");
            Press(dialog, IDOK);
            EXPECT_TRUE(dialog.IsModalEnded());
        });
        EXPECT_EQ(g_pYearDoc->GetXml(), document);
        EXPECT_EQ(g_grid, grid);
        EXPECT_EQ(g_strDataFilePath, path);
        EXPECT_EQ(g_strYear, "2025");
        EXPECT_EQ(ReadBytes(YearFile()), openYear);

        // A later edit goes to this year's file only.
        const std::string nextYear = ReadBytes(NewFile());
        // Opens the editor on the info cell of the first row and ends it with Return, as a user
        // would. If the program had switched to the new file, this text would land there instead
        // of in the 2025 file.
        window.m_list.m_bEditorOpen = TRUE;
        ASSERT_TRUE(window.m_list.ShowEditor(0, g_colInfo));
        auto* editor = qobject_cast<QLineEdit*>(window.m_edit.m_hWnd);
        editor->selectAll();
        QTest::keyClicks(editor, "after next year");
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets work still queued after Return finish before the files are read.
        QApplication::processEvents();
        EXPECT_NE(ReadBytes(YearFile()).find("after next year"), std::string::npos);
        EXPECT_EQ(ReadBytes(NewFile()), nextYear);
    });

    // The master now names the new file under 2026, and the entry of 2025 still names its own.
    EXPECT_EQ(MasterChild("2026", 0), "cofrin2026.xml");
    EXPECT_EQ(MasterChild("2025", 0), "cofrin2025.xml");
    IXMLDOMDocument next;
    ASSERT_TRUE(next.load(NewFile().string().c_str()));
    IXMLDOMDocument open;
    // Parsed from the saved bytes rather than from the file, which by now contains the later edit.
    ASSERT_TRUE(open.loadXML(Utf8ToWide(openYear)));
    const IXMLDOMNodeList months = next.selectNodes(L"//cofrin/register/month");
    ASSERT_EQ(months.length(), 12);
    // The register keeps its twelve month elements, but none of them may carry an entry over from
    // the old year.
    for (const IXMLDOMNodePtr& month : months) EXPECT_EQ(month->GetChildCount(), 0) << WideToUtf8(month->GetAttribute(L"month"));
    for (const auto& [query, text] : kNextYearTexts) {
        const IXMLDOMNodePtr node = next.selectSingleNode(query);
        // Stops at a query that finds nothing, since the node is dereferenced next; the query is
        // printed to tell which one.
        ASSERT_TRUE(node) << WideToUtf8(query);
        EXPECT_EQ(WideToUtf8(node->GetText()), text) << WideToUtf8(query);
    }
    // These sections are carried over whole, so their XML is compared as one text instead of value
    // by value.
    for (const wchar_t* kept : {L"//cofrin/registercolumns", L"//cofrin/descriptions", L"//cofrin/rmds"})
        EXPECT_EQ(next.selectSingleNode(kept)->GetXml(), open.selectSingleNode(kept)->GetXml()) << WideToUtf8(kept);
}

// The file name and year are typed into the dialog; box is the complete text of the notice
// expected in return.
struct RefusalCase {
    const char* name;
    const char* fileName;
    const char* year;
    std::string box;
};

// Lets the test framework print a case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

// Inherits the prepared year from NextYearTest, so each case starts from freshly installed files.
class NextYearRefusal : public NextYearTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NextYearRefusal, WritesNothingAndKeepsTheDialogOpen)
{
    const RefusalCase& c = GetParam();
    // Read before the window opens and compared after it has closed, so the master must come
    // through the entire run unchanged, not just the refused attempt.
    const std::string master = ReadBytes(DataFolder() / "cofrin.xml");
    RunMainWindow([&](CCofrinDlg& window) {
        const std::set<std::string> folder = FolderListing(DataFolder());
        const std::string openYear = ReadBytes(YearFile());
        MakeNextYear(window, [&](CDialog& dialog) {
            Type(dialog, IDC_NEXTYEAR_NEW_FILE, c.fileName);
            Type(dialog, IDC_NEXTYEAR_YEAR_TO_MAKE, c.year);
            // Queued before OK is pressed, because the notice comes up during the press. The
            // dialog must then still be open; MakeNextYear closes it with Cancel.
            seam.Answer(IDOK);
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.IsModalEnded());
        });
        EXPECT_EQ(FolderListing(DataFolder()), folder);
        EXPECT_EQ(ReadBytes(YearFile()), openYear);
    });
    // Exactly two boxes: the one at the start and one refusal. A second complaint about the same
    // input would fail here.
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, c.box);
    EXPECT_EQ(ReadBytes(DataFolder() / "cofrin.xml"), master);
}

// Most cases pair a bad name with the valid year 2026; TheCurrentYear has a good name but the open
// year. The last two pass the name check and fail on the year, which the notice repeats, so an
// empty year leaves it ending in a space. The literal with the control character is split because
// a hex escape takes in every hex digit after it and would swallow 2026.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextYearRefusal,
    ::testing::Values(RefusalCase{"TheCurrentYear", "cofrin2026.xml", "2025", kRefusal},
                      RefusalCase{"AnEmptyName", "", "2026", kRefusal},
                      RefusalCase{"ANameWithASlash", "next/cofrin2026.xml", "2026", kRefusal},
                      RefusalCase{"ANameWithABackslash", "..\\cofrin2026.xml", "2026", kRefusal},
                      RefusalCase{"TheMasterFile", "cofrin.xml", "2026", kRefusal},
                      RefusalCase{"TheBlankTemplate", "blank_cofrin.xml", "2026", kRefusal},
                      RefusalCase{"TheCurrentFile", "cofrin2025.xml", "2026", kRefusal},
                      RefusalCase{"AnotherYearsFile", "cofrin2024.xml", "2026", kRefusal},
                      RefusalCase{"AHiddenName", ".x.xml", "2026", kRefusal},
                      RefusalCase{"AnInterruptedSavesName", ".cofrin2025.xml.cofrin-save-ABCDEF", "2026", kRefusal},
                      RefusalCase{"AControlCharacter", "cofrin\x01" "2026.xml", "2026", kRefusal},
                      RefusalCase{"AYearTheMasterDoesNotList", "cofrin2031.xml", "2031", "no entry for year 2031"},
                      RefusalCase{"AnEmptyYear", "cofrin2026.xml", "", "no entry for year "}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The field replaced stands for the whole outcome: the dialog ends, the file has new contents and
// the master names it, or none of these.
struct ExistingCase {
    const char* name;
    int answer;
    bool replaced;
};

std::ostream& operator<<(std::ostream& out, const ExistingCase& c) { return out << c.name; }

class NextYearOverExistingFile : public NextYearTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(NextYearOverExistingFile, IsWrittenOnlyAfterYes)
{
    const ExistingCase& c = GetParam();
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the window opens. It serves as a marker for an untouched file.
    std::ofstream(NewFile()) << "<cofrin>an older file</cofrin>";
    RunMainWindow([&](CCofrinDlg& window) {
        MakeNextYear(window, [&](CDialog& dialog) {
            Type(dialog, IDC_NEXTYEAR_YEAR_TO_MAKE, "2026");
            seam.Answer(c.answer);
            Press(dialog, IDOK);
            EXPECT_EQ(dialog.IsModalEnded(), c.replaced);
        });
    });
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, "The file " + (DataFolder() / "cofrin2026.xml").string() +
                                      " exists already. Do you want to replace it with next year's data file?");
    // The mask removes the icon and other flags, leaving the kind of buttons to compare.
    EXPECT_EQ(seam.boxes[1].type & MB_TYPEMASK, MB_YESNO);
    // With No the contents equal the marker and replaced is false, so both sides are true. With
    // Yes both are false, which shows that the file changed but not what it now holds.
    EXPECT_EQ(ReadBytes(NewFile()) == "<cofrin>an older file</cofrin>", !c.replaced);
    // After No the 2026 entry of the master still has an empty file name.
    EXPECT_EQ(MasterChild("2026", 0), c.replaced ? "cofrin2026.xml" : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, NextYearOverExistingFile,
                         ::testing::Values(ExistingCase{"No", IDNO, false}, ExistingCase{"Yes", IDYES, true}),
                         [](const ::testing::TestParamInfo<ExistingCase>& info) { return std::string(info.param.name); });

// The folder counts as something that exists already, so the question about replacing comes first.
// The answers are queued in that order: Yes to the question, then OK to the notice that the save
// failed.
TEST_F(NextYearTest, AFileThatCannotBeWrittenGivesTheNoticeAndChangesNothing)
{
    // A folder in the new file's place: not even root can write the file.
    fs::create_directory(NewFile());
    const std::string master = ReadBytes(DataFolder() / "cofrin.xml");
    RunMainWindow([&](CCofrinDlg& window) {
        MakeNextYear(window, [&](CDialog& dialog) {
            Type(dialog, IDC_NEXTYEAR_YEAR_TO_MAKE, "2026");
            seam.Answer(IDYES);
            seam.Answer(IDOK);
            Press(dialog, IDOK);
            EXPECT_FALSE(dialog.IsModalEnded());
        });
    });
    // The box at the start, the question and the failure notice, which is therefore at index 2.
    ASSERT_EQ(seam.boxes.size(), 3u);
    const std::string notice = seam.boxes[2].text.str();
    // Searching backwards from position 0 tests for a prefix. The reason in the parentheses
    // depends on the system, so it is not compared but printed when the check fails.
    EXPECT_EQ(notice.rfind("The file " + NewFile().string() + " could not be saved (", 0), 0u) << notice;
    EXPECT_NE(notice.find("Next year's data file was not made; the master file is unchanged."), std::string::npos) << notice;
    EXPECT_TRUE(fs::is_directory(NewFile()));
    // The master must not name a file that was never made, so its bytes have to equal those read
    // before the window opened.
    EXPECT_EQ(ReadBytes(DataFolder() / "cofrin.xml"), master);
}

} // namespace
