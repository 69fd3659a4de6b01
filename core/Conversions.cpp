#include "Conversions.h"

#include "platform/AfxExceptions.h"

#include <charconv>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <string>

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kMonthAbbrevs[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kNoMonth = " - 1";

// Cents written after the point, read as a decimal fraction: "5" is 50, "05" is 5, "-50" is 50.
long long FractionCents(const std::string& digitsAfterPoint)
{
    size_t at = digitsAfterPoint.find_first_not_of(" +-");
    if (at == std::string::npos) return 0;
    long long cents = 0;
    int taken = 0;
    for (; at < digitsAfterPoint.size() && taken < 3 && std::isdigit(static_cast<unsigned char>(digitsAfterPoint[at]));
         ++at, ++taken) {
        const int digit = digitsAfterPoint[at] - '0';
        if (taken < 2) cents = cents * 10 + digit;
        else if (digit >= 5) ++cents;
    }
    if (taken == 1) cents *= 10;
    return cents;
}

// Dollars beyond this do not fit a count of cents that two amounts can be subtracted in.
constexpr long long kMostWholeDollars = 999'999'999'999'999;

// The whole dollars at the start of the text as the C library's atoll reads them (0 when none),
// refused when they are too many to count in cents.
long long WholeDollars(const std::string& text)
{
    size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos) return 0;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    long long dollars = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        dollars = dollars * 10 + (text[at] - '0');
        if (dollars > kMostWholeDollars) throw std::out_of_range("amount has too many dollars");
    }
    return negative ? -dollars : dollars;
}

long long MoneyTextToCents(const CString& text)
{
    if (text.IsEmpty()) throw CInvalidArgException();
    const std::string& s = text.str();
    const size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    const size_t first = s.find_first_not_of(" \t");
    const bool negative = first != std::string::npos && s[first] == '-';
    const long long cents = FractionCents(fraction);
    return WholeDollars(whole) * 100 + (negative ? -cents : cents);
}

bool IsBlankChar(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The decimal number at the start of the text, after blanks: a sign, digits with at most one
// point, and an exponent; "inf", "nan" and hexadecimal forms are no number. Empty when none;
// a leading plus sign is left out. `end` is where the number stops in the text.
std::string DecimalPrefix(const BSTR& text, size_t& end)
{
    size_t at = 0;
    while (at < text.size() && IsBlankChar(text[at])) ++at;
    std::string number;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) {
        if (text[at] == L'-') number += '-';
        ++at;
    }
    if (at + 1 < text.size() && text[at] == L'0' && (text[at + 1] == L'x' || text[at + 1] == L'X')) return {};
    bool digits = false;
    for (; at < text.size() && IsDigit(text[at]); ++at, digits = true) number += static_cast<char>(text[at]);
    if (at < text.size() && text[at] == L'.') {
        number += '.';
        for (++at; at < text.size() && IsDigit(text[at]); ++at, digits = true) number += static_cast<char>(text[at]);
    }
    if (!digits) return {};
    if (at < text.size() && (text[at] == L'e' || text[at] == L'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == L'-' || text[exponent] == L'+')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            number += 'e';
            if (text[at + 1] == L'-') number += '-';
            for (; exponent < text.size() && IsDigit(text[exponent]); ++exponent) number += static_cast<char>(text[exponent]);
            at = exponent;
        }
    }
    end = at;
    return number;
}

// The decimal number at the start of the text as a double; throws as WideToFloat does.
double DecimalValue(const BSTR& text, size_t& end)
{
    const std::string number = DecimalPrefix(text, end);
    if (number.empty()) throw std::invalid_argument("invalid stof argument");
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
        throw std::out_of_range("stof argument out of range");
    return value;
}

void RequireFinite(double value)
{
    if (!std::isfinite(value)) throw std::out_of_range("amount is not finite");
}

