#pragma once
// Watches an in-place editor for the end of an edit: Enter or Escape in it, the focus
// leaving it, or a click, wheel turn, scroll or menu selection anywhere else. The owner
// (or the notify window) is then sent WM_HIDEEDITOR: 1 to keep the text, 0 for Escape.

#include "platform/Hooks.h"
#include "platform/Wnd.h"

#include <unordered_map>

constexpr UINT WM_HIDEEDITOR = WM_USER + 10;

class CMsgHook {
public:
    CMsgHook();
    virtual ~CMsgHook();
    CMsgHook(const CMsgHook&) = delete;
    CMsgHook& operator=(const CMsgHook&) = delete;

    // FALSE, with nothing changed, unless editor and owner are existing windows.
    BOOL Attach(HWND hEditor, HWND hOwner, HWND hNotify = nullptr);
    // FALSE when this object watched nothing.
    BOOL Detach();

    static LRESULT HookProc(int code, WPARAM wParam, LPARAM lParam);

protected:
    HWND m_hEditor = nullptr;
    HWND m_hOwner = nullptr;
    HWND m_hNotify = nullptr;
    BOOL m_bDropDown = FALSE;

    static std::unordered_map<HWND, CMsgHook*> m_hookMap;
    static HHOOK m_hHook;
    static int m_nHookRefs;

private:
    // The record of a window: its own, or that of its nearest ancestor that has one.
    static CMsgHook* FindRecord(HWND hWnd);
    HWND Target() const { return m_hNotify ? m_hNotify : m_hOwner; }
    BOOL IsDroppedDown() const;
};
