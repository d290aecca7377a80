#include "board/cellcoverage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "board/hull.h"

namespace zt {

// Corners in sixths: 0 is the cell's left (top) edge, 2 a third, 3 a half, 4 two thirds, 6 the
// right (bottom) edge.
// clang-format off
const std::array<CellCodeShape, 52> cellCodeShapes{{
    //  code area/12  n  corners (u, v)
    { 1,  2, 3, {{{6, 0}, {4, 6}, {6, 6}}}},
    { 2,  2, 3, {{{0, 0}, {0, 6}, {2, 0}}}},
    { 3,  2, 3, {{{4, 0}, {6, 6}, {6, 0}}}},
    { 4,  2, 3, {{{0, 0}, {0, 6}, {2, 6}}}},
    { 5,  2, 3, {{{0, 0}, {6, 2}, {6, 0}}}},
    { 6,  2, 3, {{{0, 0}, {0, 2}, {6, 0}}}},
    { 7,  2, 3, {{{6, 4}, {0, 6}, {6, 6}}}},
    { 8,  2, 3, {{{0, 4}, {0, 6}, {6, 6}}}},
    { 9,  3, 3, {{{0, 0}, {0, 3}, {6, 0}}}},
    {11,  3, 3, {{{6, 3}, {0, 6}, {6, 6}}}},
    {12,  3, 3, {{{0, 3}, {0, 6}, {6, 6}}}},
    {14,  3, 3, {{{0, 0}, {6, 3}, {6, 0}}}},
    {16,  3, 3, {{{0, 0}, {0, 6}, {3, 6}}}},
    {17,  3, 3, {{{6, 0}, {3, 6}, {6, 6}}}},
    {19,  3, 3, {{{0, 0}, {0, 6}, {3, 0}}}},
    {20,  3, 3, {{{3, 0}, {6, 6}, {6, 0}}}},
    {22,  6, 4, {{{0, 0}, {0, 6}, {4, 6}, {2, 0}}}},
    {24,  6, 4, {{{0, 0}, {0, 6}, {2, 6}, {4, 0}}}},
    {25,  6, 4, {{{0, 2}, {0, 6}, {6, 6}, {6, 4}}}},
    {27,  6, 4, {{{0, 0}, {0, 4}, {6, 2}, {6, 0}}}},
    {29,  6, 3, {{{6, 0}, {0, 6}, {6, 6}}}},
    {30,  6, 3, {{{0, 0}, {6, 6}, {6, 0}}}},
    {34,  6, 3, {{{0, 0}, {0, 6}, {6, 6}}}},
    {35,  6, 3, {{{0, 0}, {0, 6}, {6, 0}}}},
    {36,  7, 4, {{{0, 0}, {0, 4}, {6, 6}, {3, 0}}}},
    {37,  6, 4, {{{6, 2}, {0, 4}, {0, 6}, {6, 6}}}},
    {38,  7, 4, {{{3, 0}, {0, 6}, {6, 4}, {6, 0}}}},
    {39,  6, 4, {{{0, 0}, {0, 2}, {6, 4}, {6, 0}}}},
    {40,  6, 4, {{{4, 0}, {2, 6}, {6, 6}, {6, 0}}}},
    {41,  7, 4, {{{6, 0}, {0, 2}, {0, 6}, {3, 6}}}},
    {42,  6, 4, {{{2, 0}, {4, 6}, {6, 6}, {6, 0}}}},
    {43,  7, 4, {{{0, 0}, {3, 6}, {6, 6}, {6, 2}}}},
    {44,  9, 4, {{{0, 0}, {0, 6}, {6, 6}, {3, 0}}}},
    {45,  9, 4, {{{3, 0}, {0, 6}, {6, 6}, {6, 0}}}},
    {46,  7, 4, {{{0, 0}, {2, 6}, {6, 6}, {6, 3}}}},
    {47,  9, 4, {{{0, 0}, {0, 6}, {3, 6}, {6, 0}}}},
    {48,  9, 4, {{{0, 0}, {3, 6}, {6, 6}, {6, 0}}}},
    {49,  7, 4, {{{0, 0}, {0, 3}, {6, 6}, {4, 0}}}},
    {50,  9, 4, {{{0, 0}, {0, 6}, {6, 6}, {6, 3}}}},
    {51,  7, 4, {{{2, 0}, {0, 6}, {6, 3}, {6, 0}}}},
    {52,  9, 4, {{{0, 0}, {0, 3}, {6, 6}, {6, 0}}}},
    {53,  9, 4, {{{0, 0}, {0, 6}, {6, 3}, {6, 0}}}},
    {54,  7, 4, {{{6, 0}, {0, 3}, {0, 6}, {4, 6}}}},
    {55,  9, 4, {{{6, 0}, {0, 3}, {0, 6}, {6, 6}}}},
    {56, 10, 4, {{{0, 0}, {0, 4}, {6, 6}, {6, 0}}}},
    {57, 10, 4, {{{0, 0}, {0, 6}, {6, 4}, {6, 0}}}},
    {58, 10, 4, {{{6, 0}, {0, 2}, {0, 6}, {6, 6}}}},
    {59, 10, 4, {{{0, 0}, {0, 6}, {6, 6}, {6, 2}}}},
    {60, 10, 4, {{{0, 0}, {2, 6}, {6, 6}, {6, 0}}}},
    {61, 10, 4, {{{0, 0}, {0, 6}, {6, 6}, {4, 0}}}},
    {62, 10, 4, {{{2, 0}, {0, 6}, {6, 6}, {6, 0}}}},
    {63, 10, 4, {{{0, 0}, {0, 6}, {4, 6}, {6, 0}}}},
}};
// clang-format on

namespace {

using Int = std::int64_t;

// Where an edge meets one side line of the cell strictly between the edge's ends.
struct Cut {
    bool onSide = false;   // the crossing lies on the cell's side (ends included)
    bool inexact = false;  // ... but off the sixths grid
    int sixths = 0;        // the crossing's coordinate along the side, in cell-local sixths
};

Cut CrossSide(Int a0, Int a1, Int b0, Int b1, Int at, Int base) {
    // (a0, a1) and (b0, b1) are the edge's ends with coordinate 0 across the side line `at`;
    // `base` is where the side starts along it.
    if (a0 == b0) return {};
    if (a0 > b0) {
        std::swap(a0, b0);
        std::swap(a1, b1);
    }
    if (at <= a0 || at >= b0) return {};
    const Int d0 = b0 - a0;
    const Int num = 6 * ((a1 - base) * d0 + (at - a0) * (b1 - a1));
    if (num < 0 || num > 6 * d0) return {};
    if (num % d0 != 0) return {true, true, 0};
    return {true, false, static_cast<int>(num / d0)};
}

}  // namespace

int CellCode(std::span<const GridPoint> polygon, int col, int row) {
    const std::size_t n = polygon.size();
    if (n < 3) return 0;
    // Column (row) INT_MAX lies beyond every grid point, so no polygon covers any of it;
    // its far corners would not even fit a grid point.
    if (col == INT_MAX || row == INT_MAX) return 0;
    const Int winding = TwiceSignedArea(polygon);
    if (winding == 0) return 0;
    const Int sign = winding > 0 ? 1 : -1;

    // The overlap of two convex shapes is the hull of the corners of each inside the other
    // and the points where their edges cross; collected here in cell-local sixths.
    std::vector<GridPoint> pts;
    const Int c = col;
    const Int r = row;
    for (const GridPoint& p : polygon) {
        if (p.x >= c && p.x <= c + 1 && p.y >= r && p.y <= r + 1) {
            pts.push_back({6 * (p.x - col), 6 * (p.y - row)});
        }
    }
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const GridPoint corner{col + dx, row + dy};
            bool inside = true;
            for (std::size_t i = 0; i < n && inside; ++i) {
                inside = sign * Cross(polygon[i], polygon[(i + 1) % n], corner) >= 0;
            }
            if (inside) pts.push_back({6 * dx, 6 * dy});
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint& a = polygon[i];
        const GridPoint& b = polygon[(i + 1) % n];
        for (int side = 0; side <= 1; ++side) {
            const Cut vertical = CrossSide(a.x, a.y, b.x, b.y, c + side, r);
            const Cut horizontal = CrossSide(a.y, a.x, b.y, b.x, r + side, c);
            // An edge crossing a cell side inside the side always leaves a partly covered
            // cell, and one with a corner off the sixths grid has no code.
            if (vertical.inexact || horizontal.inexact) return kNoCode;
            if (vertical.onSide) pts.push_back({6 * side, vertical.sixths});
            if (horizontal.onSide) pts.push_back({horizontal.sixths, 6 * side});
        }
    }

