// The expense reports: the recurring expenses of the displayed month, every expense's twelve
// monthly amounts, and the year's totals with the required minimum distributions.

#include "reports/RecurringDlg.h"

#include "core/globals.h"
#include "reports/ReportReading.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Child `k`, counted from 0. A missing child throws instead of giving null, so callers can use the
// result without a check.
IXMLDOMNodePtr ItemOf(const IXMLDOMNodeList& list, long k)
{
    IXMLDOMNodePtr item = list.item(k);
    if (!item) throw std::out_of_range("missing child node");
    return item;
}

IXMLDOMNodeList Categories() { return g_pYearDoc->selectNodes(L"//cofrin/catagories/*"); }

// The entries of a category are the children of its child 2.
IXMLDOMNodeList ExpenseEntries(const IXMLDOMNodePtr& category) { return RequiredChild(category, 2)->GetChildNodes(); }

// The record of month `index` (0 for January) of an expense entry's child list.
IXMLDOMNodePtr MonthRecord(const IXMLDOMNodeList& fields, int index) { return RequiredChild(ItemOf(fields, 7), index); }

} // namespace

// Finds an expense by its id within a category and returns the entry's child list, which callers
// index by position. An unknown category and an unknown expense throw the same exception.
IXMLDOMNodeList CRecurringDlg::GetExpenseFields(const CString& expense, const CString& category)
{
    // The ids are bound as XPath variables, so a quote in a name cannot break the expression.
    const IXMLDOMNodePtr found = g_pYearDoc->selectSingleNode(L"//cofrin/catagories/category[@id=$category]",
                                                              {{"category", CStringToBstr(category)}});
    const IXMLDOMNodePtr entry =
        found ? found->selectSingleNode(L"names/name[@id = $expense]", {{"expense", CStringToBstr(expense)}}) : nullptr;
    if (!entry) throw std::out_of_range("expense not found");
    return entry->GetChildNodes();
}

// Sorts the first `count` rows, which must exist, by the whole number their cell in `column`
// begins with. A cell without one counts as 0 and comes first. Rows with equal keys keep their
// order, and BuildRecurringReport relies on that.
void CRecurringDlg::SortRowsByColumn(int count, int column)
{
    if (count < 2) return;
    const auto key = [column](const Row& row) { return LeadingInteger(row[static_cast<size_t>(column)]).value_or(0); };
    std::stable_sort(m_recurringRows.begin(), m_recurringRows.begin() + count,
                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });
}

// Rebuilds the rows and both totals for the displayed month. Each entry passes three filters in
// turn: its kind, its status this month, and whether it has a due date. The totals are added
// between the second and the third.
void CRecurringDlg::BuildRecurringReport()
{
    m_recurringRows.clear();
    m_fTotal = 0;
    m_fLeftToPay = 0;
    m_strTotal.Empty();
    m_strLeftToPay.Empty();
    for (const IXMLDOMNodePtr& category : Categories()) {
        const CString categoryName = IdOf(category);
        for (const IXMLDOMNodePtr& entry : ExpenseEntries(category)) {
            const CString kind = RequiredChildText(entry, 1);
            // In the category "Credit Cards" every entry counts, whatever its kind.
            if (kind != "recurring" && kind != "auto" && categoryName != "Credit Cards") continue;
            const CString expense = IdOf(entry);
            const IXMLDOMNodeList fields = GetExpenseFields(expense, categoryName);
            const IXMLDOMNodePtr record = MonthRecord(fields, g_nMonth - 1);
            const CString status = RequiredChildText(record, 4);
            if (status == "no entry" || status == "0") continue;

            const CString repeat = BstrToAnsi(ItemOf(fields, 6)->GetText());
            // Child 6 overrides the month's own amount unless it is "0". With "25.00" there the
            // row shows 25.00 whatever the month holds, "0" takes the month's amount, and an empty
            // text counts as 0.
            const CString amount = repeat == "0" ? RequiredChildText(record, 1) : repeat.IsEmpty() ? CString("0") : repeat;
            m_fAmount = CStringToFloat(amount);
            m_fTotal += m_fAmount;
            // The text is renewed with each amount, so it stays empty when no expense counts.
            m_strTotal = AmountToText(m_fTotal);
            if (status == "notpaid") {
                m_fLeftToPay += m_fAmount;
                m_strLeftToPay = AmountToText(m_fLeftToPay);
            }

            const CString due = RequiredChildText(record, 3);
            // An entry without a due date is already in the totals but gets no row.
            if (due.IsEmpty()) continue;
            const auto pieces = SplitString(due, "/");
            const CString paid = RequiredChildText(record, 2);
            // Cells 5 and 6 hold the first two pieces of the due date as sort keys: "3/15" gives
            // "3" and "15".
            m_recurringRows.push_back(Row{expense, amount, due, paid.IsEmpty() ? CString(" ") : paid, status,
                                          pieces->GetAt(pieces->FindIndex(0)), pieces->GetAt(pieces->FindIndex(1))});
        }
    }
    m_dRecurringCount = static_cast<double>(m_recurringRows.size());
    const int count = static_cast<int>(m_recurringRows.size());
    // Two stable sorts give the order by month, then day. The due dates 2/5, 1/20, 1/3 become 1/3,
    // 2/5, 1/20 after the first sort and 1/3, 1/20, 2/5 after the second, so the order of the
    // calls matters.
    SortRowsByColumn(count, 6);
    SortRowsByColumn(count, 5);
}

