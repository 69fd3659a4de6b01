#pragma once
// A drawing context over the painter of the paint in progress.

#include "CString.h"
#include "WinTypes.h"

constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

class CDC {
public:
    explicit CDC(HDC hdc) : m_hDC(hdc) {}
    // A context for the painter; valid while the notification that carried it runs.
    static CDC* FromHandle(HDC hdc);

    void FillSolidRect(const RECT& rect, COLORREF colour);
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    // Draws a single line of text in the rectangle; returns the text's height.
    int DrawText(const CString& text, LPRECT rect, UINT format);

    HDC m_hDC = nullptr;

private:
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_backColour = RGB(255, 255, 255);
};
