/*
 * Drives the whole main window through start-up, changes of month and year, refresh, menus and
 * exit, against real files in a test home folder. A test puts its year file in place, queues
 * answers in the seam and passes RunMainWindow a function that sends commands and reads the title,
 * the globals and the list. The message boxes and the files on disk are then compared with what
 * was expected. Answers must be queued in the order in which the boxes appear, beginning with the
 * start-up notice about Google Drive unless a matching volume is set up. The window shares its
 * state through globals such as g_nMonth, g_strYear and g_pYearDoc.
 */
#include "tests/MainWindowFixture.h"

#include "app/MonthButtons.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// Months count from 1 and the array from 0. A month of 0 would wrap round to a huge index.
CMFCButton& MonthButton(CCofrinDlg& window, int month) { return window.m_monthButtons[static_cast<size_t>(month - 1)]; }

CString SavedLineChild(const fs::path& file, const char* month, int line, int k)
{
    IXMLDOMDocument year;
    year.load(file.string().c_str());
    IXMLDOMNodePtr item = year.selectSingleNode(L"//cofrin/register/month[@month=$month]", {{"month", Utf8ToWide(month)}});
    item = item ? item->GetChild(line) : nullptr;
    item = item ? item->GetChild(k) : nullptr;
    return item ? CString(WideToUtf8(item->GetText())) : CString("<none>");
}

// Gives every month of the year file a copy of January's rent line, so that no month is empty.
void AddRentToEveryMonth(const fs::path& file)
{
    // A failed ASSERT leaves only this function; the calling test is marked as failed but runs on.
    IXMLDOMDocument year;
    ASSERT_TRUE(year.load(file.string().c_str()));
    const IXMLDOMNodePtr rent = year.selectSingleNode(L"//cofrin/register/month[@month='January']/item[expense='Rent']");
    ASSERT_TRUE(rent);
    for (IXMLDOMNodePtr month : year.selectNodes(L"//cofrin/register/month")) {
        // A node can have only one parent, so each month needs its own deep copy. January is
        // skipped because it has the line already.
        if (month->GetAttribute(L"month") != L"January") month->appendChild(rent->cloneNode(true));
    }
    ASSERT_TRUE(year.save(file.string().c_str()));
}

} // namespace

TEST_F(MainWindowTest, StartsOnTodaysMonthExtendedUpToTodayAndPosted)
{
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        EXPECT_EQ(Title(window), "March 2025");
        EXPECT_EQ(g_strToday, "3/5/2025");
        EXPECT_EQ(g_nMonth, 3);
        for (int month = 1; month <= 12; ++month) {
            EXPECT_EQ(MonthButton(window, month).GetFaceColor(), month == 3 ? kCurrentMonthButtonFace : kMonthButtonFace)
                << month;
        }
        // Compares addresses: the current button is one of the window's own array and not a copy.
        EXPECT_EQ(window.m_pCurMonthButton, &MonthButton(window, 3));
        // Two lines a day from the 1st to the 5th, newest first.
        EXPECT_EQ(window.m_list.GetItemCount(), 10);
        EXPECT_EQ(Look(window, 0, 2).text, "5");
        EXPECT_EQ(Look(window, 9, 2).text, "1");
        // Read while the window is still open, so the added lines were saved during start-up and
        // not at exit.
        EXPECT_EQ(SavedLineChild(DataFolder() / "cofrin2025.xml", "March", 0, LineChild::kDay), "5");
    });
    // Comparing the whole list also proves that no other box appeared.
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice}));
}

TEST_F(MainWindowTest, RecordedYearOpensWithoutAQuestionAndTheBlankChoiceIsRemembered)
{
    // No year file is installed here, so start-up goes through all its questions. Refusing the
    // previous year leads to the offer of a blank file.
    seam.Answer(IDOK); // the notice of no file for the current year
    seam.Answer(IDNO); // not the previous year
    seam.Answer(IDYES); // a blank file
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) { EXPECT_EQ(Title(window), "March 2025"); });
    ASSERT_EQ(seam.boxes.size(), 4u);
    EXPECT_EQ(seam.boxes[1].text, "Do you want to load the previous years data file or");
    // The mask strips the icon and default-button bits and leaves just the set of buttons.
    EXPECT_EQ(seam.boxes[1].type & MB_TYPEMASK, MB_YESNOCANCEL);
    EXPECT_EQ(seam.boxes[2].text, "Do you want to load a blank data file for this year");
    EXPECT_EQ(MasterChild("2025", 0), "cofrin2025.xml");
    EXPECT_TRUE(fs::exists(DataFolder() / "cofrin2025.xml"));
    // The new year starts as a copy of the template and is then filled with lines. Writing to the
    // template itself would hand those lines to the next blank year.
    EXPECT_EQ(ReadBytes(DataFolder() / "blank_cofrin.xml"), ReadBytes(COFRIN_RES "/blank_cofrin.xml"))
        << "the installation's template must stay blank";

    // The old boxes are cleared so that the second run is counted from zero. It gets a single
    // answer, because the first run recorded the file for 2025 and nothing is left to ask.
    seam.boxes.clear();
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) { EXPECT_EQ(Title(window), "March 2025"); });
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice}));
}

