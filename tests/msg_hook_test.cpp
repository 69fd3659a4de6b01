// The editor hook: which events end an edit, and its bookkeeping of watched editors.

#include "core/ui/MsgHook.h"
#include "platform/Edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Reads the hook's program-wide bookkeeping.
struct HookProbe : CMsgHook {
    // The probe is used through static functions, so no object of it is made that would itself
    // count in m_nHookRefs.
    static size_t WatchedEditors() { return m_hookMap.size(); }
    static bool Watches(HWND editor) { return m_hookMap.count(editor) == 1; }
    static bool Installed() { return m_hHook != nullptr; }
    static int Objects() { return m_nHookRefs; }
};

// A window with editors in it; records every WM_HIDEEDITOR it is sent.
class OwnerWindow : public CWnd {
public:
    // The widget is attached first because both edits are created as children of this window. The
    // window must be active before a test begins, since focus changes depend on it. The check is
    // an EXPECT because a fatal assertion cannot be used in a constructor.
    OwnerWindow()
    {
        auto* widget = new QWidget;
        widget->resize(300, 200);
        Attach(widget);
        editA.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), this, 1);
        editB.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 50), this, 2);
        // A plain widget holding two line edits stands for an editor made of several parts, so
        // that focus can move inside the watched window.
        frame = new QWidget(widget);
        frame->setGeometry(100, 0, 100, 60);
        inner1 = new QLineEdit(frame);
        inner2 = new QLineEdit(frame);
        inner2->move(0, 30);
        elsewhere = new QPushButton("elsewhere", widget);
        elsewhere->setGeometry(0, 100, 80, 20);
        widget->show();
        widget->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    }

    // One entry for each message in the order received: 1 asks to keep the text, 0 to drop it.
    std::vector<WPARAM> hides;
    CEdit editA;
    CEdit editB;
    QWidget* frame = nullptr;
    QLineEdit* inner1 = nullptr;
    QLineEdit* inner2 = nullptr;
    QPushButton* elsewhere = nullptr;

protected:
    LRESULT OnHideEditor(WPARAM wParam, LPARAM)
    {
        hides.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerWindow, CWnd)
    ON_MESSAGE(WM_HIDEEDITOR, &OwnerWindow::OnHideEditor)
END_MESSAGE_MAP()

class MsgHookTest : public testing::Test {
protected:
    // Declared before the hook, so the hook is destroyed first, while the editors it may still
    // watch exist.
    OwnerWindow owner;
    CMsgHook hook;
};

// The letter A adds no entry, and Escape is still reported after Enter: sending the message does
// not end the watch.
TEST_F(MsgHookTest, EnterSendsKeepAndEscapeSendsDrop)
{
    ASSERT_TRUE(hook.Attach(owner.editA.m_hWnd, owner.m_hWnd));
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_Return);
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_Escape);
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_A);
    EXPECT_EQ(owner.hides, (std::vector<WPARAM>{1, 0}));
}

// The hook watches the frame, not the line edits. Going from inner1 to inner2 stays below the
// frame and reports nothing; editB lies outside it and brings exactly one keep.
TEST_F(MsgHookTest, FocusMovingInsideTheEditorKeepsItOpenAndLeavingItEndsTheEdit)
{
    ASSERT_TRUE(hook.Attach(owner.frame, owner.m_hWnd));
    owner.inner1->setFocus();
    owner.inner2->setFocus();
    EXPECT_TRUE(owner.hides.empty());
    owner.editB.SetFocus();
    EXPECT_EQ(owner.hides, (std::vector<WPARAM>{1}));
}

