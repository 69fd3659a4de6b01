#pragma once
// The twelve month buttons: their control ids and faces.

#include "platform/WinTypes.h"

#include <array>

inline constexpr std::array<int, 12> kMonthButtonIds = {1160, 1207, 1204, 1208, 1163, 1209,
                                                        1210, 1211, 1212, 1213, 1214, 1215};
inline constexpr COLORREF kMonthButtonFace = RGB(154, 211, 222);
inline constexpr COLORREF kCurrentMonthButtonFace = RGB(0, 255, 0);

// 1 to 12 for a month button's id, 0 for any other id.
int MonthOfButton(int id);
