#include "TreeCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>

#include <string>

class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent);
    ~TreeWidget() override;

    bool BeginLabelEdit(QTreeWidgetItem* item);
    void EndLabelEdit(bool cancel);
    QLineEdit* LabelEditor() const { return m_editor; }
    // Where the last mouse press was, in the tree's own coordinates.
    QPoint LastPress() const { return m_lastPress; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_editor;
    QTreeWidgetItem* m_editedItem = nullptr;
    QTreeWidgetItem* m_selectedBeforePress = nullptr;
    QPoint m_lastPress;
};

namespace {

HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

QTreeWidgetItem* ItemOf(HTREEITEM item) { return reinterpret_cast<QTreeWidgetItem*>(item); }

CString TextOf(const QTreeWidgetItem* item) { return CString(item->text(0).toStdString()); }

LRESULT SendTreeNotify(TreeWidget* tree, UINT code, QTreeWidgetItem* item, LPSTR text)
{
    NMTVDISPINFO info;
    info.hdr.code = code;
    info.item.mask = TVIF_HANDLE | TVIF_TEXT;
    info.item.hItem = HandleOf(item);
    info.item.pszText = text;
    info.item.cchTextMax = text ? static_cast<int>(std::char_traits<char>::length(text)) + 1 : 0;
    return SendNotifyToParent(tree, info.hdr);
}

} // namespace

TreeWidget::TreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TreeWidget::~TreeWidget()
{
    // An editor going down with the tree reports nothing to a parent that is going too.
    if (m_editor) m_editor->removeEventFilter(this);
}

bool TreeWidget::BeginLabelEdit(QTreeWidgetItem* item)
{
    if (!item || m_editor) return false;
    QPointer<TreeWidget> alive(this);
    const std::string before = item->text(0).toStdString();
    std::string text = before;
    if (SendTreeNotify(this, TVN_BEGINLABELEDIT, item, text.data()) != 0 || !alive) return false;
    scrollToItem(item);
    m_editedItem = item;
    m_editor = new QLineEdit(item->text(0), viewport());
    m_editor->setGeometry(visualItemRect(item));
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
    QTreeWidgetItem* item = m_editedItem;
    // Taken down first, so that the focus it loses while the parent answers ends nothing twice.
    m_editor = nullptr;
    m_editedItem = nullptr;
    editor->removeEventFilter(this);
    std::string text = editor->text().toStdString();
    editor->hide();
    editor->deleteLater();
    QPointer<TreeWidget> alive(this);
    const LRESULT accepted = SendTreeNotify(this, TVN_ENDLABELEDIT, item, cancel ? nullptr : text.data());
    if (alive && accepted && !cancel && indexFromItem(item).isValid()) item->setText(0, QString::fromStdString(text));
    if (alive) setFocus();
}

void TreeWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPress = event->position().toPoint() + viewport()->pos();
    QTreeWidgetItem* current = currentItem();
    m_selectedBeforePress = current && current->isSelected() ? current : nullptr;
    QTreeWidget::mousePressEvent(event);
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPointer<TreeWidget> alive(this);
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    QTreeWidgetItem* released = itemAt(event->position().toPoint());
    NMHDR click;
    click.code = NM_CLICK;
    SendNotifyToParent(this, click);
    if (!alive || !isVisible()) return;
    if (released && released == m_selectedBeforePress && released == currentItem()) BeginLabelEdit(released);
}

bool TreeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor) return QTreeWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            EndLabelEdit(key == Qt::Key_Escape);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        EndLabelEdit(false);
    }
    return QTreeWidget::eventFilter(watched, event);
}

QWidget* CreateTreeWidget(QWidget* parent) { return new TreeWidget(parent); }

TreeWidget* CTreeCtrl::Tree() const { return dynamic_cast<TreeWidget*>(m_hWnd); }

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after)
{
    TreeWidget* tree = Tree();
    if (!tree) return nullptr;
    QTreeWidgetItem* under = parent == TVI_ROOT || !parent ? tree->invisibleRootItem() : ItemOf(parent);
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(text ? text : "")});
    const int index = after == TVI_LAST || !after ? under->childCount() : under->indexOfChild(ItemOf(after)) + 1;
    under->insertChild(index, item);
    return HandleOf(item);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const { return item ? TextOf(ItemOf(item)) : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text)
{
    if (!item) return FALSE;
    ItemOf(item)->setText(0, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!item || !Tree()) return FALSE;
    if (Tree()->LabelEditor()) Tree()->EndLabelEdit(true);
    delete ItemOf(item);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!Tree()) return FALSE;
    if (Tree()->LabelEditor()) Tree()->EndLabelEdit(true);
    Tree()->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    TreeWidget* tree = Tree();
    if (!tree) return 0;
    UINT count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++count;
    return count;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return Tree() ? HandleOf(Tree()->topLevelItem(0)) : nullptr; }

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item || !Tree()) return nullptr;
    QTreeWidgetItem* node = ItemOf(item);
    QTreeWidgetItem* under = node->parent() ? node->parent() : Tree()->invisibleRootItem();
    return HandleOf(under->child(under->indexOfChild(node) + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    if (!item || !Tree()) return nullptr;
    QTreeWidgetItem* node = ItemOf(item);
    QTreeWidgetItem* under = node->parent() ? node->parent() : Tree()->invisibleRootItem();
    const int index = under->indexOfChild(node);
    return index > 0 ? HandleOf(under->child(index - 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeWidget* tree = Tree();
    QTreeWidgetItem* current = tree ? tree->currentItem() : nullptr;
    return current && current->isSelected() ? HandleOf(current) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    if (!Tree()) return FALSE;
    Tree()->setCurrentItem(ItemOf(item));
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TreeWidget* tree = Tree();
    QTreeWidgetItem* item = tree ? tree->itemAt(QPoint(point.x, point.y) - tree->viewport()->pos()) : nullptr;
    if (flags) *flags = item ? TVHT_ONITEMLABEL : TVHT_NOWHERE;
    return HandleOf(item);
}

CPoint CTreeCtrl::GetLastClickPoint() const
{
    const QPoint point = Tree() ? Tree()->LastPress() : QPoint();
    return CPoint(point.x(), point.y());
}

CWnd* CTreeCtrl::EditLabel(HTREEITEM item)
{
    TreeWidget* tree = Tree();
    if (!tree || !item || !tree->BeginLabelEdit(ItemOf(item))) return nullptr;
    return GetEditControl();
}

CWnd* CTreeCtrl::GetEditControl() const
{
    QLineEdit* editor = Tree() ? Tree()->LabelEditor() : nullptr;
    return editor ? CWnd::FromHandle(editor) : nullptr;
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel)
{
    if (!Tree() || !Tree()->LabelEditor()) return FALSE;
    Tree()->EndLabelEdit(cancel != FALSE);
    return TRUE;
}
