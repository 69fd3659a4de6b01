#pragma once
// A cell of the displayed month's grid; out-of-range rows and columns throw std::out_of_range.

#include "core/globals.h"

inline CString& GridCell(int row, int column)
{
    return g_grid.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

// The grid column of child k of a line element, with Info at list column `info`.
inline int LineChildColumn(int k, int info)
{
    if (k == 0) return 2;
    if (k <= 8) return k + 3;
    return info + (k - 9);
}

// Whether list column `column` is the register column at `position`; a position of 0 stands
// for a column the year's file does not have.
inline bool IsRegisterColumn(int column, int position) { return position > 0 && column == position; }
