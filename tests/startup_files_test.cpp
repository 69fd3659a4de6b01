// Start-up and the Years menu on broken, missing and odd year files and master records: what
// the user is told, which year opens, and that nothing is written that should not be.

#include "tests/MainWindowFixture.h"

#include "core/Conversions.h"
#include "res/ResourceIds.h"

#include <map>
#include <set>

namespace {

// The texts here are compared whole with the boxes shown, so a change of wording in the program
// has to be made here too. Start-up asks in this order: the notice, the previous-year question,
// the blank question, and the closing box when both questions are declined.
const char* const kNotice =
    "You have not created a data file for the current year...The previous years data file will be loaded so you "
    "then can create a data file for the current year. After the previous year is loaded select 'Tools' > 'make "
    "next year' to create the current year's datafile based on previous year's file";
const char* const kPreviousQuestion = "Do you want to load the previous years data file or";
const char* const kBlankQuestion = "Do you want to load a blank data file for this year";
// {data} is a mark that Fill replaces, since the data folder is known only once the fixture has
// set up its home folder.
const char* const kNoYear = "No year was opened from the data folder {data}, so cofrin ends. Nothing was written.";
const char* const kStartUpEnds = "cofrin ends without writing anything: repair the file or put a backup copy in its "
                                 "place, then start cofrin again.";
const char* const kNoDataFileQuestion =
    "There is no data file for the year you have selected. Do you want to load one?";

// A small year file; the broken ones are made from it.
const std::string kSmallYear = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cofrin><register><month month=\"March\">"
                               "<item line=\"1\"><day>5</day></item></month></register></cofrin>\n";

// A year file with the groups every year has, or without some of them: `months` register months
// from January on, and no register at all when negative.
std::string YearFileWith(bool institutions, int months, bool categories)
{
    std::string text = "<?xml version=\"1.0\"?>\n<cofrin>";
    if (institutions) text += "<financial-institutions/>";
    // A count of 0 still writes an empty register, which is reported differently from a negative
    // count: "the register's twelve months" against "the register (<register>)". With 11 the loop
    // stops after November, so December is the month missed.
    if (months >= 0) {
        text += "<register>";
        for (int month = 1; month <= months; ++month) text += "<month month=\"" + MonthName(month).str() + "\"/>";
        text += "</register>";
    }
    if (categories) text += "<catagories/>";
    return text + "</cofrin>\n";
}

// Has all three groups and the twelve months, so that the cases built on it differ from a complete
// year by one defect.
const std::string kWholeYear = YearFileWith(true, 12, true);

std::string NotAYear(const std::string& missing) { return "it is not a year's data file: it lacks " + missing; }

std::string AtByte(const std::string& reason, size_t offset) { return reason + " at byte " + std::to_string(offset); }

std::string WithLatin1Category()
{
    std::string text = kWholeYear;
    // 13 is the length of "<catagories/>". In UTF-8 the byte e9 opens a three-byte sequence, but
    // here the next byte is "<", so the text is invalid just there. The element has to be spelled
    // as in YearFileWith, or find returns npos and replace throws.
    return text.replace(text.find("<catagories/>"), 13, "<catagories>Caf\xe9</catagories>");
}

std::string Unreadable(const std::string& path, const std::string& problem, const std::string& consequence)
{
    // Puts the three parts of a message together: which file, what is wrong, and what follows from
    // it. The consequence is what differs between a year file at start-up, the master record and
    // the Years menu.
    return "The file " + path + " cannot be read: " + problem + ". It is left as it is. " + consequence;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Creating the folders first lets a case put a file where no folder is yet, such as "old"
    // under home. Binary mode keeps the bytes as given, which the byte offsets in the expected
    // messages depend on. An existing file is replaced.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Common ground for the tests below: each sets up files and seam, runs the main window, and
// compares the boxes and the files afterwards. Answers have to be queued before the run, as boxes
// appear during start-up.
class StartUpFilesTest : public MainWindowTest {
protected:
    fs::path BackupFolder() const { return home.path() / "Documents" / "cofrin" / "backup"; }

    // A case's text with {data} standing for the data folder (with its slash) and {home} for the home folder.
    std::string Fill(std::string text) const
    {
        // {data} brings its own slash and {home} does not, hence "{data}other.xml" but
        // "{home}/old/other.xml" in the cases.
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{data}", DataFolder().string() + "/"},
                                          std::pair<std::string, std::string>{"{home}", home.path().string()}}) {
            // The search goes on behind the inserted path, so a path that itself contained the
            // mark could not make it loop for ever.
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        return text;
    }

    std::vector<std::string> Filled(const std::vector<std::string>& texts) const
    {
        std::vector<std::string> filled;
        for (const std::string& text : texts) filled.push_back(Fill(text));
        return filled;
    }

    // The texts in the order shown. Comparing the whole list also catches a box too many or a box
    // in the wrong place.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const ShownBox& box : seam.boxes) texts.push_back(box.text.str());
        return texts;
    }