TEST_F(MsgHookTest, AClickElsewhereEndsTheEditAndAClickInsideDoesNot)
{
    ASSERT_TRUE(hook.Attach(owner.frame, owner.m_hWnd));
    QTest::mouseClick(owner.inner1, Qt::LeftButton);
    EXPECT_TRUE(owner.hides.empty());
    // The press takes the focus from the editor too: each report asks to keep the text.
    QTest::mouseClick(owner.elsewhere, Qt::RightButton);
    ASSERT_FALSE(owner.hides.empty());
    // The number of reports is left open; what counts is that each of them is 1, so a single drop
    // among them fails the test.
    EXPECT_EQ(std::count(owner.hides.begin(), owner.hides.end(), 1u), static_cast<long>(owner.hides.size()));
}

// One hook object watches one editor at a time. After the second Attach, Escape in editA goes
// unreported, and the click elsewhere gives a single keep on behalf of editB.
TEST_F(MsgHookTest, ASecondAttachReplacesTheFirstEntry)
{
    ASSERT_TRUE(hook.Attach(owner.editA.m_hWnd, owner.m_hWnd));
    ASSERT_TRUE(hook.Attach(owner.editB.m_hWnd, owner.m_hWnd));
    EXPECT_EQ(HookProbe::WatchedEditors(), 1u);
    EXPECT_TRUE(HookProbe::Watches(owner.editB.m_hWnd));
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_Escape);
    EXPECT_TRUE(owner.hides.empty());
    QTest::mouseClick(owner.elsewhere, Qt::LeftButton);
    EXPECT_EQ(owner.hides, (std::vector<WPARAM>{1}));
}

// A null editor or a null owner is refused and leaves nothing to detach. Detach gives true when
// there was a watch to end, after which Enter in the former editor reports nothing.
TEST_F(MsgHookTest, AttachRefusesWhatIsNoWindowAndDetachReportsWhetherItWatched)
{
    EXPECT_FALSE(hook.Attach(nullptr, owner.m_hWnd));
    EXPECT_FALSE(hook.Attach(owner.editA.m_hWnd, nullptr));
    EXPECT_FALSE(hook.Detach());
    ASSERT_TRUE(hook.Attach(owner.editA.m_hWnd, owner.m_hWnd));
    EXPECT_TRUE(hook.Detach());
    EXPECT_EQ(HookProbe::WatchedEditors(), 0u);
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_Return);
    EXPECT_TRUE(owner.hides.empty());
}

TEST_F(MsgHookTest, DestroyingTheEditorEndsItsWatch)
{
    ASSERT_TRUE(hook.Attach(owner.editA.m_hWnd, owner.m_hWnd));
    owner.editA.DestroyWindow();
    EXPECT_EQ(HookProbe::WatchedEditors(), 0u);
    // Counted after the destruction, so that a report caused by the destruction itself does not
    // matter; what follows must add none.
    const size_t reported = owner.hides.size();
    QTest::mouseClick(owner.elsewhere, Qt::LeftButton);
    EXPECT_EQ(owner.hides.size(), reported);
}

// Uses no fixture, because the fixture's own hook member would keep the object count above zero.
// For the same reason the first check needs every earlier hook object to be gone.
TEST(MsgHookLifetime, TheHookLivesFromTheFirstObjectToTheLast)
{
    ASSERT_EQ(HookProbe::Objects(), 0);
    EXPECT_FALSE(HookProbe::Installed());
    OwnerWindow owner;
    auto first = std::make_unique<CMsgHook>();
    auto second = std::make_unique<CMsgHook>();
    EXPECT_TRUE(HookProbe::Installed());
    ASSERT_TRUE(second->Attach(owner.editA.m_hWnd, owner.m_hWnd));
    // The first object watches nothing; its end must not remove the hook that the second still
    // needs.
    first.reset();
    EXPECT_TRUE(HookProbe::Installed());
    QTest::keyClick(owner.editA.m_hWnd, Qt::Key_Return);
    EXPECT_EQ(owner.hides, (std::vector<WPARAM>{1}));
    // No Detach comes before this: destroying the last object has to clear its entry as well as
    // remove the hook.
    second.reset();
    EXPECT_FALSE(HookProbe::Installed());
    EXPECT_EQ(HookProbe::WatchedEditors(), 0u);
}

} // namespace
