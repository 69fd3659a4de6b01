/*
 * Gives list rows records of their own and draws the cells from them. The control's item data slot
 * holds a pointer to the record, while the value a caller stores goes into the record's m_dwData.
 * m_itemDatas owns the records, so a slot has to be cleared before its record is freed. Rows added
 * by InsertItem get a record at once; cell records are made when a value or colour is first set.
 * The custom draw handler looks both up as it paints.
 */
#include "ColourListCtrl.h"

#include "core/RuntimeError.h"

#include <algorithm>
#include <exception>

BEGIN_MESSAGE_MAP(CColourListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, &CColourListCtrl::OnNMCustomdraw)
END_MESSAGE_MAP()

namespace {

bool HasColour(COLORREF back, COLORREF text) { return back != CLR_NONE || text != CLR_NONE; }

} // namespace

CColourListCtrl::CColourListCtrl() = default;

CColourListCtrl::~CColourListCtrl() = default;

// The base class call is needed: it returns the raw slot, where this class's own GetItemData would
// give the caller's value. Null means the row has no record.
CColourListCtrl::ItemData* CColourListCtrl::RowRecord(int row) const
{
    return reinterpret_cast<ItemData*>(CListCtrl::GetItemData(row));
}

BOOL CColourListCtrl::SetItemData(int row, DWORD_PTR value)
{
    try {
        // A record for a row that does not exist would belong to no item.
        if (row < 0 || row >= GetItemCount()) return FALSE;
        ItemData* record = RowRecord(row);
        if (!record) {
            // Each record has its own allocation, so the pointer in the slot stays valid when the
            // vector grows.
            m_itemDatas.push_back(std::make_unique<ItemData>());
            record = m_itemDatas.back().get();
        }
        record->m_dwData = value;
        return CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(record));
    } catch (const std::exception&) {
        ReportRuntimeError("SetItemData");
        return FALSE;
    }
}

DWORD_PTR CColourListCtrl::GetItemData(int row)
{
    try {
        const ItemData* record = RowRecord(row);
        return record ? record->m_dwData : 0;
    } catch (const std::exception&) {
        ReportRuntimeError("GetItemData");
        return 0;
    }
}

// Cell records are sparse: one is added the first time its column gets a value, after making a row
// record if needed. Later calls only replace the value and keep the colours.
BOOL CColourListCtrl::SetCellData(int row, int col, DWORD_PTR value)
{
    if (row < 0 || row >= GetItemCount() || col < 0 || col >= GetColumnCount()) return FALSE;
    CellInfo* cell = FindCellInfo(row, col);
    if (!cell) {
        if (!RowRecord(row)) SetItemData(row, 0);
        ItemData* record = RowRecord(row);
        if (!record) return FALSE;
        record->m_cells.push_back(std::make_unique<CellInfo>());
        cell = record->m_cells.back().get();
        cell->m_nColumn = col;
    }
    cell->m_dwData = value;
    return TRUE;
}

void CColourListCtrl::SetCellColors(int row, int col, COLORREF back, COLORREF text)
{
    if (row < 0 || row >= GetItemCount() || col < 0 || col >= GetColumnCount()) return;
    // Only a missing cell is created here, since SetCellData with 0 would wipe a value already
    // stored.
    if (!FindCellInfo(row, col)) SetCellData(row, col, 0);
    if (CellInfo* cell = FindCellInfo(row, col)) {
        cell->m_clrBack = back;
        cell->m_clrText = text;
    }
}

CColourListCtrl::CellInfo* CColourListCtrl::FindCellInfo(int row, int col) const
{
    const ItemData* record = RowRecord(row);
    if (!record) return nullptr;
    for (const auto& cell : record->m_cells)
        if (cell->m_nColumn == col) return cell.get();
    return nullptr;
}

int CColourListCtrl::GetColumnCount() const
{
    CHeaderCtrl* header = const_cast<CColourListCtrl*>(this)->GetHeaderCtrl();
    return header ? header->GetItemCount() : 0;
}

int CColourListCtrl::InsertItem(int row, LPCSTR text)
{
    const int index = CListCtrl::InsertItem(row, text);
    // The record goes to the index the control returned, which may differ from the row asked for.
    if (index >= 0) SetItemData(index, 0);
    return index;
}

