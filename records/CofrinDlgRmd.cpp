// Manage > RMD of the main window.

#include "core/ui/CofrinDlg.h"

#include "records/RmdDlg.h"

void CCofrinDlg::OnManageRmd()
{
    CDialogrmd dialog;
    dialog.DoModal();
}
