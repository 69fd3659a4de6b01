/*
 * Fills rectangles and draws single-line text with the toolkit's painter behind the handle. The
 * text colour is kept in the CDC and reaches the painter only when text is drawn. Without a
 * painter, drawing does nothing.
 */
#include "Dc.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor ToColor(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

} // namespace

CDC* CDC::FromHandle(HDC hdc)
{
    // One shared object serves all callers: each call puts a new context in it, with black text
    // again, and pointers from earlier calls then refer to the new painter.
    static CDC context(nullptr);
    context = CDC(hdc);
    return &context;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF colour)
{
    if (m_hDC) m_hDC->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), ToColor(colour));
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_backColour;
    m_backColour = colour;
    return previous;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    if (!m_hDC) return 0;
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    QString shown = QString::fromStdString(text.str());
    const QFontMetrics metrics = m_hDC->fontMetrics();
    // Measured with the painter's current font, so that font must be set before the call.
    if (format & DT_END_ELLIPSIS) shown = metrics.elidedText(shown, Qt::ElideRight, area.width());
    int alignment = (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    m_hDC->setPen(ToColor(m_textColour));
    m_hDC->drawText(area, alignment | Qt::TextSingleLine, shown);
    return metrics.height();
}
