#pragma once
// The clicked item of a record tree with its nearest ancestors, which the banks and cards
// dialogs keep at each click and read their edits and deletions from.

#include "platform/TreeCtrl.h"

#include <array>

using TreePathItems = std::array<HTREEITEM, 7>;
using TreePathTexts = std::array<CString, 7>;

// The item (index 0), its parent (1) and further ancestors up to the sixth, with their texts;
// null and empty where there is none.
void RecordTreePath(const CTreeCtrl& tree, HTREEITEM item, TreePathItems& items, TreePathTexts& texts);

// Expands the item, then each next visible item, until the end of the tree or the next root
// item whose text differs from the item's, so that a clicked root opens whole.
void ExpandToNextRoot(CTreeCtrl& tree, HTREEITEM item);
