#pragma once
// What the report builders read from the year document.

#include "core/ChildText.h"
#include "core/Conversions.h"

// An amount as the expense and receivable reports count it: "$" and nothing stand for 0.
inline CString AmountTextOrZero(const CString& text) { return text.IsEmpty() || text == "$" ? CString("0") : text; }

inline CString IdOf(const IXMLDOMNodePtr& node) { return BstrToAnsi(node->GetAttribute(L"id")); }
