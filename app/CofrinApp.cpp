#include "CofrinApp.h"

#include "app/CofrinDlg.h"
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
