// The board: the pieces layer (the pieces as the player laid them), the target layer (the
// current figure's solution) and the placement of each piece. Pieces enter a layer by
// adding their unit codes and leave it by subtracting them, so a layer depends only on
// which units cover which cells, never on the order or on which piece a unit belongs to.
//
// Failure guarantee: an operation that would write outside the raster or take a cell out
// of 0..255 throws InvariantError and leaves both layers exactly as they were.
#pragma once

#include <array>

#include "board/cellgrid.h"
#include "board/records.h"

namespace zt {

class Board {
public:
    TCellGrid& pieceLayer() { return pieceLayer_; }
    const TCellGrid& pieceLayer() const { return pieceLayer_; }
    TCellGrid& targetLayer() { return targetLayer_; }
    const TCellGrid& targetLayer() const { return targetLayer_; }

    // Placement of piece 1..7.
    TPiecePos& placement(int p);
    const TPiecePos& placement(int p) const;

    void AddUnit(int x, int y, int t);
    void SubtractUnit(int x, int y, int t);
    void AddTargetUnit(int x, int y, int t);

    // Add (remove) every unit of piece p at its placement to (from) the pieces layer.
    void StampPiece(int p);
    void UnstampPiece(int p);

    bool UnitInside(int x, int y, int t) const;
    bool UnitFits(int x, int y, int t) const;
    bool PieceInside(int p, int x, int y, int o) const;
    bool PieceFits(int p, int x, int y, int o) const;

private:
    TCellGrid pieceLayer_;
    TCellGrid targetLayer_;
    std::array<TPiecePos, kPieces> placements_{};
};

// Every unit of piece p at placement pos, in unit order: (x, y) its anchor, t its raster.
struct PlacedUnit {
    int x, y, t;
};
struct PlacedUnits {
    std::array<PlacedUnit, 4> unit;
    int count;
};
PlacedUnits UnitsOf(int p, TPiecePos pos);
PlacedUnits UnitsOf(int p, int x, int y, int o);

}  // namespace zt
