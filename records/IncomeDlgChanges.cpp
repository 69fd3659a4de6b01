// The income dialog's changes of the year document: month records, a source's fields and
// schedule, a new source and delete.

#include "records/IncomeDlg.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/YearSave.h"
#include "core/TypedInput.h"
#include "core/globals.h"
#include "platform/MessageBox.h"
#include "records/IncomeRecords.h"

namespace {

constexpr int kMonths = 12;

// Joins the parts without padding: month 3, day "15" and year "2025" give "3/15/2025".
CString MonthDate(int month, const CString& day, const CString& year)
{
    return DecimalText(month) + "/" + day + "/" + year;
}

} // namespace

// Changes the record and its row in the month list together so that they agree. It does not save:
// callers save once after their last row, which keeps OnApplyToAllMonths to a single write.
void CIncomedlg::WriteMonthRow(const IXMLDOMNodePtr& source, int row, const CString& amount, const CString& date,
                               const CString& status)
{
    const IXMLDOMNodePtr record = RequiredChild(RequiredChild(source, 6), row);
    SetChildText(record, 1, amount);
    SetChildText(record, 2, date);
    SetChildText(record, 3, status);
    m_monthList.SetItemText(row, 2, amount);
    m_monthList.SetItemText(row, 3, status);
    m_monthList.SetItemText(row, 4, date);
}

void CIncomedlg::OnApply()
{
    const IXMLDOMNodePtr source = ClickedSource();
    if (!source || m_nMonthRow < 0 || m_nMonthRow >= kMonths) return;
    const CString amount = m_monthAmount.GetWindowText();
    // Asked before anything is written, so a refused amount leaves the record as it was.
    if (!ConfirmTypedAmount("AMOUNT", amount, false)) return;
    WriteMonthRow(source, m_nMonthRow, amount, m_monthDate.GetWindowText(), m_monthStatus.GetWindowText());
    SaveYearDocument();
}

// Writes the typed amount, date and status from the chosen month through December; earlier months
// keep theirs. With row 2 chosen and the date 3/15/2025, rows 2 to 11 get 3/15/2025 to 12/15/2025.
// The date "0" is no date and is copied unchanged to each of those rows.
void CIncomedlg::OnApplyToAllMonths()
{
    const IXMLDOMNodePtr source = ClickedSource();
    if (!source || m_nMonthRow < 0 || m_nMonthRow >= kMonths) return;
    const CString amount = m_monthAmount.GetWindowText();
    if (!ConfirmTypedAmount("AMOUNT", amount, false)) return;
    const CString date = m_monthDate.GetWindowText();
    CString suffix;
    if (date != "0" && !date.IsEmpty()) {
        if (date.Find('/') < 0) {
            AfxMessageBox("The date \"" + date +
                              "\" is not written as month/day/year, for example 3/15/2025. No month was changed.",
                          MB_OK);
            return;
        }
        // Only day and year are taken from the typed date; the loop below puts each row's own
        // month number in front.
        const auto pieces = SplitString(date, "/");
        POSITION day = pieces->FindIndex(1);
        POSITION year = pieces->FindIndex(2);
        suffix = "/" + (day ? pieces->GetAt(day) : CString()) + "/" + (year ? pieces->GetAt(year) : CString());
    }
    const CString status = m_monthStatus.GetWindowText();
    for (int row = m_nMonthRow; row < kMonths; ++row)
        WriteMonthRow(source, row, amount, date == "0" ? CString("0") : DecimalText(row + 1) + suffix, status);
    SaveYearDocument();
}

