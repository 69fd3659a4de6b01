// A year file changed outside the program while it runs: the next save asks before it writes
// over the file, Yes writes the year as the program holds it, No reads the file again.

#include "tests/MainWindowFixture.h"

#include "core/YearSave.h"
#include "res/ResourceIds.h"

#include <QLineEdit>
#include <QTest>

namespace {

// January extended to the 31st: 58 blank lines above the file's four.
constexpr int kRentRow = 60;

const char* const kDiary = "Dear diary, today I spent 12.50.\n";

void WriteInPlace(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// What the test did to the file between two edits; `older` is the file as an earlier edit left it.
struct OutsideChange {
    const char* name;
    std::function<void(const fs::path& file, const std::string& older)> apply;
    const char* what;    // as the box says it
    const char* problem; // why the file cannot be read again; null when it can
    const char* infoAfterNo; // Rent's info in the program after No
};

const OutsideChange kChanges[] = {
    {"EditedByHand",
     [](const fs::path& file, const std::string&) {
         std::string bytes = ReadBytes(file);
         const size_t at = bytes.find("<info>first</info>");
         ASSERT_NE(at, std::string::npos);
         WriteInPlace(file, bytes.replace(at, 18, "<info>by hand</info>"));
     },
     "was changed", nullptr, "by hand"},
    {"ReplacedByAnotherYearFile",
     [](const fs::path& file, const std::string& older) {
         const fs::path copy = file.parent_path() / "copy.xml";
         WriteInPlace(copy, older);
         fs::rename(copy, file);
     },
     "was changed", nullptr, "older"},
    {"Deleted", [](const fs::path& file, const std::string&) { fs::remove(file); }, "was deleted or moved",
     "The system cannot locate the object specified", "second"},
    {"OverwrittenWithText", [](const fs::path& file, const std::string&) { WriteInPlace(file, kDiary); },
     "was changed", "No document element found at byte 33", "second"},
};

struct OutsideChangeCase {
    OutsideChange change;
    bool writeOver; // the answer Yes
};
void PrintTo(const OutsideChangeCase& c, std::ostream* out) { *out << c.change.name << (c.writeOver ? " Yes" : " No"); }

class OutsideChangeTest : public MainWindowTest {
protected:
    static void ShowJanuary(CCofrinDlg& window)
    {
        window.m_hWnd->show();
        window.m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.m_hWnd));
        Command(window, IDC_JANUARY);
        ASSERT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colExpense)], "Rent");
    }

    static void TypeInfo(CCofrinDlg& window, const char* text)
    {
        window.m_list.m_bEditorOpen = TRUE;
        ASSERT_TRUE(window.m_list.ShowEditor(kRentRow, g_colInfo));
        auto* editor = qobject_cast<QLineEdit*>(window.m_edit.m_hWnd);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    static CString RentInfo(const IXMLDOMDocument& year)
    {
        const IXMLDOMNodePtr info =
            year.selectSingleNode(L"//cofrin/register/month[@month='January']/item[@line=$line]/info",
                                  {{"line", Utf8ToWide(std::to_string(kRentRow + 1))}});
        return info ? CString(WideToUtf8(info->GetText())) : CString("<none>");
    }
};

class OutsideChangeBeforeAnEdit : public OutsideChangeTest, public ::testing::WithParamInterface<OutsideChangeCase> {};

