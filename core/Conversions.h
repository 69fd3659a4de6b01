#pragma once
// Conversions between the program's texts, the XML side's wide texts, numbers, money texts,
// month names and weekdays. Money is held as double throughout.

#include "platform/Bstr.h"
#include "platform/CString.h"
#include "platform/CStringList.h"

#include <memory>

BSTR CStringToBstr(CString text);
BSTR IntToBstr(int value);
// Six decimals: 12.5 gives 12.500000. Throws std::out_of_range for a value that is not finite.
BSTR FloatToBstr(double value);
CString BstrToAnsi(const BSTR& text);

// The number at the start of the text (leading blanks and a sign allowed); 0 when none.
int WideToInt(const BSTR& text);
// The longest decimal prefix after leading blanks: a sign, digits with at most one point, an
// exponent. Throws std::invalid_argument ("invalid stof argument") when the text holds no such
// number ("inf", "nan" and "0x1A" hold none), std::out_of_range ("stof argument out of range")
// when the number does not fit.
double WideToFloat(const BSTR& text);
double CStringToFloat(CString text);
// Amounts a user may type are below this in size, well inside what a double holds to the cent.
constexpr double kTypedAmountLimit = 1e13;
// Whether the text is one decimal number as WideToFloat reads it, with nothing after it, below
// kTypedAmountLimit in size.
bool IsTypedAmount(const CString& text);

// Whole amount, a point and exactly two cent digits, one minus sign when negative. Throws
// std::out_of_range for a value that is not finite.
CString AmountToText(double value);
// The money text without trailing zeros and without a bare point (1234.5, 80, 0.13).
CString ShortAmountText(double value);
// b minus a as a money text, with no digit before the point under one dollar (.50, -.05).
// Throws CInvalidArgException when either text is empty, std::out_of_range when its whole
// dollars have more than fifteen digits.
CString SubtractAmounts(CString a, CString b);

// The runs between delimiters, always followed by one empty string.
std::unique_ptr<CStringList> SplitString(CString text, CString delimiters);

// 1 to 12; any other number gives " - 1".
CString MonthName(int month);
CString MonthAbbrev(int month);
// "Sun" to "Sat" give 0 to 6, anything else -1.
int DayNameToIndex(CString name);
// The weekday of a date of the Gregorian calendar, the same in every time zone; days past the
// month's end roll into the next month, months past December into the next year. A date whose
// year the C library's time record cannot hold gives "Error getting day of week" and -1.
CString DayOfWeekName(int day, int month, int year);
int DayOfWeekNumber(int day, int month, int year);
// The days of a month, 29 for February in a leap year of the Gregorian calendar; 0 for a
// number that is no month.
int DaysInMonth(int month, int year);
