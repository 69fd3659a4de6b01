// The expense dialog as the register's pickers: an expense from the tree (mode 3) and an
// income name from the list (mode 4).

#include "records/ExpenseDlg.h"

#include "core/XmlHelpers.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

void CExpenseDlg::InitPickExpenseMode()
{
    SetWindowText("SELECT AND EXPENSE");
    m_buttonMoveUp.ShowWindow(SW_HIDE);
    m_buttonMoveDown.ShowWindow(SW_HIDE);
    m_monthList.ShowWindow(SW_HIDE);
    ShowExpenseEditors(FALSE);
    m_bNoExpand = TRUE;
    FillCategoryTree();
    SetFocus();
}

void CExpenseDlg::InitPickIncomeMode()
{
    m_monthList.ShowWindow(SW_SHOW);
    m_tree.ShowWindow(SW_HIDE);
    CRect rect;
    m_monthList.GetWindowRect(&rect);
    m_monthList.MoveWindow(0, 5, 120, rect.Height());
    m_buttonOk.GetWindowRect(&rect);
    m_buttonOk.MoveWindow(0, 250, rect.Width(), rect.Height());
    m_buttonCancel.GetWindowRect(&rect);
    m_buttonCancel.MoveWindow(100, 250, rect.Width(), rect.Height());
    FillIncomeNameList();
}

void CExpenseDlg::FillIncomeNameList()
{
    m_monthList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_monthList.DeleteAllItems();
    m_monthList.InsertColumn(0, "", LVCFMT_LEFT, 5);
    m_monthList.InsertColumn(1, "NAME", LVCFMT_LEFT, 100);
    int row = 0;
    for (const IXMLDOMNodePtr& source : g_pYearDoc->selectNodes(L"//cofrin/income/name")) {
        m_monthList.InsertItem(row, " ");
        m_monthList.SetItemText(row, 1, GetAttributeText(L"id", source));
        ++row;
    }
}

void CExpenseDlg::PickIncomeName(int row)
{
    if (row < 0) return;
    m_nMonthRow = row;
    m_strIncomeName = m_monthList.GetItemText(row, 1);
    EndDialog(IDOK);
}
