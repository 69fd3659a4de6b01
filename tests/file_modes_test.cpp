// The permissions of the files the program writes: new ones as the user's umask has them, a
// replaced one as its user left it, and a read-only one not replaced at all.

#include "tests/MainWindowFixture.h"

#include "core/YearSave.h"
#include "res/ResourceIds.h"

#include <sys/stat.h>

namespace {


unsigned ModeOf(const fs::path& file)
{
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    // The mask drops the file type from st_mode and keeps the permission bits together with
    // setuid, setgid and sticky, so the result compares directly with values such as 0600.
    return status.st_mode & 07777;
}

// Changes the year document and saves it at once.
void EditTheYear(const wchar_t* description)
{
    IXMLDOMNodePtr descriptions = g_pYearDoc->selectSingleNode(L"//cofrin/descriptions");
    ASSERT_TRUE(descriptions);
    // Adding a node makes the document differ from the file, so the save has something new to
    // write and the test can look for the text afterwards.
    descriptions->appendChild(g_pYearDoc->createElement(L"description"))->PutText(description);
    SaveYearDocument();
}

struct UmaskCase {
    const char* name;
    mode_t umask;
    // The mode is 0666 without the bits of the umask: 077 leaves 0600 and 022 leaves 0644.
    unsigned newFile;
};
void PrintTo(const UmaskCase& c, std::ostream* out) { *out << c.name; }

class FileModes : public MainWindowTest, public ::testing::WithParamInterface<UmaskCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // umask returns the previous value, which TearDown puts back. The umask belongs to the
        // whole process and would otherwise carry over into later tests.
        m_umask = ::umask(GetParam().umask);
    }
    void TearDown() override { ::umask(m_umask); }

private:
    mode_t m_umask = 0;
};

TEST_P(FileModes, NewFilesFollowTheUmaskAndAReplacedFileKeepsItsMode)
{
    InstallYear("2025", "cofrin2025.xml");
    // 0604 matches neither 0600 nor 0644, the modes a new file gets in the two cases, so a
    // replacement that took a new file's mode would be noticed.
    fs::permissions(DataFolder() / "cofrin2025.xml", fs::perms(0604));
    const fs::path elsewhere = home.path() / "elsewhere" / "located2024.xml";
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", elsewhere);
    // The answers are used in the order the boxes appear, so these lines must follow the steps of
    // the run below.
    seam.Answer(IDOK);  // no Google Drive
    seam.Answer(IDYES); // 2024 has no data file: load one
    seam.ChooseFile(elsewhere.string().c_str());
    seam.Answer(IDOK); // the exit's warning
    RunMainWindow([&](CCofrinDlg& window) {
        EditTheYear(L"replaced");
        // Registered before the command, because the dialog runs inside it.
        seam.ActInNextDialog([](CDialog& dialog) {
            dialog.GetDlgItem(IDC_NEXTYEAR_YEAR_TO_MAKE)->SetWindowText("2026");
            Press(dialog, IDOK);
        });
        Command(window, ID_TOOLS_MAKENEXTYEAR);
        Command(window, ID_YEARS_2024);
        // Stops here if 2024 did not load, since the exit and the mode checks below depend on that
        // file being the open one.
        ASSERT_EQ(g_strDataFileName, "located2024.xml");
        Command(window, ID_FILE_EXIT);
        EXPECT_TRUE(window.IsModalEnded());
    });
    EXPECT_NE(ReadBytes(DataFolder() / "cofrin2025.xml").find("<description>replaced</description>"), std::string::npos);
    EXPECT_EQ(ModeOf(DataFolder() / "cofrin2025.xml"), 0604u);
    EXPECT_EQ(ModeOf(DataFolder() / "cofrin2026.xml"), GetParam().newFile);
    // The file picked from elsewhere is copied into the data folder and counts as a new file
    // there; its backup does too.
    EXPECT_EQ(ModeOf(DataFolder() / "located2024.xml"), GetParam().newFile);
    EXPECT_EQ(ModeOf(home.path() / "Documents" / "cofrin" / "backup" / "located2024.xml"), GetParam().newFile);
}

TEST_P(FileModes, ABlankYearFileFollowsTheUmask)
{
    // A fixed day makes the blank file's name cofrin2025.xml whenever the test runs.
    seam.today = CalendarDate{2025, 1, 1};
    seam.pressEnterAtEveryBox = true;
    RunMainWindow([&](CCofrinDlg&) { EXPECT_EQ(g_strDataFileName, "cofrin2025.xml"); });
    EXPECT_EQ(ModeOf(DataFolder() / "cofrin2025.xml"), GetParam().newFile);
}

INSTANTIATE_TEST_SUITE_P(Umasks, FileModes,
                         ::testing::Values(UmaskCase{"Umask077", 077, 0600}, UmaskCase{"Umask022", 022, 0644}),
                         [](const ::testing::TestParamInfo<UmaskCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AReadOnlyYearFileIsNotReplacedAndTheSaveSaysSo)
{
    InstallYear("2025", "cofrin2025.xml");
    const fs::path year = DataFolder() / "cofrin2025.xml";
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDOK); // the save's box
    RunMainWindow([&](CCofrinDlg&) {
        // Write permission is taken away after the start, so the year loads as usual and the save
        // is the first step to meet the read-only file.
        fs::permissions(year, fs::perms(0444));
        const std::string before = ReadBytes(year);
        EditTheYear(L"kept in the program");
        EXPECT_EQ(ReadBytes(year), before);
        // A failed save leaves the change marked as unsaved, which is what allows the next change
        // to save it again.
        EXPECT_TRUE(HasUnsavedYearChanges());
        // Drops the pending change before the main window closes; the test expects no box beyond
        // the two answered above.
        ForgetUnsavedYearChanges();
    });
    ASSERT_EQ(seam.boxes.size(), 2u);
    EXPECT_EQ(seam.boxes[1].text, "The file " + year.string() +
                                      " could not be saved (the file is read-only). Your changes are kept in the "
                                      "program and are saved again with the next change.");
    // The refused save must not loosen the permissions either.
    EXPECT_EQ(ModeOf(year), 0444u);
}

} // namespace
