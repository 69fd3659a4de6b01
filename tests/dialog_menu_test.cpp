// A dialog's menu bar: its commands, its items enabled and disabled from the program, and its
// background colour.

#include "tests/CommandRecordingDialog.h"

#include "platform/Menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

constexpr UINT kMenuDialog = 953;
constexpr UINT kInsertBlank = 32891;
constexpr UINT kInsertCheck = 32892;
constexpr UINT kDelete = 32889;
constexpr UINT kMove = 32903;
// Positions count from 0 along the bar.
constexpr UINT kMovePosition = 2;
constexpr UINT kInsertPosition = 0;

class DialogMenuTest : public ControlsTemplateTest {
protected:
    // The order matters: `dialog` is used only after Build, and the bar is on screen before a test
    // clicks it, since the clicks are aimed by the geometry of its items.
    void SetUp() override
    {
        ControlsTemplateTest::SetUp();
        Build(kMenuDialog).m_hWnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->m_hWnd));
        menu = GetWindowMenu(*dialog);
        ASSERT_TRUE(menu.m_hMenu);
    }

    // The cast holds because `menu` is the window's own menu; the handle of a pop-up would not be
    // a QMenuBar.
    QMenuBar* Bar() const { return static_cast<QMenuBar*>(menu.m_hMenu); }

    // Compares the whole text and gives null when no item has it.
    QAction* BarItem(const char* text) const
    {
        for (QAction* action : Bar()->actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }

    // Clicks the bar's item, and in the pop-up that opens its item `inner`.
    void Choose(const char* text, const char* inner = nullptr)
    {
        QAction* item = BarItem(text);
        ASSERT_TRUE(item) << text;
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->actionGeometry(item).center());
        // Without `inner` the item on the bar is itself the command, and the click has already
        // sent it.
        if (!inner) return;
        QMenu* popup = item->menu();
        if (!popup->isVisible()) return; // a disabled pop-up does not open
        for (QAction* action : popup->actions()) {
            if (action->text() == inner) QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        }
        // Clicking a disabled item can leave the pop-up open, and it would then catch the click of
        // the next case.
        popup->hide();
    }

    CMenu menu;
};

TEST_F(DialogMenuTest, AnEnabledItemSendsItsCommandAndADisabledOneNothing)
{
    // The rows share one menu and build on each other, so their order counts. `before` is the
    // state the previous rows left: Delete is greyed in the second row, which is why the third
    // expects MF_GRAYED. Flags without MF_BYPOSITION mean a command id.
    const struct {
        const char* name;
        UINT item;
        UINT flags;
        UINT before;
        const char* bar;
        const char* inner;
        UINT command;
        bool sent;
    } cases[] = {
        {"a command on the bar", kDelete, MF_BYCOMMAND | MF_ENABLED, MF_ENABLED, "Delete", nullptr, kDelete, true},
        {"greyed by command", kDelete, MF_BYCOMMAND | MF_GRAYED, MF_ENABLED, "Delete", nullptr, kDelete, false},
        {"enabled again", kDelete, MF_BYCOMMAND | MF_ENABLED, MF_GRAYED, "Delete", nullptr, kDelete, true},
        {"disabled by position", kMovePosition, MF_BYPOSITION | MF_DISABLED, MF_ENABLED, "Move", nullptr, kMove, false},
        {"greyed in a pop-up", kInsertCheck, MF_GRAYED, MF_ENABLED, "Insert", "Check", kInsertCheck, false},
        {"its neighbour in the pop-up", kInsertBlank, MF_ENABLED, MF_ENABLED, "Insert", "Blank", kInsertBlank, true},
        {"the pop-up greyed by position", kInsertPosition, MF_BYPOSITION | MF_GRAYED, MF_ENABLED, "Insert", "Blank",
         kInsertBlank, false},
    };
    for (const auto& c : cases) {
        dialog->commands.clear();
        EXPECT_EQ(menu.EnableMenuItem(c.item, c.flags), c.before) << c.name;
        Choose(c.bar, c.inner);
        // A menu command arrives with notification code 0, so one click gives exactly one 0 and a
        // disabled item an empty list.
        EXPECT_EQ(dialog->CommandsOf(static_cast<int>(c.command)), c.sent ? std::vector<UINT>{0} : std::vector<UINT>{})
            << c.name;
    }
    // An unknown command, or a position past the end of the bar, is answered with -1 as an
    // unsigned number.
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_GRAYED), static_cast<UINT>(-1));
    EXPECT_EQ(menu.EnableMenuItem(9, MF_BYPOSITION | MF_GRAYED), static_cast<UINT>(-1));
}

TEST_F(DialogMenuTest, TheMenuTakesTheBrushOfItsMenuInformation)
{
    const QColor lilac(229, 181, 233);
    // Samples a pixel 3 from the bar's right end at half height, where there is background and no
    // item text.
    const auto emptyEnd = [&] {
        const QImage shown = Bar()->grab().toImage();
        return shown.pixelColor(shown.width() - 3, shown.height() / 2);
    };
    // Makes sure the bar is not lilac to begin with, so the match further down is due to
    // SetMenuInfo.
    EXPECT_NE(emptyEnd(), lilac);
    CBrush brush(RGB(229, 181, 233));
    MENUINFO info;
    info.cbSize = sizeof(MENUINFO);
    // The other fields of `info` are left unset; the mask tells that the background brush is the
    // one to be read.
    info.fMask = MIM_BACKGROUND;
    info.hbrBack = brush;
    // 40 bytes is the size of the structure with 8-byte handles and pointers, padding included.
    EXPECT_EQ(info.cbSize, 40u);
    EXPECT_TRUE(menu.SetMenuInfo(&info));
    EXPECT_EQ(emptyEnd(), lilac);
    // Its pop-ups keep their own.
    EXPECT_TRUE(BarItem("Insert")->menu()->styleSheet().isEmpty());
}

} // namespace