    const std::vector<GridPoint> part = ConvexHull(std::move(pts));
    if (part.size() < 3) return 0;
    const Int area = std::abs(TwiceSignedArea(part));
    if (area == 0) return 0;
    if (area == 2 * 36) return kFullCell;
    // Corners are distinct on both sides, so equal counts and containment mean equal sets.
    for (const CellCodeShape& shape : cellCodeShapes) {
        if (static_cast<std::size_t>(shape.cornerCount) != part.size()) continue;
        const auto listed = std::span(shape.corners).first(part.size());
        const bool same = std::all_of(part.begin(), part.end(), [&](const GridPoint& p) {
            return std::find(listed.begin(), listed.end(), SixthPoint{p.x, p.y}) != listed.end();
        });
        if (same) return shape.code;
    }
    return kNoCode;
}

std::map<Cell, int> RasterizePolygon(std::span<const GridPoint> polygon) {
    std::map<Cell, int> cells;
    if (polygon.empty()) return cells;
    auto [minX, maxX] = std::minmax_element(polygon.begin(), polygon.end(),
                                            [](GridPoint a, GridPoint b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(polygon.begin(), polygon.end(),
                                            [](GridPoint a, GridPoint b) { return a.y < b.y; });
    for (int row = minY->y; row < maxY->y; ++row) {
        for (int col = minX->x; col < maxX->x; ++col) {
            const int code = CellCode(polygon, col, row);
            if (code != 0) cells[{col, row}] = code;
        }
    }
    return cells;
}

}  // namespace zt
