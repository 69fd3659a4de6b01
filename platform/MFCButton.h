#pragma once
// A push button with a face colour of its own and an optional picture.

#include "Wnd.h"

class CMFCButton : public CWnd {
public:
    // Visual themes would paint over the face colours; the layer's buttons never use them.
    static void EnableWindowsTheming(BOOL) {}

    void SetFaceColor(COLORREF colour, BOOL redraw = TRUE);
    COLORREF GetFaceColor() const { return m_faceColour; }
    // Shows the picture of an image file; false, and no picture, when it cannot be read.
    BOOL SetImageFromFile(const CString& path);
    BOOL HasImage() const;

private:
    COLORREF m_faceColour = CLR_NONE;
};
