#include "Wnd.h"

#include "ComboBox.h"
#include "ControlIds.h"
#include "EventTranslation.h"
#include "Hooks.h"
#include "MessageQueue.h"
#include "ToolkitEdge.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <unordered_map>

namespace {

// A click gives the focus as the window's default processing of the press, not before it.
const char* const kFocusOnClickProperty = "cofrinFocusOnClick";

// These pointers do not own their windows. An entry goes when the window detaches or when its
// widget is destroyed.
std::unordered_map<QWidget*, CWnd*> g_attached;
// Window objects made for widgets that have none, kept as long as their widget.
std::unordered_map<QWidget*, std::unique_ptr<CWnd>> g_standIns;
CWnd* g_mainWindow = nullptr;

CWnd* WindowOfWidget(QWidget* widget)
{
    // Uses find because operator[] would leave a null entry behind for every widget asked about.
    const auto found = g_attached.find(widget);
    return found == g_attached.end() ? nullptr : found->second;
}

// Where the client area begins in a window's widget: under the menu bar the window carries.
QPoint ClientOrigin(const QWidget* widget)
{
    // Testing isHidden instead of isVisible counts the bar even before its window is shown. With a
    // bar 22 pixels high, client point (0, 0) is the widget's (0, 22).
    const auto* bar = widget ? widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return bar && !bar->isHidden() ? QPoint(0, bar->height()) : QPoint();
}

// A window is placed in screen pixels with its frame, a control in its parent's client pixels.
void PlaceWidget(QWidget* widget, std::optional<QPoint> position, std::optional<QSize> size)
{
    if (!widget) return;
    if (widget->isWindow()) {
        if (position) widget->move(*position);
        // The requested size includes the frame, but resize takes the size without it. If the
        // frame adds 16 by 39 pixels, a request for 400 by 300 resizes the widget to 384 by 261.
        if (size) widget->resize(*size - (widget->frameGeometry().size() - widget->size()));
        return;
    }
    if (position) widget->move(*position + ClientOrigin(widget->parentWidget()));
    if (size) widget->resize(*size);
}

} // namespace

// Turns the key and mouse events of attached widgets into their window's messages.
class WindowBridge : public QObject {
public:
    // Created on first use and not deleted, so it outlives the windows that use it. It is also the
    // context of Attach's destroyed connection, which lets Detach cut exactly that one.
    static WindowBridge& Instance()
    {
        static WindowBridge* bridge = new WindowBridge;
        return *bridge;
    }

protected:
    // Returning true stops the event in Qt, false lets the widget have it. Events that give no
    // message or belong to no attached window go through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() || !IsInput(event->type())) return false;
        MSG msg;
        if (!TranslateEvent(static_cast<QWidget*>(watched), event, msg)) return false;
        CWnd* window = WindowOfWidget(msg.hwnd);
        if (!window) return false;
        // Starts false, so the event is withheld from the widget unless the dispatch reports that
        // default processing was reached.
        bool passed = false;
        AtToolkitEdge([&] { DispatchToWindow(*window, msg.message, msg.wParam, msg.lParam, true, &passed); });
        return !passed;
    }

