// The wheel and the keyboard on the board: other ways to the same lift, move, turn, flip and
// put-down as the mouse, with the same sounds, drawings and checks.
#include "play/game.h"

namespace zt {

void Game::WheelTurn(int eighths) {
    if (!Holding()) return;
    wheelRest_ += eighths;
    while (wheelRest_ >= kWheelNotch && Holding()) {
        wheelRest_ -= kWheelNotch;
        TurnLifted(false);
    }
    while (wheelRest_ <= -kWheelNotch && Holding()) {
        wheelRest_ += kWheelNotch;
        TurnLifted(true);
    }
}

void Game::LiftNextPiece(bool backwards) {
    if (board_.playState != PlayState::Playing) return;
    if (board_.liftedPiece != 0) {
        PutDown();
        if (board_.liftedPiece != 0 || board_.playState != PlayState::Playing) return;
    }
    const int step = backwards ? kPieces - 1 : 1;
    const int from = lastLifted_ != 0 ? lastLifted_ : (backwards ? 1 : kPieces);
    LiftPiece((from - 1 + step) % kPieces + 1);
}

void Game::MoveLiftedBy(int dx, int dy) {
    if (!Holding()) return;
    const TPiecePos pos = lifted();
    MovePieceTo(pos.x + dx, pos.y + dy);
}

void Game::TurnLifted(bool clockwise) {
    if (!Holding()) return;
    const int turn = lifted().orientation % 16;
    TurnTo((turn + (clockwise ? 1 : 15)) % 16);
}

void Game::FlipLifted() {
    if (Holding()) Flip();
}

void Game::PutDownLifted() {
    if (Holding()) PutDown();
}

}  // namespace zt
