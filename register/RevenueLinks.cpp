#include "register/RevenueLinks.h"

#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/Customers.h"
#include "core/globals.h"

IXMLDOMNodePtr LinkedRevenueEntry(const CString& customer, int lineNumber)
{
    const IXMLDOMNodePtr found = FindCustomer(customer);
    const IXMLDOMNodePtr months = found ? found->GetChild(4) : IXMLDOMNodePtr();
    const IXMLDOMNodePtr month = months ? months->GetChild(g_nMonth - 1) : IXMLDOMNodePtr();
    for (const IXMLDOMNodePtr& entry : month ? month->GetChildNodes() : IXMLDOMNodeList()) {
        if (WideToInt(CStringToBstr(ChildText(entry, 0))) == lineNumber) return entry;
    }
    return nullptr;
}

void RemoveLinkedRevenueEntry(const CString& customer, int lineNumber)
{
    if (IXMLDOMNodePtr entry = LinkedRevenueEntry(customer, lineNumber)) entry->GetParentNode()->removeChild(entry);
}

void RelinkRevenueEntry(const CString& customer, int from, int to)
{
    if (const IXMLDOMNodePtr entry = LinkedRevenueEntry(customer, from)) SetChildText(entry, 0, DecimalText(to));
}
