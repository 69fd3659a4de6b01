// The exit's backup copy never destroys the last good one: a backup that holds something else is
// kept under its dated name first, and only the ten latest dated copies of a year stay.

#include "tests/MainWindowFixture.h"
#include "res/ResourceIds.h"

#include <chrono>
#include <ctime>
#include <set>

namespace {


const char* const kGoodBackup = "<?xml version=\"1.0\"?><cofrin><register/></cofrin>";

// Gives the file a local time of writing, "2025-03-04 21:15:00".
void SetWritten(const fs::path& file, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = 2025 - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const auto written = std::chrono::system_clock::from_time_t(std::mktime(&local));
    fs::last_write_time(file, std::chrono::file_clock::from_sys(written));
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

struct BackupCase {
    const char* name;
    // Fills the backup folder before the exit; `saved` is what the exit writes.
    std::function<void(const fs::path& folder, const std::string& saved)> before;
    std::set<std::string> after;      // the backup folder's files after the exit
    const char* kept;                 // the dated copy that holds the good backup; null for none
    const char* refusal = nullptr;    // the box when the good backup cannot be kept and stays in place
};
void PrintTo(const BackupCase& c, std::ostream* out) { *out << c.name; }

void GoodBackupOfMarch4(const fs::path& folder, const std::string&)
{
    WriteBytes(folder / "cofrin2025.xml", kGoodBackup);
    SetWritten(folder / "cofrin2025.xml", 3, 4, 21, 15, 0);
}

const BackupCase kCases[] = {
    {"NoBackupYet", [](const fs::path&, const std::string&) {}, {"cofrin2025.xml"}, nullptr},
    {"ADifferingBackupIsKeptUnderItsDatedName", GoodBackupOfMarch4,
     {"cofrin2025.xml", "cofrin2025-2025-03-04-211500.xml"}, "cofrin2025-2025-03-04-211500.xml"},
    {"AnIdenticalBackupIsNotCopied",
     [](const fs::path& folder, const std::string& saved) {
         WriteBytes(folder / "cofrin2025.xml", saved);
         SetWritten(folder / "cofrin2025.xml", 3, 4, 21, 15, 0);
     },
     {"cofrin2025.xml"}, nullptr},
    {"OnlyTheTenLatestDatedCopiesOfTheYearStay",
     [](const fs::path& folder, const std::string& saved) {
         for (int day = 1; day <= 10; ++day) {
             char name[64];
             std::snprintf(name, sizeof name, "cofrin2025-2025-02-%02d-080000.xml", day);
             WriteBytes(folder / name, "older");
         }
         WriteBytes(folder / "cofrin2024-2025-01-01-080000.xml", "another year");
         WriteBytes(folder / "cofrin2025-notes.xml", "not a dated copy");
         GoodBackupOfMarch4(folder, saved);
     },
     {"cofrin2025.xml", "cofrin2025-2025-02-02-080000.xml", "cofrin2025-2025-02-03-080000.xml",
      "cofrin2025-2025-02-04-080000.xml", "cofrin2025-2025-02-05-080000.xml", "cofrin2025-2025-02-06-080000.xml",
      "cofrin2025-2025-02-07-080000.xml", "cofrin2025-2025-02-08-080000.xml", "cofrin2025-2025-02-09-080000.xml",
      "cofrin2025-2025-02-10-080000.xml", "cofrin2025-2025-03-04-211500.xml", "cofrin2024-2025-01-01-080000.xml",
      "cofrin2025-notes.xml"},
     "cofrin2025-2025-03-04-211500.xml"},
    {"ADatedNameTakenLeavesTheGoodBackupInPlace",
     [](const fs::path& folder, const std::string& saved) {
         WriteBytes(folder / "cofrin2025-2025-03-04-211500.xml", "taken");
         GoodBackupOfMarch4(folder, saved);
     },
     {"cofrin2025.xml", "cofrin2025-2025-03-04-211500.xml"}, nullptr,
     "The backup copy {backup}/cofrin2025.xml could not be kept as {backup}/cofrin2025-2025-03-04-211500.xml (File "
     "exists), so it is not replaced. No backup copy was made there."},
};

class ExitBackup : public MainWindowTest, public ::testing::WithParamInterface<BackupCase> {};

TEST_P(ExitBackup, KeepsTheLastGoodCopy)
{
    InstallYear("2025", "cofrin2025.xml");
    const fs::path folder = home.path() / "Documents" / "cofrin" / "backup";
    fs::create_directories(folder);
    seam.Answer(IDOK); // no Google Drive
    if (GetParam().refusal) seam.Answer(IDOK);
    seam.Answer(IDOK); // the exit's warning
    std::string saved;
    RunMainWindow([&](CCofrinDlg& window) {
        saved = WideToUtf8(g_pYearDoc->GetXml());
        GetParam().before(folder, saved);
        Command(window, ID_FILE_EXIT);
        EXPECT_TRUE(window.IsModalEnded());
    });
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, GetParam().after);
    if (GetParam().kept) {
        EXPECT_EQ(ReadBytes(folder / GetParam().kept), kGoodBackup);
    }
    if (!GetParam().refusal) {
        EXPECT_EQ(ReadBytes(folder / "cofrin2025.xml"), saved);
        EXPECT_EQ(seam.boxes.size(), 2u);
        return;
    }
    EXPECT_EQ(ReadBytes(folder / "cofrin2025.xml"), kGoodBackup);
    std::string refusal = GetParam().refusal;
    for (size_t at = refusal.find("{backup}"); at != std::string::npos; at = refusal.find("{backup}"))
        refusal.replace(at, 8, folder.string());
    ASSERT_EQ(seam.boxes.size(), 3u);
    EXPECT_EQ(seam.boxes[1].text, refusal);
}

INSTANTIATE_TEST_SUITE_P(Backups, ExitBackup, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BackupCase>& info) { return std::string(info.param.name); });

} // namespace
