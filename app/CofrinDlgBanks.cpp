// Manage > Bank or Institution and the bank button of the main window.

#include "app/CofrinDlg.h"

#include "records/Bankdlg.h"

void CCofrinDlg::OnManageBank()
{
    CBankdlg dialog;
    dialog.DoModal();
    // The dialog changed the file, not the register: the register reads it again.
    OnToolsRefresh();
}
