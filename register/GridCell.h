#pragma once
// A cell of the displayed month's grid; out-of-range rows and columns throw std::out_of_range.

#include "core/globals.h"

inline CString& GridCell(int row, int column)
{
    return g_grid.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}
