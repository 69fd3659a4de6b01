// Modal dialogs: their end through buttons and keys, through the real seam and a scripted one.

#include "ScriptedSeam.h"
#include "platform/Dialog.h"
#include "platform/Resources.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>

namespace {

constexpr UINT kPlainDialog = 901;

class DialogTest : public testing::Test {
protected:
    void SetUp() override { SetResourceFile(COFRIN_FIXTURES "/window-test-resources.xml"); }
};

TEST_F(DialogTest, ARealModalRunEndsWithTheButtonPressed)
{
    CDialog dialog(kPlainDialog);
    QTimer::singleShot(0, [&dialog] { QTest::mouseClick(dialog.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DialogTest, EscapeEndsTheDialogWithCancel)
{
    ScriptedSeam seam;
    CDialog dialog(kPlainDialog);
    seam.ActInNextDialog([](CDialog& shown) { QTest::keyClick(shown.m_hWnd, Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(seam.dialogs, (std::vector<UINT>{kPlainDialog}));
}

TEST_F(DialogTest, ADialogTheScriptDidNotExpectFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedSeam seam;
            CDialog dialog(kPlainDialog);
            dialog.DoModal();
        },
        "unexpected modal dialog of template 901");
}

TEST_F(DialogTest, ATemplateThatDoesNotExistRunsNothing)
{
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
