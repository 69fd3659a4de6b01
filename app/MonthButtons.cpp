/*
 * Finds a month by scanning the id table, whose order gives the number.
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
