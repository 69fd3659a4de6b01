/*
 * Sets the data folder from the seam's application-data path and fills it on first use;
 * LocateDataFolder has to run first, since DataFilePath and InstallMissingDataFiles build on
 * g_strDataFolder.
 */
#include "DataFolder.h"

#include "core/globals.h"
#include "platform/Seam.h"

#include <filesystem>

#include <sys/stat.h>

void LocateDataFolder()
{
    g_strRootFolder = Seam().SpecialFolderPath(CSIDL_APPDATA);
    g_strDataFolder = g_strRootFolder + "/cofrin/";
}

CString DataFilePath(const CString& name) { return g_strDataFolder + name; }

namespace {

mode_t UserUmask()
{
    // umask can only be read by setting it, so the old value is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

// With a umask of 022 a copied file ends up as 0644.
void InstallMissingDataFiles(const CString& installationFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // An empty name gives the data folder itself.
    fs::create_directories(DataFilePath("").str(), error);
    for (const char* name : {"cofrin.xml", "blank_cofrin.xml"}) {
        const fs::path target = DataFilePath(name).str();
        if (fs::exists(target, error)) continue;
        // A copy keeps the installation's permissions: the user's umask decides who reads their files.
        if (fs::copy_file(fs::path(installationFolder.str()) / name, target, error))
            fs::permissions(target, fs::perms(0666 & ~UserUmask()), error);
    }
}
