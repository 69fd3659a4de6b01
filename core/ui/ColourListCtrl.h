#pragma once
// A list in report view with a record per row and per cell (colours, the editor a cell
// opens in, a user value), each cell drawn in its own colours under the amber header.
// It shows texts and colours; nothing a click or a key does changes it.

#include "core/ui/MyHeader.h"
#include "platform/ListCtrl.h"

#include <memory>
#include <vector>

struct EditorInfo {
    CWnd* m_pWnd = nullptr;
    BOOL m_bReadOnly = FALSE;
};

class CColourListCtrl : public CListCtrl {
public:
    struct CellInfo {
        EditorInfo m_editor;
        COLORREF m_clrBack = CLR_NONE;
        COLORREF m_clrText = CLR_NONE;
        DWORD_PTR m_dwData = 0;
        int m_nColumn = 0;
    };

    struct ItemData {
        EditorInfo m_editor;
        std::vector<std::unique_ptr<CellInfo>> m_cells;
        COLORREF m_clrBack = CLR_NONE;
        COLORREF m_clrText = CLR_NONE;
        DWORD_PTR m_dwData = 0;
    };

    CColourListCtrl();
    ~CColourListCtrl() override;

    // Row and cell records (rows and columns are 0-based list indexes).
    BOOL SetItemData(int row, DWORD_PTR value);
    DWORD_PTR GetItemData(int row);
    BOOL SetCellData(int row, int col, DWORD_PTR value);
    void SetCellColors(int row, int col, COLORREF back, COLORREF text);
    CellInfo* FindCellInfo(int row, int col) const;
    int GetColumnCount() const;
    int InsertItem(int row, LPCSTR text);
    BOOL DeleteItemData(int row);
    BOOL DeleteAllItemsData();
    BOOL DeleteAllColumnInfo();
    void DeleteAllItems();
    BOOL Reset();

    std::vector<std::unique_ptr<ItemData>> m_itemDatas;
    COLORREF m_clrDefaultBack = 0;
    COLORREF m_clrDefaultText = 0;
    CMyHeader m_header;

protected:
    void PreSubclassWindow() override;

    BOOL OnNMCustomdraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    ItemData* RowRecord(int row) const;
};
