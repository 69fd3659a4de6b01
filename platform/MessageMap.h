/*
 * Macros that write a static table of message handlers for a window class and link it to the table
 * of its base. BEGIN_MESSAGE_MAP opens a function and an array, the ON_ macros add one entry each,
 * and END_MESSAGE_MAP closes both, so they have to stand in this order. Each entry holds a lambda
 * that receives the window as a CWnd, casts it to the class owning the table, unpacks the message
 * parameters into the handler's arguments and returns whether the message counts as handled.
 */
#pragma once
// Message maps: each window class binds messages, commands and notifications to its
// handlers in a table; a message not in a class's table is looked up in its base's.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(IDC_APPLY, &CMyDlg::OnApply)
//       ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CMyDlg::OnDblclkList)
//       ON_WM_LBUTTONDOWN()
//   END_MESSAGE_MAP()

#include "WinMessages.h"

class CWnd;

enum class MessageEntryKind {
    Message,       // any window message, by number
    Command,       // WM_COMMAND from a control or menu item, by id and notification code
    Notify,        // WM_NOTIFY from a child control, by id and code
    ReflectNotify, // a control's own WM_NOTIFY, sent back to it by its parent first
};

// Runs the handler; returns whether the message counts as handled.
using MessageHandler = BOOL (*)(CWnd& window, WPARAM wParam, LPARAM lParam, LRESULT* result);

// One row of a table. A single control has firstId equal to lastId, so the range includes both
// ends. Plain messages leave code and ids at 0; reflected notifications leave only the ids at 0,
// because the control itself is the receiver.
struct MessageMapEntry {
    MessageEntryKind kind = MessageEntryKind::Message;
    UINT message = 0;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    // A plain function pointer suffices because the lambdas capture nothing.
    MessageHandler handler = nullptr;
};

struct MessageMap {
    // A function and not a pointer to the map, so the base's table is built when first asked for
    // and the order in which source files are initialised does not matter.
    const MessageMap* (*base)() = nullptr;
    const MessageMapEntry* entries = nullptr; // ends with an entry without handler
};

// Members declared after this macro are protected unless a new access label follows. The static
// function lets a derived class's map name this one as its base; the virtual one finds the map of
// the object's actual class.
#define DECLARE_MESSAGE_MAP()                                                                                  \
protected:                                                                                                     \
    static const MessageMap* GetThisMessageMap();                                                              \
    const MessageMap* GetMessageMap() const override;

// The later macros depend on the two aliases: AFX_SELF casts to ThisClass, and END_MESSAGE_MAP
// links to TheBaseClass. A table without entries leaves ThisClass unused, hence the attribute. The
// array is static because the map keeps a pointer to it after the function returns.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                 \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }                          \
    const MessageMap* theClass::GetThisMessageMap()                                                            \
    {                                                                                                          \
        using ThisClass [[maybe_unused]] = theClass;                                                           \
        using TheBaseClass = baseClass;                                                                        \
        static const MessageMapEntry entries[] = {

// The default entry has a null handler and so ends the table; it also keeps the array from being
// empty when a class binds nothing. The base's function is only named here, not called.
#define END_MESSAGE_MAP()                                                                                      \
    MessageMapEntry{}                                                                                          \
    }                                                                                                          \
    ;                                                                                                          \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                    \
    return &map;                                                                                               \
    }

// The cast is unchecked, so a table may only be used with a window of its own class or a class
// derived from it.
#define AFX_SELF static_cast<ThisClass&>(self)

// The parentheses around the member access are needed, as a call binds tighter than the .*
// operator. The trailing comma is part of the entry, so entries follow each other in a map without
// separators.
#define ON_COMMAND_CODE(code_, id, memberFxn)                                                                  \
    MessageMapEntry{MessageEntryKind::Command, WM_COMMAND, code_, static_cast<UINT>(id), static_cast<UINT>(id),  \
                    [](CWnd& self, WPARAM, LPARAM, LRESULT*) -> BOOL {                                         \
                        (AFX_SELF.*(memberFxn))();                                                             \
                        return TRUE;                                                                           \
                    }},

