// Manage > Description and the description button of the main window.

#include "app/CofrinDlg.h"

#include "records/DescriptionDlg.h"

void CCofrinDlg::OnManageDescription()
{
    CDescriptionDlg dialog;
    dialog.DoModal();
}
