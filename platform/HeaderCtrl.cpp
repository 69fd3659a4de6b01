/*
 * Answers header queries from the QHeaderView behind the window. When the window is not such a
 * view, the count is 0 and the other queries return FALSE without touching their output.
 */
#include "HeaderCtrl.h"

#include <QHeaderView>

#include <algorithm>
#include <cstring>

namespace {

QHeaderView* HeaderView(HWND hWnd) { return qobject_cast<QHeaderView*>(hWnd); }

} // namespace

int CHeaderCtrl::GetItemCount() const
{
    QHeaderView* header = HeaderView(m_hWnd);
    return header ? header->count() : 0;
}

BOOL CHeaderCtrl::GetItem(int item, HDITEM* headerItem) const
{
    QHeaderView* header = HeaderView(m_hWnd);
    if (!header || !header->model() || item < 0 || item >= header->count()) return FALSE;
    if (headerItem->mask & HDI_WIDTH) headerItem->cxy = header->sectionSize(item);
    if ((headerItem->mask & HDI_TEXT) && headerItem->pszText && headerItem->cchTextMax > 0) {
        const std::string title = header->model()->headerData(item, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        // cchTextMax includes the closing zero and counts UTF-8 bytes: with room for 5, "Amount"
        // is stored as "Amou".
        const size_t length = std::min(title.size(), static_cast<size_t>(headerItem->cchTextMax - 1));
        std::memcpy(headerItem->pszText, title.data(), length);
        headerItem->pszText[length] = '\0';
    }
    return TRUE;
}

BOOL CHeaderCtrl::GetItemRect(int item, LPRECT rect) const
{
    QHeaderView* header = HeaderView(m_hWnd);
    if (!header || item < 0 || item >= header->count()) return FALSE;
    // The position is relative to the visible part, so left is negative for a column scrolled
    // partly out.
    const int left = header->sectionViewportPosition(item);
    *rect = RECT{left, 0, left + header->sectionSize(item), header->height()};
    return TRUE;
}