private:
    static bool IsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return true;
        default: return false;
        }
    }
};

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Read before Detach, which clears the flag. Deleting the widget after detaching means
    // Attach's destroyed handler is already disconnected and does not run on this half-destroyed
    // object.
    const bool owned = m_bOwnsWidget;
    QWidget* widget = Detach();
    if (owned) delete widget;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? WindowOfWidget(hWnd) : nullptr; }

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd) return nullptr;
    if (CWnd* attached = WindowOfWidget(hWnd)) return attached;
    auto& standIn = g_standIns[hWnd];
    if (!standIn) {
        standIn = std::make_unique<CWnd>();
        standIn->m_hWnd = hWnd;
        QObject::connect(hWnd, &QObject::destroyed, [hWnd] {
            const auto gone = g_standIns.find(hWnd);
            if (gone == g_standIns.end()) return;
            // Cleared first because erasing runs the destructor, whose Detach would otherwise call
            // into a widget that is already being destroyed.
            gone->second->m_hWnd = nullptr;
            g_standIns.erase(gone);
        });
    }
    return standIn.get();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // One widget per object and one object per widget: an attached window must Detach before it
    // can take another widget.
    if (!hWnd || m_hWnd || WindowOfWidget(hWnd)) return FALSE;
    if (auto standIn = g_standIns.find(hWnd); standIn != g_standIns.end()) standIn->second->m_hWnd = nullptr;
    g_standIns.erase(hWnd);
    m_hWnd = hWnd;
    g_attached[hWnd] = this;
    hWnd->installEventFilter(&WindowBridge::Instance());
    // Qt would move the focus before the window sees the press. Only the click part is removed, so
    // a StrongFocus widget can still be reached with Tab; the property tells DefWindowProc and
    // Detach what was taken away.
    if (hWnd->focusPolicy() & Qt::ClickFocus) {
        hWnd->setProperty(kFocusOnClickProperty, true);
        hWnd->setFocusPolicy(static_cast<Qt::FocusPolicy>(hWnd->focusPolicy() & ~Qt::ClickFocus));
    }
    QObject::connect(hWnd, &QObject::destroyed, &WindowBridge::Instance(), [this, hWnd] {
        // This runs late in the widget's destruction, so the handle serves here as a key. The map
        // entry goes before the hooks run, while m_hWnd keeps its value until they return.
        if (m_hWnd != hWnd) return;
        g_attached.erase(hWnd);
        RunCallWndProcRetHooks(hWnd, WM_DESTROY, 0, 0, 0);
        m_hWnd = nullptr;
    });
    // A scroll area receives its mouse input on the viewport child, so that child must report to
    // this window as well.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(hWnd)) AddMessageSource(area->viewport());
    return TRUE;
}

// On success the widget is deleted together with this object. When Attach refuses, the widget
// stays the caller's.
BOOL CWnd::AttachCreated(HWND hWnd)
{
    if (!Attach(hWnd)) return FALSE;
    m_bOwnsWidget = true;
    return TRUE;
}

// Undoes Attach and returns the widget, which the caller now has to look after; null when nothing
// was attached. The object can be attached again afterwards.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    m_bOwnsWidget = false;
    if (!hWnd) return nullptr;
    g_attached.erase(hWnd);
    hWnd->removeEventFilter(&WindowBridge::Instance());
    // Click focus is given back only if Attach took it. Storing an invalid QVariant removes the
    // dynamic property.
    if (hWnd->property(kFocusOnClickProperty).toBool()) {
        hWnd->setFocusPolicy(static_cast<Qt::FocusPolicy>(hWnd->focusPolicy() | Qt::ClickFocus));
        hWnd->setProperty(kFocusOnClickProperty, QVariant());
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(hWnd)) {
        area->viewport()->removeEventFilter(&WindowBridge::Instance());
        SetMessageWindow(area->viewport(), nullptr);
    }
    // The destroyed handler holds a pointer to this object, so leaving it connected would let it
    // run after the object is gone.
    QObject::disconnect(hWnd, &QObject::destroyed, &WindowBridge::Instance(), nullptr);
    m_hWnd = nullptr;
    return hWnd;
}

