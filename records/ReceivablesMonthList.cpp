// The customers dialog's month list: every month of a customer with the revenue entries under
// it, and the editors that change one entry or one entry and those of the later months.

#include "records/ReceivablesDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Customers.h"
#include "core/DueDate.h"
#include "core/XmlHelpers.h"
#include "core/TypedInput.h"
#include "core/YearSave.h"
#include "core/globals.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kMonths = 12;
// The new-customer preview leaves row 0 blank and puts the months in rows 1 to 12, so it needs one
// row more than there are months.
constexpr int kSetupRows = 13;

// Column k + 1 shows child k of a revenue entry: LINE is child 0, AMOUNT child 1, CHECK # child 6.
// The column indexes below and the child numbers written by the apply handlers follow this order,
// so moving a column means changing all of them.
constexpr struct {
    const char* title;
    int width;
} kColumns[] = {{"MONTH", 75},   {"LINE", 75},   {"AMOUNT", 75}, {"DATEPAID", 100},
                {"DUEDATE", 100}, {"STATUS", 100}, {"TYPE", 100},  {"CHECK #", 75}};
constexpr int kAmountColumn = 2;
constexpr int kDatePaidColumn = 3;
constexpr int kDueDateColumn = 4;
constexpr int kStatusColumn = 5;
constexpr int kCheckColumn = 7;

// These texts are written to the entry as they stand and compared exactly when a row is clicked.
// OnApplyToAllMonths also tests for "no entry" by its spelling.
constexpr const char* kStatuses[] = {"notpaid", "no entry", "cleared", "processing", "pending"};

} // namespace

// m_rows runs parallel to the list, one element per row, so both are emptied together and each row
// inserted here gets its MonthRow. A row left at -1, -1 resolves to no entry in EntryOnRow.
void CReceivablesDlg::SetupMonthList()
{
    m_monthList.DeleteAllItems();
    m_rows.clear();
    // DeleteAllItems leaves the columns in place, so without the flag a second call would add them
    // again.
    if (!m_bColumnsAdded) {
        for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column)
            m_monthList.InsertColumn(column, kColumns[column].title, LVCFMT_LEFT, kColumns[column].width);
        m_bColumnsAdded = true;
    }
    m_monthList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    for (int row = 0; row < kSetupRows; ++row) {
        m_monthList.InsertItem(row, " ");
        m_rows.push_back(MonthRow{});
    }
}

// Writes from row 0 on, a month row first and then one row per revenue entry. If January has two
// entries, they take rows 1 and 2 under January's row 0, and February starts at row 3; a month
// without entries takes one row. Nothing is cleared here, so old contents have to be removed by
// SetupMonthList beforehand. Null months change nothing.
void CReceivablesDlg::FillMonthList(const IXMLDOMNodePtr& months)
{
    // Grows the list and m_rows in step until the row exists; the rows made by SetupMonthList are
    // used up first.
    const auto rowAt = [this](int row) {
        while (row >= m_monthList.GetItemCount()) {
            m_monthList.InsertItem(m_monthList.GetItemCount(), " ");
            m_rows.push_back(MonthRow{});
        }
        return row;
    };
    int row = 0;
    int month = 0;
    for (const IXMLDOMNodePtr& monthNode : months ? months->GetChildNodes() : IXMLDOMNodeList()) {
        // Text nodes between the elements must not count as months, and elements after the twelfth
        // are ignored.
        if (monthNode->IsTextNode() || month >= kMonths) continue;
        m_monthList.SetItemText(rowAt(row), 0, BstrToAnsi(monthNode->GetNodeName()));
        m_rows[static_cast<size_t>(row)] = MonthRow{month, -1};
        int entry = 0;
        for (const IXMLDOMNodePtr& revenue : monthNode->GetChildNodes()) {
            if (revenue->IsTextNode()) continue;
            ++row;
            rowAt(row);
            for (int k = 0; k <= 6; ++k) m_monthList.SetItemText(row, k + 1, ChildText(revenue, k));
            m_rows[static_cast<size_t>(row)] = MonthRow{month, entry++};
        }
        ++row;
        ++month;
    }
}

// The rows keep the month -1 they get from the reset, so EntryOnRow finds nothing behind them and
// an apply on a preview row writes nothing.
void CReceivablesDlg::ShowNewCustomerPreview()
{
    SetupMonthList();
    for (int month = 1; month <= kMonths; ++month) {
        m_monthList.SetItemText(month, 0, g_monthNames[static_cast<size_t>(month)]);
        for (const int column : {1, kAmountColumn, kDatePaidColumn, kDueDateColumn, kStatusColumn})
            m_monthList.SetItemText(month, column, "0");
    }
}