TEST_P(OutsideChangeBeforeAnEdit, IsWrittenOverOnlyAfterYes)
{
    const OutsideChange& change = GetParam().change;
    const bool yes = GetParam().writeOver;
    InstallYear("2025", "cofrin2025.xml");
    const fs::path file = DataFolder() / "cofrin2025.xml";
    const std::string path = file.string();
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(yes ? IDYES : IDNO);
    if (!yes && change.problem) seam.Answer(IDOK); // the file cannot be read again
    RunMainWindow([&](CCofrinDlg& window) {
        ShowJanuary(window);
        TypeInfo(window, "older");
        const std::string older = ReadBytes(file);
        TypeInfo(window, "first");
        ASSERT_EQ(seam.boxes.size(), 1u) << "the first edit asked something";

        change.apply(file, older);
        const bool removed = !fs::exists(file);
        const std::string outside = removed ? "<none>" : ReadBytes(file);
        TypeInfo(window, "second");

        ASSERT_GE(seam.boxes.size(), 2u);
        EXPECT_EQ(seam.boxes[1].text, "The data file " + path + " " + change.what +
                                          " outside cofrin since cofrin last read or saved it. Your last change is "
                                          "kept in the program. Do you want to write it over the file? Yes writes "
                                          "the year as cofrin holds it into the file; No reads the file again and "
                                          "drops your change.");
        EXPECT_EQ(seam.boxes[1].type, static_cast<unsigned>(MB_YESNO | MB_ICONEXCLAMATION));
        EXPECT_EQ(RentInfo(*g_pYearDoc), yes ? "second" : change.infoAfterNo);
        if (yes) {
            EXPECT_EQ(seam.boxes.size(), 2u);
            EXPECT_EQ(ReadBytes(file), WideToUtf8(g_pYearDoc->GetXml()));
            EXPECT_FALSE(HasUnsavedYearChanges());
        } else if (change.problem) {
            ASSERT_EQ(seam.boxes.size(), 3u);
            EXPECT_EQ(seam.boxes[2].text, "The file " + path + " cannot be read: " + change.problem +
                                              ". It is left as it is. Your change is kept in the program and waits "
                                              "for the next save.");
            EXPECT_EQ(removed ? "<none>" : ReadBytes(file), outside);
            EXPECT_TRUE(HasUnsavedYearChanges());
            ForgetUnsavedYearChanges();
        } else {
            // The register shows the file as it now is, and the file stays as the outside left it.
            EXPECT_EQ(seam.boxes.size(), 2u);
            EXPECT_EQ(g_grid[kRentRow][static_cast<size_t>(g_colInfo)], RentInfo(*g_pYearDoc));
            EXPECT_EQ(ReadBytes(file), outside);
            EXPECT_FALSE(HasUnsavedYearChanges());
        }
    });
}

std::vector<OutsideChangeCase> AllCases()
{
    std::vector<OutsideChangeCase> cases;
    for (const OutsideChange& change : kChanges) {
        for (const bool yes : {true, false}) cases.push_back({change, yes});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, OutsideChangeBeforeAnEdit, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<OutsideChangeCase>& info) {
                             return std::string(info.param.change.name) + (info.param.writeOver ? "Yes" : "No");
                         });

TEST_F(OutsideChangeTest, AChangeDroppedAtExitLeavesWithoutAskingAboutLostChanges)
{
    InstallYear("2025", "cofrin2025.xml");
    const fs::path file = DataFolder() / "cofrin2025.xml";
    seam.Answer(IDOK); // no Google Drive
    seam.Answer(IDNO); // the edit's save: read the file again
    seam.Answer(IDOK); // it cannot be read
    seam.Answer(IDNO); // the exit's save: read the file again, which now can be
    seam.Answer(IDOK); // the exit's warning
    std::string repaired;
    RunMainWindow([&](CCofrinDlg& window) {
        ShowJanuary(window);
        repaired = ReadBytes(file);
        const size_t at = repaired.find("<info/>");
        ASSERT_NE(at, std::string::npos);
        repaired.replace(at, 7, "<info>repaired</info>");
        WriteInPlace(file, kDiary);
        TypeInfo(window, "dropped");
        WriteInPlace(file, repaired);
        Command(window, ID_FILE_EXIT);
        EXPECT_TRUE(window.IsModalEnded());
        EXPECT_FALSE(HasUnsavedYearChanges());
    });
    ASSERT_EQ(seam.boxes.size(), 5u);
    EXPECT_EQ(seam.boxes[4].text, kNoGoogleDriveExitWarning);
    EXPECT_EQ(ReadBytes(file), repaired);
    EXPECT_EQ(ReadBytes(home.path() / "Documents" / "cofrin" / "backup" / "cofrin2025.xml"), repaired);
}

} // namespace
