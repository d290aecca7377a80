// Cell codes: how much of a raster cell a convex lattice polygon covers, named by the exact
// shape of the covered part. Everything is exact integer arithmetic in sixths of a cell, the
// finest step at which the tans' slanted edges cross cell sides.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <span>

#include "board/gridpoint.h"

namespace zt {

// Cell (col, row) spans the grid points (col, row) to (col + 1, row + 1).
struct Cell {
    int col = 0;
    int row = 0;

    friend auto operator<=>(const Cell&, const Cell&) = default;
};

inline constexpr int kFullCell = 64;
inline constexpr int kNoCode = -1;

// A point inside one cell in sixths: (0, 0) is the top-left corner, (6, 6) the bottom-right.
struct SixthPoint {
    int u = 0;
    int v = 0;

    friend auto operator<=>(const SixthPoint&, const SixthPoint&) = default;
};

// One partly covered cell shape. Corners run counter-clockwise on the screen, starting with
// the top-most (then left-most) one; area is in twelfths of a cell.
struct CellCodeShape {
    int code = 0;
    int area12 = 0;
    int cornerCount = 0;
    std::array<SixthPoint, 4> corners{};
};

// The 52 shapes a tan's unit can leave in a cell. Parts that fill a cell together have
// codes that add up to 64.
extern const std::array<CellCodeShape, 52> cellCodeShapes;

// Code of cell (col, row) under a convex polygon with grid-point corners (either winding;
// the game lists them counter-clockwise on the screen): 0 when the overlap has no area,
// 64 when the cell is covered entirely, otherwise the code of the covered part's shape, or
// kNoCode when that shape is not one of cellCodeShapes (also when an edge crosses a cell
// side off the sixths grid, which no tan edge does).
int CellCode(std::span<const GridPoint> polygon, int col, int row);

// CellCode of every cell the polygon covers with some area; cells left out hold 0.
std::map<Cell, int> RasterizePolygon(std::span<const GridPoint> polygon);

}  // namespace zt
