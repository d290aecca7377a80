// The convex shapes of the lattice, and those the seven tans can cover.
#pragma once

#include <cstdint>
#include <vector>

#include "shapes/lattice.h"
#include "shapes/solver.h"

namespace zt::shapes {

// Every convex lattice polygon of this many half squares, one per congruence class. Such a
// polygon is its bounding box with the four corners cut off along the diagonals, so the
// search runs over the box and the four cuts.
std::vector<Region> ConvexRegions(int halfSquares);

struct ConvexTangram {
    Region region;
    LPolygon outline;           // its corners
    Tiling tiling;              // one way to lay it
    std::uint64_t tilings = 0;  // how many ways there are
};

// The convex regions of sixteen half squares that the seven tans cover, most tilings
// (the easiest to find) first.
std::vector<ConvexTangram> ConvexTangrams();

}  // namespace zt::shapes
