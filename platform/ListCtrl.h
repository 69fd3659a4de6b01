#pragma once
// The report-view list control: columns with titles and pixel widths, items with a stored
// LPARAM, texts stored or asked of the parent (LVN_GETDISPINFO), cells painted in the colours
// the custom-draw notifications return (NM_CUSTOMDRAW), and the notifications NM_CLICK,
// NM_DBLCLK, NM_RCLICK and LVN_COLUMNCLICK. Coordinates are the list's client coordinates:
// the header's top-left corner is (0, 0) and the rows start below it.

#include "HeaderCtrl.h"
#include "Wnd.h"

constexpr DWORD LVS_REPORT = 0x0001;

constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
constexpr DWORD LVS_EX_UNDERLINECOLD = 0x00001000;

constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_SELECTED = 0x0002;

constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_LABEL = 2;

constexpr UINT LVFI_PARAM = 0x0001;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_NOWHERE = 0x0001;

// An item text that the list asks its parent for each time it is shown.
inline LPSTR const LPSTR_TEXTCALLBACK = reinterpret_cast<LPSTR>(-1);

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    LPARAM lParam = 0;
};

struct LVFINDINFO {
    UINT flags = 0;
    LPCSTR psz = nullptr;
    LPARAM lParam = 0;
};

struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
};

// LVN_GETDISPINFO: the parent writes the cell's text into item.pszText (at most
// item.cchTextMax bytes with the terminating zero). The buffer holds the stored text.
struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

// NM_CLICK, NM_DBLCLK, NM_RCLICK.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = -1;
    POINT ptAction;
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

// LVN_COLUMNCLICK.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    POINT ptAction;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// NM_CUSTOMDRAW of a list: nmcd.dwItemSpec is the row, iSubItem the column; the handler
// sets clrText and clrTextBk for the item or cell being painted.
struct NMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iSubItem = 0;
};
using LPNMLVCUSTOMDRAW = NMLVCUSTOMDRAW*;

class ListView;

class CListCtrl : public CWnd {
public:
    CListCtrl();
    ~CListCtrl() override;

    // Makes a list widget inside `parent` with control id `id`.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl();

    int GetItemCount() const;
    int InsertItem(int item, LPCSTR text);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    CString GetItemText(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    // Item -1 means every item.
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetNextItem(int item, int flags) const;
    UINT GetSelectedCount() const;

    int FindItem(const LVFINDINFO* findInfo, int start = -1) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    BOOL Scroll(CSize size);
    BOOL Update(int item);

    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
    COLORREF GetTextColor() const;
    COLORREF GetTextBkColor() const;
    BOOL SetTextColor(COLORREF colour);
    BOOL SetTextBkColor(COLORREF colour);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    ListView* View() const;
    CHeaderCtrl m_headerHandle;
};
