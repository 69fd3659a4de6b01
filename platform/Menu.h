#pragma once
// Menus: a window's menu bar made from a menu template, and pop-up menus made at run time.
// Choosing an item sends WM_COMMAND with the item's id to the window the menu belongs to.

#include "Wnd.h"

class QMenu;
class QMenuBar;
class QWidget;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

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

    HMENU m_hMenu = nullptr;
};

// Gives the window the menu bar of template `menuId`; false when the template is missing.
BOOL AttachTemplateMenu(CWnd& window, int menuId);
// The window's menu bar, empty when it has none.
CMenu GetWindowMenu(const CWnd& window);
// Shows the menu bar again after items were added.
void DrawMenuBar(CWnd& window);
