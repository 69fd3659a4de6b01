/*
 * Places an editor window over a list cell and carries its text back when the edit ends. A double
 * click or Tab leads to ShowEditor, which first closes any open editor, then picks one for the
 * cell and attaches the hook. The edit ends in HideEditor, reached through WM_HIDEEDITOR, Escape
 * or the next ShowEditor, and a text is shown in the cell only if CommitEditedCell accepts it.
 * m_pCurEditor, m_nEditRow and m_nEditCol describe the open edit, while the Tab position is kept
 * apart from them.
 */
#include "ListCtrlEx.h"

#include "core/RuntimeError.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CListCtrlEx, CColourListCtrl)
    ON_NOTIFY_REFLECT_EX(NM_DBLCLK, &CListCtrlEx::OnNMDblclk)
    ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CListCtrlEx::OnHdnItemclick)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// The list column from which a double click opens the editor (the amount column on).
constexpr int kFirstDoubleClickColumn = 5;

} // namespace

CListCtrlEx::CListCtrlEx() = default;

CListCtrlEx::~CListCtrlEx() = default;

void CListCtrlEx::SetDefaultEditor(CWnd* editor) { m_defaultEditor.m_pWnd = editor; }

void CListCtrlEx::SetRowEditor(int row, CWnd* editor)
{
    // A row without a record is given one through SetItemData. The lookup is then repeated, and a
    // row that still has none is left alone.
    if (!RowRecord(row)) SetItemData(row, 0);
    if (ItemData* record = RowRecord(row)) record->m_editor.m_pWnd = editor;
}

// Tries the cell's editor, then the row's, then the default; a level without a window passes the
// choice on.
EditorInfo* CListCtrlEx::ChooseEditor(int row, int col)
{
    ItemData* record = RowRecord(row);
    CellInfo* cell = FindCellInfo(row, col);
    EditorInfo* chosen = &m_defaultEditor;
    if (cell && cell->m_editor.m_pWnd) chosen = &cell->m_editor;
    else if (record && record->m_editor.m_pWnd) chosen = &record->m_editor;
    // A read-only mark on the cell or the row refuses editing even when the editor itself comes
    // from another level.
    const bool readOnly = (record && record->m_editor.m_bReadOnly) || (cell && cell->m_editor.m_bReadOnly) ||
                          chosen->m_bReadOnly;
    return readOnly || !chosen->m_pWnd ? nullptr : chosen;
}

// Returns FALSE when the cell is outside the list or refuses editing. The previous editor has been
// closed and committed by then all the same.
BOOL CListCtrlEx::ShowEditor(int row, int col)
{
    if (!m_bRegisterActions) return FALSE;
    // The record is looked up before HideEditor runs, while the index still names the intended
    // row.
    const ItemData* remembered = row >= 0 && row < GetItemCount() ? RowRecord(row) : nullptr;
    HideEditor(TRUE);
    if (remembered) {
        // Closing the previous editor may have moved the rows.
        LVFINDINFO find;
        find.flags = LVFI_PARAM;
        // The record's address serves only as a search value here and is not dereferenced. If row
        // 5 has become row 6, the search returns 6.
        find.lParam = reinterpret_cast<LPARAM>(remembered);
        row = FindItem(&find, -1);
        if (row < 0) return FALSE;
    }
    if (row < 0 || row >= GetItemCount() || col < 0 || col >= GetColumnCount()) return FALSE;

    EnsureVisible(row, FALSE);
    CRect cell;
    GetSubItemRect(row, col, LVIR_LABEL, cell);
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    // EnsureVisible has dealt with the vertical direction; this is the horizontal one. In a client
    // area 400 wide, a cell from 350 to 450 scrolls by 50, while a cell wider than the area is
    // aligned at its left edge.
    if (cell.right > width) Scroll(CSize(cell.Width() > width ? cell.left : cell.right - width, 0));
    if (cell.left < 0) Scroll(CSize(cell.left, 0));
    // Scrolling has moved the cell, so its rectangle is read again before the editor is placed by
    // it.
    GetSubItemRect(row, col, LVIR_LABEL, cell);
    const int right = std::min(static_cast<int>(cell.right), width - 4);

    EditorInfo* chosen = ChooseEditor(row, col);
    if (!chosen) {
        m_pCurEditor = nullptr;
        return FALSE;
    }
    // A copy: the row's records may be deleted while the editor is open.
    m_curEditor = *chosen;
    m_pCurEditor = &m_curEditor;
    // The Tab position follows the edit, so the next Tab goes on from this cell.
    m_nEditRow = m_nTabRow = row;
    m_nEditCol = m_nTabCol = col;

    // An item index of -1 applies to the whole list, so every row loses its selection.
    SetItemState(-1, 0, LVIS_SELECTED);
    CWnd* editor = m_pCurEditor->m_pWnd;
    editor->SetWindowText(GetItemText(row, col));
    editor->SetParent(this);
    editor->SetOwner(this);
    editor->SetWindowPos(nullptr, cell.left, cell.top, right - cell.left, cell.Height(), SWP_SHOWWINDOW);
    editor->ShowWindow(SW_SHOW);
    editor->SetFocus();
    m_hook.Attach(editor->m_hWnd, m_hWnd, nullptr);
    return TRUE;
}

