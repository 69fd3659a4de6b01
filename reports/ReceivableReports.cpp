// The receivable reports: each customer's revenue by month, and its sum for the year.

#include "reports/RecurringDlg.h"

#include "core/globals.h"
#include "reports/ReportReading.h"

namespace {

// Both builders number their rows by this list: item i fills row i of m_receivableRows and list
// item i.
IXMLDOMNodeList Customers() { return g_pYearDoc->selectNodes(L"//cofrin/receivables/name"); }

// Adds the amounts of a month element's revenue entries to `sum`, in their order.
void AddMonth(double& sum, const IXMLDOMNodePtr& month)
{
    // An entry's amount is its child 1. Empty text or "$" becomes "0" first, so such an entry adds
    // nothing to the sum.
    for (const IXMLDOMNodePtr& entry : month->GetChildNodes()) sum += CStringToFloat(AmountTextOrZero(RequiredChildText(entry, 1)));
}

} // namespace

// Needs m_receivableCsv open with its heading line written, which OnInitDialog does before the
// call.
void CRecurringDlg::BuildMonthlyReceivableReport()
{
    const IXMLDOMNodeList customers = Customers();
    // Cell 0 stays blank so that cell numbers equal list column numbers; the months take cells 3
    // to 14. March is m = 2 and lands in cell 5.
    m_receivableRows.assign(static_cast<size_t>(customers.length()), Row(16, " "));
    m_nCustomerCount = static_cast<int>(customers.length());
    m_list.DeleteAllItems();
    for (int i = 0; i < m_nCustomerCount; ++i) {
        const IXMLDOMNodePtr customer = customers.item(i);
        Row& row = m_receivableRows[static_cast<size_t>(i)];
        m_list.InsertItem(i, " ");
        row[1] = IdOf(customer);
        row[2] = RequiredChildText(customer, 0);
        const IXMLDOMNodePtr months = RequiredChild(customer, 4);
        for (int m = 0; m < 12; ++m) {
            double sum = 0;
            AddMonth(sum, RequiredChild(months, m));
            row[static_cast<size_t>(3 + m)] = AmountToText(sum);
        }
        // The end iterator is exclusive: cells 1 to 14 are written, 14 values to match the heading
        // line's two fixed names and twelve months.
        m_receivableCsv.WriteLine(std::vector<CString>(row.begin() + 1, row.begin() + 15));
    }
}

// Opens its own file under m_strCsvFile, so that name must be set before the call. Unlike the
// monthly file, this one gets no heading line.
void CRecurringDlg::BuildReceivableYearReport()
{
    const IXMLDOMNodeList customers = Customers();
    m_receivableRows.assign(static_cast<size_t>(customers.length()), Row(13, " "));
    m_nCustomerCount = static_cast<int>(customers.length());
    CCsvFile file;
    file.Open(m_strCsvFile);
    for (int i = 0; i < m_nCustomerCount; ++i) {
        const IXMLDOMNodePtr customer = customers.item(i);
        Row& row = m_receivableRows[static_cast<size_t>(i)];
        row[1] = IdOf(customer);
        double sum = 0;
        for (const IXMLDOMNodePtr& month : RequiredChild(customer, 4)->GetChildNodes()) AddMonth(sum, month);
        row[2] = AmountToText(sum);
        m_list.InsertItem(i, " ");
        file.WriteLine({row[1], row[2]});
    }
    // The file is local, so its state has to be kept here for OnBnClickedPrint.
    m_bCsvWritten = file.Good();
}
