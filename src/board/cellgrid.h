// One layer of the board raster: 121 columns by 81 rows of cell values, stored column by
// column (cell (c, r) is element c * 81 + r). A value is the sum of the codes of the unit
// parts stamped over the cell: 0 empty, 64 full.
#pragma once

#include <array>
#include <cstdint>

#include "board/records.h"

namespace zt {

class TCellGrid {
public:
    static constexpr int kCells = kColumns * kRows;

    static constexpr bool Contains(int c, int r) {
        return c >= 0 && c < kColumns && r >= 0 && r < kRows;
    }
    static constexpr int Index(int c, int r) { return c * kRows + r; }

    // Checked access: a cell outside the raster is a broken invariant.
    std::uint8_t at(int c, int r) const;

    // Unchecked, for loops that proved their bounds first.
    std::uint8_t cell(int c, int r) const { return cells_[static_cast<std::size_t>(Index(c, r))]; }
    std::uint8_t& cell(int c, int r) { return cells_[static_cast<std::size_t>(Index(c, r))]; }

    void clear() { cells_.fill(0); }
    const std::array<std::uint8_t, kCells>& cells() const { return cells_; }

    friend bool operator==(const TCellGrid&, const TCellGrid&) = default;

private:
    std::array<std::uint8_t, kCells> cells_{};
};

}  // namespace zt
