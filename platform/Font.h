#pragma once
// A font made by a window and set on its controls.

#include "Wnd.h"

#include <QFont>

class CFont {
public:
    // `tenthsOfPoint` as 90 for 9 points. A face the machine lacks falls back to the closest
    // monospaced one when the face is a fixed-pitch one.
    BOOL CreatePointFont(int tenthsOfPoint, LPCSTR face);
    const QFont& font() const { return m_font; }

private:
    QFont m_font;
};

// Sets the font on a window and its children and redraws it (as WM_SETFONT would).
void SetWindowFont(CWnd& window, const CFont& font, BOOL redraw = TRUE);
