/*
 * Carries out the report list's calls on the Qt widget behind the window handle. Calls reach that
 * widget through View() and give a failure or empty value when there is none; row and column
 * numbers are checked here because the model indexes its vectors unchecked. Rows, columns and
 * texts live in the widget's model and the colours in the widget, so this object holds no list
 * contents of its own. Mouse messages go the other way: DefWindowProc lets the base class handle
 * them, then tells the parent which cell was hit.
 */
#include "ListCtrl.h"

#include "ControlIds.h"
#include "ListView.h"

#include <QItemSelectionModel>

namespace {

constexpr int kDefaultColumnWidth = 100;

// Fills the notification by hit testing the message's point. A point that meets no cell still
// gives one, with iItem and iSubItem at -1, so a handler must check them before using them as
// indexes.
NMITEMACTIVATE ActivationAt(const CListCtrl& list, UINT code, LPARAM lParam, WPARAM keyFlags)
{
    NMITEMACTIVATE activation;
    activation.hdr.code = code;
    LVHITTESTINFO hit;
    hit.pt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    list.SubItemHitTest(&hit);
    activation.iItem = hit.iItem;
    activation.iSubItem = hit.iSubItem;
    activation.ptAction = hit.pt;
    activation.uKeyFlags = static_cast<UINT>(keyFlags);
    return activation;
}

// The right and bottom edges are outside: a client area 200 wide accepts x from 0 to 199.
bool IsInClientArea(const CListCtrl& list, LPARAM lParam)
{
    RECT client;
    list.GetClientRect(&client);
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

} // namespace

CListCtrl::CListCtrl() = default;

// The header widget belongs to the ListView and is only borrowed here. Members are destroyed after
// this body, so m_headerHandle is already empty when its own destructor runs.
CListCtrl::~CListCtrl() { m_headerHandle.m_hWnd = nullptr; }

// Null both without a window and when the window is some other kind of widget, so callers test the
// result.
ListView* CListCtrl::View() const { return dynamic_cast<ListView*>(m_hWnd); }

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    auto* view = new ListView(parent ? parent->m_hWnd : nullptr);
    SetControlId(view, static_cast<int>(id));
    view->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Until the attach succeeds nothing but this function answers for the widget, so a failure
    // deletes it here.
    if (!AttachCreated(view)) {
        delete view;
        return FALSE;
    }
    PreSubclassWindow();
    m_style |= style;
    view->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

// The base class handles the message first, so the parent hears of a click after the list itself
// has dealt with it.
LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CWnd::DefWindowProc(message, wParam, lParam);
    UINT code = 0;
    // A press let go outside the list (a drag that moved the dialog) is no click.
    if (message == WM_LBUTTONUP && IsInClientArea(*this, lParam)) code = NM_CLICK;
    else if (message == WM_LBUTTONDBLCLK) code = NM_DBLCLK;
    else if (message == WM_RBUTTONUP) code = NM_RCLICK;
    // The handle is read after the base handling, and nothing is sent if it has become null by
    // then.
    if (code != 0 && m_hWnd) {
        NMITEMACTIVATE activation = ActivationAt(*this, code, lParam, wParam);
        SendNotifyToParent(m_hWnd, activation.hdr);
    }
    return result;
}

// Returns the position the column really got: asking for 9 in a list of three columns gives 3. A
// negative position is refused with -1.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int)
{
    ListView* view = View();
    if (!view || column < 0) return -1;
    const int inserted = view->Model().InsertColumn(column, heading, format);
    // The header has a section to resize only once the model has announced the new column. The
    // returned position is used because the requested one may have been clamped.
    view->horizontalHeader()->resizeSection(inserted, width < 0 ? kDefaultColumnWidth : width);
    return inserted;
}

BOOL CListCtrl::DeleteColumn(int column)
{
    ListView* view = View();
    if (!view || column < 0 || column >= static_cast<int>(view->Model().columns.size())) return FALSE;
    view->Model().RemoveColumn(column);
    return TRUE;
}

