#pragma once
// A single-line edit control. Its text changes are reported to the parent as EN_CHANGE.

#include "Wnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end);
};
