// Recognising a solved figure wherever on the board it was built.
#include "play/solutioncheck.h"

#include "play/game.h"

namespace zt {

bool PiecesMatchTarget(const BoardState& s) {
    const TCellGrid& pieces = s.board.pieceLayer();
    const TCellGrid& target = s.board.targetLayer();
    const CellPos first = FirstCell(pieces);
    // Without this test the loop would skip every cell and report a match.
    if (pieces.cell(first.c, first.r) == 0) return false;  // an empty layer
    // With the first piece cell at (5, 3) and the first target cell at (2, 4), the shift is (-3,
    // 1), so piece cell (7, 6) is compared with target cell (4, 7).
    const int dc = s.firstTargetX - first.c, dr = s.firstTargetY - first.r;
    for (int k = 0; k < kColumns; ++k)
        for (int l = 0; l < kRows; ++l) {
            const std::uint8_t v = pieces.cell(k, l);
            if (v == 0) continue;
            const int tc = k + dc, tr = l + dr;
            if (tc < 0 || tc >= kColumns - 1 || tr < 0 || tr >= kRows - 1) return false;
            if (target.cell(tc, tr) != v) return false;
        }
    return true;
}

void Game::CheckSolved() {
    if (!PiecesMatchTarget(board_)) return;
    board_.playState = PlayState::SolvedByPlayer;
    fx().DrawPieces(Colour::Lime, Colour::Edge);
    if (hasFigure() && !states_[level_].solved()) {
        states_[level_].value |= TFigureState::kSolvedBit;
        unsaved_ = true;
    }
    fx().PlayWave(5);
    fx().ShowSolvedDialog();
    fx().RepaintPattern();
}

}  // namespace zt
