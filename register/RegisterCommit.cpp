// The commit of an edited register cell: the typed text goes into the grid, into the line's
// element and into the record the line stands for; the year is saved and the month posted again.

#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/TypedInput.h"
#include "register/GridCell.h"
#include "register/RegisterColours.h"
#include "register/RevenueLinks.h"

#include <stdexcept>
#include <utility>

namespace {

// The child of a line element that keeps a register column; -1 for the balance columns and
// the columns before Expense, whose values live in the grid only.
int LineChildOfColumn(int column)
{
    const std::pair<int, int> children[] = {
        {g_colExpense, 1},     {g_colAmount, 2},  {g_colCheck, 3},      {g_colCategory, 4},
        {g_colStatus, 5},      {g_colDescription, 6}, {g_colInstitution, 7}, {g_colAccount, 8},
        {g_colInfo, 9},        {g_colAccumulate, 10}, {g_colTypeofentry, 11},
    };
    for (const auto& [position, child] : children) {
        if (IsRegisterColumn(column, position)) return child;
    }
    return -1;
}

// Leading, trailing and repeated blanks dropped.
CString NormaliseBlanks(const CString& text)
{
    const auto pieces = SplitString(text, " ");
    CString joined;
    for (const CString& piece : *pieces) {
        if (piece.IsEmpty()) continue;
        if (!joined.IsEmpty()) joined += ' ';
        joined += piece;
    }
    return joined;
}

CString WithCents(const CString& amount) { return amount.Find('.') < 0 ? amount + ".00" : amount; }

void SetRecordChild(const IXMLDOMNodeList& record, int k, const CString& text)
{
    IXMLDOMNodePtr child = record.item(k);
    if (!child) throw std::out_of_range("missing record child");
    child->PutText(CStringToBstr(text));
}

// The first revenue entry of the displayed month linked to the line gets the amount; a
// customer missing from the file leaves every entry alone.
void WriteRevenueAmount(const CString& customer, int lineNumber, const CString& amount)
{
    if (const IXMLDOMNodePtr entry = LinkedRevenueEntry(customer, lineNumber)) SetChildText(entry, 1, amount);
}

} // namespace

void CListCtrlEx::ConfirmNewDescription(CString text)
{
    CDescriptionDlg dialog;
    dialog.m_nMode = CDescriptionDlg::kModeConfirm;
    dialog.m_strInput = text;
    dialog.DoModal();
}

BOOL CListCtrlEx::CommitEditedCell(const CString& typed)
{
    const IXMLDOMNodePtr line = g_pYearDoc ? get_lines(m_nEditRow, g_strMonthName) : IXMLDOMNodePtr();
    // A row without a line (the opening row, a list without a month) has nothing to commit to.
    if (!line) return TRUE;
    g_nCurRow = -1;
    const CString text = NormaliseBlanks(typed);
    if (m_nEditCol == g_colAmount && !ConfirmTypedAmount("AMOUNT", text, true)) return FALSE;
    GridCell(m_nEditRow, m_nEditCol) = text;
    g_nCurCol = 0;
    CommitLineCell(line, text);
    m_bEditorOpen = FALSE;
    // The posting saves the year; one that fails must still leave the edit saved.
    try {
        RecalcMonth(g_strMonthName);
    } catch (...) {
        SaveYearDocument();
        throw;
    }
    Invalidate(TRUE);
    return TRUE;
}

void CListCtrlEx::CommitLineCell(const IXMLDOMNodePtr& line, const CString& text)
{
    const int row = m_nEditRow;
    const int column = m_nEditCol;
    // Read before the grid changes: the grid row is the line as the register shows it.
    const CString expense = GridCell(row, g_colExpense);
    const CString category = GridCell(row, g_colCategory);
    const CString type = GridCell(row, g_colTypeofentry);
    const bool income = category == "Income";
    const IXMLDOMNodeList record = get_expense(expense, category, g_nMonth);
    const bool hasRecord = record.length() > 0;

    if (column == g_colAmount) {
        const CString amount = WithCents(text);
        if (category == "Receivables") WriteRevenueAmount(expense, row + 1, amount);
        if (hasRecord && !income) SetRecordChild(record, 1, amount);
        SetChildText(line, LineChild::kDebit, amount);
    } else if (column == g_colCheck && !income) {
        if (hasRecord) {
            // Only a written check keeps its number in the month record.
            if (type != "check") return;
            SetRecordChild(record, 6, text);
            SetChildText(line, LineChild::kCheck, text);
        } else {
            SetChildText(line, LineChild::kCheck, text);
            if (!text.IsEmpty()) PostTypedCheck();
        }
    } else if (column == g_colStatus) {
        if (hasRecord) SetRecordChild(record, 4, text);
        SetChildText(line, LineChild::kStatus, text);
    } else if (column == g_colDescription) {
        SetChildText(line, LineChild::kDescription, text);
        ConfirmNewDescription(text);
    } else if (const int child = LineChildOfColumn(column); child >= 0) {
        SetChildText(line, child, text);
    }
}

void CListCtrlEx::PostTypedCheck()
{
    PostOutstandingCheck(g_strMonthName, m_nEditRow, m_nEditCol);
    LoadMonthGrid(g_strMonthName);
    SetCellColors(m_nEditRow, g_colCheck, RegisterColour::PostedOrange, RegisterColour::White);
    SetCellColors(m_nEditRow, g_colInfo, RegisterColour::PostedOrange, RegisterColour::White);
}
