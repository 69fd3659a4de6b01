/*
 * Reads and writes child texts by position, converting between the document's wide text and
 * CString. ChildText treats a missing node or child as empty text, while the other accessors go
 * through RequiredChild and throw. The remaining functions take numbers and day pieces out of such
 * texts.
 */
#include "core/ChildText.h"

#include "core/Conversions.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <stdexcept>

CString ChildText(const IXMLDOMNodePtr& node, int k)
{
    if (!node) return CString();
    const IXMLDOMNodePtr child = node->GetChild(k);
    return child ? BstrToAnsi(child->GetText()) : CString();
}

IXMLDOMNodePtr RequiredChild(const IXMLDOMNodePtr& node, int k)
{
    IXMLDOMNodePtr child = node ? node->GetChild(k) : IXMLDOMNodePtr();
    if (!child) throw std::out_of_range("missing child node");
    return child;
}

CString RequiredChildText(const IXMLDOMNodePtr& node, int k) { return BstrToAnsi(RequiredChild(node, k)->GetText()); }

void SetChildText(const IXMLDOMNodePtr& node, int k, const CString& text)
{
    RequiredChild(node, k)->PutText(CStringToBstr(text));
}

std::optional<int> LeadingInteger(const CString& text)
{
    const char* begin = text.GetString();
    while (*begin == ' ' || *begin == '\t') ++begin;
    // A sign counts only directly before a digit: "-12px" gives -12, "- 5" gives none.
    const char* digits = begin + (*begin == '-' || *begin == '+' ? 1 : 0);
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    const long long value = std::strtoll(begin, nullptr, 10);
    // strtoll stops at the ends of long long, so even an overlong number clamps to INT_MAX or
    // INT_MIN.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// "12" gives 72, "abc" gives 0 and "5000" gives 6000.
int ColumnWidthPixels(const CString& widthText) { return 6 * std::clamp(LeadingInteger(widthText).value_or(0), 0, 1000); }

CString DayOfDate(const CString& date)
{
    const auto pieces = SplitString(date, "/");
    // "6/15/2025" splits into 6, 15, 2025 and a closing empty piece; index 1 is the day.
    POSITION at = pieces->FindIndex(1);
    return at ? pieces->GetAt(at) : CString();
}
