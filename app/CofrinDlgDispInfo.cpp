// The register's cell texts and colours, answered from the grid when the list paints a cell.

#include "app/CofrinDlg.h"

#include "core/ChildText.h"
#include "core/RuntimeError.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "register/RegisterColours.h"

#include <cstring>

namespace {

using namespace RegisterColour;

// Answers the list's request for one cell with a colour and a text, both taken from g_grid.
// GetDispInfo goes through a chain of rules in which the first match decides the colour:
// highlighted row, current cell, opening-balance row, column, and only then the type of the entry.
// The column numbers come from initcolumns, so they must fit the grid that is loaded.
COLORREF AmountText(int column) { return column == kAmountListColumn ? Red : Black; }

// For the dark fills, on which the red amount would be hard to read.
COLORREF WhiteAmountText(int column) { return column == kAmountListColumn ? White : Black; }

// Cell 2 is the date column: a text starting with 15 is odd and gives khaki, and one without a
// number counts as 0, so as even. A row of fewer than three cells makes at() throw, which
// GetDispInfo catches.
COLORREF DayColour(const GridRow& row) { return LeadingInteger(row.at(2)).value_or(0) % 2 != 0 ? OddDayKhaki : EvenDayCyan; }

const CString& Cell(const GridRow& row, int column)
{
    // Static, because the function returns a reference that must outlive the call. A column of -1
    // or one past the row's end gives this blank.
    static const CString blank;
    return column >= 0 && static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : blank;
}

} // namespace

void CCofrinDlg::GetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    try {
        NMLVDISPINFO* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        const int r = info->item.iItem;
        const int c = info->item.iSubItem;
        *pResult = 0;
        // The list's rows are inserted before LoadMonthGrid fills the grid, so a row asked for may
        // not have its data yet.
        if (r < 0 || static_cast<size_t>(r) >= g_grid.size()) return;
        const GridRow& row = g_grid[static_cast<size_t>(r)];
        const CString& type = Cell(row, g_colTypeofentry);
        const CString& status = Cell(row, g_colStatus);

        if (r == m_list.m_nHighlightRow) {
            // In the Expense or Description column only that one cell turns yellow. Otherwise each
            // cell of the row does, as its own request comes in.
            const bool oneCell = m_list.m_nHighlightCol == g_colExpense || m_list.m_nHighlightCol == g_colDescription;
            m_list.SetCellColors(r, oneCell ? m_list.m_nHighlightCol : c, Yellow, Black);
        } else if (r == g_nCurRow && c == g_nCurCol) {
            m_list.SetCellColors(r, c, Peach, Black);
        } else if (r == m_list.m_nLineCount) {
            // The opening-balance row keeps whatever colours it has.
        } else if (c > g_colAccount && c < g_colInfo) {
            // Tested before the entry types, so the balance columns look the same on every kind of
            // line.
            m_list.SetCellColors(r, c, c == m_nOutstandingCol ? Peach : BalanceGreen, AmountText(c));
        } else if (c >= 12 && c <= g_colInfo) {
            // Columns between the balances and Info have no colours of their own.
        } else if (c <= 3) {
            m_list.SetCellColors(r, c, DayColour(row), AmountText(c));
        } else if (type == "debit") {
            m_list.SetCellColors(r, c, DayColour(row), AmountText(c));
        } else if (type == "Auto" || type == "auto" || type == "Auto-Bank") {
            m_list.SetCellColors(r, c, AutomaticBlue, AmountText(c));
        } else if (type == "check") {
            // A check with no status yet, whether empty or a single blank, counts as pending and
            // is shown in red.
            const bool pending = status == "pending" || status.IsEmpty() || status == " ";
            m_list.SetCellColors(r, c, pending ? Red : CheckPink, WhiteAmountText(c));
        } else if (type == "medication" || type == "Medication") {
            m_list.SetCellColors(r, c, MedicationLilac, AmountText(c));
        } else if (type == "posted check") {
            m_list.SetCellColors(r, c, PostedOrange, WhiteAmountText(c));
        } else if (type == "credit card") {
            m_list.SetCellColors(r, c, CardYellow, AmountText(c));
        } else if (type == "deposit") {
            m_list.SetCellColors(r, c, DepositGreen, Black);
        } else if (type == "receivable") {
            m_list.SetCellColors(r, c, ReceivableGreen, Black);
        }

        if (info->item.pszText && info->item.cchTextMax > 0) {
            // strncpy adds no terminator when it cuts a text off, so the next line sets one: with
            // room for 10, at most 9 characters are kept.
            std::strncpy(info->item.pszText, Cell(row, c), static_cast<size_t>(info->item.cchTextMax - 1));
            info->item.pszText[info->item.cchTextMax - 1] = '\0';
        }
    } catch (...) {
        ReportRuntimeError("GetDispInfo");
    }
}
