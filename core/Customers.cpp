/*
 * Finds a customer by id, binding the name as $name so quotes in it need no escaping.
 */
#include "core/Customers.h"

#include "core/Conversions.h"
#include "core/globals.h"

IXMLDOMNodePtr FindCustomer(const CString& name)
{
    return g_pYearDoc->selectSingleNode(L"//cofrin/receivables/name[@id = $name]", {{"name", CStringToBstr(name)}});
}
