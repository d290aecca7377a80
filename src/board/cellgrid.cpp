/*
 * Bounds-checked cell read that reports the offending column and row instead of reading a wrong
 * element.
 */
#include "board/cellgrid.h"

#include <string>

namespace zt {

std::uint8_t TCellGrid::at(int c, int r) const {
    if (!Contains(c, r))
        throw InvariantError("board cell (" + std::to_string(c) + ", " + std::to_string(r) +
                             ") lies outside the raster");
    return cell(c, r);
}

}  // namespace zt
