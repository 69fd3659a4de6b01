#pragma once
// Due dates typed as month/day/year and copied into later months: the month moves on by whole
// months and wraps after December into January of the next year.

#include "platform/CString.h"

// Whether a typed due date can be moved on: it holds a "/" between its pieces.
bool HasDatePieces(const CString& date);

// Whether a typed due date may be written: "0" for none, month/day/year, or (when allowed) empty.
// Anything else is refused with a notice naming it, before a write.
bool IsDueDateAccepted(const CString& dueDate, bool emptyAllowed);

// The date `months` months after a typed month/day/year. The year piece goes up at each wrap
// when it is a number and stays as typed otherwise; a date with one "/" keeps its empty year.
CString DueDateMonthsLater(const CString& date, int months);
