/*
 * Routes the notifications of list control 1000 to the handlers that supply cell texts and record
 * clicks.
 */
#include "ListDialog.h"

BEGIN_MESSAGE_MAP(ListDialog, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, 1000, &ListDialog::OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, 1000, &ListDialog::OnDblclkList)
    ON_NOTIFY(NM_CLICK, 1000, &ListDialog::OnClickList)
    ON_NOTIFY(LVN_COLUMNCLICK, 1000, &ListDialog::OnColumnclickList)
END_MESSAGE_MAP()
