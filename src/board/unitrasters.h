// The sixteen unit rasters: for each turn of the small triangle, the cell code of every
// cell it covers, at column and row offsets -7..6 from its anchor. Codes of parts that
// fill a cell together add up to 64 (see cellcoverage.h).
#pragma once

#include <array>
#include <cstdint>

namespace zt {

inline constexpr int kTurns = 16;
inline constexpr int kUnitSpan = 14;   // offsets -7..6
inline constexpr int kUnitOrigin = 7;  // index of offset 0

struct UnitBox {
    std::int8_t minC, minR, maxC, maxR;
};

// [turn][row offset + 7][column offset + 7]
using UnitRasterTable =
    std::array<std::array<std::array<std::uint8_t, kUnitSpan>, kUnitSpan>, kTurns>;

extern const UnitRasterTable unitRaster;
extern const std::array<UnitBox, kTurns> unitBox;

// Code of unit raster t at column offset i, row offset j (both -7..6).
inline std::uint8_t UnitCode(int t, int i, int j) {
    return unitRaster[static_cast<std::size_t>(t)][static_cast<std::size_t>(j + kUnitOrigin)]
                     [static_cast<std::size_t>(i + kUnitOrigin)];
}

}  // namespace zt
