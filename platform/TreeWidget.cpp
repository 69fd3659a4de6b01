/*
 * Drives and draws the tree and tells the parent about selection, expansion, clicks and label
 * edits. Mouse, keys and code meet in ChangeSelection, ExpandItem and BeginLabelEdit, which ask
 * the parent before they act. Its handler may delete items or the whole tree, so across a
 * notification the code keeps handles and a QPointer, and looks items up again in the map of
 * living items. Qt's own selecting is held off by selectionCommand except while SelectNow runs.
 */
#include "TreeWidget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Never freed: items may still go down while the program's statics are destroyed.
std::unordered_map<HTREEITEM, TreeItem*>& LivingItems()
{
    static auto* items = new std::unordered_map<HTREEITEM, TreeItem*>;
    return *items;
}

// Handles are never given twice, so an old one cannot name a new item at the old address.
HTREEITEM NewHandle()
{
    // Counted up before use, so the first handle is 1 and null never names an item.
    static std::uintptr_t last = 0;
    return reinterpret_cast<HTREEITEM>(++last);
}

void FillItem(TVITEM& item, HTREEITEM handle)
{
    item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item.hItem = handle;
    item.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    // A null or dead handle leaves the data and state at zero, as with the old item when nothing
    // was selected.
    if (const TreeItem* found = TreeItem::Find(handle)) {
        item.lParam = static_cast<LPARAM>(found->m_data);
        item.state = (found->isSelected() ? TVIS_SELECTED : 0) | (found->isExpanded() ? TVIS_EXPANDED : 0);
    }
}

LRESULT SendTreeViewNotify(TreeWidget* tree, UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem)
{
    NMTREEVIEW info;
    info.hdr.code = code;
    info.action = action;
    FillItem(info.itemOld, oldItem);
    FillItem(info.itemNew, newItem);
    info.ptDrag = POINT{tree->LastPress().x(), tree->LastPress().y()};
    return SendNotifyToParent(tree, info.hdr);
}

LRESULT SendDispInfo(TreeWidget* tree, UINT code, const TreeItem* item, LPSTR text)
{
    NMTVDISPINFO info;
    info.hdr.code = code;
    FillItem(info.item, item->Handle());
    info.item.mask |= TVIF_TEXT;
    info.item.pszText = text;
    // The size counts the terminating zero: "abc" gives 4. A null text, which tells the parent of
    // a cancelled edit, gives 0.
    info.item.cchTextMax = text ? static_cast<int>(std::char_traits<char>::length(text)) + 1 : 0;
    return SendNotifyToParent(tree, info.hdr);
}

LRESULT SendClick(TreeWidget* tree, UINT code)
{
    NMHDR click;
    click.code = code;
    return SendNotifyToParent(tree, click);
}

QTreeWidgetItem* Holder(QTreeWidgetItem* item)
{
    // Root items have no parent(); their siblings hang under the invisible root.
    return item->parent() ? item->parent() : item->treeWidget()->invisibleRootItem();
}

bool HasNextSibling(QTreeWidgetItem* item)
{
    QTreeWidgetItem* holder = Holder(item);
    return holder->indexOfChild(item) + 1 < holder->childCount();
}

} // namespace

TreeItem::TreeItem(const QString& text) : QTreeWidgetItem(QStringList{text}, UserType), m_handle(NewHandle())
{
    LivingItems()[m_handle] = this;
}

// Runs also when Qt deletes the item with its parent or in clear(), so handles of a whole deleted
// branch stop finding anything.
TreeItem::~TreeItem() { LivingItems().erase(m_handle); }

TreeItem* TreeItem::Find(HTREEITEM handle)
{
    const auto found = LivingItems().find(handle);
    return found == LivingItems().end() ? nullptr : found->second;
}

TreeWidget::TreeWidget(QWidget* parent, DWORD style) : QTreeWidget(parent), m_style(style)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own editing and double-click expansion are off, because this class does both itself and
    // asks the parent first.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    // Root items get room for lines or buttons only if there is something to draw: TVS_LINESATROOT
    // alone leaves it off.
    setRootIsDecorated((style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS)));
}