// Needs no range check, as Qt gives 0 for a section that does not exist.
int CListCtrl::GetColumnWidth(int column) const
{
    ListView* view = View();
    return view ? view->horizontalHeader()->sectionSize(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    ListView* view = View();
    if (!view || column < 0 || column >= static_cast<int>(view->Model().columns.size())) return FALSE;
    view->horizontalHeader()->resizeSection(column, width);
    return TRUE;
}

// Prefers the object already attached to the header widget, so that its overrides stay in use. The
// cast is unchecked: whatever is attached there must be a CHeaderCtrl.
CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    ListView* view = View();
    if (!view) return nullptr;
    if (CWnd* attached = FromHandlePermanent(view->horizontalHeader())) return static_cast<CHeaderCtrl*>(attached);
    // Set again on each call, so the handle follows the present widget. The returned pointer is to
    // a member and lasts no longer than this list.
    m_headerHandle.m_hWnd = view->horizontalHeader();
    return &m_headerHandle;
}

int CListCtrl::GetItemCount() const
{
    ListView* view = View();
    return view ? static_cast<int>(view->Model().rows.size()) : 0;
}

int CListCtrl::InsertItem(int item, LPCSTR text)
{
    ListView* view = View();
    if (!view || item < 0) return -1;
    // LPSTR_TEXTCALLBACK is a marker and no address, so it is compared before a CString could read
    // through it. Such an item stores an empty text, and the parent supplies the real one when
    // TextOf asks.
    return view->Model().InsertRow(item, text == LPSTR_TEXTCALLBACK ? CString() : CString(text));
}

BOOL CListCtrl::DeleteItem(int item)
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return FALSE;
    view->Model().RemoveRow(item);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListView* view = View();
    if (!view) return FALSE;
    view->Model().RemoveAllRows();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text)
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= static_cast<int>(view->Model().columns.size()))
        return FALSE;
    view->Model().SetText(item, subItem, text == LPSTR_TEXTCALLBACK ? CString() : CString(text));
    return TRUE;
}

// Goes through TextOf, so the parent is asked here too and its answer can differ from what
// SetItemText stored.
CString CListCtrl::GetItemText(int item, int subItem) const
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= static_cast<int>(view->Model().columns.size()))
        return CString();
    return view->TextOf(item, subItem);
}

// The value travels to the parent with later text requests and the row and cell stages of custom
// draw.
BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return FALSE;
    view->Model().rows[static_cast<size_t>(item)].lParam = static_cast<LPARAM>(data);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return 0;
    return static_cast<DWORD_PTR>(view->Model().rows[static_cast<size_t>(item)].lParam);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    ListView* view = View();
    if (!view || item < -1 || item >= GetItemCount()) return FALSE;
    // Selection is the one state that can be set; a mask without it, such as LVIS_FOCUSED alone,
    // changes nothing and still succeeds.
    if (!(mask & LVIS_SELECTED)) return TRUE;
    QItemSelectionModel* selection = view->selectionModel();
    const auto command = (state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    if (item == -1) {
        if (command == QItemSelectionModel::Deselect) selection->clearSelection();
        else view->selectAll();
        return TRUE;
    }
    // The Rows flag widens the one index to the whole row, which isRowSelected and selectedRows
    // rely on.
    selection->select(view->Model().index(item, 0), command | QItemSelectionModel::Rows);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return 0;
    UINT state = 0;
    if (view->selectionModel()->isRowSelected(item, QModelIndex())) state |= LVIS_SELECTED;
    if (view->currentIndex().row() == item) state |= LVIS_FOCUSED;
    return state & mask;
}

// The search begins after the given item, so -1 starts at row 0 and passing back each result walks
// the list until -1 comes.
int CListCtrl::GetNextItem(int item, int flags) const
{
    for (int row = item + 1; row < GetItemCount(); ++row)
        if (!(flags & LVNI_SELECTED) || GetItemState(row, LVIS_SELECTED)) return row;
    return -1;
}

// Counts rows and not cells: one selected row of five columns gives 1.
UINT CListCtrl::GetSelectedCount() const
{
    ListView* view = View();
    return view ? static_cast<UINT>(view->selectionModel()->selectedRows().size()) : 0;
}

