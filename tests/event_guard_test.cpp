// An exception thrown by a handler of a toolkit event ends that event only.

#include "platform/Wnd.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingWindow : public CWnd {
public:
    FailingWindow()
    {
        auto* widget = new QWidget;
        widget->resize(100, 100);
        AttachCreated(widget);
        widget->show();
    }
    int clicks = 0;

protected:
    void OnLButtonDown(UINT, CPoint)
    {
        ++clicks;
        throw std::runtime_error("click handler failed");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingWindow, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(EventGuard, AFailingHandlerLeavesTheApplicationRunning)
{
    FailingWindow window;
    QTest::mouseClick(window.m_hWnd, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(window.m_hWnd, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(window.clicks, 2);
}

} // namespace
