/*
 * Pins the exact results of the functions that turn amounts, numbers and dates into text and back,
 * at the limits where rounding, overflow or odd input would show. Many tests walk a table of
 * inputs and expected results in one loop and add the input to the failure message, so that the
 * failing row can be found. The tests share no state and can run in any order.
 */
#include "core/ChildText.h"
#include "core/Conversions.h"
#include "core/DueDate.h"
#include "platform/AfxExceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

std::vector<CString> Pieces(const CString& text, const CString& delimiters)
{
    const auto list = SplitString(text, delimiters);
    return std::vector<CString>(list->begin(), list->end());
}

} // namespace

// Rounding has to carry into the dollars (2.999 gives "3.00"), and a negative value that rounds to
// zero must lose its sign: -0.004 gives "0.00", not "-0.00".
TEST(AmountToText, WritesTwoCentDigitsAndOneSign)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0.00"},         {0.1, "0.10"},         {12.5, "12.50"},        {7, "7.00"},
        {-1.5, "-1.50"},     {-0.5, "-0.50"},       {2.999, "3.00"},        {0.004, "0.00"},
        {-0.004, "0.00"},    {100.999, "101.00"},   {-12.25, "-12.25"},     {0.05, "0.05"},
        {200000.01, "200000.01"}, {12 * 1234.56, "14814.72"},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountToText(c.value), c.text) << c.value;
}

// Size alone is no reason to throw: 1e20 is written in full, although its cents would not fit a
// 64-bit integer.
TEST(AmountToText, WritesNoTextForAValueThatIsNotFinite)
{
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_THROW(AmountToText(value), std::out_of_range) << value;
        EXPECT_THROW(ShortAmountText(value), std::out_of_range) << value;
        EXPECT_THROW(FloatToBstr(value), std::out_of_range) << value;
    }
    EXPECT_EQ(AmountToText(1e20), "100000000000000000000.00");
}

// 0.125 and 0.625 are exact in binary, so these rows are true ties; rounding half to even would
// give "0.12" and "-0.62".
TEST(ShortAmountText, RoundsHalfACentAwayFromZeroAndDropsTrailingZeros)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.125, "0.13"}, {-0.625, "-0.63"}, {1234.5, "1234.5"}, {80, "80"},
        {0, "0"},        {-0.004, "0"},     {123456.78, "123456.78"}, {-2.999, "-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortAmountText(c.value), c.text) << c.value;
}

