#include "ListDialog.h"

BEGIN_MESSAGE_MAP(ListDialog, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, 1000, &ListDialog::OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, 1000, &ListDialog::OnDblclkList)
END_MESSAGE_MAP()
