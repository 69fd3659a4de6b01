/*
 * Keeps a chain of hook procedures that are shown a message together with its result.
 * RunCallWndProcRetHooks starts the newest one, and an older one runs only if the newer calls
 * CallNextHookEx with its own handle.
 */
#include "Hooks.h"

#include <algorithm>
#include <vector>

namespace {

struct InstalledHook {
    HHOOK handle = nullptr;
    HOOKPROC procedure = nullptr;
};

// In order of installation; the newest runs first.
std::vector<InstalledHook> g_hooks;
// Starts at 1 so that no handle is null, and counts on so that a removed hook's handle finds
// nothing.
std::uintptr_t g_nextHandle = 1;

LRESULT RunFrom(std::size_t count, int code, WPARAM wParam, LPARAM lParam)
{
    if (count == 0) return 0;
    return g_hooks[count - 1].procedure(code, wParam, lParam);
}

} // namespace

DWORD GetCurrentThreadId() { return 1; }

HHOOK SetWindowsHookEx(int hookType, HOOKPROC procedure, void*, DWORD)
{
    if (hookType != WH_CALLWNDPROCRET || !procedure) return nullptr;
    const HHOOK handle = reinterpret_cast<HHOOK>(g_nextHandle++);
    g_hooks.push_back(InstalledHook{handle, procedure});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    const auto found = std::find_if(g_hooks.begin(), g_hooks.end(), [hook](const InstalledHook& h) { return h.handle == hook; });
    if (found == g_hooks.end()) return FALSE;
    g_hooks.erase(found);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    const auto found = std::find_if(g_hooks.begin(), g_hooks.end(), [hook](const InstalledHook& h) { return h.handle == hook; });
    if (found == g_hooks.end()) return 0;
    // The hook's own index serves as the count: the hook at index 2 passes on to index 1, and
    // index 0 ends the chain.
    return RunFrom(static_cast<std::size_t>(found - g_hooks.begin()), code, wParam, lParam);
}

void RunCallWndProcRetHooks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result)
{
    if (g_hooks.empty()) return;
    // The record lives on the stack, so a hook must not keep its address after returning.
    CWPRETSTRUCT record{result, lParam, wParam, message, hWnd};
    RunFrom(g_hooks.size(), HC_ACTION, 0, reinterpret_cast<LPARAM>(&record));
}
