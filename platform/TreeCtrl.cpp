/*
 * Gives the tree its handle-based interface on top of a TreeWidget. A call finds the widget
 * through Tree() and turns its handle into an item through Item(), failing with null, FALSE, 0 or
 * an empty string when either is missing. Reading and plain storing happen here on the item, while
 * deleting, selecting, expanding and label editing go to the widget, which also talks to the
 * parent.
 */
#include "TreeCtrl.h"

#include "TreeWidget.h"

#include <QLineEdit>
#include <QTreeWidgetItemIterator>

#include <utility>

namespace {

// The cast relies on the tree holding TreeItem objects alone; InsertItem adds no other kind.
HTREEITEM HandleOf(const QTreeWidgetItem* item) { return item ? static_cast<const TreeItem*>(item)->Handle() : nullptr; }

// The sibling `step` places away, or null.
QTreeWidgetItem* Sibling(QTreeWidgetItem* item, int step)
{
    QTreeWidgetItem* holder = item->parent() ? item->parent() : item->treeWidget()->invisibleRootItem();
    const int index = holder->indexOfChild(item) + step;
    // From the first item a step of -1 gives index -1, and past the last one child() itself
    // returns null.
    return index >= 0 ? holder->child(index) : nullptr;
}

// Tries the first child of an open item, then its next sibling, then the next sibling of the
// nearest ancestor that has one. After the last child of A, a closed item, comes A's next sibling;
// an item inside a collapsed branch has no next.
QTreeWidgetItem* NextVisible(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        if (!above->isExpanded()) return nullptr;
    if (item->isExpanded() && item->childCount() > 0) return item->child(0);
    for (QTreeWidgetItem* walk = item; walk; walk = walk->parent())
        if (QTreeWidgetItem* next = Sibling(walk, 1)) return next;
    return nullptr;
}

} // namespace

DWORD TreeStyleOf(const ControlTemplate& control)
{
    static const std::pair<const char*, DWORD> styles[] = {
        {"TVS_HASBUTTONS", TVS_HASBUTTONS},
        {"TVS_HASLINES", TVS_HASLINES},
        {"TVS_LINESATROOT", TVS_LINESATROOT},
        {"TVS_EDITLABELS", TVS_EDITLABELS},
    };
    DWORD style = 0;
    for (const auto& [name, bit] : styles)
        if (control.HasStyle(name)) style |= bit;
    return style;
}

QWidget* CreateTreeWidget(QWidget* parent, DWORD style) { return new TreeWidget(parent, style); }

// Null before the window exists and also when the window is another kind of widget.
TreeWidget* CTreeCtrl::Tree() const { return dynamic_cast<TreeWidget*>(m_hWnd); }

// TVI_ROOT, TVI_FIRST and TVI_LAST name no item and give null here, so methods that accept them
// test for them first.
TreeItem* CTreeCtrl::Item(HTREEITEM item) const { return Tree() ? Tree()->ItemOf(item) : nullptr; }

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after)
{
    TreeWidget* tree = Tree();
    if (!tree) return nullptr;
    QTreeWidgetItem* holder = parent == TVI_ROOT || !parent ? tree->invisibleRootItem() : Item(parent);
    if (!holder) return nullptr;
    int index = holder->childCount();
    if (after == TVI_FIRST) {
        index = 0;
    } else if (after != TVI_LAST && after) {
        // An unknown item, or one under another parent, has index -1 and refuses the insertion;
        // one at index 2 puts the new item at 3.
        const int sibling = holder->indexOfChild(Item(after));
        if (sibling < 0) return nullptr;
        index = sibling + 1;
    }
    auto* item = new TreeItem(QString::fromUtf8(text ? text : ""));
    holder->insertChild(index, item);
    return item->Handle();
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    const TreeItem* found = Item(item);
    return found ? CString(found->text(0).toStdString()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text)
{
    TreeItem* found = Item(item);
    if (!found) return FALSE;
    found->setText(0, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    const TreeItem* found = Item(item);
    // A result of 0 can mean an unknown item as well as stored data of 0.
    return found ? found->m_data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TreeItem* found = Item(item);
    if (!found) return FALSE;
    found->m_data = data;
    return TRUE;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT) return DeleteAllItems();
    TreeItem* found = Item(item);
    if (!found) return FALSE;
    // Deleted by the widget, so that a label editor open on the item or below it is closed first.
    Tree()->DeleteItem(found);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!Tree()) return FALSE;
    Tree()->DeleteAll();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    UINT count = 0;
    // Walks the whole tree, collapsed branches included, so the cost grows with the number of
    // items.
    if (TreeWidget* tree = Tree())
        for (QTreeWidgetItemIterator it(tree); *it; ++it) ++count;
    return count;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    TreeWidget* tree = Tree();
    if (!tree) return nullptr;
    // These relations need no starting item and are answered before the lookup below, where a null
    // handle would fail.
    switch (code) {
    case TVGN_ROOT: return HandleOf(tree->topLevelItem(0));
    case TVGN_CARET: return HandleOf(tree->Selected());
    case TVGN_FIRSTVISIBLE: {
        // When no item lies at the top left corner, the first root item stands in.
        QTreeWidgetItem* top = tree->itemAt(0, 0);
        return HandleOf(top ? top : tree->topLevelItem(0));
    }
    case TVGN_CHILD:
        if (item == TVI_ROOT || !item) return HandleOf(tree->topLevelItem(0));
        break;
    default: break;
    }
    TreeItem* found = Item(item);
    if (!found) return nullptr;
    switch (code) {
    case TVGN_NEXT: return HandleOf(Sibling(found, 1));
    case TVGN_PREVIOUS: return HandleOf(Sibling(found, -1));
    case TVGN_PARENT: return HandleOf(found->parent());
    case TVGN_CHILD: return HandleOf(found->child(0));
    case TVGN_NEXTVISIBLE: return HandleOf(NextVisible(found));
    default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    const TreeItem* found = Item(item);
    return found && found->childCount() > 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    TreeItem* found = Item(item);
    // Passed as not by the user, so the parent hears of it only when the item expands for the
    // first time.
    return found && Tree()->ExpandItem(found, code, false);
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    TreeItem* found = Item(item);
    // Null clears the selection, but a handle that finds nothing is refused rather than taken for
    // null.
    if (!Tree() || (item && !found)) return FALSE;
    return Tree()->ChangeSelection(found, TVC_UNKNOWN);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TreeWidget* tree = Tree();
    if (!tree) {
        if (flags) *flags = TVHT_NOWHERE;
        return nullptr;
    }
    // HitItem works in viewport coordinates: with the viewport at (1, 1), the client point (5, 9)
    // becomes (4, 8). GetLastClickPoint returns the client form, so its result fits here.
    return HandleOf(tree->HitItem(QPoint(point.x, point.y) - tree->viewport()->pos(), flags));
}

CPoint CTreeCtrl::GetLastClickPoint() const
{
    const QPoint point = Tree() ? Tree()->LastPress() : QPoint();
    return CPoint(point.x(), point.y());
}

CWnd* CTreeCtrl::EditLabel(HTREEITEM item)
{
    TreeItem* found = Item(item);
    if (!found || !Tree()->BeginLabelEdit(found)) return nullptr;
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
