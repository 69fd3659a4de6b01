// Manage > Expense and the expense button of the main window.

#include "app/CofrinDlg.h"

#include "core/RuntimeError.h"
#include "platform/MessageBox.h"
#include "records/ExpenseDlg.h"

void CCofrinDlg::editExpense()
{
    try {
        CExpenseDlg dialog;
        dialog.m_nMode = CExpenseDlg::kModeEdit;
        // The dialog changes register lines in the file only: the register is read again from it.
        if (dialog.DoModal() == IDOK) OnToolsRefresh();
    } catch (...) {
        ReportRuntimeError("editExpense");
    }
}
