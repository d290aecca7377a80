/*
 * Keeps two rasters of summed unit codes and answers whether a unit or piece lies inside and fits.
 * UnitsOf turns a piece's placement into anchored units; stamping, unstamping and the piece tests
 * all work on that list. Changes go through ApplyUnit, which undoes its own partial work, and
 * ApplyPiece, which takes back whole units. A piece has to be unstamped at the placement it was
 * stamped with, so the order is unstamp, change the placement, stamp.
 */
#include "board/board.h"

#include <string>

#include "board/fitpairs.h"
#include "board/tans.h"
#include "board/unitrasters.h"

namespace zt {

namespace {

void CheckTurn(int t) {
    if (t < 0 || t >= kTurns)
        throw InvariantError("unit turn " + std::to_string(t) + " out of range");
}

// The box is inclusive at both ends. With 121 columns and maxC 5, x = 115 reaches column 120 and
// is inside, while x = 116 is not.
bool BoxInside(int x, int y, const UnitBox& b) {
    return x + b.minC >= 0 && y + b.minR >= 0 && x + b.maxC < kColumns && y + b.maxR < kRows;
}

// Adds sign times unit raster t, anchored at (x, y), into the layer. A cell that would
// leave 0..255 undoes the cells already changed, so a failure leaves the layer untouched.
void ApplyUnit(TCellGrid& layer, int x, int y, int t, int sign) {
    // Turn and box are checked before the first cell is written, so a failure here has nothing to
    // undo.
    CheckTurn(t);
    const UnitBox& b = unitBox[static_cast<std::size_t>(t)];
    if (!BoxInside(x, y, b))
        throw InvariantError("a unit at (" + std::to_string(x) + ", " + std::to_string(y) +
                             ") would leave the raster");
    for (int i = b.minC; i <= b.maxC; ++i)
        for (int j = b.minR; j <= b.maxR; ++j) {
            // Computed as int, so a sum above 255 or below 0 is seen before it could wrap in the
            // 8-bit cell.
            const int v = layer.cell(x + i, y + j) + sign * UnitCode(t, i, j);
            if (v < 0 || v > 255) {
                // Retraces the loops up to the failing cell, which was not written: earlier
                // columns are undone in full, column i just down to row j - 1. A failure at the
                // third row of the second column undoes the whole first column and two cells of
                // the second.
                for (int ui = b.minC; ui <= i; ++ui)
                    for (int uj = b.minR; uj <= (ui == i ? j - 1 : b.maxR); ++uj)
                        layer.cell(x + ui, y + uj) = static_cast<std::uint8_t>(
                            layer.cell(x + ui, y + uj) - sign * UnitCode(t, ui, uj));
                throw InvariantError("board cell (" + std::to_string(x + i) + ", " +
                                     std::to_string(y + j) + ") would leave 0..255");
            }
            layer.cell(x + i, y + j) = static_cast<std::uint8_t>(v);
        }
}

// All units of a piece or none: on a failure the units already added are taken out again.
void ApplyPiece(TCellGrid& layer, const PlacedUnits& units, int sign) {
    // Counts the units fully applied. The one that throws has already undone itself, so the
    // handler must leave it out.
    int done = 0;
    try {
        for (; done < units.count; ++done) {
            const PlacedUnit& u = units.unit[static_cast<std::size_t>(done)];
            ApplyUnit(layer, u.x, u.y, u.t, sign);
        }
    } catch (...) {
        // Backwards, so the cells pass through the values they had on the way in; these were all
        // within 0..255, so the undo itself cannot fail.
        for (int k = done - 1; k >= 0; --k) {
            const PlacedUnit& u = units.unit[static_cast<std::size_t>(k)];
            ApplyUnit(layer, u.x, u.y, u.t, -sign);
        }
        throw;
    }
}

}  // namespace

// Piece numbers and the unit tables count from 1, the result from 0: unit 1 lands in unit[0]. Only
// the first count entries are meaningful. Anchors are not checked against the raster here, so a
// position outside it can be passed on to PieceInside.
PlacedUnits UnitsOf(int p, int x, int y, int o) {
    if (p < 1 || p > kPieces) throw InvariantError("piece " + std::to_string(p) + " out of range");
    if (o < 0 || o >= kOrientations)
        throw InvariantError("orientation " + std::to_string(o) + " out of range");
    const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
    const auto oi = static_cast<std::size_t>(o);
    PlacedUnits units{};
    units.count = unitCount[k];
    for (int u = 1; u <= units.count; ++u) {
        const auto ui = static_cast<std::size_t>(u);
        units.unit[ui - 1] = {x + unitDX[k][ui][oi], y + unitDY[k][ui][oi], unitTurn[k][ui][oi]};
    }
    return units;
}

PlacedUnits UnitsOf(int p, TPiecePos pos) {
    return UnitsOf(p, pos.x, pos.y, pos.orientation);
}

TPiecePos& Board::placement(int p) {
    if (p < 1 || p > kPieces) throw InvariantError("piece " + std::to_string(p) + " out of range");
    return placements_[static_cast<std::size_t>(p - 1)];
}

const TPiecePos& Board::placement(int p) const {
    // Shares the range check; the non-const overload changes nothing itself, and the result is
    // const again.
    return const_cast<Board*>(this)->placement(p);
}

void Board::AddUnit(int x, int y, int t) {
    ApplyUnit(pieceLayer_, x, y, t, +1);
}
void Board::SubtractUnit(int x, int y, int t) {
    ApplyUnit(pieceLayer_, x, y, t, -1);
}
void Board::AddTargetUnit(int x, int y, int t) {
    ApplyUnit(targetLayer_, x, y, t, +1);
}

void Board::StampPiece(int p) {
    ApplyPiece(pieceLayer_, UnitsOf(p, placement(p)), +1);
}
// Subtracts at the current placement, so that must still be the one used by StampPiece; otherwise
// the wrong cells change or the call throws.
void Board::UnstampPiece(int p) {
    ApplyPiece(pieceLayer_, UnitsOf(p, placement(p)), -1);
}

bool Board::UnitInside(int x, int y, int t) const {
    CheckTurn(t);
    return BoxInside(x, y, unitBox[static_cast<std::size_t>(t)]);
}

bool Board::UnitFits(int x, int y, int t) const {
    // Must come first: the loops below read cells without a range check of their own.
    if (!UnitInside(x, y, t)) return false;
    const UnitBox& b = unitBox[static_cast<std::size_t>(t)];
    for (int i = b.minC; i <= b.maxC; ++i)
        for (int j = b.minR; j <= b.maxR; ++j) {
            const std::uint8_t a = pieceLayer_.cell(x + i, y + j);
            const std::uint8_t code = UnitCode(t, i, j);
            // Only cells where both the layer and the unit have a code are compared; an empty one
            // on either side cannot conflict.
            if (a != 0 && code != 0 && !PairAllowed(a, code)) return false;
        }
    return true;
}

bool Board::PieceInside(int p, int x, int y, int o) const {
    const PlacedUnits units = UnitsOf(p, x, y, o);
    for (int u = 0; u < units.count; ++u) {
        const PlacedUnit& pu = units.unit[static_cast<std::size_t>(u)];
        if (!UnitInside(pu.x, pu.y, pu.t)) return false;
    }
    return true;
}

// Each unit is tested against the pieces layer, not against the piece's other units. A piece still
// stamped there is compared with its own codes, so unstamp it before testing a move. A bad piece
// number or orientation throws instead of giving false.
bool Board::PieceFits(int p, int x, int y, int o) const {
    const PlacedUnits units = UnitsOf(p, x, y, o);
    for (int u = 0; u < units.count; ++u) {
        const PlacedUnit& pu = units.unit[static_cast<std::size_t>(u)];
        if (!UnitFits(pu.x, pu.y, pu.t)) return false;
    }
    return true;
}

}  // namespace zt
