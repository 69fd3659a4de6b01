#include "core/ChildText.h"

#include "core/Conversions.h"

#include <cctype>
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
    const char* digits = begin + (*begin == '-' || *begin == '+' ? 1 : 0);
    if (!std::isdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    return static_cast<int>(std::strtol(begin, nullptr, 10));
}

CString DayOfDate(const CString& date)
{
    const auto pieces = SplitString(date, "/");
    POSITION at = pieces->FindIndex(1);
    return at ? pieces->GetAt(at) : CString();
}
