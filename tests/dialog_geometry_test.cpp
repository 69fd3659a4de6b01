// Where dialogs and their controls stand: moved and sized in pixels from the program, shown
// and hidden in groups, and dragged by the user.

#include "tests/CommandRecordingDialog.h"

#include "platform/ListCtrl.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <QMenuBar>
#include <QTest>

namespace {

// Build takes the template ids and GetDlgItem the control ids. The tests dereference what
// GetDlgItem returns without checking it, so each control id used must exist in the template it is
// looked up in.
constexpr UINT kMenuDialog = 953;
constexpr UINT kDraggedByClientArea = 954;
constexpr UINT kDraggedAnywhere = 955;
constexpr UINT kNotDragged = 956;
constexpr int kList = 1057;
constexpr int kOk = 1056;
constexpr int kStatic = 1201;
constexpr int kEdit = 1104;
constexpr int kTree = 1013;

class DialogGeometryTest : public ControlsTemplateTest {
protected:
    // Builds the dialog, moves it to (100, 100) and waits until the window system has really put
    // it on screen, because frame and position are not settled before that. The wait is checked
    // with EXPECT_TRUE since ASSERT_TRUE needs a function returning void.
    CommandRecordingDialog& Shown(UINT templateId)
    {
        CommandRecordingDialog& built = Build(templateId);
        built.m_hWnd->move(100, 100);
        built.m_hWnd->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(built.m_hWnd));
        return built;
    }

    static CRect WindowRect(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }

