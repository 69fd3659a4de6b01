/*
 * Runs one message hook for the thread and matches what it sees to the right watcher. The first
 * CMsgHook installs the hook and the last to go removes it; Attach enters an editor in the shared
 * map and Detach takes it out. HookProc looks windows up in that map and sends WM_HIDEEDITOR to
 * the watcher's target, so closing the editor is left to the target.
 */
#include "MsgHook.h"

#include <vector>

std::unordered_map<HWND, CMsgHook*> CMsgHook::m_hookMap;
HHOOK CMsgHook::m_hHook = nullptr;
int CMsgHook::m_nHookRefs = 0;

CMsgHook::CMsgHook()
{
    if (m_nHookRefs == 0) m_hHook = SetWindowsHookEx(WH_CALLWNDPROCRET, &CMsgHook::HookProc, nullptr, GetCurrentThreadId());
    ++m_nHookRefs;
}

CMsgHook::~CMsgHook()
{
    Detach();
    if (--m_nHookRefs == 0) {
        UnhookWindowsHookEx(m_hHook);
        m_hHook = nullptr;
    }
}

BOOL CMsgHook::Attach(HWND hEditor, HWND hOwner, HWND hNotify)
{
    if (!IsWindow(hEditor) || !IsWindow(hOwner)) return FALSE;
    // Runs after the window check, so a failed Attach keeps the old watch, and before the new
    // entry, so one object has one editor at a time.
    Detach();
    m_hEditor = hEditor;
    m_hOwner = hOwner;
    m_hNotify = hNotify;
    m_hookMap[hEditor] = this;
    m_bDropDown = FALSE;
    return TRUE;
}

BOOL CMsgHook::Detach()
{
    BOOL removed = FALSE;
    // Another object may have attached to the same editor since and replaced the entry; that one
    // must stay.
    if (const auto found = m_hookMap.find(m_hEditor); found != m_hookMap.end() && found->second == this) {
        m_hookMap.erase(found);
        removed = TRUE;
    }
    if (m_hookMap.empty()) m_hookMap = {};
    m_hEditor = m_hOwner = m_hNotify = nullptr;
    m_bDropDown = FALSE;
    return removed;
}

CMsgHook* CMsgHook::FindRecord(HWND hWnd)
{
    for (HWND window = hWnd; window; window = GetParent(window)) {
        if (const auto found = m_hookMap.find(window); found != m_hookMap.end()) return found->second;
    }
    return nullptr;
}

// The editor's kind is not recorded, so it is asked both as a combo box and as a date picker.
BOOL CMsgHook::IsDroppedDown() const
{
    return SendMessage(m_hEditor, CB_GETDROPPEDSTATE, 0, 0) != 0 || SendMessage(m_hEditor, DTM_GETMONTHCAL, 0, 0) != 0;
}

LRESULT CMsgHook::HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* record = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && record && !m_hookMap.empty()) {
        const HWND hWnd = record->hwnd;
        switch (record->message) {
        case WM_KEYDOWN:
            if (record->wParam == VK_ESCAPE || record->wParam == VK_RETURN) {
                if (CMsgHook* hook = FindRecord(hWnd))
                    SendMessage(hook->Target(), WM_HIDEEDITOR, record->wParam == VK_RETURN ? 1 : 0, 0);
            }
            break;
        case WM_DESTROY:
            // Looks for this exact window, as the end of a child inside the editor does not end
            // the watch.
            if (const auto found = m_hookMap.find(hWnd); found != m_hookMap.end()) found->second->Detach();
            break;
        case WM_KILLFOCUS:
            // An open drop-down may take the focus while the edit goes on.
            if (CMsgHook* hook = FindRecord(hWnd); hook && !hook->m_bDropDown) {
                bool insideEditor = false;
                // Focus moving between the parts of one editor, such as a combo box and its edit
                // field, is not the end of the edit.
                for (HWND gaining = reinterpret_cast<HWND>(record->wParam); gaining; gaining = GetParent(gaining))
                    if (gaining == hook->m_hEditor) insideEditor = true;
                if (!insideEditor) SendMessage(hook->Target(), WM_HIDEEDITOR, 1, 0);
            }
            break;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(record->lParam);
            if (header && (header->code == DTN_DROPDOWN || header->code == DTN_CLOSEUP)) {
                if (CMsgHook* hook = FindRecord(header->hwndFrom)) hook->m_bDropDown = header->code == DTN_DROPDOWN;
            }
            break;
        }
        case WM_COMMAND: {
            const UINT notification = HIWORD(record->wParam);
            if (notification == CBN_DROPDOWN || notification == CBN_CLOSEUP) {
                if (CMsgHook* hook = FindRecord(reinterpret_cast<HWND>(record->lParam)))
                    hook->m_bDropDown = notification == CBN_DROPDOWN;
            }
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_MOUSEWHEEL:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_MENUSELECT: {
            // A click or scroll inside a watched editor belongs to the edit.
            if (FindRecord(hWnd)) break;
            // Closing one editor may end the watch of another: take the targets first.
            std::vector<HWND> targets;
            for (const auto& [editor, hook] : m_hookMap)
                if (IsWindow(editor) && !hook->m_bDropDown && !hook->IsDroppedDown()) targets.push_back(hook->Target());
            for (HWND target : targets) SendMessage(target, WM_HIDEEDITOR, 1, 0);
            break;
        }
        default: break;
        }
    }
    return CallNextHookEx(m_hHook, code, wParam, lParam);
}