// Weekdays and dates counted in days from 1 January 1970 of the Gregorian calendar, so that no
// time zone, daylight saving or clock range comes into them.
long long FloorDiv(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

long long DaysFromCivil(long long year, int month, int day)
{
    year -= month <= 2;
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

long long YearOfDays(long long days)
{
    const long long shifted = days + 719468;
    const long long era = FloorDiv(shifted, 146097);
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    return yearOfEra + era * 400 + (monthIndex >= 10);
}

// A day past the month's end rolls into the next month, a month past December into the next
// year; -1 when the date's year does not fit the C library's time record.
int WeekdayOf(int day, int month, int year)
{
    const long long monthIndex = static_cast<long long>(month) - 1;
    const long long firstYear = year + FloorDiv(monthIndex, 12);
    const int firstMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
    const long long days = DaysFromCivil(firstYear, firstMonth, 1) + day - 1;
    const long long yearSince1900 = YearOfDays(days) - 1900;
    if (yearSince1900 < INT_MIN || yearSince1900 > INT_MAX) return -1;
    return static_cast<int>(days + 4 - FloorDiv(days + 4, 7) * 7);
}

} // namespace

BSTR CStringToBstr(CString text) { return Utf8ToWide(text.str()); }

BSTR IntToBstr(int value) { return std::to_wstring(value); }

BSTR FloatToBstr(double value)
{
    RequireFinite(value);
    char digits[400];
    char* const end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
    return BSTR(digits, end);
}

CString BstrToAnsi(const BSTR& text) { return CString(WideToUtf8(text)); }

int WideToInt(const BSTR& text)
{
    errno = 0;
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double WideToFloat(const BSTR& text)
{
    size_t end = 0;
    return DecimalValue(text, end);
}

double CStringToFloat(CString text) { return WideToFloat(CStringToBstr(std::move(text))); }

CString AmountToText(double value)
{
    RequireFinite(value);
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    long long cents = std::llround(std::fabs(fraction) * 100.0);
    double magnitude = std::fabs(whole);
    if (cents == 100) {
        magnitude += 1;
        cents = 0;
    }
    // Every balance cell of every posting is written here: digits by hand, not through printf.
    char digits[400];
    char* end = digits;
    if (value < 0 && (magnitude > 0 || cents > 0)) *end++ = '-';
    if (magnitude < 1e18) {
        end = std::to_chars(end, digits + sizeof digits, static_cast<long long>(magnitude)).ptr;
    } else {
        end = std::to_chars(end, digits + sizeof digits, magnitude, std::chars_format::fixed, 0).ptr;
    }
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return CString(digits, static_cast<int>(end - digits));
}

CString ShortAmountText(double value)
{
    CString text = AmountToText(value);
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

CString SubtractAmounts(CString a, CString b)
{
    const long long difference = MoneyTextToCents(b) - MoneyTextToCents(a);
    if (difference == 0) return "0.00";
    CString digits;
    digits.Format("%02lld", difference < 0 ? -difference : difference);
    CString text = digits.Left(digits.GetLength() - 2) + "." + digits.Right(2);
    return difference < 0 ? "-" + text : text;
}

std::unique_ptr<CStringList> SplitString(CString text, CString delimiters)
{
    auto pieces = std::make_unique<CStringList>(10);
    int position = 0;
    for (;;) {
        const CString piece = text.Tokenize(delimiters, position);
        pieces->AddTail(piece);
        if (piece.IsEmpty()) break;
    }
    return pieces;
}

CString MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : kNoMonth; }

CString MonthAbbrev(int month) { return month >= 1 && month <= 12 ? kMonthAbbrevs[month - 1] : kNoMonth; }

int DayNameToIndex(CString name)
{
    for (int i = 0; i < 7; ++i) {
        if (name == kDayNames[i]) return i;
    }
    return -1;
}

CString DayOfWeekName(int day, int month, int year)
{
    const int weekday = WeekdayOf(day, month, year);
    return weekday < 0 ? CString("Error getting day of week") : CString(kDayNames[weekday]);
}

int DayOfWeekNumber(int day, int month, int year) { return WeekdayOf(day, month, year); }

int DaysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool IsTypedAmount(const CString& text)
{
    const BSTR wide = CStringToBstr(text);
    size_t end = 0;
    try {
        return std::fabs(DecimalValue(wide, end)) < kTypedAmountLimit && end == wide.size();
    } catch (const std::exception&) {
        return false;
    }
}
