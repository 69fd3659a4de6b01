// Work that waits for the end of the user action that asked for it: the year's save rides on it.

#include "ScriptedSeam.h"
#include "platform/ActionEnd.h"
#include "platform/Wnd.h"

#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// A global because the waiting work is a plain function without state; SetUp zeroes it for each
// test.
int g_runs = 0;
void CountRun() { ++g_runs; }
void AskAgainOnce()
{
    static bool asked = false;
    ++g_runs;
    if (!asked) {
        asked = true;
        AtActionEnd(&CountRun);
    }
}

class ActionEndTest : public ::testing::Test {
protected:
    void SetUp() override { g_runs = 0; }
    ScriptedSeam seam;
};

TEST_F(ActionEndTest, WorkAskedOutsideAnyActionRunsAtOnce)
{
    AtActionEnd(&CountRun);
    EXPECT_EQ(g_runs, 1);
}

TEST_F(ActionEndTest, WorkAskedTwiceInNestedActionsRunsOnceWhenTheOutermostEnds)
{
    {
        const ActionScope outer;
        {
            const ActionScope inner;
            AtActionEnd(&CountRun);
            AtActionEnd(&CountRun);
        }
        EXPECT_EQ(g_runs, 0) << "the inner action belongs to the outer one";
    }
    // Both requests name the same function, so they collapse into one run.
    EXPECT_EQ(g_runs, 1);
}

TEST_F(ActionEndTest, WorkAskedByWaitingWorkRunsInTheSamePass)
{
    {
        const ActionScope action;
        AtActionEnd(&AskAgainOnce);
    }
    // One run is AskAgainOnce itself, the other the CountRun it asked for while the waiting work
    // was being run.
    EXPECT_EQ(g_runs, 2);
}

TEST_F(ActionEndTest, WaitingWorkRunsBeforeABoxOpensAndTheBoxsOwnActionsAreTheirOwn)
{
    std::vector<int> runsSeenByTheBox;
    // The base constructor installs this seam in place of the fixture's, so the box below reaches
    // its ShowMessageBox.
    class WatchingSeam : public ScriptedSeam {
    public:
        explicit WatchingSeam(std::vector<int>& seen) : m_seen(seen) {}
        int ShowMessageBox(const CString&, const CString&, unsigned int) override
        {
            m_seen.push_back(g_runs);
            // An action inside the box's own run ends there, not with the action that opened the box.
            {
                const ActionScope inside;
                AtActionEnd(&CountRun);
            }
            m_seen.push_back(g_runs);
            return IDOK;
        }

    private:
        std::vector<int>& m_seen;
    } watching(runsSeenByTheBox);
    {
        const ActionScope action;
        AtActionEnd(&CountRun);
        AfxMessageBox("saved?");
        EXPECT_EQ(g_runs, 2);
    }
    // The outer action's work has run before the box looks, giving 1; the box's own scope then
    // ends and brings the count to 2. Nothing is left for the outer scope to run.
    EXPECT_EQ(runsSeenByTheBox, (std::vector<int>{1, 2}));
    EXPECT_EQ(g_runs, 2);
}

TEST_F(ActionEndTest, AnEventTheApplicationDeliversIsOneAction)
{
    QPushButton button;
    // Starts at -1 so that a handler that was never called cannot pass for one that saw 0.
    int runsSeenByTheHandler = -1;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        AtActionEnd(&CountRun);
        runsSeenByTheHandler = g_runs;
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // Outside an action the work would have run at once and the handler would have seen 1; seeing
    // 0 shows that the click's delivery had opened an action.
    EXPECT_EQ(runsSeenByTheHandler, 0);
    EXPECT_EQ(g_runs, 1);
}

constexpr UINT kAskForWork = WM_USER + 7;

class AskingWindow : public CWnd {
public:
    AskingWindow() { Attach(new QWidget); }
    std::vector<int> runsSeen;

protected:
    LRESULT OnAsk(WPARAM, LPARAM)
    {
        // Noted before asking, so the value tells only what earlier messages have caused.
        runsSeen.push_back(g_runs);
        AtActionEnd(&CountRun);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AskingWindow, CWnd)
    ON_MESSAGE(kAskForWork, &AskingWindow::OnAsk)
END_MESSAGE_MAP()

TEST_F(ActionEndTest, EachPostedMessageIsAnActionOfItsOwn)
{
    AskingWindow window;
    window.PostMessage(kAskForWork);
    window.PostMessage(kAskForWork);
    QCoreApplication::processEvents();
    // The second message sees 1 because the first one's work ran before it was delivered. Were
    // both a single action, the handlers would see 0 and 0, and the two requests would run once.
    EXPECT_EQ(window.runsSeen, (std::vector<int>{0, 1}));
    EXPECT_EQ(g_runs, 2);
}

} // namespace
