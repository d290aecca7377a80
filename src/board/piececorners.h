// The corners of a placed piece on the board grid: the one place that adds a piece's
// anchor to its corner table. Drawing scales these grid points to pixels itself.
#pragma once

#include <array>
#include <cstddef>

#include "board/gridpoint.h"
#include "board/records.h"

namespace zt {

// Three corners for a triangle, four for the square and the parallelogram, in table order
// (counter-clockwise on the screen).
struct PieceCorners {
    std::array<GridPoint, 4> corner{};
    std::size_t count = 0;

    const GridPoint* begin() const { return corner.data(); }
    const GridPoint* end() const { return corner.data() + count; }
    std::size_t size() const { return count; }
    const GridPoint& operator[](std::size_t i) const { return corner[i]; }
};

// Piece p (1..7) at anchor (pos.x, pos.y) in orientation pos.orientation (0..31); throws
// InvariantError for a piece or orientation out of range.
PieceCorners PlacedCorners(int p, TPiecePos pos);

}  // namespace zt