// Searches by stored LPARAM alone, and a request without LVFI_PARAM finds nothing. The item at
// start is skipped, so the default of -1 covers the whole list.
int CListCtrl::FindItem(const LVFINDINFO* findInfo, int start) const
{
    ListView* view = View();
    if (!view || !findInfo || !(findInfo->flags & LVFI_PARAM)) return -1;
    const auto& rows = view->Model().rows;
    for (int row = start + 1; row < static_cast<int>(rows.size()); ++row)
        if (rows[static_cast<size_t>(row)].lParam == findInfo->lParam) return row;
    return -1;
}

// Scrolls the least distance that shows the row. In a viewport 100 high, a row from 90 to 110
// scrolls by 10, or not at all with partialOk, since its top is already in view.
BOOL CListCtrl::EnsureVisible(int item, BOOL partialOk)
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return FALSE;
    const int top = view->rowViewportPosition(item);
    const int bottom = top + view->rowHeight(item);
    const int height = view->viewport()->height();
    if (top < 0 && !(partialOk && bottom > 0)) view->ScrollBy(0, top);
    else if (bottom > height && !(partialOk && top < height)) view->ScrollBy(0, bottom - height);
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount() || subItem < 0 ||
        subItem >= static_cast<int>(view->Model().columns.size()))
        return FALSE;
    // The view gives positions relative to its viewport, which lies below the header. Adding the
    // viewport's origin turns them into the list's client coordinates.
    const QPoint origin = view->viewport()->pos();
    const int top = origin.y() + view->rowViewportPosition(item);
    const int bottom = top + view->rowHeight(item);
    // For column 0 the bounds mean the whole row, from the first column to the end of the last;
    // LVIR_LABEL gives that column's cell alone.
    if (subItem == 0 && area == LVIR_BOUNDS) {
        const int last = static_cast<int>(view->Model().columns.size()) - 1;
        rect = CRect(origin.x() + view->columnViewportPosition(0), top,
                     origin.x() + view->columnViewportPosition(last) + view->columnWidth(last), bottom);
        return TRUE;
    }
    const int left = origin.x() + view->columnViewportPosition(subItem);
    rect = CRect(left, top, left + view->columnWidth(subItem), bottom);
    return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    // The results are cleared first, so every early return leaves a clear miss in the struct.
    info->iItem = -1;
    info->iSubItem = -1;
    info->flags = LVHT_NOWHERE;
    ListView* view = View();
    if (!view) return -1;
    const QPoint origin = view->viewport()->pos();
    const QModelIndex cell = view->indexAt(QPoint(info->pt.x - origin.x(), info->pt.y - origin.y()));
    // A point on the header must be refused: with a header 24 high, y = 10 becomes -14 in the
    // viewport, and in a scrolled list that can meet a row hidden above the top edge.
    if (!cell.isValid() || info->pt.y < origin.y()) return -1;
    info->iItem = cell.row();
    info->iSubItem = cell.column();
    info->flags = LVHT_ONITEMLABEL;
    return info->iItem;
}

BOOL CListCtrl::Scroll(CSize size)
{
    ListView* view = View();
    if (!view) return FALSE;
    view->ScrollBy(size.cx, size.cy);
    return TRUE;
}

// Repaints the whole viewport; the item number serves only for the range check.
BOOL CListCtrl::Update(int item)
{
    ListView* view = View();
    if (!view || item < 0 || item >= GetItemCount()) return FALSE;
    view->viewport()->update();
    return TRUE;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    ListView* view = View();
    return view ? view->extendedStyle : 0;
}

// Replaces all the style bits at once, so a caller adding one must combine it with
// GetExtendedStyle().
DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    ListView* view = View();
    if (!view) return 0;
    const DWORD previous = view->extendedStyle;
    view->extendedStyle = style;
    view->ApplyExtendedStyle();
    return previous;
}

// Without a widget the answer is 0, which is also black, so it cannot be told from a real colour.
COLORREF CListCtrl::GetTextColor() const
{
    ListView* view = View();
    return view ? view->textColour : 0;
}

COLORREF CListCtrl::GetTextBkColor() const
{
    ListView* view = View();
    return view ? view->textBackColour : 0;
}

BOOL CListCtrl::SetTextColor(COLORREF colour)
{
    ListView* view = View();
    if (!view) return FALSE;
    view->textColour = colour;
    view->viewport()->update();
    return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF colour)
{
    ListView* view = View();
    if (!view) return FALSE;
    view->textBackColour = colour;
    view->viewport()->update();
    return TRUE;
}