    // Starts the program and expects it to end before the window is shown, without writing.
    void StartExpectingTheEnd()
    {
        // Taken before the program starts, so anything start-up writes counts as a change. The
        // save counter can reveal what the snapshot cannot, a file written again with the same
        // bytes.
        const auto before = Snapshot(home.path());
        const long saves = DocumentSavesWritten();
        bool shown = false;
        // The callback gets a window to act in, so the flag staying false means that no year was
        // shown; the run itself then gives IDCANCEL.
        EXPECT_EQ(RunMainWindow([&](CCofrinDlg&) { shown = true; }), IDCANCEL);
        EXPECT_FALSE(shown) << "a year that did not load was shown";
        EXPECT_EQ(Snapshot(home.path()), before);
        EXPECT_EQ(DocumentSavesWritten(), saves);
    }
};

struct BrokenYearFile {
    const char* name;
    std::string bytes;
    std::string problem;
};
void PrintTo(const BrokenYearFile& c, std::ostream* out) { *out << c.name; }

class BrokenYearFileAtStartUp : public StartUpFilesTest, public ::testing::WithParamInterface<BrokenYearFile> {};

TEST_P(BrokenYearFileAtStartUp, IsNamedInOneBoxAndNothingIsWritten)
{
    InstallYear("2025", "cofrin2025.xml", nullptr);
    // Written after InstallYear, so that these bytes are what start-up finds under the recorded
    // name.
    WriteBytes(DataFolder() / "cofrin2025.xml", GetParam().bytes);
    fs::create_directories(BackupFolder());
    // A backup lies ready, yet start-up must neither load it nor change it: the expected result is
    // one message and an untouched home folder.
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", BackupFolder() / "cofrin2025.xml");
    seam.Answer(IDOK);

    StartExpectingTheEnd();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Unreadable((DataFolder() / "cofrin2025.xml").string(),
                                                            GetParam().problem, kStartUpEnds)}));
}

// Offsets count from 0. The first 60 bytes of kSmallYear end inside "<month", at byte 59; without
// its last two bytes the 141-byte text ends at byte 138, before the ">" of "</cofrin>". Text
// without any element is reported at its full length, 33 for the diary line. The binary case
// passes its length, since the zero bytes inside would otherwise end the string early. From
// CofrinAlone on the XML is well-formed, but lacks a group or months that a year must have.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenYearFileAtStartUp,
    ::testing::Values(BrokenYearFile{"Truncated", kSmallYear.substr(0, 60), "Error parsing start element tag at byte 59"},
                      BrokenYearFile{"TwoBytesShort", kSmallYear.substr(0, kSmallYear.size() - 2),
                                     "Error parsing end element tag at byte 138"},
                      BrokenYearFile{"NotXml", "Dear diary, today I spent 12.50.\n", "No document element found at byte 33"},
                      BrokenYearFile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\0\0\x01\0", 20),
                                     "No document element found at byte 20"},
                      BrokenYearFile{"Empty", "", "No document element found at byte 0"},
                      BrokenYearFile{"RootIsNotCofrin", "<?xml version=\"1.0\"?><budget><register/></budget>",
                                     "its root element is <budget>, not <cofrin>"},
                      BrokenYearFile{"ContentAfterTheRoot", kWholeYear + "<cofrin/>",
                                     AtByte("Content beside the root element", kWholeYear.size())},
                      BrokenYearFile{"InvalidUtf8Byte", WithLatin1Category(),
                                     AtByte("Invalid UTF-8 byte", WithLatin1Category().find('\xe9'))},
                      BrokenYearFile{"CofrinAlone", "<cofrin/>",
                                     NotAYear("the institutions (<financial-institutions>), the register (<register>) "
                                              "and the categories (<catagories>)")},
                      BrokenYearFile{"NoRegister", YearFileWith(true, -1, true), NotAYear("the register (<register>)")},
                      BrokenYearFile{"NoMonths", YearFileWith(true, 0, true), NotAYear("the register's twelve months")},
                      BrokenYearFile{"ElevenMonths", YearFileWith(true, 11, true),
                                     NotAYear("the register's month December")},
                      BrokenYearFile{"TenMonths", YearFileWith(true, 10, true),
                                     NotAYear("the register's months November and December")},
                      BrokenYearFile{"NoInstitutions", YearFileWith(false, 12, true),
                                     NotAYear("the institutions (<financial-institutions>)")},
                      BrokenYearFile{"NoCategories", YearFileWith(true, 12, false),
                                     NotAYear("the categories (<catagories>)")}),
    [](const ::testing::TestParamInfo<BrokenYearFile>& info) { return std::string(info.param.name); });

