#include "DataFolder.h"

#include "core/globals.h"
#include "platform/Seam.h"

#include <filesystem>

void LocateDataFolder()
{
    g_strRootFolder = Seam().SpecialFolderPath(CSIDL_APPDATA);
    g_strDataFolder = g_strRootFolder + "/cofrin/";
}

CString DataFilePath(const CString& name) { return g_strDataFolder + name; }

void InstallMissingDataFiles(const CString& installationFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(DataFilePath("").str(), error);
    for (const char* name : {"cofrin.xml", "blank_cofrin.xml"}) {
        const fs::path target = DataFilePath(name).str();
        if (!fs::exists(target, error)) fs::copy_file(fs::path(installationFolder.str()) / name, target, error);
    }
}
