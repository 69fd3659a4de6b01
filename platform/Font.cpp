#include "Font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <cstdio>

bool UseDialogFont(const QString& file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    const bool loaded = !families.isEmpty();
    QFont font;
    if (loaded) {
        font = QFont(families.first());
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
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int DialogUnitsToPixelsX(int units) { return (units * BaseUnitsOf(QApplication::font()).x + 2) / 4; }

int DialogUnitsToPixelsY(int units) { return (units * BaseUnitsOf(QApplication::font()).y + 4) / 8; }

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCSTR face)
{
    m_font = QFont(QString::fromUtf8(face ? face : ""));
    m_font.setPointSizeF(tenthsOfPoint / 10.0);
    if (QString(face) == "Courier New") m_font.setStyleHint(QFont::TypeWriter);
    return TRUE;
}

void SetWindowFont(CWnd& window, const CFont& font, BOOL redraw)
{
    if (!window.m_hWnd) return;
    window.m_hWnd->setFont(font.font());
    if (redraw) window.m_hWnd->update();
}
