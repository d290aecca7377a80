// The checks a figure must pass before it goes into the figure file, and the warnings the
// figure compiler gives about figures that are hard to copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/records.h"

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

// Whether the silhouette sits in the middle of the raster (to a cell), where the chooser and
// the pattern window, which draw the raster as stored, show it centred.
std::optional<std::string> CheckCentred(const TFigure& f);

// Whether the silhouette fits the middle the pieces' start places leave free (about 76 x 76
// cells, or 92 wide when at most 60 tall); a larger figure makes the player clear the way.
std::optional<std::string> CheckFitsTheFreeMiddle(const TFigure& f);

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
