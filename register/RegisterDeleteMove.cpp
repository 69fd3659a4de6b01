// Deleting a register line, and moving a line's content onto another line of the month. The
// customers' revenue entries follow the line numbers they are linked to.

#include "register/ListCtrlEx.h"

#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "core/RuntimeError.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "register/MoveRowDlg.h"
#include "register/RevenueLinks.h"

#include <stdexcept>

namespace {

constexpr int kLineNumberListColumn = 3;

bool IsReceivablesLine(const IXMLDOMNodePtr& line) { return ChildText(line, LineChild::kCategory) == "Receivables"; }

} // namespace

void CListCtrlEx::DeleteLine(int row, CString monthName)
{
    const IXMLDOMNodePtr line = get_lines(row, monthName);
    if (!line) throw std::out_of_range("no line to delete");
    if (IsReceivablesLine(line)) RemoveLinkedRevenueEntry(ChildText(line, LineChild::kExpense), row + 1);
    IXMLDOMNodePtr month = line->GetParentNode();
    month->removeChild(line);
    DeleteItemData(row);
    DeleteItem(row);

    RenumberMonthLines(month, [row](int n) { return n > row + 1 ? n - 1 : n; });
    const int count = static_cast<int>(GetMonthLines(monthName).length());
    for (int i = row; i < count; ++i) SetItemText(i, kLineNumberListColumn, DecimalText(i + 1));
    LoadMonthGrid(monthName);
    RequestUpdate();
    SaveYearDocument();
}

void CListCtrlEx::OnRowoperationsMove()
{
    try {
        CMoveRowDlg dialog;
        dialog.DoModal();
        if (dialog.m_nTargetLine != 0) MoveLine(m_row, dialog.m_nTargetLine);
        m_nHighlightRow = -1;
        RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("OnRowoperationsMove");
    }
}

void CListCtrlEx::MoveLine(int source, int target)
{
    const IXMLDOMNodeList lines = GetMonthLines(g_strMonthName);
    const IXMLDOMNodePtr from = lines.item(source);
    const IXMLDOMNodePtr to = lines.item(target - 1);
    // A line moved onto itself would be emptied; a number that names no line moves nothing.
    if (!from || !to || from == to) return;
    const int n = to->GetChildCount();
    for (int k = 1; k <= n - 2; ++k) {
        if (ChildText(to, k).IsEmpty()) continue;
        if (AfxMessageBox("The row you are attempting to move the selcted line to is not empty. Do you want to continue??",
                          MB_YESNO) != IDYES)
            return;
    }
    // The line written over gives up its link, so that each line keeps one entry at most.
    if (IsReceivablesLine(to)) RemoveLinkedRevenueEntry(ChildText(to, LineChild::kExpense), target);
    for (int k = 1; k <= n - 1; ++k) {
        SetChildText(to, k, ChildText(from, k));
        SetChildText(from, k, k == n - 1 ? "debit" : "");
    }
    RenumberMonthLines(from->GetParentNode(), [source, target](int line) { return line == source + 1 ? target : line; });
    SaveYearDocument();
    LoadMonthGrid(g_strMonthName);
}
