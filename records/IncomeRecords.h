#pragma once
// Lookups and values of the income sources and the banks that receive them.

#include "platform/Bstr.h"
#include "platform/CString.h"
#include "platform/XmlDom.h"

// The first source of that name; null when there is none.
IXMLDOMNodePtr IncomeSource(const BSTR& name);
// Month record `month` (0 for January) of a source; null when the source has none.
IXMLDOMNodePtr IncomeMonthRecord(const IXMLDOMNodePtr& source, int month);
// The bank or card element of that name; null when there is none.
IXMLDOMNodePtr FindInstitution(const CString& name);

// An amount as the table adds it up: its leading number, 0 when it begins with none.
double AmountOrZero(const CString& text);
// The day of the `number`-th `weekday` (0 = Sunday) of a month whose first day falls on
// `firstWeekday`; not checked against the month's length.
int NthWeekdayOfMonth(int weekday, int number, int firstWeekday);
