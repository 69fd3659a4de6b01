// The expense dialog's tree: the categories with their expenses, and what a click on it does.

#include "records/ExpenseDlg.h"

#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

// Rebuilds the tree from the year document: each category becomes a root item with its expenses
// below it, so having a parent is what tells OnClickTree that an expense was hit.
void CExpenseDlg::FillCategoryTree()
{
    m_tree.DeleteAllItems();
    for (const IXMLDOMNodePtr& category : g_pYearDoc->selectNodes(L"//cofrin/catagories/category")) {
        const HTREEITEM root = m_tree.InsertItem(GetAttributeText(L"id", category));
        // The path takes the category's grandchildren, whatever their element names, so the level
        // between is not shown.
        for (const IXMLDOMNodePtr& entry : category->selectNodes(L"*/*")) m_tree.InsertItem(GetAttributeText(L"id", entry), root);
    }
}

void CExpenseDlg::OnClickTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_hItem = m_tree.HitTest(m_tree.GetLastClickPoint());
    m_strItem = m_tree.GetItemText(m_hItem);
    m_hParentItem = m_hItem ? m_tree.GetParentItem(m_hItem) : nullptr;
    m_strItemParent = m_tree.GetItemText(m_hParentItem);
    m_strResult = m_strItem;
    m_strResultCategory = m_strItemParent;
    m_buttonMoveUp.ShowWindow(SW_SHOW);
    m_buttonMoveDown.ShowWindow(SW_SHOW);
    ReadNeighbours();

    // While a move is pending the click goes to CompleteMove in every mode, so this test has to
    // come before the mode branches.
    if (m_bMovePending) {
        CompleteMove();
        return;
    }
    // No parent text means a category or empty space: nothing is picked, and a category opens
    // unless m_bNoExpand is set.
    if (m_strItemParent.IsEmpty()) {
        if (!m_bNoExpand && m_hItem) m_tree.Expand(m_hItem, TVE_EXPAND);
        return;
    }
    if (m_nMode == kModeEdit) {
        m_bNoExpand = TRUE;
        LoadExpense();
    } else if (m_nMode == kModeNewExpense) {
        ChooseReferenceEntry();
    } else {
        EndDialog(IDOK);
    }
}

void CExpenseDlg::ReadNeighbours()
{
    m_hPrevItem = m_hItem ? m_tree.GetPrevSiblingItem(m_hItem) : nullptr;
    m_strPrevText = m_tree.GetItemText(m_hPrevItem);
    m_hNextItem = m_hItem ? m_tree.GetNextSiblingItem(m_hItem) : nullptr;
    m_strNextText = m_tree.GetItemText(m_hNextItem);
}

void CExpenseDlg::OnSelchangingTree(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_bNoExpand = FALSE;
}