struct BrokenMaster {
    const char* name;
    std::string bytes;
    const char* problem;
};
void PrintTo(const BrokenMaster& c, std::ostream* out) { *out << c.name; }

class BrokenMasterAtStartUp : public StartUpFilesTest, public ::testing::WithParamInterface<BrokenMaster> {};

TEST_P(BrokenMasterAtStartUp, EndsTheProgramAndIsLeftAsItIs)
{
    InstallYear("2025", "cofrin2025.xml");
    // The year file itself is installed as usual and the master is overwritten last, so the broken
    // master is the only cause left.
    WriteBytes(DataFolder() / "cofrin.xml", GetParam().bytes);
    seam.Answer(IDOK);
    StartExpectingTheEnd();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Unreadable(
                           (DataFolder() / "cofrin.xml").string(), GetParam().problem,
                           "No year's data file can be found until it is repaired, so cofrin ends without writing "
                           "anything.")}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMasterAtStartUp,
    ::testing::Values(BrokenMaster{"Truncated", "<cofrin><year year=\"2025\"><file>cofrin2025",
                                   "Start-end tags mismatch at byte 41"},
                      BrokenMaster{"ContentAfterTheRoot",
                                   "<cofrin><year year=\"2025\"><file>cofrin2025.xml</file></year></cofrin>\n"
                                   "<year year=\"2025\"><file>other.xml</file></year>",
                                   "Content beside the root element at byte 70"},
                      BrokenMaster{"InvalidUtf8Byte",
                                   "<cofrin><year year=\"2025\"><file>cofrin\xff" "2025.xml</file></year></cofrin>",
                                   "Invalid UTF-8 byte at byte 38"}),
    [](const ::testing::TestParamInfo<BrokenMaster>& info) { return std::string(info.param.name); });

TEST_F(StartUpFilesTest, FreshInstallAnsweredWithEnterOnNewYearsDayOpensABlankYear)
{
    // The date decides year and month: the title becomes January 2025 and the previous year is
    // 2024.
    seam.today = CalendarDate{2025, 1, 1};
    // Enter takes each box's default button. The list of boxes below shows that this means yes to
    // both questions: the previous year is tried first, and a blank year is opened after that
    // fails.
    seam.pressEnterAtEveryBox = true;
    bool shown = false;
    RunMainWindow([&](CCofrinDlg& window) {
        shown = true;
        EXPECT_EQ(Title(window), "January 2025");
        EXPECT_EQ(g_strDataFileName, "cofrin2025.xml");
        EXPECT_EQ(window.m_list.GetItemCount(), 2);
        // The exit command is what writes the backup copy looked for below.
        Command(window, ID_FILE_EXIT);
        EXPECT_TRUE(window.IsModalEnded());
    });
    EXPECT_TRUE(shown);
    // The first four boxes belong to the search for a year to open. The other two come from the
    // missing Google Drive, one as a notice and one as a warning on the way out.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           kNotice, kPreviousQuestion,
                           "The previous year cannot be loaded either. The master file records no data file for 2024. "
                           "You can start 2025 with a blank data file instead.",
                           kBlankQuestion, kNoGoogleDriveNotice, kNoGoogleDriveExitWarning}));
    EXPECT_EQ(MasterChild("2025", 0), "cofrin2025.xml");
    // The snapshot lists folders as well as files, named relative to home and in byte order, which
    // puts "Documents" before "appdata". The whole list is compared, so a stray temporary file
    // would fail the test.
    const auto files = Snapshot(home.path());
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Documents", "Documents/cofrin", "Documents/cofrin/backup",
                                               "Documents/cofrin/backup/cofrin2025.xml", "appdata", "appdata/cofrin",
                                               "appdata/cofrin/blank_cofrin.xml", "appdata/cofrin/cofrin.xml",
                                               "appdata/cofrin/cofrin2025.xml"}));
    EXPECT_EQ(files.at("Documents/cofrin/backup/cofrin2025.xml"), files.at("appdata/cofrin/cofrin2025.xml"));
}

