// The placed tans as exact polygons (grid points of the raster, board/piececorners.h), for
// the checks the figure compiler makes beyond the raster itself: congruent parts, how pieces
// touch. Hulls and areas are in board/hull.h.
#pragma once

#include <vector>

#include "board/gridpoint.h"
#include "board/records.h"

namespace zt {

using Polygon = std::vector<GridPoint>;

// The seven placed pieces of a figure, piece 1 first.
std::vector<Polygon> PieceOutlines(const TFigure& f);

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
