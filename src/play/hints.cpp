// The hint button: the pieces back to the start, and the first n pieces laid on their
// places in the solution; the seventh hint shows the whole figure and gives it up.
#include <algorithm>

#include "play/game.h"

namespace zt {

void Game::TipBtnClick() {
    if (board_.playState != PlayState::Playing || !hasFigure()) return;
    Board& b = board_.board;
    for (int p = 1; p <= kPieces; ++p)
        if (p != board_.liftedPiece) b.UnstampPiece(p);
    board_.liftedPiece = 0;  // a held piece is released
    fx().DrawPieces(Colour::Silver, Colour::Silver);
    for (int p = 1; p <= kPieces; ++p) {
        b.placement(p) = startPlacements[p];
        b.StampPiece(p);
    }
    const int n = std::min(states_[level_].hints() + 1, 7);
    const bool givenUp = n == 7;
    states_[level_] = TFigureState{
        static_cast<std::uint8_t>(n | (givenUp ? TFigureState::kSolvedBit : 0))};
    if (givenUp) board_.playState = PlayState::LaidOutByHints;
    const TFigure& solution = figures_.figure(level_);
    for (int p = 1; p <= n; ++p) {
        b.UnstampPiece(p);
        b.placement(p) = solution[p];
        b.StampPiece(p);
    }
    fx().DrawPieces(givenUp ? Colour::Red : Colour::Black, Colour::Edge);
    unsaved_ = true;
    fx().RepaintPattern();
}

}  // namespace zt
