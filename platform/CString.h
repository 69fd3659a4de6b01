/*
 * Wraps a std::string in an interface of int positions and C strings, converting implicitly from
 * both kinds of string and to a C pointer. Slices return new objects, while the trimming and case
 * methods change the object and return it, so calls can be chained. Concatenation and equality
 * have overloads for C strings, so either side may be one, and a null counts as empty.
 */
#pragma once
// The program's text type: a UTF-8 byte string whose lengths and positions count bytes.

#include <cstdarg>
#include <string>
#include <string_view>

using LPCTSTR = const char*;

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    // Copies exactly `length` bytes, NULs included, so `text` must hold that many and `length`
    // must not be negative.
    CString(const char* text, int length) : m_text(text, static_cast<size_t>(length)) {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    // Also the implicit conversion from a single char; `repeat` must not be negative.
    CString(char ch, int repeat = 1) : m_text(static_cast<size_t>(repeat), ch) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    // The pointer lasts only until the text is changed or destroyed, so one taken from a temporary
    // must not be kept.
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // at() throws std::out_of_range for an index at or past the end; a negative index becomes a
    // huge size_t and throws too.
    char GetAt(int index) const { return m_text.at(static_cast<size_t>(index)); }
    void SetAt(int index, char ch) { m_text.at(static_cast<size_t>(index)) = ch; }
    char operator[](int index) const { return GetAt(index); }

    // The attribute has the compiler check the arguments against the format. It counts the hidden
    // `this` as parameter 1, so the format is 2 and the arguments start at 3.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Uses up `args`; the caller still has to call va_end on it.
    void FormatV(const char* format, va_list args);

    // -1 when not found; a start past the end finds nothing.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    // Out-of-range counts and starts are clamped, never thrown.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* chars) const;
    CString SpanExcluding(const char* chars) const;

    // Skips delimiters at `start`, returns the run of non-delimiters that follows and moves
    // `start` one past it. When nothing is left, returns "" and sets `start` to -1.
    CString Tokenize(const char* delimiters, int& start) const;

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(char ch);
    CString& TrimLeft(char ch);
    CString& TrimRight(char ch);
    CString& MakeUpper();
    CString& MakeLower();

    int Replace(const char* old, const char* replacement);
    int Replace(char old, char replacement);
    int Remove(char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // Needed because CString converts to a pointer as well as from one, which would leave a
    // comparison with a literal ambiguous.
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    // Orders by byte value, so "Z" sorts before "a".
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};
