// Manage > Category and the category button of the main window.

#include "app/CofrinDlg.h"

#include "records/CategoryDlg.h"

void CCofrinDlg::OnManageCategory()
{
    CcategoryDlg dialog;
    dialog.DoModal();
    // A renamed category must reach the grid, or the next recalculation misses it on every line.
    OnToolsRefresh();
}
