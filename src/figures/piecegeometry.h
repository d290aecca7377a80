// The placed tans as exact polygons (grid points of the raster), for the checks the figure
// compiler makes beyond the raster itself: convexity, congruent parts, how pieces touch.
#pragma once

#include <vector>

#include "board/records.h"

namespace zt {

struct GridPoint {
    long long x = 0, y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
    friend auto operator<=>(const GridPoint&, const GridPoint&) = default;
};
using Polygon = std::vector<GridPoint>;

// The corners of piece p (1..7) at its placement, in table order.
Polygon PieceOutline(int p, const TPiecePos& pos);

// Twice the signed area (positive for counter-clockwise in the usual y-up sense).
long long TwiceSignedArea(const Polygon& poly);

// The convex hull, without collinear points.
Polygon ConvexHull(std::vector<GridPoint> points);

// The area two convex polygons have in common.
double ConvexOverlapArea(const Polygon& a, const Polygon& b);

// How two pieces touch: corners in common, and whether an edge of one runs along an edge
// of the other for a positive length.
struct Contact {
    std::vector<GridPoint> points;  // every point where they touch: shared corners, a
                                    // corner on the other's edge, ends of shared edges
    bool sharedCorner = false;
    bool sharedEdge = false;
};
Contact ContactOf(const Polygon& a, const Polygon& b);

}  // namespace zt
