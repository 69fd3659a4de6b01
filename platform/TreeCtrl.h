#pragma once
// A tree control whose labels the user edits in place. A click on the item that is already
// selected, or EditLabel, opens an editor over the label; Enter or the focus leaving ends the
// edit with the typed text, Escape cancels it. The parent hears NM_CLICK, TVN_BEGINLABELEDIT
// (a nonzero result refuses the edit) and TVN_ENDLABELEDIT (the text, or none when cancelled;
// a nonzero result lets the label take the text).

#include "Wnd.h"

struct TreeItemTag;
using HTREEITEM = TreeItemTag*;

inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x10000));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(-0x0FFFE));

constexpr UINT TVN_BEGINLABELEDIT = static_cast<UINT>(-410);
constexpr UINT TVN_ENDLABELEDIT = static_cast<UINT>(-411);

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_HANDLE = 0x0010;

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    LPARAM lParam = 0;
};

struct NMTVDISPINFO {
    NMHDR hdr;
    TVITEM item;
};

// The widget of a template's "tree" control.
QWidget* CreateTreeWidget(QWidget* parent);

class CTreeCtrl : public CWnd {
public:
    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCSTR text);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    // The item at a point of the tree's client area; null where there is none.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // The point of the last mouse click in the tree, in its client coordinates.
    CPoint GetLastClickPoint() const;

    // Opens the label editor on an item, as a click on the selected item does; the editor
    // window, or null when the item is unknown or the parent refused.
    CWnd* EditLabel(HTREEITEM item);
    CWnd* GetEditControl() const;
    BOOL EndEditLabelNow(BOOL cancel);

private:
    class TreeWidget* Tree() const;
};