// Builds the screen rows and the CSV lines side by side, a heading for each category and then its
// expenses. A row has 18 cells: the category in 0, the expense in 1, the months in 2 to 13, and
// blanks in the rest.
void CRecurringDlg::BuildMonthlyExpenseReport()
{
    for (const IXMLDOMNodePtr& category : Categories()) {
        const CString categoryName = IdOf(category);
        Row categoryRow(18, " ");
        categoryRow[0] = categoryName;
        m_expenseRows.push_back(categoryRow);
        m_expenseCsv.WriteLine({categoryName});
        for (const IXMLDOMNodePtr& entry : ExpenseEntries(category)) {
            Row row(18, " ");
            row[1] = IdOf(entry);
            std::vector<CString> line{"  ", row[1]};
            const IXMLDOMNodePtr months = RequiredChild(entry, 7);
            for (int m = 0; m < 12; ++m) {
                // March, with m = 2, lands in cell 4. The CSV line takes the same text, so the
                // file and the rows agree.
                row[static_cast<size_t>(2 + m)] = AmountTextOrZero(RequiredChildText(RequiredChild(months, m), 1));
                line.push_back(row[static_cast<size_t>(2 + m)]);
            }
            m_expenseRows.push_back(row);
            m_expenseCsv.WriteLine(line);
        }
    }
    // One list item for each row, so item r stands for m_expenseRows[r].
    for (size_t r = 0; r < m_expenseRows.size(); ++r) m_list.InsertItem(static_cast<int>(r), " ");
}

// Lays out three sections in one row list: yearly totals by expense, yearly totals by income
// source, then the distributions of each person. The last section looks up its drawn amounts in
// the income rows, so these must be built first.
void CRecurringDlg::BuildYearEndReport()
{
    m_expenseRows.clear();
    CCsvFile file;
    file.Open(m_strCsvFile);
    const CString blank(" ");

    for (const IXMLDOMNodePtr& category : Categories()) {
        m_expenseRows.push_back(Row{IdOf(category), blank, blank, blank});
        for (const IXMLDOMNodePtr& entry : ExpenseEntries(category)) {
            const IXMLDOMNodePtr months = RequiredChild(entry, 7);
            double total = 0;
            for (int m = 0; m < 12; ++m) total += CStringToFloat(AmountTextOrZero(RequiredChildText(RequiredChild(months, m), 1)));
            m_expenseRows.push_back(Row{blank, IdOf(entry), AmountToText(total), blank});
        }
    }
    // The 1 steps over the INCOME heading: after 10 expense rows the heading is row 10 and the
    // first source is row 11.
    const size_t firstIncome = m_expenseRows.size() + 1;
    m_expenseRows.push_back(Row{"INCOME", blank, blank, blank});
    for (const IXMLDOMNodePtr& source : g_pYearDoc->selectNodes(L"//cofrin/income/name")) {
        const IXMLDOMNodePtr months = RequiredChild(source, 6);
        double total = 0;
        for (int m = 0; m < 12; ++m) total += CStringToFloat(RequiredChildText(RequiredChild(months, m), 1));
        m_expenseRows.push_back(Row{blank, IdOf(source), AmountToText(total), blank});
    }
    // This index ends the range searched for income and also decides how many cells a CSV line
    // gets.
    const size_t blankRow = m_expenseRows.size();
    m_expenseRows.push_back(Row{blank, blank, blank, blank});
    m_expenseRows.push_back(Row{"RMD", "NAME", "ACCOUNT", "AMOUNT"});

    for (const IXMLDOMNodePtr& individual : g_pYearDoc->selectNodes(L"//cofrin/rmds/*")) {
        if (IdOf(individual) == "Totals") continue;
        double rmdSum = 0;
        double drawSum = 0;
        for (const IXMLDOMNodePtr& group : individual->GetChildNodes()) {
            m_expenseRows.push_back(Row{blank, RequiredChildText(group, 0), blank, blank});
            // Child 0 is the group's name, so the accounts begin at 1.
            for (int k = 1; k < group->GetChildCount(); ++k) {
                const IXMLDOMNodePtr account = group->GetChild(k);
                const CString accountName = RequiredChildText(account, 0);
                m_expenseRows.push_back(Row{blank, blank, accountName, blank});
                // The income source that pays the account; an expense or a person of that name is no match.
                const auto income = m_expenseRows.begin() + static_cast<long>(firstIncome);
                // The search range is built anew for each account, because the push_back calls may
                // move the rows and invalidate older iterators. Its indexes stay right, as new
                // rows are only appended.
                const auto match = std::find_if(income, m_expenseRows.begin() + static_cast<long>(blankRow),
                                                [&accountName](const Row& row) { return row[1] == accountName; });
                // An account without an income row keeps its name row but adds nothing to either
                // sum.
                if (match == m_expenseRows.begin() + static_cast<long>(blankRow)) continue;
                // Copied out before the next push_back, which may invalidate `match`.
                const CString drawn = (*match)[2];
                const CString rmd = RequiredChildText(account, 2);
                rmdSum += CStringToFloat(rmd);
                m_expenseRows.push_back(Row{blank, blank, "rmd", rmd});
                drawSum += CStringToFloat(drawn);
                m_expenseRows.push_back(Row{blank, blank, "YTD", drawn});
            }
        }
        m_expenseRows.push_back(Row{blank, blank, "rmd total", AmountToText(rmdSum)});
        m_expenseRows.push_back(Row{blank, blank, "draw total", AmountToText(drawSum)});
    }

    file.WriteLine({"category", "EXPENSE", "AMOUNT"});
    for (size_t r = 0; r < m_expenseRows.size(); ++r) {
        const Row& row = m_expenseRows[r];
        // Rows before the blank one leave their fourth cell blank, so three are written; from the
        // blank row on all four are.
        file.WriteLine(std::vector<CString>(row.begin(), row.begin() + (r < blankRow ? 3 : 4)));
        m_list.InsertItem(static_cast<int>(r), " ");
    }
    m_bCsvWritten = file.Good();
}
