// The register of the displayed month in the main window: columns from the data file, one
// row per line, and its redisplay on a month change, a refresh or an update.

#include "app/CofrinDlg.h"

#include "core/Conversions.h"
#include "core/RuntimeError.h"
#include "core/YearFile.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "core/ChildText.h"

namespace {

// Builds the list from the year document and redraws it when the month or the file's content
// changes. The order is the same throughout: FillcofrinListBox makes columns and empty rows,
// LoadMonthGrid loads the cells, and RecalcMonth comes last. The methods work on the month in
// g_strMonthName, which the caller sets beforehand. After a change to the columns initcolumns must
// run again, because cells are found by its numbers.
int ChildNumber(const IXMLDOMNodePtr& node, int k) { return WideToInt(CStringToBstr(ChildText(node, k))); }

} // namespace

void CCofrinDlg::initcolumns()
{
    try {
        // Columns are found by name because the data file decides where they stand. Numbers kept
        // from another file or an earlier layout could point to the wrong cells.
        g_colExpense = m_list.GetRegisterColumn(L"Expense");
        g_colAmount = m_list.GetRegisterColumn(L"Amount");
        g_colCheck = m_list.GetRegisterColumn(L"Check");
        g_colCategory = m_list.GetRegisterColumn(L"Category");
        g_colStatus = m_list.GetRegisterColumn(L"Status");
        g_colDescription = m_list.GetRegisterColumn(L"Description");
        g_colInstitution = m_list.GetRegisterColumn(L"Institution");
        g_colAccount = m_list.GetRegisterColumn(L"Account");
        g_colInfo = m_list.GetRegisterColumn(L"Info");
        g_colAccumulate = m_list.GetRegisterColumn(L"Accumulate");
        g_colTypeofentry = m_list.GetRegisterColumn(L"Typeofentry");
    } catch (...) {
        ReportRuntimeError("initcolumns");
    }
}

void CCofrinDlg::AddcofrinColumns()
{
    try {
        const IXMLDOMNodeList columns = g_pYearDoc->selectNodes(L"//cofrin/registercolumns/*");
        // Column 0 is one pixel wide and has no title, so the visible columns start at 1.
        m_list.InsertColumn(0, "", LVCFMT_LEFT, 1);
        for (long k = 0; k < columns.length(); ++k) {
            const IXMLDOMNodePtr column = columns.item(k);
            // Child 0 of a column's entry is its title, 1 its width, 2 its kind and 3 its
            // position.
            const int position = ChildNumber(column, 3);
            const int width = ColumnWidthPixels(ChildText(column, 1));
            // The first three entries get fixed titles at positions 1 to 3; from the fourth on,
            // title and position come from the file.
            if (k == 0) {
                m_list.InsertColumn(1, "DAY", LVCFMT_LEFT, width);
            } else if (k == 1) {
                m_list.InsertColumn(2, "DATE", LVCFMT_LEFT, width);
            } else if (k == 2) {
                m_list.InsertColumn(3, "ITEM", LVCFMT_LEFT, 50);
            } else {
                m_list.InsertColumn(position, ChildText(column, 0), LVCFMT_LEFT, width);
                // GetDispInfo paints this column peach among the green balances.
                if (ChildText(column, 2) == "outstanding check") m_nOutstandingCol = position;
            }
            m_list.SetDefaultEditor(&m_edit);
        }
    } catch (...) {
        ReportRuntimeError("AddcofrinColumns");
    }
}

void CCofrinDlg::FillcofrinListBox(CString monthName, int)
{
    try {
        const int lines = static_cast<int>(m_list.GetMonthLines(monthName).length());
        // GetDispInfo takes the row whose index equals this count as the opening-balance row: with
        // 40 lines, rows 0 to 39 are entries and row 40 is that one.
        m_list.m_nLineCount = lines;
        // The columns are inserted anew on each call, so the list has to be emptied first.
        m_list.Reset();
        AddcofrinColumns();
        for (int i = 0; i < lines; ++i) {
            // The blank is only a placeholder; GetDispInfo supplies the cell texts.
            m_list.InsertItem(i, " ");
            m_list.SetRowEditor(i, &m_edit);
        }
    } catch (...) {
        ReportRuntimeError("FillcofrinListBox");
    }
}

void CCofrinDlg::displayMonth(CString monthText)
{
    try {
        Invalidate();
        // Today's month in today's year, or the text 13 from OnToolsUpdateallmonths, puts -1 in
        // place of the day count. For another month the caller's count stays, such as 30 for
        // April.
        if ((monthText == g_strTodayMonth && g_strTodayYear == g_strYear) || monthText == "13") m_nDaysInMonth = -1;
        const int lines = static_cast<int>(m_list.GetMonthLines(g_strMonthName).length());
        // Returns before the title and the list are touched, so the month shown before stays on
        // screen; the caller has to put the month globals back.
        if (lines == 0) {
            AfxMessageBox("You tying to load the month of " + g_strMonthName +
                              " which has no entries and its not the current calendar month",
                          MB_OK);
            return;
        }
        m_list.m_nLineCount = lines;
        SetWindowText(g_strMonthName + " " + g_strYear);
        FillcofrinListBox(g_strMonthName, g_nMonth);
        m_list.LoadMonthGrid(g_strMonthName);
        m_list.UpdateMonth(m_nDaysInMonth);
        m_list.RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("displayMonth");
    }
}

void CCofrinDlg::OnToolsRefresh()
{
    try {
        // Must come first: the dialogs that call this have changed the file, and everything below
        // reads the document.
        ReloadYearDocument();
        initcolumns();
        m_list.DeleteAllItemsData();
        m_list.DeleteAllColumnInfo();
        FillcofrinListBox(g_strMonthName, g_nMonth);
        m_list.LoadMonthGrid(g_strMonthName);
        m_list.RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("OnToolsRefresh");
    }
}

void CCofrinDlg::OnToolsUpdate()
{
    try {
        // Uses the count left by the last month change, so it must belong to the month on screen.
        m_list.UpdateMonth(m_nDaysInMonth);
        Invalidate();
        m_list.RecalcMonth(g_strMonthName);
    } catch (...) {
        ReportRuntimeError("OnToolsUpdate");
    }
}

void CCofrinDlg::OnToolsUpdateallmonths()
{
    // The loop moves the shared month globals through the whole year, so the month on screen is
    // kept here.
    const CString shownName = g_strMonthName;
    const int shownMonth = g_nMonth;
    const int shownDays = m_nDaysInMonth;
    try {
        for (int month = 1; month <= 12; ++month) {
            g_strMonthName = g_monthNames[static_cast<size_t>(month)];
            g_nMonth = month;
            // 13 is no month: it only selects -1 as the day count, while the month itself comes
            // from the globals set above.
            displayMonth("13");
        }
    } catch (...) {
        ReportRuntimeError("OnToolsUpdateallmonths");
    }
    // The title and the green button still name the month shown before: edits and Update go there.
    g_strMonthName = shownName;
    // Stands outside the try block, so the month is restored after an error as well.
    g_nMonth = shownMonth;
    m_nDaysInMonth = shownDays;
    // Plain digits, such as 3 for March, because displayMonth compares the text with
    // g_strTodayMonth.
    displayMonth(DecimalText(shownMonth));
}