// The status list is rebuilt whether the editors are shown or hidden, which drops its selection. A
// caller that wants a status selected has to select it after this call.
void CReceivablesDlg::ShowEntryEditors(BOOL show)
{
    ShowDlgItems(*this,
                 {IDC_RECEIVABLES_ENTRY_AMOUNT_LABEL, IDC_RECEIVABLES_ENTRY_AMOUNT, IDC_RECEIVABLES_ENTRY_DUE_LABEL,
                  IDC_RECEIVABLES_ENTRY_DUE, IDC_RECEIVABLES_ENTRY_PAID_LABEL, IDC_RECEIVABLES_ENTRY_PAID,
                  IDC_RECEIVABLES_ENTRY_CHECK_LABEL, IDC_RECEIVABLES_ENTRY_CHECK, IDC_RECEIVABLES_ENTRY_STATUS_LABEL,
                  IDC_RECEIVABLES_ENTRY_STATUS, IDC_RECEIVABLES_APPLY_ALL, IDC_RECEIVABLES_APPLY,
                  IDC_RECEIVABLES_CANCEL_EDIT},
                 show ? SW_SHOW : SW_HIDE);
    m_entryStatus.ResetContent();
    for (const char* status : kStatuses) m_entryStatus.AddString(status);
}

void CReceivablesDlg::OnClickEntryList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // A click outside the rows gives -1. It is stored all the same, because EntryOnRow later turns
    // it into no entry.
    m_nMonthRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    ShowEntryEditors(TRUE);
    if (m_nMode != kModeManage || m_nMonthRow < 0) {
        for (CWnd* editor : {&m_entryAmount, &m_entryDueDate, &m_entryDatePaid, &m_entryCheck}) editor->SetWindowText("");
        return;
    }
    m_entryAmount.SetWindowText(m_monthList.GetItemText(m_nMonthRow, kAmountColumn));
    m_entryDueDate.SetWindowText(m_monthList.GetItemText(m_nMonthRow, kDueDateColumn));
    m_entryDatePaid.SetWindowText(m_monthList.GetItemText(m_nMonthRow, kDatePaidColumn));
    m_entryCheck.SetWindowText(m_monthList.GetItemText(m_nMonthRow, kCheckColumn));
    const CString status = m_monthList.GetItemText(m_nMonthRow, kStatusColumn);
    m_entryStatus.SetCurSel(-1);
    // The index into kStatuses is used as the combo's index, so the combo must keep the order in
    // which the texts were added. A stored status that matches none of them leaves nothing
    // selected.
    for (int index = 0; index < static_cast<int>(std::size(kStatuses)); ++index) {
        if (status == kStatuses[index]) m_entryStatus.SetCurSel(index);
    }
}

IXMLDOMNodePtr CReceivablesDlg::CustomerNamed()
{
    const IXMLDOMNodePtr customer = FindCustomer(m_name.GetWindowText());
    if (!customer) MessageBox("", "Receivable not found on line ", MB_OK);
    return customer;
}

// Rows remember positions, not nodes, and are looked up in the document on each call. The
// positions hold only while the customer's entries stay as they were when the list was filled. The
// months are the customer's child 4.
IXMLDOMNodePtr CReceivablesDlg::EntryOnRow(const IXMLDOMNodePtr& customer, int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
    const MonthRow shown = m_rows[static_cast<size_t>(row)];
    if (shown.month < 0 || shown.entry < 0) return nullptr;
    const IXMLDOMNodePtr months = customer->GetChild(4);
    const IXMLDOMNodePtr month = months ? months->GetChild(shown.month) : IXMLDOMNodePtr();
    return month ? month->GetChild(shown.entry) : IXMLDOMNodePtr();
}

CString CReceivablesDlg::SelectedStatus() const
{
    CString status;
    // With nothing selected the index is negative and the status stays empty.
    if (m_entryStatus.GetCurSel() >= 0) m_entryStatus.GetLBText(m_entryStatus.GetCurSel(), status);
    return status;
}

