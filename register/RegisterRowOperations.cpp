// The register's right clicks: the description picker on a Description cell, the Expense-cell
// pick, and elsewhere the row pop-up with its operations insert and make.

#include "register/ListCtrlEx.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/Conversions.h"
#include "core/RuntimeError.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "register/GridCell.h"
#include "register/RegisterColours.h"
#include "register/RevenueLinks.h"
#include "register/RowOperations.h"

#include <stdexcept>

namespace {

// The line children that make empties: all but the day and the entry type.
constexpr int kFirstValueChild = LineChild::kExpense;
constexpr int kLastValueChild = LineChild::kAccumulate;
// Unlike the columns found through the g_col variables, the day and the line number have fixed
// places; LoadMonthGrid also writes the number to cell 3.
constexpr int kDayListColumn = 2;
constexpr int kLineNumberListColumn = 3;

// A missing child raises an exception, so an incomplete record is reported by the caller and not
// skipped.
void SetRecordChild(const IXMLDOMNodeList& record, int k, const char* text)
{
    IXMLDOMNodePtr child = record.item(k);
    if (!child) throw std::out_of_range("missing record child");
    child->PutText(CStringToBstr(text));
}

} // namespace

void CListCtrlEx::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!m_bRegisterActions) {
        CListCtrl::OnRButtonDown(nFlags, point);
        return;
    }
    m_ptRClick = point;
    LVHITTESTINFO hit;
    hit.pt = point;
    SubItemHitTest(&hit);
    // Kept for RunRowOperations, which hands it to the pop-up as its vertical offset.
    m_nRClickY = point.y;
    // Below the last line or beside every column there is no line to act on.
    if (!HitsLine(hit)) return;
    m_nHighlightRow = m_row = hit.iItem;
    m_nHighlightCol = m_col = hit.iSubItem;
    Invalidate();
    AddItem(hit.iItem, hit.iSubItem);
}

// Exceptions from the pickers and row operations end here as a report, so the methods below may
// throw, as LineOfRow does when the row has no line.
void CListCtrlEx::AddItem(int row, int column)
{
    try {
        m_row = row;
        m_col = column;
        if (IsRegisterColumn(column, g_colDescription)) {
            PickDescription(row);
        } else if (IsRegisterColumn(column, g_colExpense)) {
            PickForExpenseCell(row, column, true);
        } else {
            m_nHighlightRow = row;
            m_nHighlightCol = column;
            Invalidate();
            g_nCurRow = -1;
            g_nCurCol = -1;
            RunRowOperations();
        }
    } catch (...) {
        ReportRuntimeError("AddItem");
    }
}

void CListCtrlEx::PickDescription(int row)
{
    // The dialog is a member and lives on between clicks, so the last result has to be emptied
    // before it opens again.
    m_descriptionDlg.m_strResult.Empty();
    m_descriptionDlg.m_nMode = CDescriptionDlg::kModePick;
    m_descriptionDlg.DoModal();
    const CString result = m_descriptionDlg.m_strResult;
    if (result != "cancel") {
        // "clear" is a command, not a description: it empties the cell and the line's child.
        // "cancel" writes nothing, though the refresh is still requested.
        const CString text = result == "clear" ? CString() : result;
        GridCell(row, g_colDescription) = CellText(text);
        SetChildText(LineOfRow(row), LineChild::kDescription, text);
        SaveYearDocument();
    }
    RequestRefresh();
}

