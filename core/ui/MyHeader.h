#pragma once
// A list header painted amber, every title black and centred, ending in an ellipsis
// when it does not fit.

#include "platform/HeaderCtrl.h"

constexpr COLORREF kHeaderAmber = RGB(255, 192, 0);

class CMyHeader : public CHeaderCtrl {
protected:
    BOOL OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
