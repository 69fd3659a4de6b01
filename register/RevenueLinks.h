#pragma once
// The revenue entries that link a customer's displayed month to register lines: an entry
// belongs to the line whose number its child 0 holds ("DUMMY" for none).

#include "platform/CString.h"
#include "platform/XmlDom.h"

// The first revenue entry of the customer's displayed month linked to line `lineNumber`;
// null when the customer, the month or such an entry is missing.
IXMLDOMNodePtr LinkedRevenueEntry(const CString& customer, int lineNumber);
// Removes that entry, when there is one.
void RemoveLinkedRevenueEntry(const CString& customer, int lineNumber);
// Links that entry, when there is one, to line `to`.
void RelinkRevenueEntry(const CString& customer, int from, int to);