// A case needs one answer for each of its boxes, in the same order.
struct EndingRoad {
    const char* name;
    std::vector<int> answers;
    std::vector<std::string> boxes;
    std::string previousYearFile; // bytes of a recorded 2024 file; empty for none
};
void PrintTo(const EndingRoad& c, std::ostream* out) { *out << c.name; }

class StartUpEndsWithoutAYear : public StartUpFilesTest, public ::testing::WithParamInterface<EndingRoad> {};

TEST_P(StartUpEndsWithoutAYear, SaysSoAndWritesNothing)
{
    // Only a case that brings bytes gets a 2024 file and a record of it; the others have neither,
    // and that is why the previous year cannot be loaded there.
    if (!GetParam().previousYearFile.empty()) {
        WriteBytes(DataFolder() / "cofrin2024.xml", GetParam().previousYearFile);
        RecordYear("2024", "cofrin2024.xml");
    }
    for (int answer : GetParam().answers) seam.Answer(answer);
    StartExpectingTheEnd();
    EXPECT_EQ(Boxes(), Filled(GetParam().boxes));
}

// Cancel on the blank question counts as No. A previous year without a file still leads on to the
// blank question, but a broken one ends the program at once with its own message, with no offer of
// a blank year and no kNoYear box.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartUpEndsWithoutAYear,
    ::testing::Values(
        EndingRoad{"NoAndNo", {IDOK, IDNO, IDNO, IDOK}, {kNotice, kPreviousQuestion, kBlankQuestion, kNoYear}, ""},
        EndingRoad{"NoAndCancel", {IDOK, IDNO, IDCANCEL, IDOK}, {kNotice, kPreviousQuestion, kBlankQuestion, kNoYear}, ""},
        EndingRoad{"PreviousYearWithoutFileThenNo",
                   {IDOK, IDYES, IDOK, IDNO, IDOK},
                   {kNotice, kPreviousQuestion,
                    "The previous year cannot be loaded either. The master file records no data file for 2024. You "
                    "can start 2025 with a blank data file instead.",
                    kBlankQuestion, kNoYear},
                   ""},
        EndingRoad{"PreviousYearFileBroken",
                   {IDOK, IDYES, IDOK},
                   {kNotice, kPreviousQuestion,
                    Unreadable("{data}cofrin2024.xml", "Error parsing start element tag at byte 59", kStartUpEnds)},
                   kSmallYear.substr(0, 60)}),
    [](const ::testing::TestParamInfo<EndingRoad>& info) { return std::string(info.param.name); });

struct MasterRecord {
    const char* name;
    const char* recorded;            // child 0 of the 2025 record
    const char* existingFile;        // a year file put there under the home folder, or null
    bool duplicateRecordFirst;       // a second 2025 record, naming the missing "gone.xml", comes first
    std::vector<std::string> boxes;  // before the start-up questions, which are answered No and No
};
void PrintTo(const MasterRecord& c, std::ostream* out) { *out << c.name; }

class MasterRecordAtStartUp : public StartUpFilesTest, public ::testing::WithParamInterface<MasterRecord> {};

