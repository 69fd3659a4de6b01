#pragma once
// The header of a report list: one item per column. It paints through NM_CUSTOMDRAW sent
// to the list, which reflects it back to the header's own message map first.

#include "Wnd.h"

constexpr UINT HDI_TEXT = 0x0002;
constexpr UINT HDI_WIDTH = 0x0001;

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
};

class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
    BOOL GetItem(int item, HDITEM* headerItem) const;
    BOOL GetItemRect(int item, LPRECT rect) const;
};