BOOL CColourListCtrl::DeleteItemData(int row)
{
    try {
        if (row < 0 || row > GetItemCount()) return FALSE;
        ItemData* record = row < GetItemCount() ? RowRecord(row) : nullptr;
        if (!record) return TRUE;
        // The item must not keep pointing at the record it loses.
        CListCtrl::SetItemData(row, 0);
        const auto owned = std::find_if(m_itemDatas.begin(), m_itemDatas.end(),
                                        [record](const auto& candidate) { return candidate.get() == record; });
        // Erasing the owner frees the row's cell records too; the row itself stays in the list.
        if (owned != m_itemDatas.end()) m_itemDatas.erase(owned);
        return TRUE;
    } catch (const std::exception&) {
        ReportRuntimeError("DeleteItemData");
        return FALSE;
    }
}

BOOL CColourListCtrl::DeleteAllItemsData()
{
    try {
        // The rows stay in the list without records, so they are drawn in the default colours
        // until new ones are set.
        for (int row = 0; row < GetItemCount(); ++row) CListCtrl::SetItemData(row, 0);
        m_itemDatas.clear();
        return TRUE;
    } catch (const std::exception&) {
        ReportRuntimeError("DeleteAllItemsData");
        return FALSE;
    }
}

// Columns keep no records of their own; the callers clear them with the rows' data.
BOOL CColourListCtrl::DeleteAllColumnInfo() { return TRUE; }

void CColourListCtrl::DeleteAllItems()
{
    DeleteAllItemsData();
    CListCtrl::DeleteAllItems();
}

BOOL CColourListCtrl::Reset()
{
    DeleteAllItemsData();
    if (!CListCtrl::DeleteAllItems()) return FALSE;
    // The other columns move down as the first goes, so column 0 is deleted each time; a failed
    // deletion ends the loop, which would otherwise never finish.
    while (GetColumnCount() > 0)
        if (!DeleteColumn(0)) break;
    return GetColumnCount() == 0;
}

void CColourListCtrl::PreSubclassWindow()
{
    // Taken once here, the two defaults stand in for colours left unset when a cell is painted.
    m_clrDefaultBack = GetTextBkColor();
    m_clrDefaultText = GetTextColor();
    SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_UNDERLINECOLD);
    ModifyStyle(0, LVS_REPORT);
    if (CHeaderCtrl* header = GetHeaderCtrl()) m_header.SubclassWindow(header->GetSafeHwnd());
    CListCtrl::PreSubclassWindow();
}

BOOL CColourListCtrl::OnNMCustomdraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    try {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
        *pResult = 0;
        switch (draw->nmcd.dwDrawStage) {
        // Each stage has to ask for the next: without these two answers the control would not send
        // the per-cell stage that sets the colours.
        case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; return TRUE;
        case CDDS_ITEMPREPAINT: *pResult = CDRF_NOTIFYSUBITEMDRAW; return TRUE;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: break;
        default: return FALSE;
        }
        const int row = static_cast<int>(draw->nmcd.dwItemSpec);
        COLORREF back = CLR_NONE;
        COLORREF text = CLR_NONE;
        // A cell record with a colour is taken whole, else the row record.
        if (const CellInfo* cell = FindCellInfo(row, draw->iSubItem); cell && HasColour(cell->m_clrBack, cell->m_clrText)) {
            back = cell->m_clrBack;
            text = cell->m_clrText;
        } else if (const ItemData* record = RowRecord(row); record && HasColour(record->m_clrBack, record->m_clrText)) {
            back = record->m_clrBack;
            text = record->m_clrText;
        }
        // A cell with only a text colour set gets the default background here, even when its row
        // has a background colour.
        if (back == CLR_NONE) back = m_clrDefaultBack;
        if (text == CLR_NONE) text = m_clrDefaultText;
        bool coloured = false;
        if (back != CLR_NONE) {
            draw->clrTextBk = back;
            coloured = true;
        }
        if (text != CLR_NONE) {
            draw->clrText = text;
            coloured = true;
        }
        if (!coloured) return FALSE;
        *pResult = CDRF_NEWFONT;
        return TRUE;
    } catch (const std::exception&) {
        ReportRuntimeError("OnNMCustomdraw");
        return FALSE;
    }
}
