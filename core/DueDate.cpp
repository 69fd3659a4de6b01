/*
 * Checks typed due dates and moves a month/day/year date on by whole months. The check only looks
 * for a slash, or for the accepted special values, and shows the refusal itself. The move works on
 * the text pieces, so day and year pass through as typed unless the year has to change.
 */
#include "core/DueDate.h"

#include "core/Conversions.h"
#include "platform/MessageBox.h"

#include <cctype>
#include <cstdlib>

namespace {

bool IsDecimal(const CString& text)
{
    // Nine digits at most keep the value within a 32-bit long for strtol.
    if (text.IsEmpty() || text.GetLength() > 9) return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

CString Piece(const CStringList& pieces, int index)
{
    const POSITION at = pieces.FindIndex(index);
    return at ? pieces.GetAt(at) : CString();
}

} // namespace

bool HasDatePieces(const CString& date) { return date.Find('/') >= 0; }

bool IsDueDateAccepted(const CString& dueDate, bool emptyAllowed)
{
    if (dueDate == "0" || HasDatePieces(dueDate) || (emptyAllowed && dueDate.IsEmpty())) return true;
    AfxMessageBox("The due date \"" + dueDate + "\" is not a date of the form month/day/year. Nothing was changed.",
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

CString DueDateMonthsLater(const CString& date, int months)
{
    const auto pieces = SplitString(date, "/");
    const CString day = Piece(*pieces, 1);
    CString year = Piece(*pieces, 2);
    const CString monthText = Piece(*pieces, 0);
    // A month piece that is no small number is moved on from 0, as the typed text reads.
    long month = IsDecimal(monthText) ? std::strtol(monthText.GetString(), nullptr, 10) : 0;
    month += months;
    if (month > 12) {
        // Month 11 moved by 14 is 25: two wraps, month 1. Month 24 is one wrap and month 12, which
        // is why 1 is subtracted first.
        const long wraps = (month - 1) / 12;
        month = (month - 1) % 12 + 1;
        // A year piece that is not a number stays as it is, even when the month wraps.
        if (IsDecimal(year)) year.Format("%ld", std::strtol(year.GetString(), nullptr, 10) + wraps);
    }
    CString moved;
    // Missing pieces stay empty: "5" moved by 1 gives "6//".
    moved.Format("%ld/%s/%s", month, day.GetString(), year.GetString());
    return moved;
}