// Makes input on another widget arrive as messages of this window, so the window must be attached
// before the call.
void CWnd::AddMessageSource(QWidget* source)
{
    SetMessageWindow(source, m_hWnd);
    source->installEventFilter(&WindowBridge::Instance());
    QObject::connect(source, &QObject::destroyed, &WindowBridge::Instance(), [source] { SetMessageWindow(source, nullptr); });
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd)) return FALSE;
    // Called after attaching, so an override finds m_hWnd already set.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    delete m_hWnd;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A handler that returns FALSE counts as not having handled the message, and whatever result
    // it wrote is replaced by the default one.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM)
{
    CurrentMessage* running = RunningMessage();
    // Only the message now being dispatched from the toolkit, in its own window, lets the event
    // through. Default processing of some other message sent from inside a handler does not
    // release it.
    if (running && running->fromToolkit && running->window == this && running->message == message) {
        running->passedToToolkit = true;
        const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
                           message == WM_LBUTTONDBLCLK;
        // Takes the place of the click focus that Attach removed. A press handler that skips the
        // default processing therefore also keeps the focus where it was.
        if (press && m_hWnd && m_hWnd->property(kFocusOnClickProperty).toBool()) m_hWnd->setFocus(Qt::MouseFocusReason);
    }
    if (message == WM_SETREDRAW && m_hWnd) m_hWnd->setUpdatesEnabled(wParam != 0);
    if (message == CB_GETDROPPEDSTATE) {
        // The cast gives null for other widgets and for a missing one, so both answer 0.
        const auto* combo = dynamic_cast<const ComboWidget*>(m_hWnd);
        return combo && combo->IsDroppedDown();
    }
    return 0;
}

LRESULT CWnd::Default()
{
    // Repeats the arguments the running message came with, not values the handler has changed
    // since. Outside any message it returns 0.
    CurrentMessage* running = RunningMessage();
    return running ? DefWindowProc(running->message, running->wParam, running->lParam) : 0;
}

const MessageMap* CWnd::GetThisMessageMap()
{
    // Holds just the terminator, an entry without a handler, and has no base, so a search that
    // reaches this map ends here.
    static const MessageMapEntry entries[] = {MessageMapEntry{}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWnd::FindEntry(MessageEntryKind kind, UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                     LRESULT* result)
{
    // Goes from the most derived map towards the base. The first match decides: if its handler
    // returns FALSE, the base maps are not tried.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (entry->kind != kind || entry->message != message) continue;
            if (kind != MessageEntryKind::Message && entry->code != code) continue;
            // Both ends of the id range belong to it: 100 to 105 takes 105 but not 106. Plain
            // messages and reflected notifications are matched without an id.
            if ((kind == MessageEntryKind::Command || kind == MessageEntryKind::Notify) &&
                (id < entry->firstId || id > entry->lastId))
                continue;
            return entry->handler(*this, wParam, lParam, result);
        }
    }
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // OnCommand has no result to report, so a handled command makes WindowProc return 0.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    return FindEntry(MessageEntryKind::Message, message, 0, 0, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT ignored = 0;
    // For wParam 0x000103E9 the code is 1 and the control id 1001.
    return FindEntry(MessageEntryKind::Command, WM_COMMAND, HIWORD(wParam), LOWORD(wParam), wParam, lParam, &ignored);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The control that sent the notification may handle it first; TRUE from it keeps this window's
    // own entries from being searched. The comparison with this avoids reflecting a notification
    // back into the window already handling it.
    if (CWnd* control = FromHandlePermanent(header->hwndFrom); control && control != this)
        if (control->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
    return FindEntry(MessageEntryKind::Notify, WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam,
                     lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY) return FALSE;
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Reflected entries are a separate kind, so a control's handlers for its own notifications do
    // not mix with those for its children.
    return FindEntry(MessageEntryKind::ReflectNotify, WM_NOTIFY, header->code, 0, wParam, lParam, result);
}

// The caller sets the code; sender and id are filled in here. The header must be the first member
// of any larger record, as in NMCUSTOMDRAW, because handlers cast its address back to the full
// record.
LRESULT SendNotifyToParent(HWND control, NMHDR& header)
{
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(ControlIdOf(control));
    const LPARAM record = reinterpret_cast<LPARAM>(&header);
    if (HWND parent = GetParent(control)) return SendMessage(parent, WM_NOTIFY, header.idFrom, record);
    LRESULT result = 0;
    // Without a parent the control is offered its own notification directly, and the answer is 0
    // if it has no handler.
    if (CWnd* window = CWnd::FromHandlePermanent(control)) window->OnChildNotify(WM_NOTIFY, header.idFrom, record, &result);
    return result;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // An object without a widget can still handle messages, but the hooks are not told of them.
    if (!m_hWnd) {
        return DispatchToWindow(const_cast<CWnd&>(*this), message, wParam, lParam, false);
    }
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr;
}

CWnd* CWnd::SetParent(CWnd* parent)
{
    if (!m_hWnd) return nullptr;
    CWnd* previous = GetParent();
    // Qt hides a widget when its parent changes, so its visibility is noted before and restored
    // after. Asking relative to the parent gives the widget's own state even while the parent is
    // hidden.
    const bool visible = m_hWnd->isVisibleTo(m_hWnd->parentWidget());
    m_hWnd->setParent(parent ? parent->m_hWnd : nullptr);
    m_hWnd->setVisible(visible);
    return previous;
}

CWnd* CWnd::GetOwner() const { return m_pOwner ? m_pOwner : GetParent(); }

void CWnd::SetOwner(CWnd* owner) { m_pOwner = owner; }

int CWnd::GetDlgCtrlID() const { return ControlIdOf(m_hWnd); }

int CWnd::SetDlgCtrlID(int id)
{
    const int previous = GetDlgCtrlID();
    if (m_hWnd) SetControlId(m_hWnd, id);
    return previous;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_hWnd) return nullptr;
    for (QWidget* child : m_hWnd->findChildren<QWidget*>()) {
        if (ControlIdOf(child) == id) return FromHandle(child);
    }
    return nullptr;
}

