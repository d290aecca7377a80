// Lifting, dragging and putting down pieces with the mouse.
#include "play/game.h"
#include "play/pointer.h"

namespace zt {

void Game::PickPiece(int X, int Y) {
    board_.liftedPiece = 0;
    // Where outlines touch, the highest piece number wins.
    int under = 0;
    for (int p = 1; p <= kPieces; ++p)
        if (GripAt(X, Y, p, board_.board.placement(p), board_.cell) > 0) under = p;
    if (under != 0) LiftPiece(under);
}

void Game::LiftPiece(int p) {
    board_.liftedPiece = static_cast<std::uint8_t>(p);
    lastLifted_ = p;
    wheelRest_ = 0;
    grip_ = kGripOutside;  // a press sets the zone it finds; a key lifts without one
    fx().PlayWave(1);
    board_.board.UnstampPiece(board_.liftedPiece);
    fx().DrawPiece(board_.liftedPiece, Colour::Silver, Colour::Silver);
    fx().DrawPieces(Colour::Black, Colour::Edge);
    fx().DrawOutline(board_.liftedPiece, Colour::Outline);
}

void Game::MovePieceTo(int column, int row) {
    if (board_.liftedPiece == 0) return;
    TPiecePos& pos = lifted();
    if (!board_.board.PieceInside(board_.liftedPiece, column, row, pos.orientation)) return;
    if (column == pos.x && row == pos.y) return;
    fx().PlayWave(4);
    fx().DrawOutline(board_.liftedPiece, Colour::Outline);
    pos.x = static_cast<std::uint8_t>(column);
    pos.y = static_cast<std::uint8_t>(row);
    fx().DrawOutline(board_.liftedPiece, Colour::Outline);
}

void Game::PutDown() {
    const TPiecePos pos = lifted();
    if (!board_.board.PieceFits(board_.liftedPiece, pos.x, pos.y, pos.orientation)) {
        fx().PlayWave(6);
        fx().ShowRefused(board_.liftedPiece);
        return;
    }
    fx().PlayWave(2);
    board_.board.StampPiece(board_.liftedPiece);
    fx().DrawPiece(board_.liftedPiece, Colour::Black, Colour::Edge);
    board_.liftedPiece = 0;
    if (board_.playState == PlayState::Playing) CheckSolved();
}

void Game::StartDrag(int X, int Y) {
    if (grip_ == kGripMove) {
        const TPiecePos pos = lifted();
        dragDX_ = pos.x - X / board_.cell;
        dragDY_ = pos.y - Y / board_.cell;
    } else if (grip_ == kGripTurn) {
        TurnStart(X, Y);
    }
}

void Game::boxMouseDown(Button button, int X, int Y) {
    if (board_.playState != PlayState::Playing) return;
    if (button == Button::Right) {
        Flip();
        return;
    }
    // A board of one pixel (a tiny window) has no cells to press on.
    if (board_.cell <= 0) return;
    const int column = X / board_.cell, row = Y / board_.cell;
    dragDX_ = dragDY_ = 0;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
    if (board_.liftedPiece != 0) {
        grip_ = GripAt(X, Y, board_.liftedPiece, lifted(), board_.cell);
        if (grip_ == kGripOutside)
            PutDown();
        else
            StartDrag(X, Y);
    }
    if (board_.playState != PlayState::Playing || board_.liftedPiece != 0) return;
    PickPiece(X, Y);
    if (board_.liftedPiece != 0) {
        grip_ = GripAt(X, Y, board_.liftedPiece, lifted(), board_.cell);
        StartDrag(X, Y);
    }
}

void Game::boxMouseMove(bool leftHeld, int X, int Y) {
    if (board_.liftedPiece == 0) return;
    const int zone = GripAt(X, Y, board_.liftedPiece, lifted(), board_.cell);
    fx().SetBoardCursor(zone == kGripMove   ? BoardCursor::Move
                        : zone == kGripTurn ? BoardCursor::Turn
                                            : BoardCursor::Hand);
    if (!leftHeld || board_.cell <= 0) return;
    const int column = X / board_.cell, row = Y / board_.cell;
    if (grip_ == kGripMove)
        MovePieceTo(column + dragDX_, row + dragDY_);
    else if (grip_ == kGripTurn)
        TurnStep(X, Y);
}

}  // namespace zt
