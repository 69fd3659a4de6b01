#pragma once
// The tool tips of the main window's picture buttons, their texts from the string table.

#include "platform/Resources.h"
#include "platform/ToolTipCtrl.h"

class CMyToolTipCtrl : public CToolTipCtrl {
public:
    void AddWindowTool(CWnd* tool, UINT stringId) { AddTool(tool, LoadResourceString(static_cast<int>(stringId))); }
};
