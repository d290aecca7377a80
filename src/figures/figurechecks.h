// The checks a figure must pass before it goes into the figure file, and the warnings the
// figure compiler gives about figures that are hard to copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "figures/records.h"

namespace zt {

// Why a figure cannot be played as stored, or nothing when it can: a piece leaves the
// raster, some order of laying the seven pieces gets stuck (the fit rule is not symmetric
// for a few unit pairs), a piece other than the parallelogram is stored flipped (turning
// never leaves the half 0..15 or 16..31 and only the parallelogram flips, so the player
// could not reach it), or the silhouette reaches the raster's last column or row (where
// the solution check could never accept it).
std::optional<std::string> CheckFigure(const TFigure& f);

// What a category asks of the shape itself: the convex category's figures are convex;
// a twin figure is two parts of equal area, congruent, touching at exactly one point.
std::optional<std::string> CheckCategoryShape(int category, const TFigure& f);

inline constexpr int kConvexCategory = 6;
inline constexpr int kTwinCategory = 5;

// Pieces (1..7) whose place is pinned neither by a corner shared with another piece nor by
// an edge running along another piece's edge.
std::vector<int> UnpinnedPieces(const TFigure& f);

// The silhouette's cells relative to its bounding box: equal keys mean the figures look
// the same up to a shift.
struct SilhouetteKey {
    int width = 0, height = 0;
    std::vector<std::uint8_t> cells;  // row by row, 1 = covered
    friend auto operator<=>(const SilhouetteKey&, const SilhouetteKey&) = default;
};
SilhouetteKey SilhouetteOf(const TFigure& f);

}  // namespace zt
