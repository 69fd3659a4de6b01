// Modal dialogs: their end through buttons and keys, through the real seam and a scripted one.

#include "ScriptedSeam.h"
#include "core/RuntimeError.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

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

class FailingDialog : public CDialog {
public:
    FailingDialog() : CDialog(kPlainDialog) {}
    bool fail = true;
    int initialisations = 0;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ++initialisations;
        if (fail) throw std::invalid_argument("invalid stof argument");
        return TRUE;
    }
};

TEST_F(DialogTest, AnInitialisationThatThrowsShowsNothingAndTheDialogOpensAgain)
{
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted ? "scripted seam" : "real seam");
        std::optional<ScriptedSeam> seam;
        if (scripted) {
            seam.emplace();
            seam->ActInNextDialog([](CDialog&) { ADD_FAILURE() << "a dialog that failed to initialise was shown"; });
            seam->ActInNextDialog([](CDialog& shown) { shown.EndDialog(IDOK); });
        }
        FailingDialog dialog;
        EXPECT_THROW(dialog.DoModal(), std::invalid_argument);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        dialog.fail = false;
        if (!scripted) QTimer::singleShot(0, [&dialog] { dialog.EndDialog(IDOK); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.initialisations, 2);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

class HandlerFailingDialog : public CDialog {
public:
    HandlerFailingDialog() : CDialog(kPlainDialog) {}

protected:
    void OnOK() override { throw std::invalid_argument("invalid stof argument"); }
};

// The opener of a dialog meets an error of the dialog's with its runtime-error notice.
void OpenFailingDialog(HandlerFailingDialog& dialog)
{
    try {
        dialog.DoModal();
    } catch (...) {
        ReportRuntimeError("OnOpenDialog");
    }
}

struct FailingHandlerCase {
    const char* name;
    std::function<void(CDialog&)> act;
};
void PrintTo(const FailingHandlerCase& c, std::ostream* out) { *out << c.name; }

class FailingHandlerTest : public DialogTest, public testing::WithParamInterface<FailingHandlerCase> {};

TEST_P(FailingHandlerTest, EndsTheRunAndReachesTheOpenersNotice)
{
    ScriptedSeam seam;
    seam.ActInNextDialog(GetParam().act);
    seam.Answer(IDOK);
    HandlerFailingDialog dialog;
    OpenFailingDialog(dialog);
    ASSERT_EQ(seam.boxes.size(), 1u);
    EXPECT_EQ(seam.boxes[0].text, "runtime error in OnOpenDialog() ");
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FailingHandlerTest,
    testing::Values(
        FailingHandlerCase{"ClickOnOk",
                           [](CDialog& shown) { QTest::mouseClick(shown.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton); }},
        FailingHandlerCase{"EnterKey", [](CDialog& shown) { QTest::keyClick(shown.m_hWnd, Qt::Key_Return); }},
        FailingHandlerCase{"CalledByTheScript", [](CDialog& shown) { shown.SendMessage(WM_COMMAND, IDOK, 0); }}),
    [](const testing::TestParamInfo<FailingHandlerCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, AFailingHandlerInARealRunReachesTheOpenersRealNotice)
{
    HandlerFailingDialog dialog;
    QString notice;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(dialog.GetDlgItem(IDOK)->m_hWnd, Qt::LeftButton);
        // The notice comes once the dialog's run has returned to its opener.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                notice = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                ADD_FAILURE() << "the dialog stayed open";
                dialog.EndDialog(IDCANCEL);
            }
        });
    });
    OpenFailingDialog(dialog);
    EXPECT_EQ(notice, "runtime error in OnOpenDialog() ");
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DialogTest, ATemplateThatDoesNotExistRunsNothing)
{
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(MessageBoxes, EnterAtARealBoxGivesTheDefaultButtonThatScriptsAnswerWith)
{
    const struct {
        UINT type;
        int answer;
    } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDOK}, {MB_YESNO, IDYES}, {MB_YESNOCANCEL, IDYES},
                 {MB_YESNOCANCEL | MB_ICONEXCLAMATION, IDYES}};
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultButton(c.type), c.answer) << c.type;
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(AfxMessageBox("Enter?", c.type), c.answer) << c.type;
    }
}

} // namespace
