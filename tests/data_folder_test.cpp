/*
 * Checks where the data folder lies and what gets installed into it. Each test scripts the
 * application data path in the seam first, because LocateDataFolder derives the global folder
 * strings from it. The install tests then call InstallMissingDataFiles and look at the files on
 * disk under a temporary home.
 */
#include "core/DataFolder.h"
#include "core/globals.h"
#include "tests/ReadBytes.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(DataFolder, IsTheApplicationDataFolderFollowedByCofrin)
{
    ScriptedSeam seam;
    seam.folders[CSIDL_APPDATA] = "/home/user/.local/share";
    LocateDataFolder();
    EXPECT_EQ(g_strRootFolder, "/home/user/.local/share");
    EXPECT_EQ(g_strDataFolder, "/home/user/.local/share/cofrin/");
    EXPECT_EQ(DataFilePath("cofrin2025.xml"), "/home/user/.local/share/cofrin/cofrin2025.xml");
}

TEST(DataFolder, FirstUseInstallsMasterAndTemplateButNeverOverwrites)
{
    ScriptedSeam seam;
    TempFolder home;
    seam.folders[CSIDL_APPDATA] = home.path().string();
    LocateDataFolder();

    InstallMissingDataFiles(COFRIN_RES);
    EXPECT_TRUE(fs::exists(home.path() / "cofrin" / "cofrin.xml"));
    EXPECT_TRUE(fs::exists(home.path() / "cofrin" / "blank_cofrin.xml"));

    // This text differs from the shipped master, so a second install that copied again would show
    // in the comparison.
    std::ofstream(home.path() / "cofrin" / "cofrin.xml") << "<cofrin>mine</cofrin>";
    InstallMissingDataFiles(COFRIN_RES);
    EXPECT_EQ(ReadBytes(home.path() / "cofrin" / "cofrin.xml"), "<cofrin>mine</cofrin>");
}

TEST(DataFolder, InstalledFilesFollowTheUmaskNotTheInstallation)
{
    // New files start from 0666: mask 077 leaves 0600, and 022 leaves 0644.
    for (const auto& [mask, mode] : {std::pair<mode_t, unsigned>{077, 0600}, {022, 0644}}) {
        ScriptedSeam seam;
        TempFolder home;
        seam.folders[CSIDL_APPDATA] = home.path().string();
        LocateDataFolder();
        // The umask belongs to the whole process, so it is put back before an assertion can leave
        // the test.
        const mode_t before = ::umask(mask);
        InstallMissingDataFiles(COFRIN_RES);
        ::umask(before);
        for (const char* name : {"cofrin.xml", "blank_cofrin.xml"}) {
            struct stat status {};
            ASSERT_EQ(::stat((home.path() / "cofrin" / name).c_str(), &status), 0) << name;
            EXPECT_EQ(status.st_mode & 07777, mode) << name << " under umask " << std::oct << mask;
        }
    }
}
