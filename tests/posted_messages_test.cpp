// Posted messages wait for the handler that posted them and for every modal run it opened.

#include "ScriptedSeam.h"
#include "platform/Resources.h"
#include "platform/Wnd.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

constexpr UINT kDeliver = WM_USER + 1;
constexpr UINT kPostThenBox = WM_USER + 2;
constexpr UINT kPostThenDialog = WM_USER + 3;
constexpr UINT kThrow = WM_USER + 4;

// The counters let a test tell whether a posted message arrived while a handler was still running
// or after it had returned.
class PostingWindow : public CWnd {
public:
    explicit PostingWindow(ScriptedSeam& seam) : m_seam(seam) { Attach(new QWidget); }

    int delivered = 0;
    // Stays -1 until a handler stores a count, so an expected 0 also proves that the handler got
    // that far.
    int deliveredWhileHandling = -1;

protected:
    LRESULT OnDeliver(WPARAM, LPARAM)
    {
        ++delivered;
        return 0;
    }
    LRESULT OnPostThenBox(WPARAM, LPARAM)
    {
        // The post comes before the box, so the message is already waiting while the box is open;
        // the count is copied once the box has closed.
        PostMessage(kDeliver);
        m_seam.Answer(IDOK);
        AfxMessageBox("recalculating");
        deliveredWhileHandling = delivered;
        return 0;
    }
    LRESULT OnPostThenDialog(WPARAM, LPARAM)
    {
        PostMessage(kDeliver);
        CDialog dialog(901);
        // Runs inside the dialog's modal run. processEvents gives the waiting message its chance
        // to arrive too early, and the click on OK then lets DoModal return.
        m_seam.ActInNextDialog([this](CDialog& shown) {
            QCoreApplication::processEvents();
            deliveredWhileHandling = delivered;
            QTest::mouseClick(shown.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        return 0;
    }
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    DECLARE_MESSAGE_MAP()

private:
    // Held by reference, so the seam has to outlive the window; the tests declare it first.
    ScriptedSeam& m_seam;
};

BEGIN_MESSAGE_MAP(PostingWindow, CWnd)
    ON_MESSAGE(kDeliver, &PostingWindow::OnDeliver)
    ON_MESSAGE(kPostThenBox, &PostingWindow::OnPostThenBox)
    ON_MESSAGE(kPostThenDialog, &PostingWindow::OnPostThenDialog)
    ON_MESSAGE(kThrow, &PostingWindow::OnThrow)
END_MESSAGE_MAP()

TEST(PostedMessages, WaitForTheMessageBoxOfThePostingHandler)
{
    ScriptedSeam seam;
    PostingWindow window(seam);
    window.SendMessage(kPostThenBox);
    EXPECT_EQ(window.deliveredWhileHandling, 0);
    EXPECT_EQ(window.delivered, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 1);
    EXPECT_EQ(seam.boxes.size(), 1u);
}

TEST(PostedMessages, WaitForTheModalDialogOfThePostingHandler)
{
    // Dialog 901 is built from this resource file, so it is set before the handler opens the
    // dialog.
    SetResourceFile(COFRIN_FIXTURES "/window-test-resources.xml");
    ScriptedSeam seam;
    PostingWindow window(seam);
    window.SendMessage(kPostThenDialog);
    EXPECT_EQ(window.deliveredWhileHandling, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 1);
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{901}));
}

TEST(PostedMessages, AreDeliveredInOrderOncePerPost)
{
    ScriptedSeam seam;
    PostingWindow window(seam);
    window.PostMessage(kDeliver);
    window.PostMessage(kDeliver);
    EXPECT_EQ(window.delivered, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 2);
    // A second pass with nothing new posted shows that a delivered message is not kept and
    // repeated.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 2);
}

TEST(PostedMessages, AFailingHandlerDoesNotStopTheOthers)
{
    ScriptedSeam seam;
    PostingWindow window(seam);
    // The throwing message is first in the queue, so the second is counted only if the exception
    // does not end the delivery.
    window.PostMessage(kThrow);
    window.PostMessage(kDeliver);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.delivered, 1);
}

TEST(PostedMessages, ToAWindowGoneMeanwhileAreDroppedAndTheOthersStillArrive)
{
    ScriptedSeam seam;
    PostingWindow survivor(seam);
    auto window = std::make_unique<PostingWindow>(seam);
    window->PostMessage(kDeliver);
    survivor.PostMessage(kDeliver);
    // Destroys the window while its message waits ahead of the survivor's.
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(survivor.delivered, 1);
}

} // namespace
