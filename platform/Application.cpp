/*
 * Puts each event through a fixed path on its way to a widget. The notify override guards the
 * edge, and Deliver opens an action, offers input from the window system to PreTranslateMessage,
 * passes the event to Qt and then runs the message hooks. Events for objects that are not widgets
 * skip the translation and the hooks.
 */
#include "Application.h"

#include "ActionEnd.h"
#include "EventTranslation.h"
#include "Font.h"
#include "Hooks.h"
#include "MessageQueue.h"
#include "ToolkitEdge.h"

#include <QInputEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <clocale>

namespace {

// Deliver casts the event to QInputEvent when this holds; focus events are not of that type.
bool IsInputMessage(UINT message) { return message != WM_KILLFOCUS; }

bool IsKeyMessage(UINT message) { return message == WM_KEYDOWN || message == WM_KEYUP; }

bool IsHookMessage(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KILLFOCUS:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL: return true;
    default: return false;
    }
}

} // namespace

AfxApplication::AfxApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt takes the C library's locale from the environment; numbers in the files are written
    // with a point in every one of them.
    std::setlocale(LC_NUMERIC, "C");
    UseDialogFont();
}

bool AfxApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    AtToolkitEdge([&] { result = Deliver(receiver, event); });
    return result;
}

bool AfxApplication::Deliver(QObject* receiver, QEvent* event)
{
    const ActionScope action;
    if (!receiver->isWidgetType()) return QApplication::notify(receiver, event);
    auto* widget = static_cast<QWidget*>(receiver);
    MSG msg;
    const bool translated = TranslateEvent(widget, event, msg);
    // Only events from the window system are offered; those the program sends itself go straight
    // to the widget.
    if (translated && event->spontaneous() && IsInputMessage(msg.message)) {
        SetCurrentInputModifiers(static_cast<const QInputEvent*>(event)->modifiers().toInt());
        const WPARAM key = msg.wParam;
        if (WalkPreTranslateTree(msg)) return true;
        // A key that PreTranslateMessage turned into another reaches the widget as that key.
        if (IsKeyMessage(msg.message) && msg.wParam != key) {
            const auto& original = static_cast<const QKeyEvent&>(*event);
            QKeyEvent rewritten(original.type(), ToolkitKey(static_cast<UINT>(msg.wParam)), original.modifiers());
            return QApplication::notify(receiver, &rewritten);
        }
    }
    // Handling the event may delete the widget; the guarded pointer then turns null and the hooks
    // are not given a dead window.
    const QPointer<QWidget> window(msg.hwnd);
    const bool result = QApplication::notify(receiver, event);
    if (translated && window && IsHookMessage(msg.message))
        RunCallWndProcRetHooks(msg.hwnd, msg.message, msg.wParam, msg.lParam, 0);
    return result;
}