    // The control's rectangle in its dialog's client coordinates.
    static CRect ClientRectOf(const CWnd& dialog, int id)
    {
        // GetWindowRect answers in screen pixels. ScreenToClient then shifts both corners, so the
        // size stays the same and only the origin changes.
        CRect rect = WindowRect(*dialog.GetDlgItem(id));
        dialog.ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(DialogGeometryTest, ControlsArePlacedInClientPixelsUnderTheMenuBar)
{
    CommandRecordingDialog& shown = Shown(kMenuDialog);
    const QMenuBar* bar = shown.m_hWnd->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // The list's template numbers are x 7, y 14, width 100 and height 30. Position and size are
    // converted separately and then added, because converting 7 + 100 in one go could round to
    // another pixel.
    EXPECT_EQ(ClientRectOf(shown, kList),
              CRect(DialogUnitsToPixelsX(7), DialogUnitsToPixelsY(14), DialogUnitsToPixelsX(7) + DialogUnitsToPixelsX(100),
                    DialogUnitsToPixelsY(14) + DialogUnitsToPixelsY(30)));

    CWnd* list = shown.GetDlgItem(kList);
    const int height = ClientRectOf(shown, kList).Height();
    list->MoveWindow(0, 5, 120, height);
    EXPECT_EQ(ClientRectOf(shown, kList), CRect(0, 5, 120, 5 + height));
    // Qt counts from the top of the whole widget, menu bar included. QRect::bottom() is the last
    // row inside the bar, hence the + 1: with a bar 20 pixels high it is 19, and a control at
    // client y 5 stands at 25.
    EXPECT_EQ(list->m_hWnd->geometry().top(), bar->geometry().bottom() + 1 + 5) << "under the bar, not behind it";

    CWnd* ok = shown.GetDlgItem(kOk);
    const CRect before = ClientRectOf(shown, kOk);
    // SWP_NOSIZE makes the two zero sizes count for nothing, and SWP_NOZORDER does the same for
    // the null window, so only the position changes.
    ok->SetWindowPos(nullptr, 0, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(ClientRectOf(shown, kOk), CRect(0, 250, before.Width(), 250 + before.Height()));

    CRect client;
    shown.GetClientRect(&client);
    // The Qt widget includes the bar and the client area does not, so the client height is the
    // widget's less the bar's, and client point (0, 0) is the widget's (0, bar height).
    EXPECT_EQ(client, CRect(0, 0, shown.m_hWnd->width(), shown.m_hWnd->height() - bar->height()));
    CPoint corner(0, 0);
    shown.ClientToScreen(&corner);
    EXPECT_EQ(corner, CPoint(shown.m_hWnd->mapToGlobal(QPoint(0, bar->height())).x(),
                             shown.m_hWnd->mapToGlobal(QPoint(0, bar->height())).y()));
}

TEST_F(DialogGeometryTest, ADialogMovesInScreenPixelsKeepingItsSize)
{
    CommandRecordingDialog& shown = Shown(kNotDragged);
    const CRect before = WindowRect(shown);
    shown.MoveWindow(before.left + 300, before.top + 10 + 42, before.Width(), before.Height());
    // Lets pending move events through before the rectangle is read again.
    QCoreApplication::processEvents();
    EXPECT_EQ(WindowRect(shown), CRect(before.left + 300, before.top + 52, before.right + 300, before.bottom + 52));
}

TEST_F(DialogGeometryTest, ADialogPlacedBeforeItShowsStaysWhereItWasPut)
{
    CommandRecordingDialog& built = Build(kNotDragged);
    const CRect before = WindowRect(built);
    // QWidget::size() leaves the window frame out, so it can be compared before and after showing,
    // while the outer rectangle may grow by the frame.
    const QSize client = built.m_hWnd->size();
    built.MoveWindow(before.left + 300, before.top + 52, before.Width(), before.Height());
    built.m_hWnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(built.m_hWnd));
    // Not centred on the screen when shown; the frame it gets then goes round the same client area.
    EXPECT_EQ(WindowRect(built).TopLeft(), CPoint(before.left + 300, before.top + 52));
    EXPECT_EQ(built.m_hWnd->size(), client);
}

TEST_F(DialogGeometryTest, AGroupOfControlsIsShownAndHiddenTogether)
{
    CommandRecordingDialog& built = Build(kMenuDialog);
    ShowDlgItems(built, {kList, kOk}, SW_HIDE);
    // This dialog is not shown, so isVisible() would be false for every control. isVisibleTo()
    // asks whether the control would appear if the dialog did.
    EXPECT_FALSE(built.GetDlgItem(kList)->m_hWnd->isVisibleTo(built.m_hWnd));
    EXPECT_FALSE(built.GetDlgItem(kOk)->m_hWnd->isVisibleTo(built.m_hWnd));
    // What ShowWindow answers is the control's own state, shown dialog or not.
    EXPECT_FALSE(built.GetDlgItem(kList)->ShowWindow(SW_SHOW));
    // ShowWindow answers the state before the call: the group was hidden, so the first call gives
    // FALSE and this second one TRUE.
    EXPECT_TRUE(built.GetDlgItem(kList)->ShowWindow(SW_SHOW));
    ShowDlgItems(built, {kList, kOk}, SW_SHOW);
    EXPECT_TRUE(built.GetDlgItem(kOk)->m_hWnd->isVisibleTo(built.m_hWnd));
}

TEST_F(DialogGeometryTest, ADialogIsDraggedWhereItsTemplateSays)
{
    const QPoint drag(40, 30);
    // Each row presses one spot and moves the mouse by `moved`; `moves` tells whether the dialog
    // has to follow. The jitter of (2, 1) is too short to count as a drag, though the background
    // it starts on can be dragged.
    const struct {
        const char* name;
        UINT templateId;
        int pressedOn; // 0: the dialog itself, below its controls
        QPoint moved;
        bool moves;
    } cases[] = {
        {"client area: its background", kDraggedByClientArea, 0, drag, true},
        {"client area: a static", kDraggedByClientArea, kStatic, drag, true},
        {"client area: an edit", kDraggedByClientArea, kEdit, drag, false},
        {"client area: a list", kDraggedByClientArea, kList, drag, false},
        {"client area: a jitter", kDraggedByClientArea, 0, QPoint(2, 1), false},
        {"anywhere: an edit", kDraggedAnywhere, kEdit, drag, true},
        {"anywhere: a list", kDraggedAnywhere, kList, drag, true},
        {"anywhere: a button", kDraggedAnywhere, kOk, drag, true},
        {"anywhere: a tree", kDraggedAnywhere, kTree, drag, true},
        {"not dragged: its background", kNotDragged, 0, drag, false},
    };
    for (const auto& c : cases) {
        CommandRecordingDialog& shown = Shown(c.templateId);
        // A list tells its clicks only through its window object.
        CListCtrl list;
        list.SubclassDlgItem(kList, &shown);
        QWidget* target = c.pressedOn ? shown.GetDlgItem(c.pressedOn)->m_hWnd : shown.m_hWnd;
        // A scroll area receives its mouse events on its viewport, so a press sent to the area
        // itself would not act like the user's.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
        // A control is pressed at (5, 5) in its own coordinates, the background 3 pixels above the
        // dialog's lower edge.
        const QPoint at = c.pressedOn ? QPoint(5, 5) : QPoint(5, shown.m_hWnd->height() - 3);
        const CRect before = WindowRect(shown);
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseMove(target, at + c.moved);
        // Positions are relative to the target. If the dialog followed by (40, 30), the target
        // moved along and the pointer is over `at` again: pressed at (5, 5), released at (5, 5).
        // If it stayed, the pointer is at (45, 35).
        QTest::mouseRelease(target, Qt::LeftButton, {}, c.moves ? at : at + c.moved);
        QCoreApplication::processEvents();
        const CRect after = WindowRect(shown);
        const QPoint expected = c.moves ? c.moved : QPoint();
        EXPECT_EQ(CPoint(after.left - before.left, after.top - before.top), CPoint(expected.x(), expected.y())) << c.name;
        EXPECT_TRUE(shown.commands.empty()) << c.name << ": a drag clicks nothing";
        // Clicks are ruled out only for drags that moved the dialog; a press that leaves it in
        // place may rightly count as a click on the control.
        if (c.pressedOn && c.moves) {
            const std::vector<UINT> notes = shown.NotificationsOf(c.pressedOn);
            EXPECT_EQ(std::count(notes.begin(), notes.end(), NM_CLICK), 0) << c.name << ": a drag is no click";
        }
    }
}

} // namespace
