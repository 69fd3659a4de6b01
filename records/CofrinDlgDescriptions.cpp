// Manage > Description and the description button of the main window.

#include "core/ui/CofrinDlg.h"

#include "records/DescriptionDlg.h"

void CCofrinDlg::OnManageDescription()
{
    CDescriptionDlg dialog;
    dialog.DoModal();
}