TEST_F(MainWindowTest, YearWithoutFileOffersThePreviousYear)
{
    InstallYear("2024", "cofrin2024.xml");
    seam.Answer(IDOK);
    seam.Answer(IDYES); // the previous year
    seam.Answer(IDOK);  // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        // Only the year falls back: the month is still March, taken from today's date.
        EXPECT_EQ(Title(window), "March 2024");
        EXPECT_EQ(g_strDataFileName, "cofrin2024.xml");
    });
    ASSERT_EQ(seam.boxes.size(), 3u);
    // Find returns the position of the match, so 0 means that the text begins with these words.
    EXPECT_EQ(seam.boxes[0].text.Find("You have not created a data file for the current year..."), 0);
    EXPECT_EQ(seam.boxes[0].type & MB_TYPEMASK, MB_OK);
}

TEST_F(MainWindowTest, YearsMenuLeavesAllAloneOnNoAndRecordsALocatedFile)
{
    InstallYear("2025", "cofrin2025.xml");
    // The year is listed in the master data but has no file yet, which is what makes the menu
    // command ask.
    RecordYear("2024", "not initialized");
    const fs::path elsewhere = home.path() / "old" / "cofrin2024.xml";
    fs::create_directories(elsewhere.parent_path());
    fs::copy_file(COFRIN_FIXTURES "/example-year.xml", elsewhere);

    seam.Answer(IDOK);  // no Google Drive
    seam.Answer(IDNO);  // no file for 2024: do not load one
    seam.Answer(IDYES); // now load one
    // Used by the second command only. The first one ends at No, before any file dialog.
    seam.ChooseFile(elsewhere.string());
    RunMainWindow([&](CCofrinDlg& window) {
        Command(window, ID_YEARS_2024);
        // After No the title and both globals must still name 2025; a year changed before the
        // question was answered would show here.
        EXPECT_EQ(Title(window), "March 2025");
        EXPECT_EQ(g_strYear, "2025");
        EXPECT_EQ(g_strDataFileName, "cofrin2025.xml");

        Command(window, ID_YEARS_2024);
        EXPECT_EQ(g_strYear, "2024");
        EXPECT_EQ(g_strDataFileName, "cofrin2024.xml");
    });
    // Index 0 is the Google Drive notice from start-up, so the first question about 2024 is at
    // index 1.
    EXPECT_EQ(seam.boxes[1].text, "There is no data file for the year you have selected. Do you want to load one?");
    // The located file lay outside the data folder; choosing it brings a copy in under the same
    // name and marks the year as initialized.
    EXPECT_TRUE(fs::exists(DataFolder() / "cofrin2024.xml"));
    EXPECT_EQ(MasterChild("2024", 0), "cofrin2024.xml");
    EXPECT_EQ(MasterChild("2024", 1), "initialized");
}

TEST_F(MainWindowTest, MonthButtonsShowTheirMonthAndAnEmptyMonthKeepsTheShownOne)
{
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDOK); // February has no lines
    RunMainWindow([&](CCofrinDlg& window) {
        // January gets two lines a day for days 3 to 31: 29 days make 58 new rows, and the four
        // old lines below them bring the list to 62. The old lines fill rows 58 to 61, with Rent
        // at row 60.
        Command(window, IDC_JANUARY);
        EXPECT_EQ(Title(window), "January 2025");
        EXPECT_EQ(MonthButton(window, 1).GetFaceColor(), kCurrentMonthButtonFace);
        EXPECT_EQ(MonthButton(window, 3).GetFaceColor(), kMonthButtonFace);
        EXPECT_EQ(window.m_nDaysInMonth, 31);
        // A month that is not today's is extended up to its last day: days 3 to 31 above the four lines.
        ASSERT_EQ(window.m_list.GetItemCount(), 62);
        EXPECT_EQ(Look(window, 0, 2).text, "31");
        EXPECT_EQ(Look(window, 60, 4).text, "Rent");

        // February is neither today's month nor has it any lines, so the command is turned down.
        // Title, month name, number, day count and button faces are all checked, since a switch
        // given up halfway could leave, for example, 28 days under January's title.
        Command(window, IDC_FEBRUARY);
        EXPECT_EQ(seam.boxes.back().text, "You tying to load the month of February which has no entries and its not "
                                          "the current calendar month");
        EXPECT_EQ(Title(window), "January 2025");
        EXPECT_EQ(g_strMonthName, "January");
        EXPECT_EQ(g_nMonth, 1);
        EXPECT_EQ(window.m_nDaysInMonth, 31);
        EXPECT_EQ(MonthButton(window, 1).GetFaceColor(), kCurrentMonthButtonFace);
        EXPECT_EQ(MonthButton(window, 2).GetFaceColor(), kMonthButtonFace);
    });
}

