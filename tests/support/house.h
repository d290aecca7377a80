// The verified house figure that many tests lay out: all family A pieces sharing edges.
#pragma once

#include "board/records.h"

namespace zt {

inline const TFigure kHouse{
    {{{47, 37, 0}, {67, 53, 12}, {57, 30, 6}, {56, 54, 4}, {66, 34, 4}, {65, 45, 0}, {55, 40, 4}}}};

// The house as a figure source, and the same house a cell to the right under another name.
inline constexpr const char* kHouseSource =
    "figure Haus | house\n1 47 37 0\n2 67 53 12\n3 57 30 6\n"
    "4 56 54 4\n5 66 34 4\n6 65 45 0\n7 55 40 4\n";
inline constexpr const char* kMovedHouseSource =
    "figure Noch ein Haus | another house\n1 48 37 0\n2 68 53 12\n"
    "3 58 30 6\n4 57 54 4\n5 67 34 4\n6 66 45 0\n7 56 40 4\n";

}  // namespace zt
