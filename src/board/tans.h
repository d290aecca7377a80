// The seven tans as exact integer geometry: outline corners and unit decompositions in
// all 32 orientations. Tables are indexed as the game numbers things: piece 1..7,
// kind 1..5, unit 1..4, corner 0..3, orientation 0..31; index 0 of 1-based tables is unused.
#pragma once

#include <array>

namespace zt {

inline constexpr int kKinds = 5;
inline constexpr int kOrientations = 32;

// Shape kind of each piece: 1 small triangle, 2 medium triangle, 3 large triangle,
// 4 square, 5 parallelogram.
inline constexpr std::array<int, 8> pieceKind{0, 1, 1, 2, 3, 3, 4, 5};
inline constexpr std::array<int, 6> unitCount{0, 1, 2, 4, 2, 2};
inline constexpr std::array<int, 6> cornerCount{0, 3, 3, 3, 4, 4};

using CornerTable = std::array<std::array<std::array<int, kOrientations>, 4>, kKinds + 1>;
using UnitTable = std::array<std::array<std::array<int, kOrientations>, 5>, kKinds + 1>;

// [kind][corner][orientation]: corner offsets from the anchor, counter-clockwise on screen.
extern const CornerTable cornerX;
extern const CornerTable cornerY;
// [kind][unit][orientation]: which of the sixteen unit rasters, and its anchor offset.
extern const UnitTable unitTurn;
extern const UnitTable unitDX;
extern const UnitTable unitDY;

// The mirror flip of the parallelogram: 0 and 8 become 16, 16 and 24 become 0, every
// other orientation o becomes 32 - o.
constexpr int FlipOrientation(int o) {
    if (o == 0 || o == 8) return 16;
    if (o == 16 || o == 24) return 0;
    return 32 - o;
}

}  // namespace zt
