// A point of an integer grid: a corner of the board raster's cells, a tan's corner, or a
// point of a finer or coarser lattice (sixths of a cell, the shape solver's lattice).
#pragma once

#include <compare>

namespace zt {

// Coordinates fit an int everywhere the game uses them; products of them (cross products,
// areas) do not always, so the routines in board/hull.h form those in 64 bits.
struct GridPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridPoint&, const GridPoint&) = default;
    friend auto operator<=>(const GridPoint&, const GridPoint&) = default;
};

}  // namespace zt
