/*
 * Turns Qt key, mouse, wheel and focus-out events into MSG records, and virtual keys back into Qt
 * keys. TranslateEvent first looks up which window the receiver's messages belong to, in a map
 * that SetMessageWindow fills, and then sets message, wParam and lParam by event type. Small
 * helpers supply the key code, the button flags and the mouse message.
 */
#include "EventTranslation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <unordered_map>

namespace {

// From a source widget to the window that gets its messages. An entry stays until SetMessageWindow
// is called for that source with a null window.
std::unordered_map<QWidget*, QWidget*> g_messageWindows;

UINT VirtualKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is VK_TAB again, with Shift to be told
    // from its own state.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    default: break;
    }
    const int code = key.key();
    // For digits and letters the Qt key, the virtual key and the ASCII code are the same number,
    // so the value passes unchanged: A is 65 in all three.
    if ((code >= Qt::Key_0 && code <= Qt::Key_9) || (code >= Qt::Key_A && code <= Qt::Key_Z)) return static_cast<UINT>(code);
    return 0;
}

WPARAM MouseKeyFlags(const QMouseEvent& mouse)
{
    WPARAM flags = 0;
    if (mouse.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (mouse.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (mouse.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (mouse.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (mouse.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

UINT MouseMessage(const QMouseEvent& mouse)
{
    const bool left = mouse.button() == Qt::LeftButton;
    const bool right = mouse.button() == Qt::RightButton;
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        return left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : mouse.button() == Qt::MiddleButton ? WM_MBUTTONDOWN : 0;
    case QEvent::MouseButtonDblClick:
        // Only the left button has a double-click message here; the second press of the right or
        // middle button arrives as another button-down.
        return left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDOWN : mouse.button() == Qt::MiddleButton ? WM_MBUTTONDOWN : 0;
    // A middle release yields 0, which makes TranslateEvent return false.
    case QEvent::MouseButtonRelease: return left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    default: return 0;
    }
}

} // namespace

int ToolkitKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    default: break;
    }
    const bool digit = virtualKey >= '0' && virtualKey <= '9';
    return digit || (virtualKey >= 'A' && virtualKey <= 'Z') ? static_cast<int>(virtualKey) : 0;
}

QWidget* MessageWindowOf(QWidget* widget)
{
    const auto found = g_messageWindows.find(widget);
    // A widget without an entry is its own message window.
    return found == g_messageWindows.end() ? widget : found->second;
}

void SetMessageWindow(QWidget* source, QWidget* window)
{
    if (window) g_messageWindows[source] = window;
    else g_messageWindows.erase(source);
}

bool TranslateEvent(QWidget* receiver, QEvent* event, MSG& msg)
{
    msg = MSG{};
    msg.hwnd = MessageWindowOf(receiver);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        msg.message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
        // A key without a virtual key still produces a message, with wParam 0.
        msg.wParam = VirtualKey(key);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        msg.message = MouseMessage(mouse);
        if (msg.message == 0) return false;
        // mapTo needs the message window to be the receiver itself or one of its ancestors. For a
        // viewport 20 pixels down in its scroll area, the point (5, 3) becomes (5, 23).
        const QPoint point = receiver->mapTo(msg.hwnd, mouse.position().toPoint());
        msg.wParam = MouseKeyFlags(mouse);
        msg.lParam = MAKELPARAM(point.x(), point.y());
        const QPoint screen = mouse.globalPosition().toPoint();
        msg.pt = POINT{screen.x(), screen.y()};
        return true;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(*event);
        msg.message = WM_MOUSEWHEEL;
        // The delta goes in the high word, 120 for a usual wheel notch; the low word, where key
        // flags would be, is 0.
        msg.wParam = MAKEWPARAM(0, static_cast<unsigned>(wheel.angleDelta().y()));
        const QPoint screen = wheel.globalPosition().toPoint();
        // Unlike the mouse messages above, the wheel carries screen coordinates in lParam.
        msg.lParam = MAKELPARAM(screen.x(), screen.y());
        return true;
    }
    case QEvent::FocusOut:
        msg.message = WM_KILLFOCUS;
        msg.wParam = reinterpret_cast<WPARAM>(QApplication::focusWidget());
        return true;
    default: return false;
    }
}
