#include "CofrinApp.h"

#include "app/CofrinDlg.h"
#include "core/DataFolder.h"
#include "core/globals.h"
#include "platform/FileLock.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"

#include <filesystem>

CCofrinApp theApp;

namespace {

// Hidden, so that no year's file name can be it.
const char* const kLockFile = ".cofrin.lock";

// Whether this program may use the data folder: no other one uses it. Says why not.
bool MayUseDataFolder(const FileLock& lock)
{
    switch (lock.State()) {
    case FileLockState::Locked: return true;
    case FileLockState::InUse:
        AfxMessageBox("Another cofrin is already open on the data folder " + g_strDataFolder +
                          ". Only one cofrin at a time may use it, so this one ends without reading or writing "
                          "anything.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    case FileLockState::Failed: break;
    }
    AfxMessageBox("cofrin cannot lock its data folder " + g_strDataFolder + " (" + lock.Reason() +
                      "), so it cannot keep a second cofrin from using it at the same time. It ends without "
                      "reading or writing anything.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

BOOL CCofrinApp::InitInstance()
{
    LocateDataFolder();
    std::error_code error;
    std::filesystem::create_directories(g_strDataFolder.str(), error);
    // Held for as long as the program runs: two programs on one folder would write over each other.
    const FileLock lock(DataFilePath(kLockFile));
    if (!MayUseDataFolder(lock)) return FALSE;
    // The program runs in the folder that holds its installation files.
    InstallMissingDataFiles("res");
    CCofrinDlg dlg;
    AfxSetMainWnd(&dlg);
    dlg.DoModal();
    AfxSetMainWnd(nullptr);
    return FALSE;
}