TEST_P(MasterRecordAtStartUp, TakesTheRoadOfNoFileAndReadsOrWritesNothingThroughIt)
{
    const MasterRecord& c = GetParam();
    // A file is put just where the recorded name leads, so a name such as "../x.xml" has to be
    // refused for what it is and not because nothing is there.
    if (c.existingFile) WriteBytes(home.path() / Fill(c.existingFile), kSmallYear);
    RecordYear("2025", c.recorded);
    // The clone takes the missing name and is inserted ahead of the real record. The file of the
    // second record exists, so the expected complaint about "gone.xml" shows that the first match
    // decides.
    if (c.duplicateRecordFirst) {
        IXMLDOMDocument master;
        ASSERT_TRUE(master.load((DataFolder() / "cofrin.xml").string().c_str()));
        IXMLDOMNodePtr entry = master.selectSingleNode(L"//cofrin/year[@year='2025']");
        IXMLDOMNodePtr duplicate = entry->cloneNode(true);
        duplicate->GetChild(0)->PutText(L"gone.xml");
        entry->GetParentNode()->insertBefore(duplicate, entry);
        ASSERT_TRUE(master.save((DataFolder() / "cofrin.xml").string().c_str()));
    }
    // One OK for each box that the record itself causes, then the four answers of the usual road:
    // the notice, No, No and the closing box.
    for (size_t i = 0; i < c.boxes.size(); ++i) seam.Answer(IDOK);
    for (int answer : {IDOK, IDNO, IDNO, IDOK}) seam.Answer(answer);

    StartExpectingTheEnd();
    std::vector<std::string> expected = Filled(c.boxes);
    for (const char* box : {kNotice, kPreviousQuestion, kBlankQuestion, kNoYear}) expected.push_back(Fill(box));
    EXPECT_EQ(Boxes(), expected);
}

// Names with a folder part, a leading dot or a control character are quoted in a message and not
// used. An empty name and the sentinel text bring no box of their own: start-up goes straight to
// its questions, even though a file with the sentinel's name exists. The escape \x01 is split from
// "2025", whose digits would otherwise be read into it.
INSTANTIATE_TEST_SUITE_P(
    Records, MasterRecordAtStartUp,
    ::testing::Values(
        MasterRecord{"MissingFile", "cofrin2025.xml", nullptr, false,
                     {"The data file {data}cofrin2025.xml that the master file records for 2025 does not exist."}},
        MasterRecord{"DuplicateRecordNamingAMissingFile", "cofrin2025.xml", "appdata/cofrin/cofrin2025.xml", true,
                     {"The data file {data}gone.xml that the master file records for 2025 does not exist."}},
        MasterRecord{"ParentFolder", "../x.xml", "appdata/x.xml", false,
                     {"The master file records \"../x.xml\" as the data file for 2025. That is not the name of a "
                      "file in the data folder {data}, so it is not used."}},
        MasterRecord{"SubFolder", "a/b.xml", "appdata/cofrin/a/b.xml", false,
                     {"The master file records \"a/b.xml\" as the data file for 2025. That is not the name of a "
                      "file in the data folder {data}, so it is not used."}},
        MasterRecord{"HiddenName", ".x.xml", "appdata/cofrin/.x.xml", false,
                     {"The master file records \".x.xml\" as the data file for 2025. That is not the name of a "
                      "file in the data folder {data}, so it is not used."}},
        MasterRecord{"ControlCharacter", "cofrin\x01" "2025.xml", "appdata/cofrin/cofrin\x01" "2025.xml", false,
                     {"The master file records \"cofrin\x01" "2025.xml\" as the data file for 2025. That is not the "
                      "name of a file in the data folder {data}, so it is not used."}},
        MasterRecord{"Empty", "", nullptr, false, {}},
        MasterRecord{"Sentinel", "no entry for year 2024", "appdata/cofrin/no entry for year 2024", false, {}}),
    [](const ::testing::TestParamInfo<MasterRecord>& info) { return std::string(info.param.name); });

struct YearsMenuRoad {
    const char* name;
    const char* recorded;     // child 0 of the 2024 record
    const char* file;         // where the 2024 file lies, under the home folder, or null
    std::string bytes;        // its bytes
    std::vector<int> answers; // after the start-up's Google Drive notice
    const char* chosen;       // the file picked in the file dialog, or null
    std::vector<std::string> boxes;
};
void PrintTo(const YearsMenuRoad& c, std::ostream* out) { *out << c.name; }

