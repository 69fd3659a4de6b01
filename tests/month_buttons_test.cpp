#include "core/Conversions.h"
#include "core/ui/MonthButtons.h"

#include <gtest/gtest.h>

TEST(MonthButtons, MapIdsToMonthsAndCountTheDays)
{
    const struct {
        int id;
        int month;
        int days2024;
        int days2025;
    } cases[] = {
        {1160, 1, 31, 31}, {1207, 2, 29, 28}, {1204, 3, 31, 31}, {1208, 4, 30, 30}, {1163, 5, 31, 31},
        {1209, 6, 30, 30}, {1210, 7, 31, 31}, {1211, 8, 31, 31}, {1212, 9, 30, 30}, {1213, 10, 31, 31},
        {1214, 11, 30, 30}, {1215, 12, 31, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonthOfButton(c.id), c.month) << c.id;
        EXPECT_EQ(DaysInMonth(c.month, 2024), c.days2024) << c.month;
        EXPECT_EQ(DaysInMonth(c.month, 2025), c.days2025) << c.month;
    }
    EXPECT_EQ(MonthOfButton(1218), 0);
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
}
