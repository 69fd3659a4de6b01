/*
 * Gives the window layer plain scalars, packed message values and small geometry structs, with Qt
 * objects behind the handles. The packing helpers and their extractors undo each other within 16
 * bits, or 8 bits per colour component, so one message argument can carry two numbers. POINT, SIZE
 * and RECT are bare data that start at zero. CPoint, CSize and CRect add behaviour to them but no
 * members, so values pass between the two forms freely.
 */
#pragma once
// The scalar types, colours and geometry the window layer speaks in.

#include <cstdint>

class QWidget;
class QPainter;

using UINT = unsigned int;
using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using LPCSTR = const char*;
using LPSTR = char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A window is the widget it shows; the widget's object is its identity.
using HWND = QWidget*;
// A drawing context is the painter that draws the current paint.
using HDC = QPainter*;

constexpr COLORREF RGB(int red, int green, int blue)
{
    // Red sits in the lowest byte: RGB(255, 128, 0) gives 0x000080FF. The masks keep a component
    // from spilling into its neighbour, so 256 becomes 0.
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }
// "No colour" in the colour members that may be unset.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

constexpr WORD LOWORD(std::uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) { return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
constexpr LPARAM MAKELPARAM(int low, int high)
{
    // Negative coordinates survive as their low 16 bits: MAKELPARAM(-5, 10) is 0x000AFFFB, from
    // which GET_X_LPARAM gets -5 back.
    return static_cast<LPARAM>((static_cast<unsigned>(low) & 0xFFFF) | ((static_cast<unsigned>(high) & 0xFFFF) << 16));
}
// Signed coordinates packed into a message's LPARAM.
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<std::int16_t>(value & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
using LPRECT = RECT*;

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x_, int y_) : POINT{x_, y_} {}
    CPoint(POINT point) : POINT(point) {}
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return CPoint(left, top); }
    BOOL PtInRect(POINT point) const
    {
        // The right and bottom edges lie outside, so two rectangles that share an edge do not both
        // claim a point on it.
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    // An inverted rectangle counts as empty too, although its Width or Height is then negative.
    BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
    // Lets a CRect be passed as an output argument; the callee writes straight into this object.
    operator LPRECT() { return this; }
    bool operator==(const CRect& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
