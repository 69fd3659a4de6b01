#pragma once
// Thread message hooks. A WH_CALLWNDPROCRET hook sees each message after the window it was
// sent to has handled it: the messages sent through SendMessage, and the toolkit's input
// and focus events as the messages they stand for.

#include "WinMessages.h"

struct HookTag;
using HHOOK = HookTag*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

constexpr int WH_CALLWNDPROCRET = 12;
constexpr int HC_ACTION = 0;

// What a WH_CALLWNDPROCRET hook receives in its LPARAM.
struct CWPRETSTRUCT {
    LRESULT lResult = 0;
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = nullptr;
};

DWORD GetCurrentThreadId();
// Only WH_CALLWNDPROCRET hooks of the program's one thread exist; the module is unused.
HHOOK SetWindowsHookEx(int hookType, HOOKPROC procedure, void* module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Passes the message to the hook installed before `hook`.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// Runs the installed hooks on a message its window has handled.
void RunCallWndProcRetHooks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
