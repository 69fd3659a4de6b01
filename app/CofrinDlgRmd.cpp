// Manage > RMD of the main window.

#include "app/CofrinDlg.h"

#include "records/RmdDlg.h"

void CCofrinDlg::OnManageRmd()
{
    CDialogrmd dialog;
    dialog.DoModal();
}
