#pragma once
// The notices that refuse a typed amount or name, as the user reads them.

#include "platform/CString.h"

inline CString AmountNotice(const char* field, const CString& typed)
{
    return CString(field) + ": \"" + typed +
           "\" is not an amount. Type one number below 10000000000000, such as 1250.50 or -3.5. Nothing was changed.";
}

inline CString NameNotice(const char* field, const CString& typed)
{
    return CString(field) + ": \"" + typed + "\" is no name. Type a name that is not only blanks. Nothing was changed.";
}