class YearsMenuKeepsTheShownYear : public StartUpFilesTest, public ::testing::WithParamInterface<YearsMenuRoad> {};

TEST_P(YearsMenuKeepsTheShownYear, WhenTheChosenYearHasNoReadableFile)
{
    const YearsMenuRoad& c = GetParam();
    // 2025 opens at start-up without trouble. Only 2024, chosen later from the menu, is at fault.
    InstallYear("2025", "cofrin2025.xml");
    RecordYear("2024", c.recorded);
    if (c.file) WriteBytes(home.path() / c.file, c.bytes);
    if (c.chosen) seam.ChooseFile(Fill(c.chosen));
    seam.Answer(IDOK); // no Google Drive
    for (int answer : c.answers) seam.Answer(answer);

    std::map<std::string, std::string> before;
    long saves = 0;
    RunMainWindow([&](CCofrinDlg& window) {
        // The snapshot is taken once the window is up, since start-up may write on its own
        // account. From here to the end nothing under home may change and no document may be
        // saved.
        before = Snapshot(home.path());
        saves = DocumentSavesWritten();
        Command(window, ID_YEARS_2024);
        // Title, year, file name and list are checked together, because a failed switch must leave
        // none of them at 2024.
        EXPECT_EQ(Title(window), "March 2025");
        EXPECT_EQ(g_strYear, "2025");
        EXPECT_EQ(g_strDataFileName, "cofrin2025.xml");
        EXPECT_GT(window.m_list.GetItemCount(), 0);
    });
    EXPECT_EQ(Snapshot(home.path()), before);
    EXPECT_EQ(DocumentSavesWritten(), saves);
    std::vector<std::string> expected{kNoGoogleDriveNotice};
    for (const std::string& box : Filled(c.boxes)) expected.push_back(box);
    EXPECT_EQ(Boxes(), expected);
}

// A recorded file that is there but unusable gives a single message, while a missing file or a
// refused name gives its message and then the question whether to load one. "not initialized"
// brings that question at once. A located file is checked before it is copied under its own name;
// one named "cofrin.xml" would land on the master record.
INSTANTIATE_TEST_SUITE_P(
    Records, YearsMenuKeepsTheShownYear,
    ::testing::Values(
        YearsMenuRoad{"BrokenFile", "cofrin2024.xml", "appdata/cofrin/cofrin2024.xml", kSmallYear.substr(0, 60), {IDOK}, nullptr,
                      {Unreadable("{data}cofrin2024.xml", "Error parsing start element tag at byte 59",
                                  "The year on screen stays open.")}},
        YearsMenuRoad{"NotAYear", "cofrin2024.xml", "appdata/cofrin/cofrin2024.xml", YearFileWith(true, 11, true), {IDOK},
                      nullptr,
                      {Unreadable("{data}cofrin2024.xml", NotAYear("the register's month December"),
                                  "The year on screen stays open.")}},
        YearsMenuRoad{"MissingFileNotLocated", "cofrin2024.xml", nullptr, "", {IDOK, IDNO}, nullptr,
                      {"The data file {data}cofrin2024.xml that the master file records for 2024 does not exist.",
                       kNoDataFileQuestion}},
        YearsMenuRoad{"ParentFolderNotLocated", "../x.xml", "appdata/x.xml", kSmallYear, {IDOK, IDNO}, nullptr,
                      {"The master file records \"../x.xml\" as the data file for 2024. That is not the name of a "
                       "file in the data folder {data}, so it is not used.",
                       kNoDataFileQuestion}},
        YearsMenuRoad{"LocatedFileBroken", "not initialized", "old/cofrin2024.xml", "<budget/>", {IDYES, IDOK},
                      "{home}/old/cofrin2024.xml",
                      {kNoDataFileQuestion, Unreadable("{home}/old/cofrin2024.xml",
                                                       "its root element is <budget>, not <cofrin>",
                                                       "It is not copied into the data folder.")}},
        YearsMenuRoad{"LocatedFileNamedAfterTheMaster", "not initialized", "old/cofrin.xml", kSmallYear, {IDYES, IDOK},
                      "{home}/old/cofrin.xml",
                      {kNoDataFileQuestion, "The file {home}/old/cofrin.xml cannot be a year's data file: "
                                            "\"cofrin.xml\" is not a name that the data folder can hold for a year."}}),
    [](const ::testing::TestParamInfo<YearsMenuRoad>& info) { return std::string(info.param.name); });

