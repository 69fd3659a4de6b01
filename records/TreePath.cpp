/*
 * Walks a record tree in two directions: up from an item to collect its ancestors, and down
 * through the visible items to expand them.
 */
#include "records/TreePath.h"

void RecordTreePath(const CTreeCtrl& tree, HTREEITEM item, TreePathItems& items, TreePathTexts& texts)
{
    for (size_t k = 0; k < items.size(); ++k) {
        items[k] = item;
        texts[k] = item ? tree.GetItemText(item) : CString();
        // Past the root, item stays null and the remaining slots are emptied, so nothing of an
        // earlier path survives.
        if (item) item = tree.GetParentItem(item);
    }
}

void ExpandToNextRoot(CTreeCtrl& tree, HTREEITEM item)
{
    const CString text = tree.GetItemText(item);
    while (item) {
        // Expanding comes before the step, because it makes the children visible and thus the next
        // items reached.
        tree.Expand(item, TVE_EXPAND);
        item = tree.GetNextVisibleItem(item);
        if (item && !tree.GetParentItem(item) && tree.GetItemText(item) != text) break;
    }
}
