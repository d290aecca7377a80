// The verified house figure that many tests lay out: all family A pieces sharing edges.
#pragma once

#include "board/records.h"

namespace zt {

inline const TFigure kHouse{
    {{{47, 37, 0}, {67, 53, 12}, {57, 30, 6}, {56, 54, 4}, {66, 34, 4}, {65, 45, 0}, {55, 40, 4}}}};

}  // namespace zt
