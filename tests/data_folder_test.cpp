#include "core/DataFolder.h"
#include "core/globals.h"
#include "tests/ReadBytes.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <filesystem>
#include <fstream>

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

    std::ofstream(home.path() / "cofrin" / "cofrin.xml") << "<cofrin>mine</cofrin>";
    InstallMissingDataFiles(COFRIN_RES);
    EXPECT_EQ(ReadBytes(home.path() / "cofrin" / "cofrin.xml"), "<cofrin>mine</cofrin>");
}
