// Turning the lifted piece around its anchor in 22.5 degree steps, and flipping the
// parallelogram.
#include "board/tans.h"
#include "play/game.h"
#include "play/pointer.h"

namespace zt {

namespace {

// The angle step of the pointer seen from the anchor of the piece at `pos`.
int PointerStep(int X, int Y, TPiecePos pos, int cell) {
    return AngleStep(PointAngle(X - pos.x * cell, Y - pos.y * cell));
}

}  // namespace

void Game::TurnStart(int X, int Y) {
    const TPiecePos pos = lifted();
    turnRef_ = PointerStep(X, Y, pos, board_.cell) + pos.orientation;
}

void Game::TurnStep(int X, int Y) {
    TPiecePos& pos = lifted();
    // Orientations count clockwise and angles counter-clockwise, so subtracting makes the
    // piece turn with the pointer.
    int t = turnRef_ - PointerStep(X, Y, pos, board_.cell);
    while (t < 0) t += 16;
    t %= 16;
    TurnTo(t);
}

void Game::TurnTo(int turn) {
    TPiecePos& pos = lifted();
    const int o = pos.orientation;
    const int turned = turn + 16 * (o / 16);  // the half never changes while turning
    if (turned == o || !board_.board.PieceInside(board_.liftedPiece, pos.x, pos.y, turned)) return;
    fx().PlayWave(3);
    fx().DrawOutline(board_.liftedPiece, Colour::Outline);
    pos.orientation = static_cast<std::uint8_t>(turned);
    fx().DrawOutline(board_.liftedPiece, Colour::Outline);
}

void Game::Flip() {
    if (board_.liftedPiece != 7) return;
    TPiecePos& pos = lifted();
    const int flipped = FlipOrientation(pos.orientation);
    if (!board_.board.PieceInside(7, pos.x, pos.y, flipped)) return;
    fx().DrawOutline(7, Colour::Outline);
    pos.orientation = static_cast<std::uint8_t>(flipped);
    fx().DrawOutline(7, Colour::Outline);
}

}  // namespace zt
