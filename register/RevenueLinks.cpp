/*
 * Keeps customers' revenue entries in step with the register lines they name by number. Finding
 * and removing share one walk, from the customer through child 4 to the displayed month, while
 * renumbering takes its month from the node it is given and goes through all customers.
 * Renumbering reads the register as it stands, so lines must be inserted, removed or moved before
 * it runs.
 */
#include "register/RevenueLinks.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Customers.h"
#include "core/LineChildren.h"
#include "core/globals.h"

namespace {

// 1 to 12 for an English month name, 0 for any other text.
int MonthNumber(const CString& name)
{
    for (int month = 1; month <= 12; ++month) {
        if (MonthName(month) == name) return month;
    }
    return 0;
}

} // namespace

IXMLDOMNodePtr LinkedRevenueEntry(const CString& customer, int lineNumber)
{
    const IXMLDOMNodePtr found = FindCustomer(customer);
    const IXMLDOMNodePtr months = found ? found->GetChild(4) : IXMLDOMNodePtr();
    const IXMLDOMNodePtr month = months ? months->GetChild(g_nMonth - 1) : IXMLDOMNodePtr();
    // A missing customer, child 4 or month arrives here as an empty list, so the loop does nothing
    // and the result is null.
    for (const IXMLDOMNodePtr& entry : month ? month->GetChildNodes() : IXMLDOMNodeList()) {
        if (WideToInt(CStringToBstr(ChildText(entry, 0))) == lineNumber) return entry;
    }
    return nullptr;
}

void RemoveLinkedRevenueEntry(const CString& customer, int lineNumber)
{
    if (IXMLDOMNodePtr entry = LinkedRevenueEntry(customer, lineNumber)) entry->GetParentNode()->removeChild(entry);
}

void RenumberMonthLines(const IXMLDOMNodePtr& month, const std::function<int(int)>& newNumber)
{
    const IXMLDOMNodeList lines = month->selectNodes(L"*");
    int number = 0;
    for (IXMLDOMNodePtr line : lines) line->SetAttribute(L"line", IntToBstr(++number));

    const int monthNumber = MonthNumber(BstrToAnsi(month->GetAttribute(L"month")));
    // The lines are numbered by now; without a month name the customers' month cannot be picked.
    if (monthNumber == 0) return;
    // The leading // searches from the document root, so customers are found although the query
    // starts at a month.
    for (const IXMLDOMNodePtr& customer : month->selectNodes(L"//cofrin/receivables/name")) {
        const CString name = BstrToAnsi(customer->GetAttribute(L"id"));
        const IXMLDOMNodePtr months = customer->GetChild(4);
        const IXMLDOMNodePtr entries = months ? months->GetChild(monthNumber - 1) : IXMLDOMNodePtr();
        for (const IXMLDOMNodePtr& entry : entries ? entries->GetChildNodes() : IXMLDOMNodeList()) {
            // The placeholder's "DUMMY" reads as 0 and names no line.
            const int from = WideToInt(CStringToBstr(ChildText(entry, 0)));
            // If newNumber(3) gives 4, lines.item(3) is the fourth line. Each entry is mapped once
            // from its old number, so shifts do not add up.
            const int to = from >= 1 ? newNumber(from) : from;
            // Only an entry of a line of its customer follows it: one that names another line stays.
            const IXMLDOMNodePtr line = to != from ? lines.item(to - 1) : IXMLDOMNodePtr();
            if (line && ChildText(line, LineChild::kCategory) == "Receivables" && ChildText(line, LineChild::kExpense) == name)
                SetChildText(entry, 0, DecimalText(to));
        }
    }
}
