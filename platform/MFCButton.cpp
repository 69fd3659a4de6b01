/*
 * Colours a push button's face and gives it a picture through the Qt widget behind the window;
 * when that widget is not a QPushButton, nothing on screen changes.
 */
#include "MFCButton.h"

#include <QPixmap>
#include <QPushButton>

void CMFCButton::SetFaceColor(COLORREF colour, BOOL redraw)
{
    m_faceColour = colour;
    auto* button = qobject_cast<QPushButton*>(m_hWnd);
    if (!button) return;
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
    if (redraw) button->update();
}

BOOL CMFCButton::SetImageFromFile(const CString& path)
{
    auto* button = qobject_cast<QPushButton*>(m_hWnd);
    const QPixmap picture(QString::fromStdString(path.str()));
    if (!button || picture.isNull()) return FALSE;
    button->setIcon(QIcon(picture));
    // Without this Qt would shrink a larger picture to the style's default icon size.
    button->setIconSize(picture.size());
    return TRUE;
}

BOOL CMFCButton::HasImage() const
{
    auto* button = qobject_cast<QPushButton*>(m_hWnd);
    return button && !button->icon().isNull();
}
