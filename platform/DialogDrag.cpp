/*
 * Lets the user move a dialog by pressing and dragging inside it. A DialogDragger, owned by the
 * dialog, watches the application's mouse events: Press records where a drag may begin, Move
 * shifts the dialog once the pointer has gone far enough, and Release ends the run. Until that
 * distance is reached the events go on to their widgets, so a plain click still works.
 */
#include "DialogDrag.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

class DialogDragger : public QObject {
public:
    DialogDragger(QWidget* dialog, DialogDrag area) : QObject(dialog), m_dialog(dialog), m_area(area)
    {
        // The filter sits on the application because a press on a child goes to that child, not to
        // the dialog.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: Press(watched, static_cast<QMouseEvent&>(*event)); return false;
        case QEvent::MouseMove: return Move(static_cast<QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease: return Release(watched, static_cast<QMouseEvent&>(*event));
        default: return false;
        }
    }

private:
    // Statics and group boxes take no clicks: the client area under them is the dialog's.
    bool StartsDrag(QWidget* widget) const
    {
        if (widget->window() != m_dialog || qobject_cast<QMenuBar*>(widget) || qobject_cast<QScrollBar*>(widget))
            return false;
        if (m_area == DialogDrag::Anywhere || widget == m_dialog || qobject_cast<QLabel*>(widget)) return true;
        const auto* group = qobject_cast<QGroupBox*>(widget);
        // A checkable group box does react to clicks, so it starts no drag unless the area is
        // Anywhere.
        return group && !group->isCheckable();
    }

    void Press(QObject* watched, const QMouseEvent& mouse)
    {
        const QPoint global = mouse.globalPosition().toPoint();
        // The same press again, on its way to the parents of a control that left it.
        if (m_pressed && global == m_pressGlobal) return;
        m_pressed = m_moving = false;
        // An application filter also sees objects that are not widgets, so the type test must come
        // before the cast.
        if (mouse.button() != Qt::LeftButton || !watched->isWidgetType() || !StartsDrag(static_cast<QWidget*>(watched)))
            return;
        m_pressed = true;
        m_pressGlobal = global;
        m_dialogStart = m_dialog->pos();
    }

    bool Move(const QMouseEvent& mouse)
    {
        if (!m_pressed || !(mouse.buttons() & Qt::LeftButton)) return false;
        const QPoint moved = mouse.globalPosition().toPoint() - m_pressGlobal;
        // With a drag distance of 10, a move by (6, 3) counts 9 and is still a click. Once moving,
        // the test is skipped, so the dialog also follows the pointer back to its start.
        if (!m_moving && moved.manhattanLength() < QApplication::startDragDistance()) return false;
        m_moving = true;
        m_dialog->move(m_dialogStart + moved);
        return true;
    }

    bool Release(QObject* watched, const QMouseEvent& mouse)
    {
        if (!m_pressed || mouse.button() != Qt::LeftButton) return false;
        const bool moved = m_moving;
        // Cleared before the release is sent below: that event passes through this filter again
        // and must be let through.
        m_pressed = m_moving = false;
        if (!moved) return false;
        // The control under the press lets go outside itself, which is no click.
        QMouseEvent away(QEvent::MouseButtonRelease, QPointF(-1, -1), mouse.globalPosition(), Qt::LeftButton,
                         mouse.buttons(), mouse.modifiers());
        QCoreApplication::sendEvent(watched, &away);
        return true;
    }

    QWidget* m_dialog;
    DialogDrag m_area;
    bool m_pressed = false;
    bool m_moving = false;
    QPoint m_pressGlobal;
    QPoint m_dialogStart;
};

} // namespace

void EnableDialogDrag(QWidget* dialog, DialogDrag area)
{
    if (dialog && area != DialogDrag::None) new DialogDragger(dialog, area);
}