void CListCtrlEx::HideEditor(BOOL commit)
{
    // A critical section lets its own thread in again, so this holds off other threads only; a
    // nested call on the same thread depends on the tests that follow.
    CSingleLock lock(&m_lock, TRUE);
    if (!lock.IsLocked()) return;
    if (!m_hook.Detach() || !m_pCurEditor || !m_pCurEditor->m_pWnd) return;
    try {
        m_bEditorOpen = FALSE;
        CWnd* editor = m_pCurEditor->m_pWnd;
        editor->ShowWindow(SW_HIDE);
        const CString text = editor->GetWindowText();
        // The edited row may be gone by now, in which case the text is dropped.
        if (m_nEditRow >= GetItemCount()) commit = FALSE;
        // Escape leaves the cell, the line and the file as they were.
        if (commit && CommitEditedCell(text)) SetItemText(m_nEditRow, m_nEditCol, text);
        // The row is tested again because the commit posts the month and may have changed the
        // rows.
        if (m_nEditRow < GetItemCount()) Update(m_nEditRow);
    } catch (...) {
        // An exception from the commit stops here, so it does not pass through the window
        // procedure, and the current editor is still cleared below.
        ReportRuntimeError("HideEditor");
    }
    m_pCurEditor = nullptr;
}

BOOL CListCtrlEx::AppendRow() { return FALSE; }

LRESULT CListCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam carries the commit flag: 0 closes the editor without keeping its text.
    if (message == WM_HIDEEDITOR) HideEditor(static_cast<BOOL>(wParam));
    return CColourListCtrl::WindowProc(message, wParam, lParam);
}

// Moves across the columns and wraps to the neighbouring row: with three columns, forward from row
// 0, column 2 leads to row 1, column 0, and backwards the other way. A position outside the list,
// as left by an earlier run past its end, starts again at the first or, backwards, the last cell.
BOOL CListCtrlEx::StepTabCell(BOOL backwards)
{
    const int rows = GetItemCount();
    const int columns = GetColumnCount();
    const int step = backwards ? -1 : 1;
    const bool inList = m_nTabRow >= 0 && m_nTabRow < rows && m_nTabCol >= 0 && m_nTabCol < columns;
    if (inList) {
        m_nTabCol += step;
        if (m_nTabCol < 0 || m_nTabCol >= columns) {
            m_nTabRow += step;
            m_nTabCol = backwards ? columns - 1 : 0;
        }
    } else {
        m_nTabRow = backwards ? rows - 1 : 0;
        m_nTabCol = backwards ? columns - 1 : 0;
    }
    return m_nTabRow >= 0 && m_nTabRow < rows;
}

BOOL CListCtrlEx::PreTranslateMessage(MSG* pMsg)
{
    const bool inEditor = m_pCurEditor && m_pCurEditor->m_pWnd && pMsg->hwnd == m_pCurEditor->m_pWnd->m_hWnd;
    // Escape ends the edit only: the window the list lies in must not take it as its own Escape.
    if (inEditor && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        HideEditor(FALSE);
        return TRUE;
    }
    // Ctrl+Tab is not taken as a step and goes on to the base class.
    const bool tab = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000);
    if (!tab || !m_bRegisterActions) return CListCtrl::PreTranslateMessage(pMsg);
    if (inEditor) {
        // The key is posted to the list itself. It comes back through this method with the list as
        // its window, so inEditor is then false and the step below is made.
        PostMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    const BOOL backwards = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (!backwards && GetItemCount() == 0) {
        if (!AppendRow()) return CListCtrl::PreTranslateMessage(pMsg);
        m_nTabCol = 0;
    }
    if (GetItemCount() == 0 || GetColumnCount() == 0) return CListCtrl::PreTranslateMessage(pMsg);
    // ShowEditor refuses cells without a usable editor, so the loop passes over them until one
    // opens or the position leaves the list.
    while (StepTabCell(backwards))
        if (ShowEditor(m_nTabRow, m_nTabCol)) return TRUE;
    return CListCtrl::PreTranslateMessage(pMsg);
}

BOOL CListCtrlEx::OnNMDblclk(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (!pNMHDR || !m_bRegisterActions) return FALSE;
    // The cell comes from m_nClickRow and m_nClickCol, not from the notification, so both must be
    // set before the double click is reported.
    if (m_nClickCol < kFirstDoubleClickColumn) return FALSE;
    m_row = -1;
    m_col = -1;
    m_bEditorOpen = TRUE;
    *pResult = ShowEditor(m_nClickRow, m_nClickCol);
    // TRUE marks the notification as handled and keeps it from the parent window; when no editor
    // opened, the parent still gets it.
    return *pResult != 0;
}
