/*
 * Searches, slices, trims and edits one std::string, with positions handed in and out as int.
 * Searches turn npos into -1, while Mid, Left, Right, Insert and Delete pass their arguments
 * through Clamp, so a bad index shortens or moves the result instead of throwing. Null search and
 * edit texts are read as empty ones. Editing methods change the object itself and return it for
 * chaining, or else a count or the new length.
 */
#include "CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

bool IsBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

// The sign is tested before the cast, as -1 turned into size_t would be huge and come out as
// `upper` instead of 0.
size_t Clamp(int value, size_t upper)
{
    if (value < 0) return 0;
    return std::min(static_cast<size_t>(value), upper);
}

} // namespace

void CString::FormatV(const char* format, va_list args)
{
    // The measuring call uses up its argument list, so it gets a copy and `args` stays fresh for
    // the second call.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_text.clear();
        return;
    }
    // One byte more for the NUL that vsnprintf writes; the assign leaves it out. m_text changes
    // only after the formatting, so an argument may point into this same string.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_text.assign(buffer.data(), static_cast<size_t>(needed));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || static_cast<size_t>(start) >= m_text.size()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const
{
    // Unlike in the search for a char, a start equal to the length is let through: an empty `sub`
    // is found there.
    if (start < 0 || static_cast<size_t>(start) > m_text.size()) return -1;
    const size_t at = m_text.find(sub ? sub : "", static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* chars) const
{
    const size_t at = m_text.find_first_of(chars ? chars : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // "hello".Mid(3, 10) clamps to 3 and 2 and gives "lo"; Mid(-2, 3) starts at 0 and still takes
    // 3 bytes, "hel".
    const size_t from = Clamp(first, m_text.size());
    const size_t length = Clamp(count, m_text.size() - from);
    return CString(m_text.substr(from, length));
}

CString CString::Left(int count) const { return CString(m_text.substr(0, Clamp(count, m_text.size()))); }

CString CString::Right(int count) const
{
    const size_t length = Clamp(count, m_text.size());
    return CString(m_text.substr(m_text.size() - length));
}

CString CString::SpanIncluding(const char* chars) const
{
    const size_t end = m_text.find_first_not_of(chars ? chars : "");
    return CString(m_text.substr(0, end));
}

CString CString::SpanExcluding(const char* chars) const
{
    const size_t end = m_text.find_first_of(chars ? chars : "");
    return CString(m_text.substr(0, end));
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    if (start >= 0 && static_cast<size_t>(start) < m_text.size()) {
        const std::string_view set = delimiters ? delimiters : "";
        const size_t first = m_text.find_first_not_of(set, static_cast<size_t>(start));
        if (first != std::string::npos) {
            size_t end = m_text.find_first_of(set, first);
            if (end == std::string::npos) end = m_text.size();
            // For "a,,b" and "," the calls return "a" with start 2, "b" with start 5, then "" with
            // start -1. The 5 lies past the end, which the first test catches.
            start = static_cast<int>(end) + 1;
            return CString(m_text.substr(first, end - first));
        }
    }
    start = -1;
    return CString();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft()
{
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsBlank));
    return *this;
}

CString& CString::TrimRight()
{
    // base() points just after the last non-blank, or at the beginning when all is blank.
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsBlank).base(), m_text.end());
    return *this;
}

CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }

CString& CString::TrimLeft(char ch)
{
    m_text.erase(0, m_text.find_first_not_of(ch));
    return *this;
}

CString& CString::TrimRight(char ch)
{
    const size_t last = m_text.find_last_not_of(ch);
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    // Works byte by byte; the cast keeps bytes above 0x7F from reaching toupper as negative
    // values, for which it is undefined.
    for (char& ch : m_text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& ch : m_text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return *this;
}

int CString::Replace(const char* old, const char* replacement)
{
    const std::string from = old ? old : "";
    const std::string to = replacement ? replacement : "";
    // An empty pattern matches at every position, so the loop would not end.
    if (from.empty()) return 0;
    int count = 0;
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not find its
    // own output.
    for (size_t at = m_text.find(from); at != std::string::npos; at = m_text.find(from, at + to.size())) {
        m_text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Replace(char old, char replacement)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == old) {
            ch = replacement;
            ++count;
        }
    }
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const char* text)
{
    m_text.insert(Clamp(index, m_text.size()), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    const size_t from = Clamp(index, m_text.size());
    m_text.erase(from, Clamp(count, m_text.size() - from));
    return GetLength();
}

// strcmp stops at the first NUL byte, whereas operator== compares the whole text.
int CString::Compare(const char* other) const { return std::strcmp(m_text.c_str(), other ? other : ""); }

int CString::CompareNoCase(const char* other) const { return strcasecmp(m_text.c_str(), other ? other : ""); }
