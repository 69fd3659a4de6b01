#pragma once
// A cell of the displayed month's grid; out-of-range rows and columns throw std::out_of_range.

#include "core/LineChildren.h"
#include "core/globals.h"

inline CString& GridCell(int row, int column)
{
    return g_grid.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
}

// The grid column of child k of a line element, with Info at list column `info`; -1 when it
// falls outside a row of `width` cells.
inline int LineChildColumn(int k, int info, size_t width)
{
    const long long column = k == LineChild::kDay ? 2
                             : k <= LineChild::kAccount ? k + 3
                             : static_cast<long long>(info) + (k - LineChild::kInfo);
    return column >= 0 && column < static_cast<long long>(width) ? static_cast<int>(column) : -1;
}

// Whether list column `column` is the register column at `position`; a position of 0 stands
// for a column the year's file does not have.
inline bool IsRegisterColumn(int column, int position) { return position > 0 && column == position; }
