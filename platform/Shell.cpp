/*
 * Opens files and maps G: paths through the current seam, finding the drive by looking for its
 * label among the mounted volumes at each call. An empty root from that search means there is no
 * drive.
 */
#include "Shell.h"

#include "Seam.h"

#include <cctype>
#include <filesystem>

namespace {

constexpr const char* kGoogleDriveLabel = "Google Drive";

bool IsDriveG(const CString& path)
{
    return path.GetLength() >= 2 && std::toupper(static_cast<unsigned char>(path[0])) == 'G' && path[1] == ':';
}

CString GoogleDriveRoot()
{
    for (const MountedVolume& volume : Seam().MountedVolumes()) {
        if (volume.label == kGoogleDriveLabel) return volume.root;
    }
    return CString();
}

} // namespace

int ShellExecuteOpen(const CString& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file.str(), error)) return SE_ERR_FNF;
    return Seam().OpenWithAssociatedProgram(file) ? 33 : SE_ERR_NOASSOC;
}

CString GetVolumeLabel(const CString& driveRoot)
{
    if (!IsDriveG(driveRoot) || GoogleDriveRoot().IsEmpty()) return CString();
    return kGoogleDriveLabel;
}

CString DrivePath(const CString& windowsPath)
{
    if (!IsDriveG(windowsPath)) return CString();
    CString root = GoogleDriveRoot();
    if (root.IsEmpty()) return root;
    // With the root "/mnt/g/", "G:\a\b" leaves "/a/b", which joins the trimmed root as
    // "/mnt/g/a/b".
    CString rest = windowsPath.Mid(2);
    rest.Replace('\\', '/');
    root.TrimRight('/');
    return root + rest;
}
