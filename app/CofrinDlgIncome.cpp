// Manage > Income and the income button of the main window.

#include "app/CofrinDlg.h"

#include "core/RuntimeError.h"

void CCofrinDlg::editIncome()
{
    try {
        m_incomeDlg.DoModal();
    } catch (...) {
        ReportRuntimeError("editIncome");
    }
}
