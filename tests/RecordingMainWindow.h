#pragma once
// A main window as the register sees it: the parent of the list, holding the buttons whose
// clicks the register posts, and recording the commands that reach it.

#include "platform/Wnd.h"

#include <QWidget>

#include <initializer_list>
#include <vector>

class RecordingMainWindow : public CWnd {
public:
    explicit RecordingMainWindow(std::initializer_list<int> buttonIds)
    {
        Attach(new QWidget);
        for (int id : buttonIds) CWnd::FromHandle(new QWidget(m_hWnd))->SetDlgCtrlID(id);
    }
    ~RecordingMainWindow() override { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) commands.push_back(static_cast<int>(wParam & 0xFFFF));
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<int> commands;
};