// A result below one dollar has no leading zero (".05"), yet equal amounts give "0.00". A second
// minus sign before the cents is tolerated: "-1.-50" counts as -1.50.
TEST(SubtractAmounts, GivesSecondMinusFirst)
{
    const struct {
        const char* a;
        const char* b;
        const char* result;
    } cases[] = {
        {"10.00", "25.50", "15.50"}, {"25.50", "10.00", "-15.50"}, {"1.00", "1.50", ".50"},
        {"1.50", "1.55", ".05"},     {"1.55", "1.50", "-.05"},     {"3.25", "3.25", "0.00"},
        {"12", "13", "1.00"},        {"0", "123.45", "123.45"},    {"460.00", "500.1", "40.10"},
        {"-1.50", "0", "1.50"},      {"-1.-50", "0", "1.50"},      {"-0.50", "0.00", ".50"},
        {"0.00", ".50", ".50"},      {"200000.01", "0", "-200000.01"},
        // Texts that are no decimal amount count as no dollars, as "abc" does.
        {"0x1A", "1.00", "1.00"},    {"inf", "1.00", "1.00"},   {"abc", "1.00", "1.00"},
        {"999999999999999.99", "0", "-999999999999999.99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubtractAmounts(c.a, c.b), c.result) << c.a << " from " << c.b;
    }
}

// An empty text throws, unlike "abc", which counts as no dollars. Fifteen dollar digits still work
// in the table above; sixteen are out of range.
TEST(SubtractAmounts, EmptyTextIsAnInvalidArgumentAndTooManyDollarsOutOfRange)
{
    EXPECT_THROW(SubtractAmounts("", "1.00"), CInvalidArgException);
    EXPECT_THROW(SubtractAmounts("1.00", ""), CInvalidArgException);
    EXPECT_THROW(SubtractAmounts("1000000000000000.00", "0"), std::out_of_range);
    EXPECT_THROW(SubtractAmounts("0", "-99999999999999999999999.00"), std::out_of_range);
}

// The closing empty piece is part of the result, so a date of three parts gives four pieces, and
// code that counts pieces must allow for it. The delimiters are a set of characters: with " ," a
// blank or a comma splits.
TEST(SplitString, EndsWithOneEmptyPieceAndSkipsDelimiterRuns)
{
    EXPECT_EQ(Pieces("3/14/2025", "/"), (std::vector<CString>{"3", "14", "2025", ""}));
    EXPECT_EQ(Pieces("a//b", "/"), (std::vector<CString>{"a", "b", ""}));
    EXPECT_EQ(Pieces("/a/", "/"), (std::vector<CString>{"a", ""}));
    EXPECT_EQ(Pieces("", "/"), (std::vector<CString>{""}));
    EXPECT_EQ(Pieces("12.50", "."), (std::vector<CString>{"12", "50", ""}));
    EXPECT_EQ(Pieces("a b,c", " ,"), (std::vector<CString>{"a", "b", "c", ""}));
}

// Reading stops where the number cannot go on. "1e" gives 1 because an exponent without digits is
// no part of it, and "1,5" gives 1 because a comma is no decimal point.
TEST(WideToFloat, ReadsTheLongestDecimalPrefix)
{
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"12.5x", 12.5}, {L"  -3.25", -3.25}, {L"200000.01", 200000.01}, {L"12 13", 12},
        {L"1e2", 100},    {L"+5", 5},          {L".5", 0.5},              {L"5.", 5},
        {L"1e", 1},       {L"2E+2x", 200},     {L"1.5e-1", 0.15},         {L"10x1A", 10},
        {L"1,5", 1},      {L"\t7", 7},         {L"-0", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(WideToFloat(c.text), c.value) << WideToUtf8(c.text);
    EXPECT_DOUBLE_EQ(CStringToFloat("12 13"), 12);
}

// The words inf and nan and hex numbers, which the C library's strtod accepts, must be refused
// here. The message is checked too, hence try and catch in place of EXPECT_THROW.
TEST(WideToFloat, RaisesTheStandardExceptionsWithTheirMessages)
{
    for (const wchar_t* text : {L"", L"abc", L"  ", L"-", L".", L"e5", L"inf", L"Info", L"Infinity 5", L"-infinity",
                                L"nan", L"+nan", L"NAN(1)", L"0x1A", L"-0x1A", L"0X1p3", L"0x"}) {
        try {
            WideToFloat(text);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "invalid stof argument");
        }
    }
    for (const wchar_t* text : {L"1e999", L"1e400", L"-1e400", L"1e-400"}) {
        try {
            WideToFloat(text);
            ADD_FAILURE() << "no exception for " << WideToUtf8(text);
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "stof argument out of range");
        }
    }
}

// Unlike WideToFloat, this needs the whole text to be a number: blanks may lead but not follow.
// The size limit is exclusive, so 9999999999999.99 passes and 10000000000000 does not.
TEST(IsTypedAmount, TakesOneDecimalNumberWithNothingAfterItBelowTenToTheThirteen)
{
    const struct {
        const char* text;
        bool amount;
    } cases[] = {
        {"12", true},         {"-3.5", true},           {"0.125", true},          {"  7", true},
        {"+5", true},         {".5", true},             {"5.", true},             {"1e2", true},
        {"-0", true},         {"9999999999999.99", true}, {"-9999999999999", true}, {"10000000000000", false},
        {"-1e13", false},     {"1e400", false},         {"1e-400", false},        {"", false},
        {"   ", false},       {"inf", false},           {"nan", false},           {"0x10", false},
        {"12,50", false},     {"12.3.4", false},        {"12 ", false},           {"12 13", false},
        {"1e", false},        {"12.5x", false},         {"-", false},             {".", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTypedAmount(c.text), c.amount) << "\"" << c.text << "\"";
    EXPECT_FALSE(IsTypedAmount(CString(std::string(10000, '9').c_str())));
}

// WideToInt gives 0 for "x", so its result cannot tell a zero from a text without a number;
// LeadingInteger keeps the two apart.
TEST(NumberTexts, PrintAndReadIntegersAndFloats)
{
    EXPECT_EQ(FloatToBstr(0.5), L"0.500000");
    EXPECT_EQ(FloatToBstr(12.5), L"12.500000");
    EXPECT_EQ(IntToBstr(-42), L"-42");
    EXPECT_EQ(WideToInt(L"  17abc"), 17);
    EXPECT_EQ(WideToInt(L"-5"), -5);
    EXPECT_EQ(WideToInt(L"x"), 0);
    EXPECT_EQ(WideToInt(L"0x1A"), 0);
    EXPECT_EQ(WideToInt(L"99999999999"), INT_MAX);
    EXPECT_EQ(BstrToAnsi(CStringToBstr("Café 'Joe'")), "Café 'Joe'");
}

// Months count from 1 and weekdays from 0. A month outside 1 to 12 gives a text, not an exception.
TEST(MonthAndDayNames, LookUpTablesAndRejectEverythingElse)
{
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(0), " - 1");
    EXPECT_EQ(MonthName(13), " - 1");
    EXPECT_EQ(MonthAbbrev(9), "Sep");
    EXPECT_EQ(MonthAbbrev(-1), " - 1");
    EXPECT_EQ(DayNameToIndex("Sun"), 0);
    EXPECT_EQ(DayNameToIndex("Sat"), 6);
    EXPECT_EQ(DayNameToIndex("sun"), -1);
    EXPECT_EQ(DayNameToIndex(""), -1);
}