TEST_F(MainWindowTest, RefreshReadsTheFileAgainAndUpdateAllMonthsComesBackToTheShownMonth)
{
    InstallYear("2025", "cofrin2025.xml");
    // Updating all months visits every month, and an empty one would bring up a box for which no
    // answer is queued.
    AddRentToEveryMonth(DataFolder() / "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        // March held nothing but the copied rent line, and start-up puts the newer days above it,
        // so Rent is the last row.
        const int rentRow = window.m_list.GetItemCount() - 1;
        ASSERT_EQ(Look(window, rentRow, 4).text, "Rent");
        IXMLDOMDocument year;
        ASSERT_TRUE(year.load((DataFolder() / "cofrin2025.xml").string().c_str()));
        year.selectSingleNode(L"//cofrin/register/month[@month='March']/item[expense='Rent']/description")
            ->PutText(L"changed on disk");
        // Changes the file behind the running window. The new text can reach the list only if
        // Refresh really reads the disk again.
        ASSERT_TRUE(year.save((DataFolder() / "cofrin2025.xml").string().c_str()));
        Command(window, ID_TOOLS_REFRESH);
        EXPECT_EQ(Look(window, rentRow, g_colDescription).text, "changed on disk");

        Command(window, ID_TOOLS_UPDATEALLMONTHS);
        EXPECT_EQ(Title(window), "March 2025");
        EXPECT_EQ(g_strMonthName, "March");
        // The run got as far as the last month and saved it. December is extended to today's day
        // number, 5, and not to its own last day, 31.
        EXPECT_EQ(SavedLineChild(DataFolder() / "cofrin2025.xml", "December", 0, LineChild::kDay), "5");
    });
}

// The bytes replace the year file while the window is open; the problem is the reason expected in
// the middle of the message.
struct RereadFile {
    const char* name;
    const char* bytes;
    const char* problem;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name
// instead of its raw bytes.
void PrintTo(const RereadFile& c, std::ostream* out) { *out << c.name; }

class RefreshOfAFileThatIsNoYear : public MainWindowTest, public ::testing::WithParamInterface<RereadFile> {};

TEST_P(RefreshOfAFileThatIsNoYear, KeepsTheYearOnScreenAndSaysWhy)
{
    InstallYear("2025", "cofrin2025.xml");
    AddRentToEveryMonth(DataFolder() / "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        const int rentRow = window.m_list.GetItemCount() - 1;
        // The temporary stream is destroyed at the end of the statement, so the bytes are flushed
        // and the file is closed before Refresh reads it.
        std::ofstream(DataFolder() / "cofrin2025.xml", std::ios::binary | std::ios::trunc) << GetParam().bytes;
        // Refresh brings up two boxes: first the failed read, then the question before the held
        // year is written over the changed file.
        seam.Answer(IDOK);
        seam.Answer(IDYES); // the refreshed month's save asks before writing over what is there now
        Command(window, ID_TOOLS_REFRESH);
        // The third box is the start-up notice at index 0, so the two from Refresh are at 1 and 2.
        ASSERT_EQ(seam.boxes.size(), 3u);
        EXPECT_EQ(seam.boxes[1].text, "The data file " + g_strDataFilePath + " could not be read again: " +
                                          GetParam().problem + ". The register goes on with the data it holds.");
        EXPECT_EQ(seam.boxes[2].text, "The data file " + g_strDataFilePath +
                                          " was changed outside cofrin since cofrin last read or saved it. Your last "
                                          "change is kept in the program. Do you want to write it over the file? Yes "
                                          "writes the year as cofrin holds it into the file; No reads the file again "
                                          "and drops your change.");
        // The failed read must not replace the document in memory: it still has its own root, its
        // twelve months and the rent line.
        EXPECT_EQ(WideToUtf8(g_pYearDoc->GetDocumentElement()->GetNodeName()), "cofrin");
        EXPECT_EQ(g_pYearDoc->selectNodes(L"//cofrin/register/month").length(), 12);
        EXPECT_EQ(Look(window, rentRow, 4).text, "Rent");
        // The answer was Yes, so the held year replaces the bad bytes and the file equals the
        // document's XML exactly.
        EXPECT_EQ(ReadBytes(DataFolder() / "cofrin2025.xml"), WideToUtf8(g_pYearDoc->GetXml()));
    });
}

