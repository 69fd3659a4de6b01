/*
 * Checks which refresh and update commands a register list posts to its parent window, and that
 * they wait in the event queue until events are processed. The fixture creates the list inside a
 * recording window that has both buttons; most tests act on the list, pump events and read the
 * recorded commands. The last test checks instead that the rows and g_grid grow together.
 */
#include "res/ResourceIds.h"
#include "tests/RecordingMainWindow.h"
#include "tests/RegisterEngineFixture.h"

#include <QCoreApplication>

namespace {

class RegisterRequests : public RegisterEngineTest {
protected:
    RegisterRequests()
    {
        list.Create(LVS_REPORT, CRect(0, 0, 400, 300), &window, 1000);
        ShowMonth(4);
    }

    RecordingMainWindow window{IDC_REFRESH, IDC_UPDATE};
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
    RecordingMainWindow reports({});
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

    // The one line there plus the two added make 3 rows; g_grid holds one entry more, 4.
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(g_grid.size(), 4u);
}
