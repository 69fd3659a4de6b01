#pragma once
// The customers of the year's data file, found by name.

#include "platform/CString.h"
#include "platform/XmlDom.h"

// The customer of that name; null when the year's file has none.
IXMLDOMNodePtr FindCustomer(const CString& name);
