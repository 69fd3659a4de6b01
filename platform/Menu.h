#pragma once
// Menus: a window's menu bar made from a menu template, and pop-up menus made at run time.
// Choosing an item sends WM_COMMAND with the item's id to the window the menu belongs to; a
// disabled item sends nothing.

#include "Brush.h"
#include "Wnd.h"

class QMenu;
class QMenuBar;
class QWidget;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr DWORD MIM_BACKGROUND = 0x00000002;

struct MENUINFO {
    DWORD cbSize = 0;
    DWORD fMask = 0;
    DWORD dwStyle = 0;
    UINT cyMax = 0;
    HBRUSH hbrBack = nullptr;
    DWORD dwContextHelpID = 0;
    UINT_PTR dwMenuData = 0;
};
using LPCMENUINFO = const MENUINFO*;

// A menu bar (QMenuBar) or a pop-up menu (QMenu).
using HMENU = QWidget*;

class CMenu {
public:
    CMenu() = default;
    explicit CMenu(HMENU menu) : m_hMenu(menu) {}

    BOOL CreatePopupMenu();
    // An item with a command id, or with MF_POPUP a pop-up given as its HMENU.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    int GetMenuItemCount() const;
    CString GetMenuString(int position) const;
    UINT GetMenuItemID(int position) const;
    // The pop-up at a position, empty when the item is none.
    CMenu GetSubMenu(int position) const;
    BOOL IsItemEnabled(int position) const;
    // The item by its command (searched in the pop-ups too) or, with MF_BYPOSITION, by its
    // position: MF_ENABLED, MF_GRAYED or MF_DISABLED. Returns the item's state before, or
    // (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT idOrPosition, UINT enable);
    // MIM_BACKGROUND paints the menu itself (not its pop-ups) with the brush's colour.
    BOOL SetMenuInfo(LPCMENUINFO info);

    HMENU m_hMenu = nullptr;
};

// Gives the window the menu bar of template `menuId`; false when the template is missing.
BOOL AttachTemplateMenu(CWnd& window, int menuId);
// The window's menu bar, empty when it has none.
CMenu GetWindowMenu(const CWnd& window);
// Shows the menu bar again after items were added.
void DrawMenuBar(CWnd& window);