void CWnd::SetWindowText(LPCSTR text)
{
    if (!m_hWnd) return;
    // Text is taken as UTF-8, and null sets an empty text.
    const QString value = QString::fromUtf8(text ? text : "");
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) edit->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(m_hWnd); combo && combo->isEditable()) combo->setEditText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(m_hWnd)) label->setText(value);
    else m_hWnd->setWindowTitle(value);
}

CString CWnd::GetWindowText() const
{
    if (!m_hWnd) return CString();
    QString value;
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd)) value = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) value = combo->currentText();
    else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) value = button->text();
    else if (auto* label = qobject_cast<QLabel*>(m_hWnd)) value = label->text();
    else value = m_hWnd->windowTitle();
    return CString(value.toStdString());
}

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd) return FALSE;
    // Reports the widget's own state before the change, so a control whose parent is hidden still
    // counts as shown.
    const BOOL wasShown = !m_hWnd->isHidden();
    m_hWnd->setVisible(nCmdShow != SW_HIDE);
    return wasShown;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->isVisible(); }

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd) return FALSE;
    // Qt also counts a widget as disabled while an ancestor is, so the answer can be TRUE for a
    // control that was not disabled itself.
    const BOOL wasDisabled = !m_hWnd->isEnabled();
    m_hWnd->setEnabled(enable != FALSE);
    return wasDisabled;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    PlaceWidget(m_hWnd, QPoint(x, y), QSize(width, height));
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_hWnd) return FALSE;
    // A flagged part is passed as an empty optional, which PlaceWidget leaves as it is. The window
    // to insert after is ignored; only SWP_SHOWWINDOW raises the widget.
    PlaceWidget(m_hWnd, flags & SWP_NOMOVE ? std::nullopt : std::optional<QPoint>(QPoint(x, y)),
                flags & SWP_NOSIZE ? std::nullopt : std::optional<QSize>(QSize(cx, cy)));
    if (flags & SWP_SHOWWINDOW) {
        m_hWnd->show();
        m_hWnd->raise();
    }
    if (flags & SWP_HIDEWINDOW) m_hWnd->hide();
    return TRUE;
}

