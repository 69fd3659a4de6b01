#pragma once
// A small dialog holding an editable list, as the program's windows hold theirs: the list
// control 1000 with the hidden edit 1004 as its in-place editor, a combo 1005, another edit
// 1002 and a button 1001 to move the focus and the clicks to.

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/ListView.h"
#include "platform/Resources.h"
#include "register/ListCtrlEx.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

constexpr int kListDialog = 900;

// The text the dialog stores in each cell.
inline CString CellText(int row, int col)
{
    CString text;
    text.Format("r%dc%d", row, col);
    return text;
}
constexpr int kPlainDialog = 901;

class ListDialog : public CDialog {
public:
    // The list is the register's, with its actions, unless `registerActions` is false.
    ListDialog(int rows, int columns, bool registerActions = true)
        : CDialog(kListDialog), m_rows(rows), m_columns(columns)
    {
        if (registerActions) m_list.EnableRegisterActions();
    }

    // Opens the dialog without a modal loop, shown and active.
    void Open()
    {
        SetResourceFile(COFRIN_FIXTURES "/window-test-resources.xml");
        ASSERT_TRUE(CreateForModalRun());
        m_hWnd->show();
        m_hWnd->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_hWnd));
    }
    ~ListDialog() override
    {
        if (m_hWnd) EndModalRun();
    }

    ListView& View() { return *dynamic_cast<ListView*>(m_list.m_hWnd); }
    QWidget* Viewport() { return View().viewport(); }
    // The centre of a cell, in the viewport's coordinates.
    QPoint CellCentre(int row, int col)
    {
        CRect rect;
        m_list.GetSubItemRect(row, col, LVIR_LABEL, rect);
        const QPoint origin = Viewport()->pos();
        return QPoint((rect.left + rect.right) / 2 - origin.x(), (rect.top + rect.bottom) / 2 - origin.y());
    }
    QWidget* Editor() { return m_edit.m_hWnd; }
    bool EditorShown() { return m_list.m_pCurEditor && Editor()->isVisible(); }

    CListCtrlEx m_list;
    CEdit m_edit;
    CComboBox m_combo;
    CEdit m_other;
    // Texts the dialog answers for the list's cells when asked; cells not here keep theirs.
    std::map<std::pair<int, int>, CString> m_answers;
    int m_nParentDoubleClicks = 0;
    std::vector<std::pair<int, int>> m_parentClicks; // (row, column) of each NM_CLICK
    std::vector<int> m_columnClicks;                 // column of each LVN_COLUMNCLICK

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1000, m_list);
        DDX_Control(pDX, 1004, m_edit);
        DDX_Control(pDX, 1005, m_combo);
        DDX_Control(pDX, 1002, m_other);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (int col = 0; col < m_columns; ++col) {
            CString title;
            title.Format("C%d", col);
            m_list.InsertColumn(col, title, LVCFMT_LEFT, 40);
        }
        for (int row = 0; row < m_rows; ++row) {
            m_list.InsertItem(row, " ");
            for (int col = 0; col < m_columns; ++col) m_list.SetItemText(row, col, CellText(row, col));
        }
        m_list.SetDefaultEditor(&m_edit);
        return TRUE;
    }
    // The list's window never closes on Enter or Escape, as the program's main window.
    void OnOK() override {}
    void OnCancel() override {}

    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        const auto answer = m_answers.find({info->item.iItem, info->item.iSubItem});
        if (answer == m_answers.end()) return;
        snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%s", answer->second.GetString());
    }
    void OnDblclkList(NMHDR*, LRESULT*) { ++m_nParentDoubleClicks; }
    void OnClickList(NMHDR* pNMHDR, LRESULT*)
    {
        const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
        m_parentClicks.emplace_back(click->iItem, click->iSubItem);
    }
    void OnColumnclickList(NMHDR* pNMHDR, LRESULT*) { m_columnClicks.push_back(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem); }

    DECLARE_MESSAGE_MAP()

private:
    int m_rows;
    int m_columns;
};
