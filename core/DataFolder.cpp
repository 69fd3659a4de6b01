#include "DataFolder.h"

#include "core/globals.h"
#include "platform/Seam.h"

void LocateDataFolder()
{
    g_strRootFolder = Seam().SpecialFolderPath(CSIDL_APPDATA);
    g_strDataFolder = g_strRootFolder + "/cofrin/";
}

CString DataFilePath(const CString& name) { return g_strRootFolder + "/cofrin/" + name; }
