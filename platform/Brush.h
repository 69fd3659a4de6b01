#pragma once
// A solid brush: the colour a window paints a background with.

#include "WinTypes.h"

struct BrushTag {
    COLORREF colour = CLR_NONE;
};
using HBRUSH = const BrushTag*;

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF colour)
    {
        m_brush.colour = colour;
        return TRUE;
    }
    // Null until the brush is made.
    operator HBRUSH() const { return m_brush.colour == CLR_NONE ? nullptr : &m_brush; }

private:
    BrushTag m_brush;
};