TreeWidget::~TreeWidget()
{
    // An editor going down with the tree reports nothing to a parent that is going too.
    if (m_editor) m_editor->removeEventFilter(this);
}

TreeItem* TreeWidget::ItemOf(HTREEITEM handle) const
{
    TreeItem* item = TreeItem::Find(handle);
    // A living item of another tree is refused too, so a handle cannot reach across trees.
    return item && item->treeWidget() == this ? item : nullptr;
}

TreeItem* TreeWidget::Selected() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : static_cast<TreeItem*>(selected.first());
}

TreeItem* TreeWidget::HitItem(QPoint point, UINT* flags) const
{
    auto* item = static_cast<TreeItem*>(itemAt(point));
    UINT where = TVHT_NOWHERE;
    if (item) {
        // The row's rectangle starts after the indentation. With it at 40 and an indentation of
        // 20, x = 45 is the label, x = 25 the button of an item with children, and x = 10 the
        // indent.
        const int labelLeft = visualItemRect(item).left();
        if (point.x() >= labelLeft) where = TVHT_ONITEMLABEL;
        else if (point.x() >= labelLeft - indentation() && (m_style & TVS_HASBUTTONS) && item->childCount() > 0)
            where = TVHT_ONITEMBUTTON;
        else where = TVHT_ONITEMINDENT;
    }
    if (flags) *flags = where;
    return item;
}