// The cases fail at successive depths: text that is not XML, XML with another root, and the right
// root without the parts a year needs. "12.50" is five bytes long, hence "at byte 5".
INSTANTIATE_TEST_SUITE_P(
    Files, RefreshOfAFileThatIsNoYear,
    ::testing::Values(RereadFile{"RootIsNotCofrin", "<budget><register/></budget>",
                                 "its root element is <budget>, not <cofrin>"},
                      RereadFile{"CofrinAlone", "<cofrin/>",
                                 "it is not a year's data file: it lacks the institutions (<financial-institutions>), "
                                 "the register (<register>) and the categories (<catagories>)"},
                      RereadFile{"NotXml", "12.50", "No document element found at byte 5"}),
    [](const ::testing::TestParamInfo<RereadFile>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, LeapFebruaryHasTwentyNineDays)
{
    InstallYear("2024", "cofrin2024.xml");
    AddRentToEveryMonth(DataFolder() / "cofrin2024.xml");
    // Moves today into 2024, so that the installed file is the current year's and opens without
    // questions. February is then a past month and is extended to its last day, the 29th, which
    // comes out on top.
    seam.today = CalendarDate{2024, 3, 5};
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        Command(window, IDC_FEBRUARY);
        EXPECT_EQ(window.m_nDaysInMonth, 29);
        EXPECT_EQ(Look(window, 0, 2).text, "29");
    });
}

// One way to close the main window. All of them must give the same result and the same backups.
struct ExitRoad {
    const char* name;
    std::function<void(CCofrinDlg&)> take;
};

std::ostream& operator<<(std::ostream& out, const ExitRoad& c) { return out << c.name; }

class MainWindowExit : public MainWindowTest, public ::testing::WithParamInterface<ExitRoad> {};