// The check number is left out because OnApplyToAllMonths keeps each entry's own; OnApply sets
// that cell itself.
void CReceivablesDlg::SetRowCells(int row, const CString& amount, const CString& datePaid, const CString& dueDate,
                                  const CString& status)
{
    m_monthList.SetItemText(row, kAmountColumn, amount);
    m_monthList.SetItemText(row, kDatePaidColumn, datePaid);
    m_monthList.SetItemText(row, kDueDateColumn, dueDate);
    m_monthList.SetItemText(row, kStatusColumn, status);
}

void CReceivablesDlg::OnApply()
{
    // Read before the editors are hidden: hiding refills the status list.
    const CString amount = m_entryAmount.GetWindowText();
    const CString datePaid = m_entryDatePaid.GetWindowText();
    const CString dueDate = m_entryDueDate.GetWindowText();
    const CString status = SelectedStatus();
    const CString check = m_entryCheck.GetWindowText();
    ShowEntryEditors(FALSE);
    const IXMLDOMNodePtr customer = CustomerNamed();
    if (!customer) return;
    // A month row, or no row at all, shows no entry to write.
    const IXMLDOMNodePtr entry = EntryOnRow(customer, m_nMonthRow);
    // All checks come before the first write, so a refused value leaves both document and list as
    // they were. The missing entry is tested first, so a month row does not reach the checks of
    // the typed values.
    if (!entry || !IsDueDateAccepted(dueDate, true) || !ConfirmTypedAmount("AMOUNT", amount, false)) return;
    // Child numbers are one less than the column numbers. Child 5, shown under TYPE, is not
    // editable here and is skipped.
    SetChildText(entry, 1, amount);
    SetChildText(entry, 2, datePaid);
    SetChildText(entry, 3, dueDate);
    SetChildText(entry, 4, status);
    SetChildText(entry, 6, check);
    SetRowCells(m_nMonthRow, amount, datePaid, dueDate, status);
    m_monthList.SetItemText(m_nMonthRow, kCheckColumn, check);
    SaveYearDocument();
}

void CReceivablesDlg::OnApplyToAllMonths()
{
    // Read before the editors are hidden: hiding refills the status list.
    const CString typedDue = m_entryDueDate.GetWindowText();
    const CString status = SelectedStatus();
    const CString amount = m_entryAmount.GetWindowText();
    const CString datePaid = m_entryDatePaid.GetWindowText();
    ShowEntryEditors(FALSE);
    const IXMLDOMNodePtr customer = CustomerNamed();
    if (!customer) return;
    const IXMLDOMNodePtr first = EntryOnRow(customer, m_nMonthRow);
    const bool noEntry = status == "no entry";
    if (!first || !IsDueDateAccepted(typedDue, noEntry) || !ConfirmTypedAmount("AMOUNT", amount, false)) return;
    // A non-null first entry proves that the row is within m_rows and has a month, so the index
    // needs no further check.
    const int firstMonth = m_rows[static_cast<size_t>(m_nMonthRow)].month;
    const IXMLDOMNodePtr months = customer->GetChild(4);

    // Runs from the clicked row's month to December. For a March entry the months are 2 to 11 and
    // k goes from 0 to 9, so April's due date is moved by one month and December's by nine.
    for (int month = firstMonth; month < kMonths; ++month) {
        const int k = month - firstMonth;
        // Each later month's first entry is written; a month that holds none is passed over.
        const IXMLDOMNodePtr monthNode = months ? months->GetChild(month) : IXMLDOMNodePtr();
        const IXMLDOMNodePtr entry = k == 0 ? first : (monthNode ? monthNode->GetChild(0) : IXMLDOMNodePtr());
        if (!entry || entry->IsTextNode()) continue;
        // "no entry" writes the date as typed into every month; "0" clears only the first due date.
        const CString paid = noEntry ? typedDue : datePaid;
        CString dueDate = typedDue;
        if (!noEntry && typedDue != "0") dueDate = DueDateMonthsLater(typedDue, k);
        else if (!noEntry && k > 0) dueDate = ChildText(entry, 3);
        SetChildText(entry, 1, amount);
        SetChildText(entry, 2, paid);
        SetChildText(entry, 3, dueDate);
        SetChildText(entry, 4, status);
        // The row of a later month depends on how many entries the months before it have, so it is
        // found by comparing nodes instead of being computed.
        for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
            if (EntryOnRow(customer, row) == entry) SetRowCells(row, amount, paid, dueDate, status);
        }
    }
    m_monthList.Invalidate();
    // One save after the loop covers all months.
    SaveYearDocument();
}

void CReceivablesDlg::OnCancelEdit() { ShowEntryEditors(FALSE); }
