// Manage > Receivables and the receivables button of the main window.

#include "app/CofrinDlg.h"

#include "records/ReceivablesDlg.h"

void CCofrinDlg::OnManageReceivables()
{
    CReceivablesDlg dialog;
    dialog.m_nMode = CReceivablesDlg::kModeManage;
    dialog.DoModal();
}
