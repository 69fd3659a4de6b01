// The real message box, driven offscreen: its buttons, its icon, and what Escape and the
// close box answer.

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Filled by the callback in ShowAndEscape while the box is up. When no message box was found the
// defaults stay, so the other fields mean nothing unless open is true.
struct Shown {
    bool open = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool openAfterEscape = false;
};

// Shows the box, and once it is up: records it, presses Escape or its close box, and when the
// box is still open after that presses `last`.
int ShowAndEscape(const char* text, const char* caption, UINT type, bool closeBox, QMessageBox::StandardButton last,
                  Shown& shown)
{
    // MessageBox does not return until the box is answered, so the work is queued before the call
    // and runs in the box's own event loop. The captured references are locals and parameters of
    // this function, still alive while that loop runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Recorded before Escape or the close box, which may end the box. The closing false is a
        // placeholder until the visibility check below.
        shown = Shown{true, box->windowTitle(), box->text(), box->icon(), box->standardButtons(), false};
        if (closeBox) box->close();
        else QTest::keyClick(box, Qt::Key_Escape);
        // A box that accepted the close is hidden by now. One still visible must be answered here,
        // or MessageBox would never return; last has to be one of its buttons, as button() gives
        // null for others.
        shown.openAfterEscape = box->isVisible();
        if (shown.openAfterEscape) box->button(last)->click();
    });
    return MessageBox(text, caption, type);
}

TEST(RealMessageBox, OnlyABoxWithoutCancelOrWithOneButtonAnswersEscapeAndTheCloseBoxItself)
{
    using SB = QMessageBox;
    // Without MB_ICONEXCLAMATION the expected icon follows the buttons: Question for Yes/No,
    // Warning for OK and OK/Cancel. Where stays is true, the answer comes from the Yes pressed
    // afterwards: Yes/No survives Escape and then gives IDYES, while Yes/No/Cancel closes at once
    // with IDCANCEL.
    const struct {
        const char* name;
        UINT type;
        bool closeBox;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        bool stays;
        int answer;
    } cases[] = {
        {"Yes/No, Escape", MB_YESNO | MB_ICONEXCLAMATION, false, SB::Yes | SB::No, SB::Warning, true, IDYES},
        {"Yes/No, close box", MB_YESNO, true, SB::Yes | SB::No, SB::Question, true, IDYES},
        {"Yes/No/Cancel, Escape", MB_YESNOCANCEL | MB_ICONEXCLAMATION, false, SB::Yes | SB::No | SB::Cancel, SB::Warning,
         false, IDCANCEL},
        {"Yes/No/Cancel, close box", MB_YESNOCANCEL | MB_ICONEXCLAMATION, true, SB::Yes | SB::No | SB::Cancel,
         SB::Warning, false, IDCANCEL},
        {"OK, Escape", MB_OK, false, SB::Ok, SB::Warning, false, IDOK},
        {"OK/Cancel, Escape", MB_OKCANCEL, false, SB::Ok | SB::Cancel, SB::Warning, false, IDCANCEL},
    };
    for (const auto& c : cases) {
        Shown shown;
        const int answer = ShowAndEscape("Do you want to continue", "cofrin", c.type, c.closeBox, SB::Yes, shown);
        ASSERT_TRUE(shown.open) << c.name;
        EXPECT_EQ(shown.buttons, c.buttons) << c.name;
        EXPECT_EQ(shown.icon, c.icon) << c.name;
        EXPECT_EQ(shown.openAfterEscape, c.stays) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

TEST(RealMessageBox, ACaptionOnlyNoticeShowsItsTextAsTheCaptionOverAnEmptyBody)
{
    Shown shown;
    // The trailing space of the caption is part of the expectation and must reach the window title
    // untrimmed. Escape on the single OK button answers IDOK.
    const int answer = ShowAndEscape("", "expense not found on line ", MB_OK, false, QMessageBox::Ok, shown);
    ASSERT_TRUE(shown.open);
    EXPECT_EQ(shown.caption.toStdString(), "expense not found on line ");
    EXPECT_TRUE(shown.text.isEmpty());
    EXPECT_EQ(answer, IDOK);
}

} // namespace
