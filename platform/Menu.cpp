/*
 * Builds menu bars and pop-ups from Qt actions and turns a chosen item into WM_COMMAND. Template
 * loading and AppendMenu both end in AddItem, which makes the action and records its command id
 * and state as dynamic properties; the lookups by position or command read them back from there.
 * The window that gets the command is found only when an item is chosen, by climbing from the menu
 * through its owners, so a pop-up can be filled before it is attached to anything.
 */
#include "Menu.h"

#include "Resources.h"
#include "ToolkitEdge.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr const char* kCommandId = "cofrinCommandId";
// MF_GRAYED or MF_DISABLED of a disabled item; the toolkit only knows disabled.
constexpr const char* kItemState = "cofrinItemState";

// The window a menu reports its commands to: the top-level widget it belongs to.
QWidget* CommandTarget(QWidget* menu)
{
    QWidget* widget = menu;
    while (widget && (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget))) {
        QWidget* owner = widget->parentWidget();
        // A pop-up from CreatePopupMenu has no Qt parent, and addMenu gives it none, so the
        // property set in AddItem leads on to the menu that holds it.
        if (!owner) owner = widget->property("cofrinMenuOwner").value<QWidget*>();
        widget = owner;
    }
    return widget;
}

// Keeps a menu bar as wide as its window.
class MenuBarWidth : public QObject {
public:
    // As a child of the bar the filter is deleted with it, and Qt drops a deleted filter from the
    // window it watches.
    explicit MenuBarWidth(QMenuBar* bar) : QObject(bar), m_bar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            m_bar->setGeometry(0, 0, static_cast<QWidget*>(watched)->width(), m_bar->height());
        }
        return false;
    }

private:
    QMenuBar* m_bar;
};

QList<QAction*> Actions(HMENU menu) { return menu ? menu->actions() : QList<QAction*>(); }

// The state must be masked to MF_GRAYED and MF_DISABLED beforehand: any other bit differs from
// MF_ENABLED, which is 0, and would disable the item.
void SetItemState(QAction* action, UINT state)
{
    action->setProperty(kItemState, state);
    action->setEnabled(state == MF_ENABLED);
}

