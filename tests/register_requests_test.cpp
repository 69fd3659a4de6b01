#include "core/ui/resource.h"
#include "tests/RegisterEngineFixture.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "register_requests_test";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

// A window with the buttons whose clicks the register posts, recording the commands it gets.
class RecordingWindow : public CWnd {
public:
    explicit RecordingWindow(std::initializer_list<int> buttonIds)
    {
        Attach(new QWidget);
        for (int id : buttonIds) {
            buttons.push_back(std::make_unique<CWnd>());
            buttons.back()->Attach(new QWidget(m_hWnd));
            buttons.back()->SetDlgCtrlID(id);
        }
    }
    ~RecordingWindow() override { DestroyWindow(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) commands.push_back(static_cast<int>(wParam & 0xFFFF));
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<int> commands;
    std::vector<std::unique_ptr<CWnd>> buttons;
};

class RegisterRequests : public RegisterEngineTest {
protected:
    RegisterRequests()
    {
        list.Create(LVS_REPORT, CRect(0, 0, 400, 300), &window, 1000);
        ShowMonth(4);
    }

    QApplication& application = Application();
    RecordingWindow window{IDC_REFRESH, IDC_UPDATE};
};

} // namespace

TEST_F(RegisterRequests, EveryNewLineQueuesOneRefreshThatRunsAfterTheInsertingCallReturns)
{
    list.UpdateMonth(3);

    EXPECT_TRUE(window.commands.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.commands, std::vector<int>(6, IDC_REFRESH));
}

TEST_F(RegisterRequests, UpdateIsPostedToTheListsParent)
{
    list.RequestUpdate();
    list.RequestRefresh();

    QCoreApplication::processEvents();
    EXPECT_EQ(window.commands, (std::vector<int>{IDC_UPDATE, IDC_REFRESH}));
}

TEST_F(RegisterRequests, WindowWithoutTheButtonsGetsNothing)
{
    // The window goes first and takes the list's widget with it, as a dialog does.
    CListCtrlEx reportList;
    RecordingWindow reports({});
    reportList.Create(LVS_REPORT, CRect(0, 0, 400, 300), &reports, 1032);

    reportList.RequestUpdate();
    reportList.RequestRefresh();

    QCoreApplication::processEvents();
    EXPECT_TRUE(reports.commands.empty());
}

TEST_F(RegisterRequests, ExtendingAShownMonthKeepsTheListInStep)
{
    AddLines("April", {{.day = "1"}});
    list.InsertItem(0, " ");

    list.UpdateMonth(2);

    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(g_grid.size(), 4u);
}
