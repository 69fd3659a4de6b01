#pragma once
// The twelve month buttons: their control ids and faces.

#include "platform/WinTypes.h"
#include "res/ResourceIds.h"

#include <array>

inline constexpr std::array<int, 12> kMonthButtonIds = {
    IDC_JANUARY, IDC_FEBRUARY, IDC_MARCH,     IDC_APRIL,   IDC_MAY,      IDC_JUNE,
    IDC_JULY,    IDC_AUGUST,   IDC_SEPTEMBER, IDC_OCTOBER, IDC_NOVEMBER, IDC_DECEMBER};
inline constexpr COLORREF kMonthButtonFace = RGB(154, 211, 222);
inline constexpr COLORREF kCurrentMonthButtonFace = RGB(0, 255, 0);

// 1 to 12 for a month button's id, 0 for any other id.
int MonthOfButton(int id);
