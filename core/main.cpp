// Until the main window exists, the program opens the current year's data file, says what
// it found, and ends.

#include "core/Conversions.h"
#include "core/DataFolder.h"
#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/Seam.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    LocateDataFolder();
    g_strYear.Format("%d", Seam().Today().year);
    CreateAndLoadDom(g_pMasterDoc, DataFilePath("cofrin.xml"));
    g_strDataFileName = GetYearFileName(g_strYear);
    g_strDataFilePath = DataFilePath(g_strDataFileName);
    CreateAndLoadDom(g_pYearDoc, g_strDataFilePath);
    const long months = g_pYearDoc->selectNodes(L"//cofrin/register/month").length();
    std::printf("cofrin: data folder %s, year %s: %s (%ld register months)\n", g_strDataFolder.GetString(),
                g_strYear.GetString(), g_strDataFileName.GetString(), months);
    return 0;
}
