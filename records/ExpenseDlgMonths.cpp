// The expense dialog's month list: the twelve month records of the loaded expense, their
// editors, APPLY and APPLY TO ALL MONTHS.

#include "records/ExpenseDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/DueDate.h"
#include "core/TypedInput.h"
#include "core/YearSave.h"
#include "platform/MessageBox.h"

#include <vector>

namespace {

// Shows an expense's month records as list rows and edits them one at a time or from the clicked
// month to the year's end. A click stores the row in m_nMonthRow and copies its texts to the
// editors; the apply handlers look the entry up again, check the input, then write record and list
// row together. They save the document but leave the dialog open. List columns and record children
// share their numbers, so one constant serves for both.
const char* const kStatuses[] = {"notpaid", "no entry", "cleared", "processing", "pending"};
constexpr int kStatusCount = 5;

struct MonthColumn {
    const char* title;
    int width;
};
// The order must follow the children of a month record, because LoadExpense copies child n into
// column n.
constexpr MonthColumn kMonthColumns[] = {{"MONTH", 75},   {"AMOUNT", 75}, {"DATEPAID", 100}, {"DUEDATE", 100},
                                         {"STATUS", 100}, {"TYPE", 100},  {"CHECK #", 75}};
constexpr int kMonthRows = 13;
// The list has 13 rows but an entry has twelve month records, so row 12 can be clicked but not
// applied.
constexpr int kLastMonthRow = 11;

// Month record children that the month editors write.
constexpr int kAmount = 1;
constexpr int kDatePaid = 2;
constexpr int kDueDate = 3;
constexpr int kStatus = 4;
constexpr int kCheck = 6;

// Needs an exact match: "cleared" gives 2, while a text such as "0" gives -1.
int StatusIndex(const CString& status)
{
    for (int index = 0; index < kStatusCount; ++index) {
        if (status == kStatuses[index]) return index;
    }
    return -1;
}

// Falls back to "notpaid" for an index outside the list, including the -1 that GetCurSel returns
// when nothing is selected.
CString StatusText(int index) { return kStatuses[index >= 0 && index < kStatusCount ? index : 0]; }

} // namespace

void CExpenseDlg::InitMonthList()
{
    m_monthList.DeleteAllItems();
    m_monthList.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // DeleteAllItems removes rows but not columns, so the columns are added only the first time.
    if (m_monthList.GetHeaderCtrl()->GetItemCount() == 0) {
        int column = 0;
        for (const MonthColumn& c : kMonthColumns) m_monthList.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
    }
    // The rows must exist before texts are set, since SetItemText does not create them.
    for (int row = 0; row < kMonthRows; ++row) m_monthList.InsertItem(row, " ");
}

void CExpenseDlg::ShowMonthEditors(BOOL show)
{
    ShowDlgItems(*this,
                 {IDC_EXPENSE_AMOUNT_LABEL, IDC_EXPENSE_AMOUNT, IDC_EXPENSE_DUE_DATE_LABEL, IDC_EXPENSE_DUE_DATE,
                  IDC_EXPENSE_DATE_PAID_LABEL, IDC_EXPENSE_DATE_PAID, IDC_EXPENSE_CHECK_LABEL, IDC_EXPENSE_CHECK,
                  IDC_EXPENSE_STATUS_LABEL, IDC_EXPENSE_STATUS, IDC_EXPENSE_APPLY_ALL, IDC_EXPENSE_APPLY,
                  IDC_EXPENSE_CANCEL_EDIT},
                 show ? SW_SHOW : SW_HIDE);
    // This runs when hiding too, and it clears the combo's selection. The apply handlers hide the
    // editors first, so they take the status from m_nStatusIndex and not from the combo.
    m_comboStatus.ResetContent();
    for (const char* status : kStatuses) m_comboStatus.AddString(status);
}

