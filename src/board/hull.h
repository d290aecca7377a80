// Exact convex hulls and areas of grid polygons, the one place the game works them out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/gridpoint.h"

namespace zt {

// Products of coordinates are formed in 64 bits, which keeps everything here exact for
// coordinates below 2^30 in size, far beyond any the game or its tools use.

// (a - o) x (b - o): positive when o, a, b turn counter-clockwise in the usual y-up sense
// (clockwise on the screen), 0 when they lie on one line.
constexpr std::int64_t Cross(GridPoint o, GridPoint a, GridPoint b) {
    return (std::int64_t{a.x} - o.x) * (std::int64_t{b.y} - o.y) -
           (std::int64_t{a.y} - o.y) * (std::int64_t{b.x} - o.x);
}

// Twice the signed area of a polygon (corners in order, either way round), positive for
// counter-clockwise in the y-up sense; twice, so that it stays an integer.
std::int64_t TwiceSignedArea(std::span<const GridPoint> polygon);

// The convex hull, counter-clockwise in the y-up sense and starting at the least point
// (by x, then y), with repeated points and points on straight stretches dropped. Points on
// one line give the line's two ends; fewer than three distinct points come back sorted.
std::vector<GridPoint> ConvexHull(std::vector<GridPoint> points);

}  // namespace zt