// The rectangle starts at (0, 0) and leaves out the menu bar: a 400 by 300 widget with a 22 pixel
// bar gives a height of 278.
void CWnd::GetClientRect(LPRECT rect) const
{
    *rect = m_hWnd ? RECT{0, 0, m_hWnd->width(), m_hWnd->height() - ClientOrigin(m_hWnd).y()} : RECT{};
    // A scroll area's client area ends where its scroll bars begin.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd)) {
        const QRect viewport = area->viewport()->geometry();
        *rect = RECT{0, 0, viewport.right() + 1, viewport.bottom() + 1};
    }
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (!m_hWnd) {
        *rect = RECT{};
        return;
    }
    // QRect::right is the last pixel inside, so 1 is added below to get the exclusive edge: x 10
    // and width 100 give right 109, stored as 110.
    const QRect frame = m_hWnd->isWindow() ? m_hWnd->frameGeometry()
                                           : QRect(m_hWnd->mapToGlobal(QPoint(0, 0)), m_hWnd->size());
    *rect = RECT{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!m_hWnd) return;
    // The menu bar is subtracted after Qt's conversion, the reverse of ClientToScreen, so
    // converting there and back restores the point.
    const QPoint local = m_hWnd->mapFromGlobal(QPoint(point->x, point->y)) - ClientOrigin(m_hWnd);
    *point = POINT{local.x(), local.y()};
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ScreenToClient(&topLeft);
    ScreenToClient(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!m_hWnd) return;
    const QPoint global = m_hWnd->mapToGlobal(QPoint(point->x, point->y) + ClientOrigin(m_hWnd));
    *point = POINT{global.x(), global.y()};
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    *rect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (m_hWnd) m_hWnd->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus() { return FromHandle(QApplication::focusWidget()); }

void CWnd::Invalidate(BOOL)
{
    if (!m_hWnd) return;
    m_hWnd->update();
    // Updating a scroll area does not repaint its viewport, where the content is drawn.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_hWnd)) area->viewport()->update();
}

// Sent as a message so that a window can handle it itself; otherwise DefWindowProc switches the
// widget's updates.
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, static_cast<WPARAM>(redraw), 0); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a bit named in both arguments ends up set. Only the stored style
    // changes here, not the widget.
    m_style = (m_style & ~remove) | add;
    return TRUE;
}

// These base handlers pass the event on to the widget. An override that wants the widget's normal
// reaction must call them or Default.
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }

CWnd* AfxGetMainWnd() { return g_mainWindow; }

void AfxSetMainWnd(CWnd* window) { g_mainWindow = window; }

// Compares the pointer with the living widgets without following it, so a handle whose widget is
// gone can be asked about.
BOOL IsWindow(HWND hWnd) { return hWnd && QApplication::allWidgets().contains(hWnd); }

HWND GetParent(HWND hWnd) { return hWnd ? hWnd->parentWidget() : nullptr; }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* window = CWnd::FromHandle(hWnd);
    if (!window) return 0;
    const QPointer<QWidget> target(hWnd);
    const LRESULT result = DispatchToWindow(*window, message, wParam, lParam, false);
    // A window that its handler destroyed is no message the hooks can look at.
    if (target) RunCallWndProcRetHooks(hWnd, message, wParam, lParam, result);
    return result;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(hWnd)) return FALSE;
    QueuePostedMessage(hWnd, message, wParam, lParam);
    return TRUE;
}

short GetKeyState(int virtualKey)
{
    const unsigned modifiers = CurrentInputModifiers();
    bool down = false;
    if (virtualKey == static_cast<int>(VK_SHIFT)) down = modifiers & Qt::ShiftModifier;
    else if (virtualKey == static_cast<int>(VK_CONTROL)) down = modifiers & Qt::ControlModifier;
    // The high bit makes the short negative, so callers can test for a value below zero. Keys
    // other than Shift and Control are reported as up.
    return down ? static_cast<short>(0x8000) : 0;
}
