/*
 * Draws the list header itself in two steps: the whole strip is filled first, then each title is
 * drawn, with the default drawing skipped.
 */
#include "MyHeader.h"

#include "platform/Dc.h"

BEGIN_MESSAGE_MAP(CMyHeader, CHeaderCtrl)
    ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, &CMyHeader::OnCustomDraw)
END_MESSAGE_MAP()

BOOL CMyHeader::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(pNMHDR);
    *pResult = 0;
    CDC* dc = CDC::FromHandle(draw->hdc);
    if (draw->dwDrawStage == CDDS_PREPAINT) {
        CRect client;
        GetClientRect(&client);
        // Also covers the part to the right of the last column, which belongs to no item.
        dc->FillSolidRect(client, kHeaderAmber);
        *pResult = CDRF_NOTIFYITEMDRAW;
    } else if (draw->dwDrawStage == CDDS_ITEMPREPAINT) {
        // Starts empty, so a failed GetItem draws no text.
        char title[260] = "";
        HDITEM item;
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = sizeof(title);
        GetItem(static_cast<int>(draw->dwItemSpec), &item);
        dc->SetTextColor(RGB(0, 0, 0));
        dc->SetBkColor(kHeaderAmber);
        CRect rect(draw->rc);
        dc->DrawText(title, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        *pResult = CDRF_SKIPDEFAULT;
    }
    return TRUE;
}