struct LocatedFile {
    const char* name;
    const char* chosen;               // the file picked for 2024, under {home} or {data}
    std::vector<int> answers;         // after the question whether to load one
    std::vector<std::string> boxes;   // after that question
    const char* opened;               // the data file 2024 opens with; null when 2025 stays on screen
    std::set<std::string> changed;    // the files under the home folder that change (an opened year is recalculated)
};
void PrintTo(const LocatedFile& c, std::ostream* out) { *out << c.name; }

class LocatedYearFile : public StartUpFilesTest, public ::testing::WithParamInterface<LocatedFile> {};

TEST_P(LocatedYearFile, NeverReplacesAYearsFileAndAsksBeforeReplacingAnother)
{
    const LocatedFile& c = GetParam();
    InstallYear("2025", "cofrin2025.xml");
    InstallYear("2023", "cofrin2023.xml");
    RecordYear("2024", "not initialized");
    // The files in "old" come from another fixture than the ones copied here, so replacing
    // other.xml by its namesake changes its bytes and shows up in the snapshot.
    for (const char* name : {"other.xml", "cofrin2024.xml"})
        fs::copy_file(COFRIN_FIXTURES "/example-year.xml", DataFolder() / name);
    fs::create_directories(BackupFolder());
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", BackupFolder() / "cofrin2025.xml");
    fs::create_directories(home.path() / "old");
    for (const char* name : {"cofrin2025.xml", "cofrin2023.xml", "other.xml"})
        fs::copy_file(COFRIN_FIXTURES "/register-year.xml", home.path() / "old" / name);
    seam.ChooseFile(Fill(c.chosen));
    // The answers follow the order of the boxes: the Drive notice at start-up, then the menu's
    // question, then the case's own.
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDYES); // load one
    for (int answer : c.answers) seam.Answer(answer);

    std::map<std::string, std::string> before;
    RunMainWindow([&](CCofrinDlg& window) {
        before = Snapshot(home.path());
        Command(window, ID_YEARS_2024);
        EXPECT_EQ(Title(window), c.opened ? "March 2024" : "March 2025");
        EXPECT_EQ(g_strDataFileName, c.opened ? c.opened : "cofrin2025.xml");
    });
    const auto after = Snapshot(home.path());
    std::set<std::string> changed;
    // New and altered files are collected here, vanished ones in the loop after. The names are as
    // in the snapshot, relative to home.
    for (const auto& [name, bytes] : after) {
        if (!before.count(name) || before.at(name) != bytes) changed.insert(name);
    }
    for (const auto& [name, bytes] : before) {
        if (!after.count(name)) changed.insert(name);
    }
    EXPECT_EQ(changed, c.changed);
    // The record of 2024 changes only when its file is opened; the records of the other two years
    // must survive a refused and an accepted file alike.
    EXPECT_EQ(MasterChild("2024", 0), c.opened ? c.opened : "not initialized");
    EXPECT_EQ(MasterChild("2023", 0), "cofrin2023.xml");
    EXPECT_EQ(MasterChild("2025", 0), "cofrin2025.xml");
    std::vector<std::string> expected{kNoGoogleDriveNotice, kNoDataFileQuestion};
    for (const std::string& box : Filled(c.boxes)) expected.push_back(box);
    EXPECT_EQ(Boxes(), expected);
}

