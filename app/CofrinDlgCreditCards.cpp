// Manage > Credit Card and the card button of the main window.

#include "app/CofrinDlg.h"

#include "core/RuntimeError.h"
#include "core/globals.h"
#include "records/DialogCreditCards.h"

void CCofrinDlg::editCreditCard()
{
    try {
        CDialogCreditCards dialog;
        dialog.m_strMode = "edit";
        dialog.DoModal();
        m_list.LoadMonthGrid(g_strMonthName);
        initcolumns();
        // A card's column added, removed or retitled must reach the list's header too.
        FillcofrinListBox(g_strMonthName, g_nMonth);
        OnToolsUpdate();
    } catch (...) {
        ReportRuntimeError("editCreditCard");
    }
}
