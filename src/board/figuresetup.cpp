/*
 * Lays a figure out in a fixed order: both layers are emptied, the solution fills the target
 * layer, and the pieces are stamped at their starts. Hinted pieces then move to their solution
 * places, and a scan of the target layer records its first cell.
 */
#include "board/figuresetup.h"

namespace zt {

CellPos FirstCell(const TCellGrid& layer) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (layer.cell(c, r) > 0) return {c, r};
    return {};
}

bool SetUpFigure(BoardState& s, const TFigure& solution, TFigureState state) {
    s.currentFigure = solution;
    Board& b = s.board;
    b.pieceLayer().clear();
    b.targetLayer().clear();
    for (int p = 1; p <= kPieces; ++p) {
        const PlacedUnits units = UnitsOf(p, solution[p]);
        for (int u = 0; u < units.count; ++u) {
            const PlacedUnit& pu = units.unit[static_cast<std::size_t>(u)];
            b.AddTargetUnit(pu.x, pu.y, pu.t);
        }
    }
    for (int p = 1; p <= kPieces; ++p) b.placement(p) = startPlacements[p];
    for (int p = 1; p <= kPieces; ++p) b.StampPiece(p);
    if (!state.solved()) {
        // Hints reveal pieces 1, 2, 3 ... in order, each at its own solution placement.
        for (int j = 1; j <= state.hints(); ++j) {
            // Unstamping goes by the piece's current placement, so it must come before the new one
            // is written.
            b.UnstampPiece(j);
            b.placement(j) = solution[j];
            b.StampPiece(j);
        }
    }
    const CellPos first = FirstCell(b.targetLayer());
    s.firstTargetX = first.c;
    s.firstTargetY = first.r;
    s.liftedPiece = 0;
    s.playState = PlayState::Playing;
    return !state.solved();
}

}  // namespace zt
