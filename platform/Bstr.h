#pragma once
// The wide strings the XML side speaks, and their conversions to and from the program's
// UTF-8 text. A BSTR is a value: nothing has to be freed.

#include "CString.h"

#include <string>
#include <string_view>

using BSTR = std::wstring;

std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);

// The argument of a document load: a path given as program text or as wide text.
class _variant_t {
public:
    _variant_t() = default;
    _variant_t(const char* text) : m_value(Utf8ToWide(text ? text : "")) {}
    _variant_t(const CString& text) : m_value(Utf8ToWide(text.str())) {}
    _variant_t(BSTR text) : m_value(std::move(text)) {}

    const BSTR& bstrVal() const { return m_value; }
    void Clear() { m_value.clear(); }

private:
    BSTR m_value;
};