TEST_P(MainWindowExit, WritesBothBackupsAndEnds)
{
    InstallYear("2025", "cofrin2025.xml");
    const fs::path drive = home.path() / "gdrive";
    fs::create_directories(drive);
    // A volume with exactly this label stands for the mounted drive, so neither the start-up
    // notice nor the exit warning appears. That is why no answers are queued.
    seam.volumes = {{"Google Drive", drive.string()}};
    const int result = RunMainWindow([&](CCofrinDlg& window) {
        GetParam().take(window);
        EXPECT_TRUE(window.IsModalEnded());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(seam.boxes.empty());
    // Read after the window has ended, so the backups are compared with the final state of the
    // year file.
    const std::string saved = ReadBytes(DataFolder() / "cofrin2025.xml");
    EXPECT_EQ(ReadBytes(home.path() / "Documents" / "cofrin" / "backup" / "cofrin2025.xml"), saved);
    EXPECT_EQ(ReadBytes(drive / "My Drive" / "cofrin" / "backup" / "cofrin2025.xml"), saved);
}

// The key event is sent and not posted, so it has been handled by the time the test asks whether
// the window has ended. The functions here stand outside the fixture, which is why Command is
// called through its class name.
INSTANTIATE_TEST_SUITE_P(
    ThreeRoads, MainWindowExit,
    ::testing::Values(ExitRoad{"Escape", [](CCofrinDlg& window) {
                                   QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                   QApplication::sendEvent(window.m_hWnd, &escape);
                               }},
                      ExitRoad{"CloseBox", [](CCofrinDlg& window) { window.m_hWnd->close(); }},
                      ExitRoad{"FileExit", [](CCofrinDlg& window) { MainWindowTest::Command(window, ID_FILE_EXIT); }}),
    [](const ::testing::TestParamInfo<ExitRoad>& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ExitWithoutGoogleDriveWarnsAndStillEnds)
{
    InstallYear("2025", "cofrin2025.xml");
    // Lower case differs from the expected label, so this counts as no Google Drive although a
    // volume is present.
    seam.volumes = {{"google drive", (home.path() / "lower").string()}};
    seam.Answer(IDOK); // start-up notice: the label must match exactly
    seam.Answer(IDOK); // exit warning
    const int result = RunMainWindow([&](CCofrinDlg& window) { Command(window, ID_FILE_EXIT); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(BoxTexts(), (std::vector<CString>{kNoGoogleDriveNotice, kNoGoogleDriveExitWarning}));
    // Only the copy on the drive is given up; the backup under Documents is still written.
    EXPECT_TRUE(fs::exists(home.path() / "Documents" / "cofrin" / "backup" / "cofrin2025.xml"));
}

TEST_F(MainWindowTest, HelpAndDataFileOpenWithTheirProgramOrSayNotFound)
{
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDOK); // pdf not found: the tests run where no help file is
    RunMainWindow([&](CCofrinDlg& window) {
        Command(window, ID_HELP);
        Command(window, ID_DATA_DISPLAYDATAFILE);
    });
    EXPECT_EQ(seam.boxes.back().text, "pdf not found");
    // Help found no file and showed a box instead, so the data file is the only thing opened.
    ASSERT_EQ(seam.opened.size(), 1u);
    EXPECT_EQ(seam.opened[0], CString((DataFolder() / "cofrin2025.xml").string()));
}

TEST_F(MainWindowTest, MenusCarryCustomersAndTheDisabledYears)
{
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    RunMainWindow([&](CCofrinDlg& window) {
        CMenu bar = GetWindowMenu(window);
        ASSERT_GT(bar.GetMenuItemCount(), 0);
        // Customers comes after the menus of the bar itself. The assertion above keeps this index
        // from becoming -1.
        const int last = bar.GetMenuItemCount() - 1;
        EXPECT_EQ(bar.GetMenuString(last), "Customers");
        const CMenu customers = bar.GetSubMenu(last);
        ASSERT_EQ(customers.GetMenuItemCount(), 1);
        EXPECT_EQ(customers.GetMenuString(0), "Acme Corp");
        EXPECT_EQ(customers.GetMenuItemID(0), 2000u);
        const std::string before = ReadBytes(DataFolder() / "cofrin2025.xml");
        // Triggers the entry as a click would. Choosing a customer must leave the year file the
        // same to the byte.
        customers.m_hMenu->actions()[0]->trigger();
        EXPECT_EQ(ReadBytes(DataFolder() / "cofrin2025.xml"), before);

        for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
            if (bar.GetMenuString(i) != "Years") continue;
            const CMenu years = bar.GetSubMenu(i);
            for (int k = 0; k < years.GetMenuItemCount(); ++k) {
                // Years of four digits sort as text the way they do as numbers: "2026" compares
                // below "2027" and is enabled, while "2027" itself and later years are disabled.
                EXPECT_EQ(years.IsItemEnabled(k), years.GetMenuString(k).Compare("2027") < 0) << years.GetMenuString(k).GetString();
            }
        }
    });
}

TEST_F(MainWindowTest, EnterOutsideTheEditorAndSaveDataFileChangeNothing)
{
    InstallYear("2025", "cofrin2025.xml");
    seam.Answer(IDOK); // no Google Drive
    const fs::path chosen = home.path() / "elsewhere.xml";
    seam.ChooseFile(chosen.string());
    RunMainWindow([&](CCofrinDlg& window) {
        // Goes to the window itself and not to the editor. By default a dialog takes Enter as OK,
        // which would end the window here.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window.m_hWnd, &enter);
        EXPECT_FALSE(window.IsModalEnded()) << "Enter never closes the main window";

        Command(window, ID_DATA_SAVEDATAFILE);
        ASSERT_EQ(seam.fileDialogs.size(), 1u);
        EXPECT_FALSE(seam.fileDialogs[0].open);
        EXPECT_EQ(seam.fileDialogs[0].proposedName, "cofrin2025.xml");
        // The save dialog offers the year's file name and gets an answer, but nothing is written
        // to the chosen path.
        EXPECT_FALSE(fs::exists(chosen));

        EXPECT_EQ(window.GetDlgItem(IDC_UPDATE)->m_hWnd->toolTip().toStdString(),
                  "CLICK here to update the instution balances");
        EXPECT_EQ(window.GetDlgItem(IDC_INCOME_BUTTON)->m_hWnd->toolTip().toStdString(),
                  "CLICK here to edit, add or delete an income source");
    });
}
