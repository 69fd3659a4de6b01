/*
 * Checks that the twelve month buttons map to the months 1 to 12, that another button id gives 0,
 * and that the day counts follow the leap year rule, with 2024 as the leap year and 2025 as the
 * common one.
 */
#include "core/Conversions.h"
#include "app/MonthButtons.h"

#include <gtest/gtest.h>

TEST(MonthButtons, MapIdsToMonthsAndCountTheDays)
{
    const struct {
        int id;
        int month;
        int days2024;
        int days2025;
    } cases[] = {
        {IDC_JANUARY, 1, 31, 31},   {IDC_FEBRUARY, 2, 29, 28}, {IDC_MARCH, 3, 31, 31},    {IDC_APRIL, 4, 30, 30},
        {IDC_MAY, 5, 31, 31},       {IDC_JUNE, 6, 30, 30},     {IDC_JULY, 7, 31, 31},     {IDC_AUGUST, 8, 31, 31},
        {IDC_SEPTEMBER, 9, 30, 30}, {IDC_OCTOBER, 10, 31, 31}, {IDC_NOVEMBER, 11, 30, 30}, {IDC_DECEMBER, 12, 31, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonthOfButton(c.id), c.month) << c.id;
        EXPECT_EQ(DaysInMonth(c.month, 2024), c.days2024) << c.month;
        EXPECT_EQ(DaysInMonth(c.month, 2025), c.days2025) << c.month;
    }
    EXPECT_EQ(MonthOfButton(IDC_REFRESH), 0);
    // Century years: 1900 divides by 100 but not by 400 and so has 28 days in February, while 2000
    // divides by 400 and has 29.
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
}
