/*
 * Loads the fonts the program draws with and converts dialog units to pixels. UseDialogFont sets
 * the application font, and the unit conversions measure that font at each call, so it has to be
 * set before dialogs are laid out.
 */
#include "Font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <cstdio>

namespace {

// The family of the face in a font file, loaded into the application; empty when it cannot be.
QString LoadFontFile(const QString& file)
{
    // A failed load gives an id without families, and value(0) then returns an empty string.
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file)).value(0);
}

} // namespace

bool UseDialogFont(const QString& file)
{
    const QString family = LoadFontFile(file);
    const bool loaded = !family.isEmpty();
    QFont font;
    if (loaded) {
        font = QFont(family);
    } else {
        std::fprintf(stderr, "cofrin: the font file %s cannot be loaded; the windows are drawn in another face\n",
                     file.toUtf8().constData());
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    font.setPixelSize(kDialogFontPixels);
    QApplication::setFont(font);
    return loaded;
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // letters / 26 is twice the average width, and adding 1 before halving rounds it: 290 pixels
    // give 11, then 6.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// Adding half the divisor rounds to the nearest pixel: 7 units at base width 6 are 44 / 4 = 11.
int DialogUnitsToPixelsX(int units) { return (units * BaseUnitsOf(QApplication::font()).x + 2) / 4; }

int DialogUnitsToPixelsY(int units) { return (units * BaseUnitsOf(QApplication::font()).y + 4) / 8; }

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCSTR face)
{
    const QString name = QString::fromUtf8(face ? face : "");
    // Loaded at the first call and kept, even when the load failed.
    static const QString fixed = LoadFontFile(kFixedFontFile);
    const bool courier = name == "Courier New";
    m_font = QFont(courier && !fixed.isEmpty() ? fixed : name);
    m_font.setPointSizeF(tenthsOfPoint / 10.0);
    if (courier) m_font.setStyleHint(QFont::TypeWriter);
    return TRUE;
}

void SetWindowFont(CWnd& window, const CFont& font, BOOL redraw)
{
    if (!window.m_hWnd) return;
    window.m_hWnd->setFont(font.font());
    if (redraw) window.m_hWnd->update();
}
