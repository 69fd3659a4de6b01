/*
 * Keeps posted messages in its own queue, delivers them from Qt's event loop and tracks the
 * message being handled. Posting stores the modal depth and key modifiers of that moment and
 * schedules one queued call; the end of a modal run schedules again for messages left waiting. The
 * state is in globals without locks, so everything here has to run on one thread.
 */
#include "MessageQueue.h"

#include "ToolkitEdge.h"
#include "Wnd.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace {

struct PostedMessage {
    // Becomes null when the widget is destroyed; Deliver then drops the message.
    QPointer<QWidget> target;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int modalLevel = 0;
    unsigned modifiers = 0;
};

std::deque<PostedMessage> g_posted;
int g_modalLevel = 0;
bool g_deliveryScheduled = false;
unsigned g_inputModifiers = 0;
CurrentMessage* g_running = nullptr;

void DeliverPostedMessages();

void ScheduleDelivery()
{
    if (g_deliveryScheduled || g_posted.empty() || !QCoreApplication::instance()) return;
    g_deliveryScheduled = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &DeliverPostedMessages, Qt::QueuedConnection);
}

// A message posted at a modal level waits while a deeper modal run is active.
std::deque<PostedMessage>::iterator NextDeliverable()
{
    // With g_modalLevel at 1, a message posted at level 0 is passed over, while a later one posted
    // at level 1 goes out.
    for (auto it = g_posted.begin(); it != g_posted.end(); ++it)
        if (it->modalLevel >= g_modalLevel) return it;
    return g_posted.end();
}

void Deliver(const PostedMessage& posted)
{
    if (!posted.target) return;
    MSG msg{posted.target.data(), posted.message, posted.wParam, posted.lParam, POINT{}};
    const unsigned savedModifiers = g_inputModifiers;
    g_inputModifiers = posted.modifiers;
    AtToolkitEdge([&msg] {
        if (!WalkPreTranslateTree(msg)) {
            if (CWnd* window = CWnd::FromHandle(msg.hwnd))
                DispatchToWindow(*window, msg.message, msg.wParam, msg.lParam, false);
        }
    });
    g_inputModifiers = savedModifiers;
}

void DeliverPostedMessages()
{
    // Cleared first, so that a handler that posts or opens a modal loop can schedule another
    // delivery.
    g_deliveryScheduled = false;
    for (auto it = NextDeliverable(); it != g_posted.end(); it = NextDeliverable()) {
        // Copied and erased before delivery, because the handler may post or deliver further
        // messages and invalidate the iterator.
        const PostedMessage posted = *it;
        g_posted.erase(it);
        Deliver(posted);
        RunActionEndWork();
    }
}

} // namespace

ModalRun::ModalRun() { ++g_modalLevel; }

ModalRun::~ModalRun()
{
    --g_modalLevel;
    ScheduleDelivery();
}

LRESULT DispatchToWindow(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam, bool fromToolkit,
                         bool* passedToToolkit)
{
    CurrentMessage current{&window, message, wParam, lParam, fromToolkit, false};
    CurrentMessage* outer = g_running;
    g_running = &current;
    LRESULT result = 0;
    try {
        result = window.WindowProc(message, wParam, lParam);
    } catch (...) {
        // The record lives in this stack frame, so the global must not keep pointing to it after a
        // throw.
        g_running = outer;
        throw;
    }
    g_running = outer;
    if (passedToToolkit) *passedToToolkit = current.passedToToolkit;
    return result;
}

CurrentMessage* RunningMessage() { return g_running; }

BOOL WalkPreTranslateTree(MSG& msg)
{
    for (QWidget* widget = msg.hwnd; widget; widget = widget->parentWidget()) {
        CWnd* window = CWnd::FromHandlePermanent(widget);
        if (window && window->PreTranslateMessage(&msg)) return TRUE;
        // A dialog's Qt parent may be another window, which must not be offered the dialog's
        // messages.
        if (widget->isWindow()) break;
    }
    return FALSE;
}

void QueuePostedMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_posted.push_back(PostedMessage{hWnd, message, wParam, lParam, g_modalLevel, g_inputModifiers});
    ScheduleDelivery();
}

unsigned CurrentInputModifiers() { return g_inputModifiers; }

void SetCurrentInputModifiers(unsigned modifiers) { g_inputModifiers = modifiers; }

bool IsPostedMessageWaiting(HWND hWnd, UINT message, WPARAM wParam)
{
    for (const PostedMessage& posted : g_posted) {
        if (posted.target == hWnd && posted.message == message && posted.wParam == wParam) return true;
    }
    return false;
}
