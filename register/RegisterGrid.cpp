/*
 * Fills the register grid from the year document and holds the lookups through which the engine
 * reaches months, lines, column positions and expense records. LoadMonthGrid puts line i of the
 * month into grid row i, the match that row-based callers rely on, and adds one row at the bottom
 * for the opening balances. The lookups search g_pYearDoc unless a document is passed in. What
 * they cannot find comes back as a null node, an empty list or column 0, so callers have to test
 * for that.
 */
#include "register/ListCtrlEx.h"

#include "core/Conversions.h"
#include "core/RuntimeError.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"
#include "core/LineChildren.h"
#include "register/GridCell.h"

#include <algorithm>

namespace {

// The fewest cells a row has; more when the list has more columns or Info stands further right.
constexpr int kMinimumRowWidth = 30;
// No register has this many columns: an Info position beyond it widens no row.
constexpr int kWidestRow = 1000;

// Day text without a leading number gives a single space, the same filler that LoadMonthGrid puts
// into unused cells.
CString WeekdayOf(const CString& dayText)
{
    const std::optional<int> day = LeadingInteger(dayText);
    return day ? DayOfWeekName(*day, g_nMonth, g_nYear) : CString(" ");
}

IXMLDOMNodePtr MonthElement(const IXMLDOMDocumentPtr& document, const CString& monthName)
{
    return document->selectSingleNode(L"//cofrin/register/month[@month=$name]", {{"name", CStringToBstr(monthName)}});
}

} // namespace

// Info needs its own cell and two more to its right: at position 40 it asks for 43 cells, at 10
// for 13, which the minimum of 30 already covers. A negative position or one above 997 asks for
// nothing.
int CRegisterEngine::GridRowWidth(int info)
{
    const int infoEnd = info >= 0 && info <= kWidestRow - 3 ? info + 3 : 0;
    return std::max({kMinimumRowWidth, m_list.GetColumnCount(), infoEnd});
}

void CRegisterEngine::LoadMonthGrid(CString monthName)
{
    const IXMLDOMNodeList lines = GetMonthLines(monthName);
    const int n = static_cast<int>(lines.length());
    const int info = GetRegisterColumn(L"Info");
    // Row n, the extra one, takes the opening balances in WriteOpeningRow. The assignment drops
    // all former cells, so posted balances are missing until the month is recalculated.
    g_grid.assign(static_cast<size_t>(n) + 1, GridRow(static_cast<size_t>(GridRowWidth(info)), " "));

    std::vector<CString> days(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const IXMLDOMNodePtr line = lines.item(i);
        GridRow& row = g_grid[static_cast<size_t>(i)];
        row[3].Format("%d", i + 1);
        // One walk along the children: reading child k by position walks to it from the first.
        int k = 0;
        for (const IXMLDOMNodePtr& child : line->GetChildNodes()) {
            if (k == LineChild::kCount) break;
            const CString text = BstrToAnsi(child->GetText());
            if (k == LineChild::kDay) days[static_cast<size_t>(i)] = text;
            // A negative column means that the child has no cell in the row. k moves on here,
            // after the day test has used it.
            const int column = LineChildColumn(k++, info, row.size());
            if (column >= 0) row[static_cast<size_t>(column)] = CellText(text);
        }
    }
    // The weekday stands once per day, on the day's oldest (bottom) line.
    for (int i = 0; i < n; ++i) {
        // Days 5, 5, 4 put a weekday on rows 1 and 2 and a blank on row 0. The test for the last
        // row comes first because it has no following day to compare.
        const bool lastOfDay = i == n - 1 || days[static_cast<size_t>(i)] != days[static_cast<size_t>(i) + 1];
        g_grid[static_cast<size_t>(i)][1] = lastOfDay ? WeekdayOf(days[static_cast<size_t>(i)]) : CString(" ");
    }

    m_list.SendMessage(WM_SETREDRAW, TRUE, 0);
    m_list.Invalidate(TRUE);
}

// The list position is child 3 of the column element. An unknown key and a missing position both
// give 0.
int CRegisterEngine::GetRegisterColumn(const wchar_t* key)
{
    const IXMLDOMNodePtr column =
        g_pYearDoc->selectSingleNode(L"//cofrin/registercolumns/column[@column=$key]", {{"key", key}});
    const IXMLDOMNodePtr position = column ? column->GetChild(3) : IXMLDOMNodePtr();
    return position ? WideToInt(position->GetText()) : 0;
}

IXMLDOMNodeList CRegisterEngine::GetMonthLines(CString monthName) { return GetMonthLines(g_pYearDoc, monthName); }

IXMLDOMNodeList CRegisterEngine::GetMonthLines(const IXMLDOMDocumentPtr& document, CString monthName)
{
    const IXMLDOMNodePtr month = MonthElement(document, monthName);
    return month ? month->GetChildNodes() : IXMLDOMNodeList();
}

IXMLDOMNodePtr CRegisterEngine::get_lines(int index, CString monthName)
{
    try {
        const IXMLDOMNodePtr month = MonthElement(g_pYearDoc, monthName);
        return month ? month->GetChild(index) : IXMLDOMNodePtr();
    } catch (...) {
        ReportRuntimeError("get_lines");
        return nullptr;
    }
}

// The name is searched below its category, so the same name in another category is not taken.
IXMLDOMNodePtr CRegisterEngine::FindExpenseEntry(const CString& expense, const CString& category)
{
    const IXMLDOMNodePtr categoryNode =
        g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category[@id=$category]", {{"category", CStringToBstr(category)}});
    if (!categoryNode) return nullptr;
    return categoryNode->selectSingleNode(L"names/name[@id=$name]", {{"name", CStringToBstr(expense)}});
}

// month counts from 1: child 7 of the entry holds the month records, with January at index 0.
IXMLDOMNodeList CRegisterEngine::get_expense(CString expense, CString category, int month)
{
    try {
        const IXMLDOMNodePtr entry = FindExpenseEntry(expense, category);
        const IXMLDOMNodePtr months = entry ? entry->GetChild(7) : IXMLDOMNodePtr();
        const IXMLDOMNodePtr record = months ? months->GetChild(month - 1) : IXMLDOMNodePtr();
        return record ? record->GetChildNodes() : IXMLDOMNodeList();
    } catch (...) {
        ReportRuntimeError("get_expense");
        return IXMLDOMNodeList();
    }
}
