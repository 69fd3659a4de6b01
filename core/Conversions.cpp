#include "Conversions.h"

#include "platform/AfxExceptions.h"

#include <charconv>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <cwchar>
#include <stdexcept>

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
    return std::atoll(whole.c_str()) * 100 + (negative ? -cents : cents);
}

int WeekdayOf(int day, int month, int year)
{
    std::tm date{};
    date.tm_mday = day;
    date.tm_mon = month - 1;
    date.tm_year = year - 1900;
    date.tm_isdst = 0;
    const std::time_t when = std::mktime(&date);
    if (when == static_cast<std::time_t>(-1)) return -1;
    std::tm local{};
    if (!localtime_r(&when, &local)) return -1;
    return local.tm_wday;
}

} // namespace

BSTR CStringToBstr(CString text) { return Utf8ToWide(text.str()); }

BSTR IntToBstr(int value) { return std::to_wstring(value); }

BSTR FloatToBstr(double value)
{
    CString text;
    text.Format("%f", value);
    return CStringToBstr(text);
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
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(begin, &end);
    if (end == begin) throw std::invalid_argument("invalid stof argument");
    if (errno == ERANGE) throw std::out_of_range("stof argument out of range");
    return value;
}

double CStringToFloat(CString text) { return WideToFloat(CStringToBstr(std::move(text))); }

CString AmountToText(double value)
{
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
        end += std::snprintf(end, static_cast<size_t>(digits + sizeof digits - end), "%.0f", magnitude);
    }
    *end++ = '.';
    *end++ = static_cast<char>('0' + cents / 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return CString(digits, static_cast<int>(end - digits));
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

bool BeginsWithNumber(const CString& text)
{
    try {
        CStringToFloat(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
