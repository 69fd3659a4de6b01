/*
 * Runs the main window as a modal dialog and returns FALSE once it closes.
 */
#include "CofrinApp.h"

#include "core/ui/CofrinDlg.h"
#include "platform/Wnd.h"

CCofrinApp theApp;

BOOL CCofrinApp::InitInstance()
{
    CCofrinDlg dlg;
    AfxSetMainWnd(&dlg);
    dlg.DoModal();
    AfxSetMainWnd(nullptr);
    return FALSE;
}
