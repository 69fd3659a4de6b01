#pragma once
// A tree control. Its items are known by handles that stay safe: a handle whose item was
// deleted, or whose tree was rebuilt or closed, finds nothing and changes nothing.
//
// The parent hears TVN_SELCHANGING (a nonzero result keeps the old selection) and
// TVN_SELCHANGED when the selection moves, then NM_CLICK for a left click, NM_DBLCLK for a
// double click (a nonzero result keeps the item from expanding or collapsing) and NM_RCLICK
// for a right click; HitTest(GetLastClickPoint()) names the item clicked, or none. The user's
// expanding and collapsing is told by TVN_ITEMEXPANDING (nonzero refuses) and TVN_ITEMEXPANDED.
// With TVS_EDITLABELS a click on the selected item, or EditLabel, opens an editor over the
// label: TVN_BEGINLABELEDIT (nonzero refuses), then TVN_ENDLABELEDIT with the text (Enter, or
// the focus leaving) or none (Escape); a nonzero result to the end lets the label take the text.

#include "Resources.h"
#include "Wnd.h"

struct TreeItemTag;
using HTREEITEM = TreeItemTag*;

inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));

// Styles a template gives a tree, by these names.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;

constexpr UINT TVN_SELCHANGING = static_cast<UINT>(-401);
constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);
constexpr UINT TVN_ITEMEXPANDING = static_cast<UINT>(-405);
constexpr UINT TVN_ITEMEXPANDED = static_cast<UINT>(-406);
constexpr UINT TVN_BEGINLABELEDIT = static_cast<UINT>(-410);
constexpr UINT TVN_ENDLABELEDIT = static_cast<UINT>(-411);

// What moved the selection.
constexpr UINT TVC_UNKNOWN = 0;
constexpr UINT TVC_BYMOUSE = 1;
constexpr UINT TVC_BYKEYBOARD = 2;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;

// Relations of GetNextItem.
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_CARET = 0x0009;

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEM = 0x0046;

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_EXPANDED = 0x0020;

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    LPARAM lParam = 0;
};

// TVN_BEGINLABELEDIT and TVN_ENDLABELEDIT.
struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};
using LPNMTVDISPINFO = NMTVDISPINFO*;

// TVN_SELCHANGING, TVN_SELCHANGED, TVN_ITEMEXPANDING and TVN_ITEMEXPANDED.
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0; // a TVC_ code for the selection, TVE_EXPAND or TVE_COLLAPSE for an expansion
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

// The TVS_ styles a template names for its tree.
DWORD TreeStyleOf(const ControlTemplate& control);
// The widget of a template's "tree" control.
QWidget* CreateTreeWidget(QWidget* parent, DWORD style);

class CTreeCtrl : public CWnd {
public:
    // Null when the parent or the item to insert after is no item of this tree.
    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    // Deletes the item with everything under it; TVI_ROOT deletes every item.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetRootItem() const;
    // The first child; of TVI_ROOT or null, the first root item.
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    // The item at the top of the tree's window.
    HTREEITEM GetFirstVisibleItem() const;
    // The item shown below this one, its ancestors all expanded; null after the last.
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    // TVE_EXPAND leaves an expanded item expanded; FALSE for an item without children.
    BOOL Expand(HTREEITEM item, UINT code);
    // Moves the selection as a user would, with its notifications; null selects nothing.
    BOOL SelectItem(HTREEITEM item);
    // The item at a point of the tree's client area; null where there is none.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // The point of the last mouse press in the tree, in its client coordinates.
    CPoint GetLastClickPoint() const;

    // Selects the item and opens its label editor; the editor window, or null when the tree
    // does not edit labels, the item is unknown or the parent refused.
    CWnd* EditLabel(HTREEITEM item);
    CWnd* GetEditControl() const;
    BOOL EndEditLabelNow(BOOL cancel);

private:
    class TreeWidget* Tree() const;
    class TreeItem* Item(HTREEITEM item) const;
};
