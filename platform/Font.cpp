#include "Font.h"

#include <QWidget>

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
