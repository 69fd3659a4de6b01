#pragma once
// The colours the register paints its cells in.

#include "platform/WinTypes.h"

namespace RegisterColour {
inline constexpr COLORREF Yellow = RGB(255, 255, 0);
inline constexpr COLORREF Peach = RGB(253, 233, 217);
inline constexpr COLORREF BalanceGreen = RGB(204, 255, 204);
inline constexpr COLORREF EvenDayCyan = RGB(204, 255, 255);
inline constexpr COLORREF OddDayKhaki = RGB(197, 190, 151);
inline constexpr COLORREF AutomaticBlue = RGB(83, 142, 213);
inline constexpr COLORREF CheckPink = RGB(255, 199, 206);
inline constexpr COLORREF Red = RGB(255, 0, 0);
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);
inline constexpr COLORREF PostedOrange = RGB(228, 109, 10);
inline constexpr COLORREF CardYellow = RGB(255, 255, 204);
inline constexpr COLORREF DepositGreen = RGB(0, 176, 80);
inline constexpr COLORREF ReceivableGreen = RGB(146, 208, 80);
inline constexpr COLORREF MedicationLilac = RGB(178, 161, 199);
} // namespace RegisterColour

// The list column of the amount, whose text is red where other columns' text is black.
inline constexpr int kAmountListColumn = 5;
