/*
 * Finds months from tables in calendar order: button ids give 1 to 12, and a month gives its
 * length, with 0 for no match.
 */
#include "MonthButtons.h"

#include <cstddef>

int MonthOfButton(int id)
{
    for (std::size_t i = 0; i < kMonthButtonIds.size(); ++i) {
        if (kMonthButtonIds[i] == id) return static_cast<int>(i) + 1;
    }
    return 0;
}

int DaysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // February has 28 days in 1900 and 29 in 2000.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