void TreeWidget::SelectNow(TreeItem* item)
{
    // While this is set selectionCommand lets setCurrentItem select; otherwise it would move the
    // current item alone.
    m_bSelecting = true;
    if (item) {
        setCurrentItem(item);
    } else {
        clearSelection();
        // clearSelection leaves the current item in place, and the next key would make
        // FollowCurrentItem select it again.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_bSelecting = false;
}

// Asks with TVN_SELCHANGING, selects, then tells with TVN_SELCHANGED. Selecting what is already
// selected succeeds without a notification. The last notification may also destroy items or the
// tree, so callers must check before using either again.
bool TreeWidget::ChangeSelection(TreeItem* item, UINT action)
{
    TreeItem* old = Selected();
    if (item == old) return true;
    const HTREEITEM target = item ? item->Handle() : nullptr;
    const HTREEITEM previous = old ? old->Handle() : nullptr;
    QPointer<TreeWidget> alive(this);
    if (SendTreeViewNotify(this, TVN_SELCHANGING, action, previous, target) != 0 || !alive) return false;
    // Looked up again, since the parent may have deleted the target while answering; a null target
    // stays null and clears the selection.
    item = ItemOf(target);
    if (target && !item) return false;
    // An item selected from code is shown, its collapsed ancestors expanded.
    if (item && action == TVC_UNKNOWN) {
        // Handles and not pointers, because each expansion below can notify the parent, which may
        // delete further ancestors.
        std::vector<HTREEITEM> ancestors;
        for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
            ancestors.push_back(static_cast<TreeItem*>(above)->Handle());
        // Collected from the inside out and walked in reverse, so the outermost ancestor opens
        // first.
        for (auto above = ancestors.rbegin(); above != ancestors.rend() && alive; ++above)
            ExpandItem(ItemOf(*above), TVE_EXPAND, false);
        if (!alive || !(item = ItemOf(target))) return false;
    }
    SelectNow(item);
    if (item) scrollToItem(item);
    SendTreeViewNotify(this, TVN_SELCHANGED, action, previous, target);
    return true;
}

// Gives true when the item ends in the wanted state, even if it was there already, and false for
// an item without children, an unknown code or a refusal by the parent.
bool TreeWidget::ExpandItem(TreeItem* item, UINT code, bool byUser)
{
    if (!item || item->childCount() == 0) return false;
    const bool expanded = item->isExpanded();
    bool expand = false;
    switch (code) {
    case TVE_EXPAND: expand = true; break;
    case TVE_COLLAPSE: expand = false; break;
    case TVE_TOGGLE: expand = !expanded; break;
    default: return false;
    }
    if (expand == expanded) return true;
    // The user's changes are told each time. From code only the first expansion of an item is
    // told, which lets a parent fill in a branch when it first opens; a collapse from code is
    // silent.
    const bool tell = byUser || (expand && !item->m_bExpandedOnce);
    const UINT action = expand ? TVE_EXPAND : TVE_COLLAPSE;
    const HTREEITEM handle = item->Handle();
    QPointer<TreeWidget> alive(this);
    if (tell && (SendTreeViewNotify(this, TVN_ITEMEXPANDING, action, nullptr, handle) != 0 || !alive)) return false;
    if (!(item = ItemOf(handle))) return false;
    item->setExpanded(expand);
    if (expand) item->m_bExpandedOnce = true;
    if (tell) SendTreeViewNotify(this, TVN_ITEMEXPANDED, action, nullptr, handle);
    // A selection hidden by the collapse goes to the collapsed item.
    if (!expand && alive && (item = ItemOf(handle))) {
        // Starts at the parent of the selected item, so a selection on the collapsed item itself
        // stays as it is.
        for (QTreeWidgetItem* above = Selected() ? Selected()->parent() : nullptr; above; above = above->parent()) {
            if (above == item) {
                ChangeSelection(item, TVC_UNKNOWN);
                // The notifications just sent may have deleted `above`, so the walk must not go
                // on.
                break;
            }
        }
    }
    return true;
}

bool TreeWidget::IsEditedOrUnder(const TreeItem* item) const
{
    // Climbs from the edited item to the root; with no edit going on, the null handle finds
    // nothing and the answer is false.
    for (QTreeWidgetItem* edited = ItemOf(m_edited); edited; edited = edited->parent())
        if (edited == item) return true;
    return false;
}

void TreeWidget::DeleteItem(TreeItem* item)
{
    const HTREEITEM handle = item->Handle();
    if (m_editor && IsEditedOrUnder(item)) {
        EndLabelEdit(true);
        // The parent has just heard of the end of the edit and may have deleted this item itself;
        // deleting it again would be a double free.
        if (!(item = ItemOf(handle))) return;
    }
    // Takes the item out of the tree along with its children, whose destructors clear their
    // handles.
    delete item;
}

void TreeWidget::DeleteAll()
{
    // Ended as cancelled while the edited item still exists, so the parent's notification can name
    // it.
    if (m_editor) EndLabelEdit(true);
    clear();
}

bool TreeWidget::BeginLabelEdit(TreeItem* item)
{
    if (!item || !(m_style & TVS_EDITLABELS)) return false;
    // Set before anything can refuse, so that the release of the same click does not try a second
    // time.
    m_bLabelEditTried = true;
    const HTREEITEM handle = item->Handle();
    QPointer<TreeWidget> alive(this);
    // An edit already open is accepted, not cancelled, as when the focus leaves it.
    if (m_editor) EndLabelEdit(false);
    if (!alive || !ItemOf(handle)) return false;
    ChangeSelection(ItemOf(handle), TVC_UNKNOWN);
    if (!alive || !(item = ItemOf(handle))) return false;
    std::string text = item->text(0).toStdString();
    if (SendDispInfo(this, TVN_BEGINLABELEDIT, item, text.data()) != 0 || !alive) return false;
    // The parent's handler may have deleted the item or opened an editor of its own; a second one
    // must not be laid over it.
    if (!(item = ItemOf(handle)) || m_editor) return false;
    scrollToItem(item);
    m_edited = handle;
    // The label is read afresh, so a text the parent set while answering is the one offered.
    m_editor = new QLineEdit(item->text(0), viewport());
    m_editor->setGeometry(visualItemRect(item));
    // The filter brings Enter, Escape and the loss of focus to EndLabelEdit.
    m_editor->installEventFilter(this);
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
    return true;
}

void TreeWidget::EndLabelEdit(bool cancel)
{
    if (!m_editor) return;
    QLineEdit* editor = m_editor;
    const HTREEITEM handle = m_edited;
    // Taken down first, so that the focus it loses while the parent answers ends nothing twice.
    m_editor = nullptr;
    m_edited = nullptr;
    editor->removeEventFilter(this);
    std::string text = editor->text().toStdString();
    // Read before hide(), which takes the focus away from the editor.
    const bool focused = editor->hasFocus();
    editor->hide();
    // Deleted later, because this may run inside the editor's own key or focus event.
    editor->deleteLater();
    TreeItem* item = ItemOf(handle);
    // An item deleted during its edit ends it without a notification, as there is nothing left to
    // name.
    if (!item) return;
    QPointer<TreeWidget> alive(this);
    const LRESULT accepted = SendDispInfo(this, TVN_ENDLABELEDIT, item, cancel ? nullptr : text.data());
    if (!alive) return;
    // The parent may have rebuilt the tree: the edited item is then gone, and so is its label.
    if (accepted && !cancel && (item = ItemOf(handle))) item->setText(0, QString::fromStdString(text));
    // An edit that ended because the focus went elsewhere leaves the focus there.
    if (focused) setFocus();
}

void TreeWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Kept in the control's coordinates, not the viewport's: with the viewport at (1, 1), a press
    // at (4, 8) is stored as (5, 9).
    m_lastPress = point + viewport()->pos();
    if (event->button() != Qt::LeftButton) return;
    m_bDoubleClick = false;
    m_bLabelEditTried = false;
    UINT flags = 0;
    TreeItem* hit = HitItem(point, &flags);
    const TreeItem* selected = Selected();
    // Noted before the press changes the selection, so the release can tell a click on an item
    // that was selected already.
    m_selectedBeforePress = selected ? selected->Handle() : nullptr;
    m_pressed = hit ? hit->Handle() : nullptr;
    m_bPressOnButton = flags & TVHT_ONITEMBUTTON;
    if (!hit) return;
    // Both calls can run handlers that destroy the tree, so nothing may use it after them.
    if (m_bPressOnButton) ExpandItem(hit, TVE_TOGGLE, true);
    else ChangeSelection(hit, TVC_BYMOUSE);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        SendClick(this, NM_RCLICK);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // The release that follows a double click is swallowed; the parent has had NM_DBLCLK and gets
    // no second NM_CLICK.
    if (m_bDoubleClick) {
        m_bDoubleClick = false;
        return;
    }
    // A press let go outside the tree (a drag that moved the dialog) is no click.
    if (!viewport()->rect().contains(event->position().toPoint())) return;
    QPointer<TreeWidget> alive(this);
    SendClick(this, NM_CLICK);
    // A click whose handler already opened (or was refused) a label opens nothing more.
    if (!alive || !isVisible() || m_bLabelEditTried || m_bPressOnButton) return;
    TreeItem* pressed = ItemOf(m_pressed);
    // A first click on an item only selects it, as another handle was selected before; the next
    // click finds both handles equal and opens the editor.
    if (pressed && m_pressed == m_selectedBeforePress && pressed == Selected()) BeginLabelEdit(pressed);
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click of another button counts as one more press, which stores its point for
    // NM_RCLICK at the release.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    m_lastPress = point + viewport()->pos();
    m_bDoubleClick = true;
    UINT flags = 0;
    TreeItem* hit = HitItem(point, &flags);
    const HTREEITEM handle = hit ? hit->Handle() : nullptr;
    QPointer<TreeWidget> alive(this);
    // On the button the second press toggles like the first, so two quick presses leave the item
    // as it was.
    if (hit && (flags & TVHT_ONITEMBUTTON)) ExpandItem(hit, TVE_TOGGLE, true);
    else if (hit) ChangeSelection(hit, TVC_BYMOUSE);
    if (!alive) return;
    const bool handled = SendClick(this, NM_DBLCLK) != 0;
    if (!alive || handled || (flags & TVHT_ONITEMBUTTON)) return;
    // Looked up again after the handlers; for a click beside the items or a deleted item,
    // ExpandItem gets null and does nothing.
    ExpandItem(ItemOf(handle), TVE_TOGGLE, true);
}

void TreeWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A drag with a button held selects nothing: the selection moves only by clicks and keys.
    if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
}

void TreeWidget::keyPressEvent(QKeyEvent* event)
{
    QPointer<TreeWidget> alive(this);
    // Qt moves the current item but leaves the selection alone, since selectionCommand answers
    // NoUpdate; FollowCurrentItem then takes the selection there through the parent.
    QTreeWidget::keyPressEvent(event);
    if (alive) FollowCurrentItem();
}

void TreeWidget::keyboardSearch(const QString& search)
{
    QTreeWidget::keyboardSearch(search);
    FollowCurrentItem();
}

void TreeWidget::FollowCurrentItem()
{
    auto* current = static_cast<TreeItem*>(currentItem());
    const TreeItem* selected = Selected();
    if (!current || current == selected) return;
    const HTREEITEM kept = selected ? selected->Handle() : nullptr;
    QPointer<TreeWidget> alive(this);
    if (ChangeSelection(current, TVC_BYKEYBOARD) || !alive) return;
    const TreeItem* back = ItemOf(kept);
    // When the parent refuses, the current item goes back to the selected one, or to none.
    // Otherwise the next arrow key would start from the refused item.
    selectionModel()->setCurrentIndex(back ? indexFromItem(back) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

QItemSelectionModel::SelectionFlags TreeWidget::selectionCommand(const QModelIndex&, const QEvent*) const
{
    // Qt asks here how a new current item changes the selection; NoUpdate keeps it from selecting
    // without the parent's consent.
    return m_bSelecting ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
}

void TreeWidget::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // Returning without the base class also leaves out the style's own branch marks.
    if (!(m_style & (TVS_HASLINES | TVS_HASBUTTONS)) || rect.width() <= 0) return;
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item) return;
    const int indent = indentation();
    const int middle = rect.center().y();
    // The middle of the item's own indent column, the rightmost: with right() at 39 and an indent
    // of 20 it is 30, and the parent's column lies at 10.
    const int ownCentre = rect.right() + 1 - indent / 2;
    painter->save();
    if (m_style & TVS_HASLINES) {
        painter->setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        const bool firstRoot = !item->parent() && indexOfTopLevelItem(item) == 0;
        painter->drawLine(ownCentre, middle, rect.right(), middle);
        // The first root item has nothing above it, so its line starts at the middle; an item
        // without a next sibling ends there and forms a corner.
        painter->drawLine(ownCentre, firstRoot ? middle : rect.top(), ownCentre, HasNextSibling(item) ? rect.bottom() : middle);
        int centre = ownCentre - indent;
        // An ancestor's line runs through this row only while that ancestor has a sibling further
        // down to reach.
        for (QTreeWidgetItem* above = item->parent(); above && centre > rect.left(); above = above->parent(), centre -= indent)
            if (HasNextSibling(above)) painter->drawLine(centre, rect.top(), centre, rect.bottom());
    }
    if ((m_style & TVS_HASBUTTONS) && item->childCount() > 0) {
        const QRect box(ownCentre - 4, middle - 4, 8, 8);
        painter->setPen(QColor(128, 128, 128));
        painter->setBrush(Qt::white);
        painter->drawRect(box);
        painter->setPen(Qt::black);
        painter->drawLine(box.left() + 2, middle, box.right() - 2, middle);
        // The upright stroke turns the minus of an expanded item into the plus of a collapsed one.
        if (!item->isExpanded()) painter->drawLine(ownCentre, box.top() + 2, ownCentre, box.bottom() - 2);
    }
    painter->restore();
}

bool TreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor) return QTreeWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            EndLabelEdit(key == Qt::Key_Escape);
            // Consumed here, so Enter and Escape end the edit and do not travel on to the dialog
            // as its own keys.
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Losing the focus accepts the text. The event still goes on to the editor, which exists
        // until its delayed deletion.
        EndLabelEdit(false);
    }
    return QTreeWidget::eventFilter(watched, event);
}