// Code 0 matches a menu choice, which AddCommand sends as MAKEWPARAM(id, 0).
#define ON_COMMAND(id, memberFxn) ON_COMMAND_CODE(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_COMMAND_CODE(BN_CLICKED, id, memberFxn)
// Selecting and typing in one combo box can have separate handlers, since the two entries share
// the id but differ in code.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_COMMAND_CODE(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_COMMAND_CODE(CBN_EDITCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_COMMAND_CODE(EN_CHANGE, id, memberFxn)

// A range of menu commands to one handler that receives the command's id.
#define ON_COMMAND_RANGE(firstId_, lastId_, memberFxn)                                                         \
    MessageMapEntry{MessageEntryKind::Command, WM_COMMAND, 0, static_cast<UINT>(firstId_),                     \
                    static_cast<UINT>(lastId_), [](CWnd& self, WPARAM wParam, LPARAM, LRESULT*) -> BOOL {      \
                        (AFX_SELF.*(memberFxn))(LOWORD(wParam));                                               \
                        return TRUE;                                                                           \
                    }},

// The entry returns TRUE whatever the handler does; an answer for the sender goes through result.
#define ON_NOTIFY(code_, id, memberFxn)                                                                        \
    MessageMapEntry{MessageEntryKind::Notify, WM_NOTIFY, code_, static_cast<UINT>(id), static_cast<UINT>(id),   \
                    [](CWnd& self, WPARAM, LPARAM lParam, LRESULT* result) -> BOOL {                           \
                        (AFX_SELF.*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), result);                     \
                        return TRUE;                                                                           \
                    }},

// Returning TRUE here keeps the notification from the parent. A handler that wants to choose needs
// the EX form below.
#define ON_NOTIFY_REFLECT(code_, memberFxn)                                                                    \
    MessageMapEntry{MessageEntryKind::ReflectNotify, WM_NOTIFY, code_, 0, 0,                                   \
                    [](CWnd& self, WPARAM, LPARAM lParam, LRESULT* result) -> BOOL {                           \
                        (AFX_SELF.*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), result);                     \
                        return TRUE;                                                                           \
                    }},

// The handler answers whether it handled the notification; when not, the parent sees it too.
#define ON_NOTIFY_REFLECT_EX(code_, memberFxn)                                                                 \
    MessageMapEntry{MessageEntryKind::ReflectNotify, WM_NOTIFY, code_, 0, 0,                                   \
                    [](CWnd& self, WPARAM, LPARAM lParam, LRESULT* result) -> BOOL {                           \
                        return (AFX_SELF.*(memberFxn))(reinterpret_cast<NMHDR*>(lParam), result);              \
                    }},

// The handler's return value is the message's result. It is stored without a check, so the caller
// must pass a valid result pointer.
#define ON_MESSAGE(message_, memberFxn)                                                                        \
    MessageMapEntry{MessageEntryKind::Message, message_, 0, 0, 0,                                              \
                    [](CWnd& self, WPARAM wParam, LPARAM lParam, LRESULT* result) -> BOOL {                    \
                        *result = (AFX_SELF.*(memberFxn))(wParam, lParam);                                     \
                        return TRUE;                                                                           \
                    }},

// The coordinates are signed words: with the mouse captured, a low word of 0xFFFB is x -5, left of
// the window, where an unsigned reading would give 65531.
#define AFX_MOUSE_ENTRY(message_, handlerName)                                                                 \
    MessageMapEntry{MessageEntryKind::Message, message_, 0, 0, 0,                                              \
                    [](CWnd& self, WPARAM wParam, LPARAM lParam, LRESULT*) -> BOOL {                           \
                        AFX_SELF.handlerName(static_cast<UINT>(wParam),                                        \
                                             CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));              \
                        return TRUE;                                                                           \
                    }},

// These take no argument because the handler's name is fixed: the class must have or inherit an
// OnLButtonDown that accepts the flags and the point.
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)

// The point arrives in screen coordinates.
#define ON_WM_NCHITTEST()                                                                                      \
    MessageMapEntry{MessageEntryKind::Message, WM_NCHITTEST, 0, 0, 0,                                          \
                    [](CWnd& self, WPARAM, LPARAM lParam, LRESULT* result) -> BOOL {                           \
                        *result = AFX_SELF.OnNcHitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));    \
                        return TRUE;                                                                           \
                    }},