// The pop-up reports its choice through the globals g_strOperation and g_strOperationType. They
// are emptied after an operation has run, so that it is not taken up a second time. "make" goes to
// OnRowoperationsDelete, which empties the line and gives it a new type, while "delete" removes
// the line through DeleteLine.
void CListCtrlEx::RunRowOperations()
{
    CRowOperations popup;
    popup.m_nOffsetY = m_nRClickY;
    popup.DoModal();
    if (g_strOperation == "insert" || g_strOperation == "make") {
        const BSTR type = CStringToBstr(g_strOperationType);
        if (g_strOperation == "insert") InsertRow(type);
        else OnRowoperationsDelete(type);
        g_strOperation.Empty();
        g_strOperationType.Empty();
    } else if (g_strOperation == "delete") {
        DeleteLine(m_row, g_strMonthName);
        g_strOperation.Empty();
        Invalidate();
    } else if (g_strOperation == "move") {
        OnRowoperationsMove();
        g_strOperation.Empty();
    } else if (g_strOperation == "cancel") {
        Invalidate();
    }
    RequestUpdate();
}

// The new line takes the clicked row's place and its day, and pushes the old line down. The list
// is changed first, then the document, and the grid is read from the document at the end.
void CListCtrlEx::InsertRow(BSTR type)
{
    try {
        const CString day = GridCell(m_row, kDayListColumn);
        const CString dayText = IsBlank(day) ? CString() : day;
        // Day text without a number counts as 0 and so gets the even colour; day 17 gets the odd
        // one.
        const int dayNumber = LeadingInteger(dayText).value_or(0);
        InsertItem(m_row, "");
        SetItemText(m_row, kDayListColumn, dayText);
        SetItemText(m_row, kLineNumberListColumn, DecimalText(m_row + 1));
        const COLORREF back = dayNumber % 2 != 0 ? RegisterColour::OddDayKhaki : RegisterColour::EvenDayCyan;
        for (const int column : {kDayListColumn, kLineNumberListColumn}) SetCellColors(m_row, column, back, CLR_NONE);
        addxmlline(g_strMonthName, m_row, CStringToBstr(dayText), type);
        // addxmlline reports its errors and returns normally, so this load also runs after a
        // failed insertion and brings the grid back in line with the document.
        LoadMonthGrid(g_strMonthName);
        m_nHighlightRow = -1;
    } catch (...) {
        ReportRuntimeError("InsertRow");
    }
}

// Empties the line but keeps its day and its place in the month, then gives it the new entry type.
// Name and category are read first, because the linked records are found through them and the loop
// below wipes them.
void CListCtrlEx::OnRowoperationsDelete(BSTR type)
{
    try {
        const IXMLDOMNodePtr line = LineOfRow(m_row);
        const CString name = ChildText(line, LineChild::kExpense);
        const CString category = ChildText(line, LineChild::kCategory);
        if (category != "Income" && ChildText(line, LineChild::kTypeOfEntry) == "check") {
            // The check no longer pays its expense's record of the month.
            const IXMLDOMNodeList record = get_expense(name, category, g_nMonth);
            // get_expense gives an empty list when the expense has no record for the month; then
            // there is nothing to reset.
            if (record.length() > 0) {
                SetRecordChild(record, 2, "0");
                SetRecordChild(record, 4, "notpaid");
                SetRecordChild(record, 1, "0");
                SetRecordChild(record, 6, "0");
            }
        }
        // The link is looked up by line number, which counts from 1, hence m_row + 1.
        if (category == "Receivables") RemoveLinkedRevenueEntry(name, m_row + 1);

        const CString typeText = BstrToAnsi(type);
        for (int k = kFirstValueChild; k <= kLastValueChild; ++k) {
            SetChildText(line, k, "");
            const int column = LineChildColumn(k, g_colInfo, g_grid.at(static_cast<size_t>(m_row)).size());
            // Children without a cell in the grid row are emptied in the document alone.
            if (column >= 0) GridCell(m_row, column) = CellText("");
        }
        SetChildText(line, LineChild::kTypeOfEntry, typeText);
        GridCell(m_row, g_colTypeofentry) = typeText;

        SaveYearDocument();
        RequestRefresh();
        m_nHighlightRow = -1;
    } catch (...) {
        ReportRuntimeError("OnRowoperationsDelete");
    }
}