// A day or month outside its range rolls over: 31 February 2025 counts as 3 March, a Monday, day 0
// of March as 28 February, and month 13 as January 2026.
TEST(DayOfWeek, NamesTheWeekdayAndRollsPastTheMonthEnd)
{
    const struct {
        int day, month, year;
        const char* name;
        int number;
    } cases[] = {
        {18, 12, 2026, "Fri", 5}, {1, 1, 2025, "Wed", 3},  {29, 2, 2024, "Thu", 4},
        {31, 2, 2025, "Mon", 1},  {30, 2, 2024, "Fri", 5}, {0, 3, 2025, "Fri", 5},
        {5, 3, 2025, "Wed", 3},   {1, 13, 2025, "Thu", 4}, {1, 0, 2025, "Sun", 0},
        {29, 2, 1900, "Thu", 4},  {1, 1, 1601, "Mon", 1},
        {2147483647, 1, 2025, "Wed", 3}, {-100000, 3, 2025, "Sun", 0},
        {1, 1, INT_MIN, "Error getting day of week", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayOfWeekName(c.day, c.month, c.year), c.name) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(DayOfWeekNumber(c.day, c.month, c.year), c.number);
    }
}

// 4294967297 is 2^32 + 1 and would become 1 if it were cut to 32 bits; it must be held to INT_MAX
// instead.
TEST(LeadingInteger, ReadsTheDecimalIntegerAtTheStartHeldToTheRangeOfInt)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"  12abc", 12},          {"-7", -7},           {"+3", 3},          {"5/3/2025", 5},
        {"x", std::nullopt},      {"", std::nullopt},   {"-", std::nullopt}, {" - 1", std::nullopt},
        {"4294967297", INT_MAX},  {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

// The limit must hold even where the product would not fit an int: 2147483647 characters give 6000
// pixels, the width of 1000 characters.
TEST(ColumnWidthPixels, AreSixToACharacterHeldToWhatAColumnCanBeWide)
{
    const struct {
        const char* width;
        int pixels;
    } cases[] = {
        {"12", 72}, {" 6", 36}, {"1000", 6000}, {"2147483647", 6000}, {"99999999999", 6000},
        {"-5", 0},  {"-2147483648", 0}, {"", 0}, {"wide", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ColumnWidthPixels(c.width), c.pixels) << c.width;
}

// Month 11 plus 2 is 13, which becomes month 1 of the next year. The day is carried over as typed,
// a year that is no number stays as it is, and a month that is no number counts as 0, so "x" plus
// 1 gives 1.
TEST(DueDateMonthsLater, MovesTheMonthOnAndWrapsIntoTheNextYear)
{
    const struct {
        const char* typed;
        int months;
        const char* moved;
    } cases[] = {
        {"3/15/2025", 0, "3/15/2025"},   {"3/15/2025", 9, "12/15/2025"}, {"3/15/2025", 10, "1/15/2026"},
        {"11/15/2025", 2, "1/15/2026"},  {"1/31/2025", 24, "1/31/2027"}, {"12/1/year", 1, "1/1/year"},
        {"5/15", 1, "6/15/"},            {"x/15/2025", 1, "1/15/2025"},
    };
    for (const auto& c : cases) EXPECT_EQ(DueDateMonthsLater(c.typed, c.months), c.moved) << c.typed << " + " << c.months;
    EXPECT_TRUE(HasDatePieces("5/15"));
    EXPECT_FALSE(HasDatePieces("15"));
}
