#pragma once
// Tool tips: a text shown when the mouse rests on a tool window.

#include "Wnd.h"

class CToolTipCtrl : public CWnd {
public:
    // The control of `parent`'s tools; the tips themselves live with the tool windows.
    BOOL Create(CWnd* parent);
    BOOL AddTool(CWnd* tool, const CString& text);

private:
    CWnd* m_pParent = nullptr;
};
