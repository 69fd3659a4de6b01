// The register's left clicks: a Status, Institution or Expense cell opens its picker and the
// line takes what was picked; a click on a column's title edits the column's width.

#include "register/ListCtrlEx.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/RuntimeError.h"
#include "core/YearFile.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "records/ExpenseDlg.h"
#include "records/ReceivablesDlg.h"
#include "register/Bankselect.h"
#include "register/ColumnDlg.h"
#include "register/GridCell.h"
#include "register/PickerWords.h"
#include "register/StatusDlg.h"
#include "register/TransferWord.h"

#include <stdexcept>

namespace {

// The list column of the expense name, which the left click leaves out of the operation cell.
constexpr int kExpenseListColumn = 4;
// A highlight column that no register column has.
constexpr int kNoHighlightColumn = 777;

} // namespace

// The hit test gives -1 where it finds no row or column. The list may have rows beyond the month's
// lines, which have no line element to edit, so the row is also compared with the line count.
bool CListCtrlEx::HitsLine(const LVHITTESTINFO& hit)
{
    if (hit.iItem < 0 || hit.iSubItem < 0 || hit.iItem >= GetItemCount()) return false;
    // A list that shows no year has rows of its own.
    return !g_pYearDoc || hit.iItem < static_cast<int>(GetMonthLines(g_strMonthName).length());
}

// Throws instead of returning null, so the callers can use the result directly; the mouse handlers
// turn the exception into a report.
IXMLDOMNodePtr CListCtrlEx::LineOfRow(int row)
{
    IXMLDOMNodePtr line = get_lines(row, g_strMonthName);
    if (!line) throw std::out_of_range("no line on the register row");
    return line;
}

void CListCtrlEx::OnLButtonDown(UINT nFlags, CPoint point)
{
    // With register actions off the control behaves like a plain list. With them on, the base
    // handler is not called for a left click.
    if (!m_bRegisterActions) {
        CListCtrl::OnLButtonDown(nFlags, point);
        return;
    }
    try {
        LVHITTESTINFO hit;
        hit.pt = point;
        SubItemHitTest(&hit);
        if (!HitsLine(hit)) return;
        const int row = hit.iItem;
        const int column = hit.iSubItem;
        m_nHighlightRow = -1;
        // A click that closes the open editor does not move m_nClickRow and m_nClickCol; these
        // change when no editor was open.
        if (m_bEditorOpen) {
            HideEditor(static_cast<BOOL>(nFlags));
            m_bEditorOpen = FALSE;
        } else {
            m_nClickRow = row;
            m_nClickCol = column;
        }
        // For an expense cell, PickForExpenseCell sets m_row and m_col itself, except on a
        // receivable line.
        if (column != kExpenseListColumn) {
            m_row = row;
            m_col = column;
        }
        if (IsRegisterColumn(column, g_colStatus)) PickStatus(row);
        else if (IsRegisterColumn(column, g_colInstitution)) PickInstitution(row);
        else if (IsRegisterColumn(column, g_colExpense)) PickForExpenseCell(row, column, false);
    } catch (...) {
        ReportRuntimeError("OnLButtonDown");
    }
}

// The status decides how PostAccount moves the balances: "skip" leaves them unchanged and
// "processing" holds back the bank balance. That is why a new status calls for a recalculation of
// the month, which a new institution does not trigger here.
void CListCtrlEx::PickStatus(int row)
{
    CStatusdlg dialog;
    dialog.DoModal();
    if (dialog.m_strStatus == kPickerCanceled) return;
    GridCell(row, g_colStatus) = CellText(dialog.m_strStatus);
    SetChildText(LineOfRow(row), LineChild::kStatus, dialog.m_strStatus);
    m_nHighlightRow = -1;
    // Saved before RecalcMonth, which may throw. Its undo takes back the recalculation's own
    // edits, not the picked status.
    SaveYearDocument();
    Invalidate();
    RecalcMonth(g_strMonthName);
}

