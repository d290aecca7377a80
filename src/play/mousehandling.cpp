// Lifting, dragging and putting down pieces with the mouse.
#include "play/game.h"
#include "play/pointer.h"

namespace zt {

// Expects that no piece is held: a held one would be forgotten here while missing from the piece
// layer.
void Game::PickPiece(int X, int Y) {
    board.liftedPiece = 0;
    // Where outlines touch, the highest piece number wins.
    for (int p = 1; p <= kPieces; ++p)
        if (GripAt(X, Y, p, board.board.placement(p), cellW) > 0)
            board.liftedPiece = static_cast<std::uint8_t>(p);
    if (board.liftedPiece == 0) return;
    fx().PlayWave(1);
    // From here until PutDown stamps it again, the lifted piece is not in the piece layer.
    board.board.UnstampPiece(board.liftedPiece);
    fx().DrawPiece(board.liftedPiece, Colour::Silver, Colour::Silver);
    fx().DrawPieces(Colour::Black, Colour::Edge);
    fx().DrawOutline(board.liftedPiece, Colour::Outline);
}

void Game::MovePieceTo(int column, int row) {
    if (board.liftedPiece == 0) return;
    TPiecePos& pos = lifted();
    // Only the raster's bounds count during a drag; whether the piece overlaps others is left to
    // PutDown. The test must precede the casts below, since a pointer outside the board can give
    // negative cells.
    if (!board.board.PieceInside(board.liftedPiece, column, row, pos.orientation)) return;
    // Mouse moves within one cell end here, without sound or drawing.
    if (column == pos.x && row == pos.y) return;
    fx().PlayWave(4);
    // Drawing reads the placement at the call, so this outline is at the old place and the one
    // after the change at the new.
    fx().DrawOutline(board.liftedPiece, Colour::Outline);
    pos.x = static_cast<std::uint8_t>(column);
    pos.y = static_cast<std::uint8_t>(row);
    fx().DrawOutline(board.liftedPiece, Colour::Outline);
}

// If the piece does not fit, it stays lifted where it is.
void Game::PutDown() {
    const TPiecePos pos = lifted();
    if (!board.board.PieceFits(board.liftedPiece, pos.x, pos.y, pos.orientation)) {
        fx().PlayWave(6);
        return;
    }
    fx().PlayWave(2);
    // Stamped before CheckSolved, which compares the piece layer with the target.
    board.board.StampPiece(board.liftedPiece);
    fx().DrawPiece(board.liftedPiece, Colour::Black, Colour::Edge);
    board.liftedPiece = 0;
    if (board.playState == PlayState::Playing) CheckSolved();
}

void Game::StartDrag(int X, int Y) {
    if (grip == kGripMove) {
        const TPiecePos pos = lifted();
        // Keeps the grabbed spot under the pointer: with the anchor at column 10 and the press in
        // column 8, dragDX is 2, and moving to column 12 puts the anchor at 14.
        dragDX = pos.x - X / cellW;
        dragDY = pos.y - Y / cellW;
    } else if (grip == kGripTurn) {
        TurnStart(X, Y);
    }
}

void Game::boxMouseDown(Button button, int X, int Y) {
    if (board.playState != PlayState::Playing) return;
    if (button == Button::Right) {
        Flip();
        return;
    }
    // A board of one pixel (a tiny window) has no cells to press on.
    if (cellW <= 0) return;
    const int column = X / cellW, row = Y / cellW;
    dragDX = dragDY = 0;
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
    if (board.liftedPiece != 0) {
        grip = GripAt(X, Y, board.liftedPiece, lifted(), cellW);
        if (grip == kGripOutside)
            PutDown();
        else
            StartDrag(X, Y);
    }
    // Goes on only if no piece is held and the put-down did not solve the figure. One press can
    // thus put a piece down and lift the next.
    if (board.playState != PlayState::Playing || board.liftedPiece != 0) return;
    PickPiece(X, Y);
    if (board.liftedPiece != 0) {
        // PickPiece finds the piece but not the zone, which StartDrag needs.
        grip = GripAt(X, Y, board.liftedPiece, lifted(), cellW);
        StartDrag(X, Y);
    }
}

// The cursor follows the zone now under the pointer, even with no button held. What a drag does
// depends on `grip`, fixed at the press, so it does not change from moving to turning midway.
void Game::boxMouseMove(bool leftHeld, int X, int Y) {
    if (board.liftedPiece == 0) return;
    const int zone = GripAt(X, Y, board.liftedPiece, lifted(), cellW);
    fx().SetBoardCursor(zone == kGripMove   ? BoardCursor::Move
                        : zone == kGripTurn ? BoardCursor::Turn
                                            : BoardCursor::Hand);
    if (!leftHeld || cellW <= 0) return;
    const int column = X / cellW, row = Y / cellW;
    if (grip == kGripMove)
        MovePieceTo(column + dragDX, row + dragDY);
    else if (grip == kGripTurn)
        TurnStep(X, Y);
}

}  // namespace zt
