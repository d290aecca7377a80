// The plain record types every part of the game shares: a piece placement, a figure
// (its seven placements) and the progress byte of one figure. Their byte layout is the
// layout of the figure file and of saved games (see figurefile.md, savedgame.md).
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace zt {

// Piece numbers 1..7: 1 and 2 small triangles, 3 medium triangle, 4 and 5 large
// triangles, 6 square, 7 parallelogram.
inline constexpr int kPieces = 7;

// The board raster: columns 0..120, rows 0..80.
inline constexpr int kColumns = 121;
inline constexpr int kRows = 81;

// One piece placement: the anchor grid point and the orientation (bits 0..3 the turn in
// 22.5 degree steps clockwise, 16 the mirror image).
struct TPiecePos {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t orientation = 0;

    friend bool operator==(const TPiecePos&, const TPiecePos&) = default;
};
static_assert(sizeof(TPiecePos) == 3);

// Seven placements indexed by piece number 1..7, 21 bytes.
struct TFigure {
    std::array<TPiecePos, kPieces> pos{};

    TPiecePos& operator[](int piece) { return pos.at(static_cast<std::size_t>(piece - 1)); }
    const TPiecePos& operator[](int piece) const {
        return pos.at(static_cast<std::size_t>(piece - 1));
    }
    friend bool operator==(const TFigure&, const TFigure&) = default;
};
static_assert(sizeof(TFigure) == 21);

// Progress of one figure: bits 0..2 hints taken, bit 3 solved; 15 means given up.
struct TFigureState {
    std::uint8_t value = 0;

    static constexpr std::uint8_t kSolvedBit = 8;
    static constexpr std::uint8_t kHintMask = 7;
    static constexpr std::uint8_t kGivenUp = kSolvedBit | kHintMask;

    constexpr bool solved() const { return (value & kSolvedBit) != 0; }
    constexpr int hints() const { return value & kHintMask; }
    constexpr bool givenUp() const { return value == kGivenUp; }
    friend bool operator==(const TFigureState&, const TFigureState&) = default;
};

// The tables that hold one category: figures, and progress, 1..1000.
inline constexpr int kMaxFigures = 1000;

// A broken invariant of the game's data (a cell outside the raster, a value leaving
// 0..255, an index out of range). Caught once at the event loop and shown to the player.
class InvariantError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zt
