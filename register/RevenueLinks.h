#pragma once
// The revenue entries that link a customer's displayed month to register lines: an entry
// belongs to the line whose number its child 0 holds ("DUMMY" for none).

#include "platform/CString.h"
#include "platform/XmlDom.h"

#include <functional>

// The first revenue entry of the customer's displayed month linked to line `lineNumber`;
// null when the customer, the month or such an entry is missing.
IXMLDOMNodePtr LinkedRevenueEntry(const CString& customer, int lineNumber);
// Removes that entry, when there is one.
void RemoveLinkedRevenueEntry(const CString& customer, int lineNumber);
// The one renumbering after lines of a register month were put in, taken out or had their content
// moved: each line's `line` becomes its position + 1, and a customer's revenue entry of that month
// that named line n names line `newNumber(n)` when that line now is the customer's Receivables line.
void RenumberMonthLines(const IXMLDOMNodePtr& month, const std::function<int(int)>& newNumber);