void CIncomedlg::OnSaveEditValues()
{
    // Has to be fetched before the id changes below, because ClickedSource searches for the name
    // the table was loaded with.
    IXMLDOMNodePtr source = ClickedSource();
    if (!source) return;
    const CString name = m_name.GetWindowText();
    const CString type = m_type.GetWindowText();
    const CString dayDate = m_dayDate.GetWindowText();
    const CString dayNumber = m_dayNumber.GetWindowText();
    const CString repeating = m_repeatingIncome.GetWindowText();
    if (!ConfirmTypedName("NAME", name) || !ConfirmTypedAmount("REPEATING INCOME", repeating, false)) return;

    source->SetAttribute(L"id", CStringToBstr(name));
    m_incomeTable.SetItemText(m_nIncomeRow, 1, name);
    SetChildText(source, 0, m_institution.GetWindowText());
    SetChildText(source, 1, m_account.GetWindowText());
    SetChildText(source, 2, type);

    // Only the two automatic types rewrite the month dates; with any other type the records keep
    // the dates they have.
    const IXMLDOMNodePtr months = RequiredChild(source, 6);
    if (type == "auto day") {
        const int weekday = DayNameToIndex(dayDate);
        const int number = LeadingInteger(dayNumber).value_or(0);
        for (int m = 1; m <= kMonths; ++m) {
            // The map gives the weekday on which month m begins, so the same rule, such as the
            // second Friday, falls on a different day in each month.
            const int day = NthWeekdayOfMonth(weekday, number, g_monthMap[MonthName(m)]);
            SetChildText(RequiredChild(months, m - 1), 2, MonthDate(m, DecimalText(day), g_strYear));
        }
    } else if (type == "auto date") {
        // Here the text of the day field is itself the day: "15" in 2025 gives 1/15/2025 to
        // 12/15/2025.
        for (int m = 1; m <= kMonths; ++m) SetChildText(RequiredChild(months, m - 1), 2, MonthDate(m, dayDate, g_strYear));
    }
    SetChildText(source, 3, dayDate);
    // The count belongs to "auto day" alone, so other types store it empty.
    SetChildText(source, 4, type == "auto day" ? dayNumber : CString());
    SetChildText(source, 5, repeating);
    SaveYearDocument();
    EndDialog(IDOK);
}

void CIncomedlg::OnAddNew()
{
    m_name.SetWindowText("");
    m_institution.SetCurSel(0);
    m_account.SetCurSel(0);
    m_saveNewIncome.ShowWindow(SW_SHOW);
    m_saveEditValues.ShowWindow(SW_HIDE);
    m_monthList.ShowWindow(SW_HIDE);
}

// Builds the new source as a deep copy of the clicked one, so a row must have been clicked. Type,
// schedule, month dates and statuses come from that source; name, bank, account and repeating
// amount come from the editors, and all twelve amounts start at "0". The copy goes in just ahead
// of its model.
void CIncomedlg::OnSaveNewIncome()
{
    const IXMLDOMNodePtr source = ClickedSource();
    const CString name = m_name.GetWindowText();
    const CString repeating = m_repeatingIncome.GetWindowText();
    if (!source || !ConfirmTypedName("NAME", name) || !ConfirmTypedAmount("REPEATING INCOME", repeating, false)) return;
    IXMLDOMNodePtr clone = source->cloneNode(true);
    clone->SetAttribute(L"id", CStringToBstr(name));
    SetChildText(clone, 0, m_institution.GetWindowText());
    SetChildText(clone, 1, m_account.GetWindowText());
    SetChildText(clone, 5, repeating);
    const IXMLDOMNodePtr months = RequiredChild(clone, 6);
    for (int m = 0; m < kMonths; ++m) SetChildText(RequiredChild(months, m), 1, "0");
    source->GetParentNode()->insertBefore(clone, source);
    SaveYearDocument();
    EndDialog(IDOK);
}

void CIncomedlg::OnDelete()
{
    if (!m_pIncomeNode) return;
    // No and Cancel both leave the source in place; only Yes goes on.
    if (AfxMessageBox("you are asking to delete an income source. If you have used that incomde source in your cofrin "
                      "to deposite funds in an account thata will not longer function",
                      MB_YESNOCANCEL | MB_ICONEXCLAMATION) != IDYES) {
        return;
    }
    m_pIncomeNode->GetParentNode()->removeChild(m_pIncomeNode);
    // The node is out of the document now, so the member must not go on pointing at it.
    m_pIncomeNode = nullptr;
    SaveYearDocument();
    EndDialog(IDOK);
}
