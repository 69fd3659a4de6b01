#pragma once
// The colours of the recurring report: its summary rows and the rows still to pay.

#include "platform/WinTypes.h"

namespace ReportColour {
inline constexpr COLORREF SumBack = RGB(204, 255, 255);
inline constexpr COLORREF SumText = RGB(0, 0, 0);
inline constexpr COLORREF NotPaidBack = RGB(255, 0, 0);
inline constexpr COLORREF NotPaidText = RGB(255, 255, 255);
} // namespace ReportColour