void CListCtrlEx::PickInstitution(int row)
{
    CBankselect dialog;
    dialog.DoModal();
    if (dialog.m_strInstitution == kPickerCanceled) return;
    // Clearing empties institution and account together, so the line is not left with an account
    // that has no institution.
    const CString institution = dialog.m_bClearEntries ? CString() : dialog.m_strInstitution;
    const CString account = dialog.m_bClearEntries ? CString() : dialog.m_strAccount;
    // Fetched before the grid is written: if the row has no line, the exception leaves both cells
    // unchanged.
    const IXMLDOMNodePtr line = LineOfRow(row);
    GridCell(row, g_colInstitution) = CellText(institution);
    GridCell(row, g_colAccount) = CellText(account);
    SetChildText(line, LineChild::kInstitution, institution);
    SetChildText(line, LineChild::kAccount, account);
    SaveYearDocument();
    Invalidate();
}

// The entry type chooses the dialog: "receivable" picks a customer, "deposit" an income source,
// and other types an expense. On a right click the highlight is already set by OnRButtonDown, so
// it is set here for left clicks alone.
void CListCtrlEx::PickForExpenseCell(int row, int column, bool rightClick)
{
    const CString type = GridCell(row, g_colTypeofentry);
    if (!rightClick) {
        m_nHighlightRow = row;
        m_nHighlightCol = column;
        Invalidate();
    }
    if (type == "receivable") {
        PickCustomer(row, column);
    } else {
        m_row = row;
        m_col = column;
        if (type == "deposit") PickIncome(row, column);
        else PickExpense(row, column, rightClick);
    }
    SendMessage(WM_SETREDRAW, TRUE, 0);
    Invalidate();
}

// The document is saved after a real pick; a dismissed dialog just takes the highlight away.
void CListCtrlEx::PickCustomer(int row, int column)
{
    CReceivablesDlg dialog;
    dialog.m_nMode = CReceivablesDlg::kModePick;
    dialog.DoModal();
    if (!IsNoPick(dialog.m_strResult)) {
        ApplyReceivable(row, column, CStringToBstr(dialog.m_strResult));
        SaveYearDocument();
    }
    m_nHighlightRow = -1;
}

void CListCtrlEx::PickIncome(int row, int column)
{
    CExpenseDlg dialog;
    dialog.m_nMode = CExpenseDlg::kModePickIncome;
    dialog.DoModal();
    const CString name = dialog.m_strIncomeName;
    // Without a name the line stays as it was.
    if (!IsNoPick(dialog.m_strResult) && !name.IsEmpty()) {
        // A transfer word is offered among the income names but stands for a transfer, so it takes
        // its own path instead of being booked as income.
        if (IsTransferWord(name)) ApplyTransfer(row, column, name);
        else ApplyIncome(row, column, name);
    }
    m_nHighlightRow = -1;
    m_nHighlightCol = -1;
}

// The pick needs both a name and a category, because the expense is applied under its category. If
// either is missing, the line stays unchanged.
void CListCtrlEx::PickExpense(int row, int column, bool rightClick)
{
    CExpenseDlg dialog;
    dialog.m_nMode = CExpenseDlg::kModePickExpense;
    dialog.DoModal();
    const CString name = dialog.m_strResult;
    const CString category = dialog.m_strResultCategory;
    m_nHighlightRow = -1;
    m_nHighlightCol = -1;
    Invalidate();
    if (IsNoPick(name) || category.IsEmpty()) {
        // A right click that ends without a pick sets a column no cell matches and requests an
        // update; a left click just returns.
        if (rightClick) {
            m_nHighlightCol = kNoHighlightColumn;
            RequestUpdate();
        }
        return;
    }
    ApplyExpense(row, column, CStringToBstr(category), CStringToBstr(name));
    SaveYearDocument();
}

// In MFC, returning FALSE lets the notification be routed further, while TRUE ends it here. An
// error that was caught and reported also ends with TRUE.
BOOL CListCtrlEx::OnHdnItemclick(NMHDR* pNMHDR, LRESULT* pResult)
{
    try {
        *pResult = 0;
        const int column = reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iSubItem;
        // The blank first column shows no register column, and a column past them shows none either.
        if (!m_bRegisterActions || !g_pYearDoc || column < 1 ||
            column > static_cast<int>(g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*").length()))
            return FALSE;
        CColumnDlg dialog;
        dialog.m_nColumn = column;
        dialog.DoModal();
        // The reload has to come before the recalculation, which looks up the column positions
        // again and must find them in the reloaded document.
        ReloadYearDocument();
        RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("OnHdnItemclick");
    }
    return TRUE;
}