void CExpenseDlg::OnClickMonthList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    if (m_nMode == kModePickIncome) {
        PickIncomeName(row);
        return;
    }
    // A click beside the rows gives -1, which is stored as it is; the apply handlers refuse it.
    m_nMonthRow = row;
    ShowMonthEditors(TRUE);
    // In other modes the editors appear but are not filled from the row.
    if (m_nMode != kModeEdit) return;
    m_editAmount.SetWindowText(m_monthList.GetItemText(row, kAmount));
    m_editDueDate.SetWindowText(m_monthList.GetItemText(row, kDueDate));
    m_editDatePaid.SetWindowText(m_monthList.GetItemText(row, kDatePaid));
    m_editCheck.SetWindowText(m_monthList.GetItemText(row, kCheck));
    // A status outside the list is written back as the list's first, never as an earlier row's.
    const int status = StatusIndex(m_monthList.GetItemText(row, kStatus));
    m_nStatusIndex = status < 0 ? 0 : status;
    m_comboStatus.SetCurSel(m_nStatusIndex);
}

void CExpenseDlg::OnSelchangeStatus() { m_nStatusIndex = m_comboStatus.GetCurSel(); }

void CExpenseDlg::OnCancelEdit() { ShowMonthEditors(FALSE); }

// Searches by the name now in the editor, so a name changed but not yet saved is not found and
// brings the notice.
IXMLDOMNodePtr CExpenseDlg::EntryOfEditors()
{
    const CString name = m_editName.GetWindowText();
    m_bstrName = CStringToBstr(name);
    const IXMLDOMNodePtr entry = FindExpenseEntry(m_staticCategory.GetWindowText(), name);
    if (!entry) MessageBox("", "expense not found on line ", MB_OK);
    return entry;
}

void CExpenseDlg::OnApply()
{
    ShowMonthEditors(FALSE);
    const IXMLDOMNodePtr entry = EntryOfEditors();
    const CString amount = m_editAmount.GetWindowText();
    if (!entry || m_nMonthRow < 0 || m_nMonthRow > kLastMonthRow) return;
    // The editors are already hidden here, but their texts remain readable; after a refusal the
    // month has to be clicked again.
    if (!ConfirmTypedAmount("AMOUNT", amount, false)) return;
    const IXMLDOMNodePtr record = RequiredChild(RequiredChild(entry, 7), m_nMonthRow);
    const std::pair<int, CString> values[] = {{kAmount, amount},
                                              {kDatePaid, m_editDatePaid.GetWindowText()},
                                              {kDueDate, m_editDueDate.GetWindowText()},
                                              {kStatus, StatusText(m_nStatusIndex)},
                                              {kCheck, m_editCheck.GetWindowText()}};
    // The list is updated with the same text as the record, so the row needs no reloading.
    for (const auto& [child, text] : values) {
        SetChildText(record, child, text);
        m_monthList.SetItemText(m_nMonthRow, child, text);
    }
    SaveYearDocument();
}

// Despite the handler's name, earlier months are not touched: from row 9 it writes rows 9, 10 and
// 11. The check number is left alone in all of them.
void CExpenseDlg::OnApplyToAllMonths()
{
    ShowMonthEditors(FALSE);
    const IXMLDOMNodePtr entry = EntryOfEditors();
    if (!entry || m_nMonthRow < 0 || m_nMonthRow > kLastMonthRow) return;
    const CString typed = m_editDueDate.GetWindowText();
    const CString amount = m_editAmount.GetWindowText();
    if (!IsDueDateAccepted(typed, false) || !ConfirmTypedAmount("AMOUNT", amount, false)) return;
    const CString datePaid = m_editDatePaid.GetWindowText();
    const CString status = StatusText(m_nStatusIndex);
    // Every record is found before the first is written, so that a short entry changes nothing.
    std::vector<IXMLDOMNodePtr> records;
    for (int row = m_nMonthRow; row <= kLastMonthRow; ++row) records.push_back(RequiredChild(RequiredChild(entry, 7), row));
    for (int row = m_nMonthRow; row <= kLastMonthRow; ++row) {
        // Serves both as the index into records and as the number of months to shift the due date:
        // with row 9 clicked, row 11 gives 2.
        const int later = row - m_nMonthRow;
        std::vector<std::pair<int, CString>> values{{kAmount, amount}, {kStatus, status}, {kDatePaid, datePaid}};
        // "0" marks the clicked month only; later months keep their due dates.
        if (typed != "0") values.emplace_back(kDueDate, DueDateMonthsLater(typed, later));
        else if (later == 0) values.emplace_back(kDueDate, typed);
        for (const auto& [child, text] : values) {
            SetChildText(records[static_cast<size_t>(later)], child, text);
            m_monthList.SetItemText(row, child, text);
        }
    }
    Invalidate();
    SaveYearDocument();
}