QAction* FindCommand(HMENU menu, UINT id)
{
    for (QAction* action : Actions(menu)) {
        // An item with a pop-up is no match itself; its entries are searched depth first.
        // Separators are passed over because their unset id would read as 0.
        if (action->menu()) {
            if (QAction* inner = FindCommand(action->menu(), id)) return inner;
        } else if (!action->isSeparator() && action->property(kCommandId).toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

void AddCommand(HMENU menu, QAction* action, UINT id)
{
    action->setProperty(kCommandId, id);
    // With the menu as context object Qt ends the connection when the menu is destroyed, so the
    // lambda does not run with a dead pointer.
    QObject::connect(action, &QAction::triggered, menu, [menu, id] {
        AtToolkitEdge([menu, id] {
            if (QWidget* target = CommandTarget(menu)) SendMessage(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        });
    });
}

QAction* AddItem(HMENU menu, UINT flags, UINT_PTR idOrPopup, const QString& text)
{
    auto* bar = qobject_cast<QMenuBar*>(menu);
    auto* popup = qobject_cast<QMenu*>(menu);
    QAction* action = nullptr;
    if (flags & MF_SEPARATOR) {
        action = popup ? popup->addSeparator() : bar->addSeparator();
    } else if (flags & MF_POPUP) {
        auto* inner = reinterpret_cast<QMenu*>(idOrPopup);
        inner->setTitle(text);
        inner->setProperty("cofrinMenuOwner", QVariant::fromValue(menu));
        action = popup ? popup->addMenu(inner) : bar->addMenu(inner);
    } else {
        action = popup ? popup->addAction(text) : bar->addAction(text);
        AddCommand(menu, action, static_cast<UINT>(idOrPopup));
    }
    // MF_POPUP | MF_GRAYED, 0x0011, leaves 0x0001 here; MF_STRING leaves 0, which is MF_ENABLED.
    SetItemState(action, flags & (MF_GRAYED | MF_DISABLED));
    return action;
}

void AddTemplateItems(HMENU menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        const QString text = QString::fromStdString(item.text.str());
        const UINT disabled = item.disabled ? MF_GRAYED : 0;
        if (item.separator) {
            AddItem(menu, MF_SEPARATOR, 0, text);
        } else if (item.id == 0) {
            // Id 0 marks a pop-up, as ReadMenuItem gives 0 when the attribute is missing. The
            // enclosing menu is its Qt parent and deletes it.
            auto* popup = new QMenu(menu);
            AddTemplateItems(popup, item.items);
            AddItem(menu, MF_POPUP | disabled, reinterpret_cast<UINT_PTR>(popup), text);
        } else {
            AddItem(menu, MF_STRING | disabled, static_cast<UINT_PTR>(item.id), text);
        }
    }
}

} // namespace

BOOL CMenu::CreatePopupMenu()
{
    m_hMenu = new QMenu;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    if (!m_hMenu) return FALSE;
    AddItem(m_hMenu, flags, idOrPopup, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(Actions(m_hMenu).size()); }

CString CMenu::GetMenuString(int position) const
{
    const QList<QAction*> actions = Actions(m_hMenu);
    if (position < 0 || position >= actions.size()) return CString();
    return CString(actions[position]->text().toStdString());
}

UINT CMenu::GetMenuItemID(int position) const
{
    const QList<QAction*> actions = Actions(m_hMenu);
    // A separator gives 0 as well, since its id property was never set.
    if (position < 0 || position >= actions.size() || actions[position]->menu()) return 0;
    return actions[position]->property(kCommandId).toUInt();
}

CMenu CMenu::GetSubMenu(int position) const
{
    const QList<QAction*> actions = Actions(m_hMenu);
    if (position < 0 || position >= actions.size()) return CMenu();
    return CMenu(actions[position]->menu());
}

BOOL CMenu::IsItemEnabled(int position) const
{
    const QList<QAction*> actions = Actions(m_hMenu);
    return position >= 0 && position < actions.size() && actions[position]->isEnabled();
}

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT enable)
{
    QAction* item = nullptr;
    if (enable & MF_BYPOSITION) {
        const QList<QAction*> actions = Actions(m_hMenu);
        if (idOrPosition < static_cast<UINT>(actions.size())) item = actions[static_cast<int>(idOrPosition)];
    } else {
        item = FindCommand(m_hMenu, idOrPosition);
    }
    if (!item) return static_cast<UINT>(-1);
    const UINT before = item->property(kItemState).toUInt();
    SetItemState(item, enable & (MF_GRAYED | MF_DISABLED));
    return before;
}

BOOL CMenu::SetMenuInfo(LPCMENUINFO info)
{
    if (!m_hMenu || !info) return FALSE;
    if ((info->fMask & MIM_BACKGROUND) && info->hbrBack) {
        const COLORREF colour = info->hbrBack->colour;
        // The selector is the menu's own class name: on a bar it reads QMenuBar, which the QMenu
        // pop-ups below it do not match, so they keep their colours.
        m_hMenu->setStyleSheet(QStringLiteral("%1 { background-color: rgb(%2, %3, %4); }")
                                   .arg(QString::fromLatin1(m_hMenu->metaObject()->className()))
                                   .arg(GetRValue(colour))
                                   .arg(GetGValue(colour))
                                   .arg(GetBValue(colour)));
    }
    return TRUE;
}

BOOL AttachTemplateMenu(CWnd& window, int menuId)
{
    const std::optional<MenuTemplate> layout = LoadMenuTemplate(menuId);
    if (!layout || !window.m_hWnd) return FALSE;
    auto* bar = new QMenuBar(window.m_hWnd);
    AddTemplateItems(bar, layout->items);
    // A native bar, as on macOS, would leave the window and the room made for it below would stay
    // empty.
    bar->setNativeMenuBar(false);
    bar->adjustSize();
    // The bar sits above the controls: the window grows by its height and the controls move down.
    const int height = bar->sizeHint().height();
    // Only direct children move, as deeper ones travel with their parents. With a bar 22 high, a
    // control at y 10 goes to 32 and a window 200 high grows to 222.
    for (QWidget* child : window.m_hWnd->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != bar) child->move(child->x(), child->y() + height);
    }
    window.m_hWnd->resize(window.m_hWnd->width(), window.m_hWnd->height() + height);
    bar->setGeometry(0, 0, window.m_hWnd->width(), height);
    // The filter sees only later resizes, which is why the line above sets the first width by
    // hand.
    window.m_hWnd->installEventFilter(new MenuBarWidth(bar));
    return TRUE;
}

CMenu GetWindowMenu(const CWnd& window)
{
    if (!window.m_hWnd) return CMenu();
    return CMenu(window.m_hWnd->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly));
}

void DrawMenuBar(CWnd& window)
{
    if (QMenuBar* bar = window.m_hWnd ? window.m_hWnd->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr) {
        bar->adjustSize();
        bar->update();
    }
}