// A file whose name belongs to another recorded year is refused, even when it is that year's own
// file in the data folder. "other.xml" belongs to no year and may be replaced after a Yes; then
// the master and the file change. "cofrin2024.xml" already lies in the data folder, so no question
// is asked, yet it changes as the opened year is recalculated.
INSTANTIATE_TEST_SUITE_P(
    Files, LocatedYearFile,
    ::testing::Values(
        LocatedFile{"TheOpenYearsName", "{home}/old/cofrin2025.xml", {IDOK},
                    {"The file {home}/old/cofrin2025.xml cannot be used for 2024: the data folder's file "
                     "\"cofrin2025.xml\" is the data file of 2025. Nothing was copied."},
                    nullptr, {}},
        LocatedFile{"AnotherYearsRecordedName", "{home}/old/cofrin2023.xml", {IDOK},
                    {"The file {home}/old/cofrin2023.xml cannot be used for 2024: the data folder's file "
                     "\"cofrin2023.xml\" is the data file of 2023. Nothing was copied."},
                    nullptr, {}},
        LocatedFile{"TheOpenYearsOwnFile", "{data}cofrin2025.xml", {IDOK},
                    {"The file {data}cofrin2025.xml cannot be used for 2024: the data folder's file "
                     "\"cofrin2025.xml\" is the data file of 2025. Nothing was copied."},
                    nullptr, {}},
        LocatedFile{"AnExistingOtherFileAnsweredNo", "{home}/old/other.xml", {IDNO},
                    {"The data folder holds a file {data}other.xml already. Do you want to replace it with "
                     "{home}/old/other.xml?"},
                    nullptr, {}},
        LocatedFile{"AnExistingOtherFileAnsweredYes", "{home}/old/other.xml", {IDYES},
                    {"The data folder holds a file {data}other.xml already. Do you want to replace it with "
                     "{home}/old/other.xml?"},
                    "other.xml", {"appdata/cofrin/cofrin.xml", "appdata/cofrin/other.xml"}},
        LocatedFile{"TheDataFoldersOwnFile", "{data}cofrin2024.xml", {}, {}, "cofrin2024.xml",
                    {"appdata/cofrin/cofrin.xml", "appdata/cofrin/cofrin2024.xml"}}),
    [](const ::testing::TestParamInfo<LocatedFile>& info) { return std::string(info.param.name); });

TEST_F(StartUpFilesTest, AnExitBackupThatCannotBeWrittenIsReportedAndTheProgramStillEnds)
{
    InstallYear("2025", "cofrin2025.xml");
    // An ordinary file takes the place of the "cofrin" folder, so the backup folder below it
    // cannot be made and the system answers "Not a directory".
    WriteBytes(home.path() / "Documents" / "cofrin", "a file where the backup folder should be");
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDOK); // the backup
    seam.Answer(IDOK); // the exit warning
    RunMainWindow([&](CCofrinDlg& window) {
        // The failed backup is reported before the exit warning and must not stop the window from
        // closing.
        Command(window, ID_FILE_EXIT);
        EXPECT_TRUE(window.IsModalEnded());
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           kNoGoogleDriveNotice,
                           Fill("The file {home}/Documents/cofrin/backup/cofrin2025.xml could not be saved (cannot "
                                "create a file in the folder: Not a directory). No backup copy was made there."),
                           kNoGoogleDriveExitWarning}));
}

TEST_F(StartUpFilesTest, AKilledSavesTemporaryFileIsGoneAfterTheNextStartAndOthersStay)
{
    InstallYear("2025", "cofrin2025.xml");
    // The first three names miss the pattern of a temporary file by one detail each: five
    // characters after "save-" instead of six, no leading dot, or an ending behind the six.
    // "notes.txt" has nothing in common with it.
    const std::vector<std::string> kept = {".cofrin2025.xml.cofrin-save-k7Qz2", "cofrin2025.xml.cofrin-save-k7Qz2a",
                                           ".cofrin2025.xml.cofrin-save-k7Qz2a.xml", "notes.txt"};
    for (const std::string& name : kept) WriteBytes(DataFolder() / name, "mine");
    // Cut off at 60 bytes, as a save that was killed halfway could leave it; the recorded
    // cofrin2025.xml beside it still opens.
    WriteBytes(DataFolder() / ".cofrin2025.xml.cofrin-save-k7Qz2a", kSmallYear.substr(0, 60));
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) { EXPECT_EQ(Title(window), "March 2025"); });
    EXPECT_FALSE(fs::exists(DataFolder() / ".cofrin2025.xml.cofrin-save-k7Qz2a"));
    for (const std::string& name : kept) EXPECT_EQ(ReadBytes(DataFolder() / name), "mine") << name;
}

} // namespace
