#pragma once
// The layer's message loop: the message being handled, posted messages, modal runs, the
// input state of the event being handled and the walk of PreTranslateMessage.

#include "ActionEnd.h"
#include "WinMessages.h"

class CWnd;

// Counts a modal run (a message box, a modal dialog, a file dialog) for as long as it lives.
// Messages posted before the run started wait until it has ended; the waiting end-of-action
// work runs before it begins.
class ModalRun {
public:
    ModalRun();
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;

private:
    ActionLevel m_level;
};

// Runs the window's WindowProc on a message. `fromToolkit` marks a message that stands for
// a toolkit event: reaching DefWindowProc then lets the widget process the event itself.
// Returns the window procedure's result; `passedToToolkit` tells whether that happened.
LRESULT DispatchToWindow(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool fromToolkit,
                         bool* passedToToolkit = nullptr);

// The message the innermost running window procedure handles.
struct CurrentMessage {
    CWnd* window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool fromToolkit = false;
    bool passedToToolkit = false;
};
CurrentMessage* RunningMessage();

// Offers the message to PreTranslateMessage of its window and of each window it lies in,
// innermost first; TRUE when one of them took it.
BOOL WalkPreTranslateTree(MSG& msg);

void QueuePostedMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Whether a message like this one was posted to the window and waits to be delivered.
bool IsPostedMessageWaiting(HWND hWnd, UINT message, WPARAM wParam);

// The keyboard modifiers of the input event being handled (Qt::KeyboardModifiers bits).
unsigned CurrentInputModifiers();
void SetCurrentInputModifiers(unsigned modifiers);
