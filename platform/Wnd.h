#pragma once
// A window object over a widget: control id, parent, text, geometry, focus, and the
// message dispatch the program's handlers are written against.
//
// A message reaches a window's WindowProc, which looks it up in the class's message map
// (OnWndMsg) and, when no entry handles it, gives it to DefWindowProc: for a message that
// came from the toolkit (a click, a key) that lets the widget do its own processing.
// WM_NOTIFY from a control is offered to the control itself first (reflection); what the
// control leaves unhandled goes to the parent's map.

#include "CString.h"
#include "MessageMap.h"

#include <vector>

constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The window object attached to a widget, or else a stand-in that lives as long as the widget.
    static CWnd* FromHandle(HWND hWnd);
    // Only an attached window object.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Attaches this object to an existing widget, which it then receives messages for.
    BOOL Attach(HWND hWnd);
    // Attaches a widget this object made: the object deletes it when it goes first.
    BOOL AttachCreated(HWND hWnd);
    HWND Detach();
    // Attaches and lets the class adjust the window first (PreSubclassWindow).
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Ends the window: the widget is deleted, the object stays.
    BOOL DestroyWindow();

    virtual void PreSubclassWindow() {}
    // Seen before the toolkit acts on a key or mouse message; TRUE swallows the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message being handled, given to DefWindowProc.
    LRESULT Default();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* parent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetDlgItem(int id) const;

    void SetWindowText(LPCSTR text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    // Client coordinates begin under the window's menu bar. A window's rectangle is in screen
    // pixels with its frame; a control is placed in its parent's client pixels.
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(LPRECT rect) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    void Invalidate(BOOL erase = TRUE);
    void SetRedraw(BOOL redraw = TRUE);

    DWORD GetStyle() const { return m_style; }
    BOOL ModifyStyle(DWORD remove, DWORD add);

    // Default handlers the message-map entries of derived classes call to pass a message on.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    LRESULT OnNcHitTest(CPoint point);

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A control's own notification coming back from its parent; TRUE when the control handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);


    DWORD m_style = 0;

private:
    // Lets the messages of a helper widget (a scroll area's viewport) reach this window as its own.
    void AddMessageSource(QWidget* source);
    BOOL FindEntry(MessageEntryKind kind, UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                   LRESULT* result);

    CWnd* m_pOwner = nullptr;
    bool m_bOwnsWidget = false;
    friend class WindowBridge;
    friend LRESULT SendNotifyToParent(HWND control, NMHDR& header);
};

// Sends a control's notification to its parent, which offers it to the control first
// (reflection); a control without a parent window still sees its own notification.
// Fills the header's window, id and nothing else.
LRESULT SendNotifyToParent(HWND control, NMHDR& header);

// The program's main window: the one the application runs; tests set their own.
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* window);

// Window functions by handle.
BOOL IsWindow(HWND hWnd);
HWND GetParent(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; it is delivered after the running handler has returned, and never
// inside a modal loop (message box, modal dialog) that started after it was posted.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Whether a key is down, as of the input message being handled: the high bit set when down.
short GetKeyState(int virtualKey);
