// Where the desktop has no program for a file, PRINT of a report, Help and Display data file
// say so with the file's full path.

#include "tests/ReportFixture.h"
#include "res/ResourceIds.h"

#include <fstream>

namespace {


// The fixture's seam records each path handed to the desktop in opened, even though nothing opens
// it. The tests compare that record with the path in the notice.
class NoProgramTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // Set after the base SetUp, so that nothing done there can override it.
        seam.desktopOpensFiles = false;
    }
};

TEST_F(NoProgramTest, PrintSaysSoWithTheReportsPath)
{
    const CString path((CurrentFolder() / "yearendreport.csv").string());
    seam.Answer(IDOK);
    RunMainWindow([&](CCofrinDlg& window) {
        OpenReport(window, ID_REPORTS_YEARTODATETOTALS, [](CRecurringDlg& report) { Press(report, IDC_REPORT_PRINT); });
    });
    EXPECT_EQ(seam.opened, std::vector<CString>{path});
    // Looks at the last box, so boxes shown earlier in the run do not matter.
    EXPECT_EQ(seam.boxes.back().text, "No program on this computer opens the file " + path);
}

TEST_F(NoProgramTest, HelpSaysSoWithTheHelpFilesPath)
{
    // A stub is written first, so that the path names an existing file and the notice is about the
    // lacking program.
    std::ofstream(CurrentFolder() / "cofrin_help.pdf") << "%PDF-1.4\n";
    const CString path((CurrentFolder() / "cofrin_help.pdf").string());
    seam.Answer(IDOK);
    RunMainWindow([&](CCofrinDlg& window) { Command(window, ID_HELP); });
    EXPECT_EQ(seam.opened, std::vector<CString>{path});
    EXPECT_EQ(seam.boxes.back().text, "No program on this computer opens the file " + path);
}

TEST_F(NoProgramTest, DisplayDataFileSaysSoWithTheYearFilesPath)
{
    seam.Answer(IDOK);
    RunMainWindow([&](CCofrinDlg& window) { Command(window, ID_DATA_DISPLAYDATAFILE); });
    // Read after the window has closed, so this relies on the global path outliving the window.
    EXPECT_EQ(seam.opened, std::vector<CString>{g_strDataFilePath});
    EXPECT_EQ(seam.boxes.back().text, "No program on this computer opens the file " + g_strDataFilePath);
}

} // namespace
