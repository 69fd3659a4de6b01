#pragma once
// Fonts: the one the program draws its dialogs, menus and main window in, the dialog units
// measured in it, and the fonts a window makes for its controls.

#include "Wnd.h"

#include <QFont>
#include <QString>

// The templates' 8-point "MS Shell Dlg" is drawn as Liberation Sans (Debian's fonts-liberation2)
// at the pixel size whose base units come closest to that face's 6 x 13: 11 pixels give 6 x 12.
inline constexpr const char* kDialogFontFile = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline constexpr int kDialogFontPixels = 10;
// "Courier New" (the register's face) is drawn as Liberation Mono of the same package: its
// letters are as wide.
inline constexpr const char* kFixedFontFile = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

// Makes the face in `file` the application's font at kDialogFontPixels, so that no window
// depends on the fonts the machine happens to have. When the file cannot be loaded it says so
// on stderr, returns false and takes the toolkit's sans-serif face at that size: dialog units
// follow whichever face is drawn, so the dialogs keep their proportions.
bool UseDialogFont(const QString& file = kDialogFontFile);

// A font's dialog base units: the average width of the 52 Latin letters, rounded, and the
// font's height, in pixels.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};
DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units in pixels of the font every dialog is drawn in: a unit is a quarter of its
// base width across and an eighth of its height down.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

class CFont {
public:
    // `tenthsOfPoint` as 90 for 9 points. "Courier New" is kFixedFontFile's face; without that
    // file, the machine's closest monospaced face.
    BOOL CreatePointFont(int tenthsOfPoint, LPCSTR face);
    const QFont& font() const { return m_font; }

private:
    QFont m_font;
};

// Sets the font on a window and its children and redraws it (as WM_SETFONT would).
void SetWindowFont(CWnd& window, const CFont& font, BOOL redraw = TRUE);
