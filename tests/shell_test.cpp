/*
 * Checks how Windows drive paths map to mounted volumes and that opening a file needs it to exist,
 * with the seam supplying the volumes and recording what was opened.
 */
#include "platform/Shell.h"
#include "tests/ScriptedSeam.h"
#include "tests/TempFolder.h"

#include <fstream>

TEST(Shell, DriveGIsTheVolumeLabelledExactlyGoogleDrive)
{
    ScriptedSeam seam;
    EXPECT_EQ(GetVolumeLabel("G:\\"), "");
    EXPECT_EQ(DrivePath("G:\\My Drive\\cofrin\\backup\\"), "");

    seam.volumes = {{"google drive", "/media/lower"}, {"USB", "/media/usb"}};
    EXPECT_EQ(GetVolumeLabel("G:\\"), "") << "the label must match exactly";

    seam.volumes.push_back({"Google Drive", "/media/gdrive/"});
    EXPECT_EQ(GetVolumeLabel("G:\\"), "Google Drive");
    EXPECT_EQ(GetVolumeLabel("C:\\"), "");
    // The mount path's own trailing slash is not doubled, while a trailing backslash in the
    // argument comes back as a slash.
    EXPECT_EQ(DrivePath("g:\\My Drive\\cofrin\\backup"), "/media/gdrive/My Drive/cofrin/backup");
    EXPECT_EQ(DrivePath("G:\\My Drive\\cofrin\\backup\\"), "/media/gdrive/My Drive/cofrin/backup/");
}

TEST(Shell, OpensOnlyFilesThatExist)
{
    ScriptedSeam seam;
    TempFolder folder;
    const CString present((folder.path() / "help.pdf").string());
    std::ofstream(present.str()) << "%PDF";

    EXPECT_EQ(ShellExecuteOpen((folder.path() / "missing.pdf").string()), SE_ERR_FNF);
    // ShellExecute reports success with values above 32.
    EXPECT_GT(ShellExecuteOpen(present), 32);
    ASSERT_EQ(seam.opened.size(), 1u);
    EXPECT_EQ(seam.opened[0], present);
}
