// Play on the board without a window: lifting, dragging, putting down, turning, flipping
// and recognising the solution, with the effects in the order the player gets them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "play/game.h"
#include "play/pointer.h"
#include "play/solutioncheck.h"
#include "recordingeffects.h"
#include "support/house.h"

namespace zt {
namespace {

using Log = std::vector<std::string>;
struct QPointLike {
    int x, y;
};
constexpr int kCell = 6;

class PlayTest : public HouseGameTest {
protected:
    const TPiecePos& At(int p) const { return game_.board().board.placement(p); }
    // Press and release at a grid point's pixel.
    void PressAt(int gx, int gy, Game::Button b = Game::Button::Left) {
        game_.boxMouseDown(b, gx * kCell, gy * kCell);
    }
    void DragTo(int gx, int gy) { game_.boxMouseMove(true, gx * kCell, gy * kCell); }
    // A pixel on no piece, to put the lifted piece down with.
    void PressOnEmptyBoard() { game_.boxMouseDown(Game::Button::Left, 60 * kCell, 2 * kCell); }
};

TEST_F(PlayTest, LiftingErasesThePieceRedrawsTheOthersAndOutlinesIt) {
    const TCellGrid before = Peer(game_).board.board.pieceLayer();
    PressAt(7, 42);  // the square's anchor: its move zone
    EXPECT_EQ(Peer(game_).board.liftedPiece, 6);
    EXPECT_EQ(Peer(game_).grip, kGripMove);
    EXPECT_EQ(fx_.log, (Log{"wave 1", "piece 6 silver/silver", "pieces black/edge",
                            "outline 6 outline at 7,42,0"}));
    Peer(game_).board.board.StampPiece(6);  // the lifted piece is out of the layer
    EXPECT_EQ(Peer(game_).board.board.pieceLayer(), before);
    Peer(game_).board.board.UnstampPiece(6);
}

TEST_F(PlayTest, DraggingMovesWholeCellsAndStopsAtTheEdge) {
    PressAt(7, 42);
    fx_.log.clear();
    DragTo(30, 20);
    EXPECT_EQ(fx_.log,
              (Log{"wave 4", "outline 6 outline at 7,42,0", "outline 6 outline at 30,20,0"}));
    fx_.log.clear();
    DragTo(30, 20);  // the same cell: nothing
    DragTo(2, 20);   // the square would leave the raster: it stays
    EXPECT_TRUE(fx_.log.empty());
    EXPECT_EQ(At(6), (TPiecePos{30, 20, 0}));
    DragTo(5, 20);  // the last grid point that keeps it inside
    EXPECT_EQ(At(6), (TPiecePos{5, 20, 0}));
    game_.boxMouseMove(false, 40 * kCell, 20 * kCell);  // no button: only the cursor
    EXPECT_EQ(At(6), (TPiecePos{5, 20, 0}));
    EXPECT_EQ(fx_.cursor, BoardCursor::Hand);
    game_.boxMouseMove(false, 5 * kCell, 20 * kCell);
    EXPECT_EQ(fx_.cursor, BoardCursor::Move);
    game_.boxMouseMove(false, 10 * kCell, 20 * kCell);
    EXPECT_EQ(fx_.cursor, BoardCursor::Turn);
}

TEST_F(PlayTest, AnOffsetGripKeepsThePointerWhereItHeldThePiece) {
    game_.boxMouseDown(Game::Button::Left, 8 * kCell + 3, 43 * kCell);  // one cell off the anchor
    ASSERT_EQ(Peer(game_).grip, kGripMove);
    EXPECT_EQ(Peer(game_).dragDX, -1);
    EXPECT_EQ(Peer(game_).dragDY, -1);
    DragTo(41, 31);
    EXPECT_EQ(At(6), (TPiecePos{40, 30, 0}));
}

TEST_F(PlayTest, APutDownWhereThePieceFitsStampsIt) {
    PressAt(7, 42);
    DragTo(40, 40);
    fx_.log.clear();
    PressOnEmptyBoard();
    EXPECT_EQ(fx_.log, (Log{"wave 2", "piece 6 black/edge"}));
    EXPECT_EQ(Peer(game_).board.liftedPiece, 0);
    Board expected;
    for (int p = 1; p <= 7; ++p) {
        expected.placement(p) = At(p);
        expected.StampPiece(p);
    }
    EXPECT_EQ(Peer(game_).board.board.pieceLayer(), expected.pieceLayer());
}

TEST_F(PlayTest, ARefusedPutDownThuddsAndKeepsThePieceLifted) {
    PressAt(7, 42);
    DragTo(8, 12);  // across the large triangle in the top left corner
    fx_.log.clear();
    PressOnEmptyBoard();
    EXPECT_EQ(fx_.log, (Log{"wave 6", "refused 6"}));
    EXPECT_EQ(Peer(game_).board.liftedPiece, 6);
    EXPECT_EQ(Peer(game_).grip, kGripOutside);
    DragTo(40, 40);  // grip 0: a drag does nothing until the next press
    EXPECT_EQ(At(6), (TPiecePos{8, 12, 0}));
}

TEST_F(PlayTest, OnePressPutsTheHeldPieceDownAndLiftsTheOneUnderThePointer) {
    PressAt(7, 42);
    DragTo(40, 40);
    fx_.log.clear();
    PressAt(8, 8);  // on the large triangle, piece 4
    EXPECT_EQ(fx_.log, (Log{"wave 2", "piece 6 black/edge", "wave 1", "piece 4 silver/silver",
                            "pieces black/edge", "outline 4 outline at 8,8,8"}));
    EXPECT_EQ(Peer(game_).board.liftedPiece, 4);
}

TEST_F(PlayTest, WherePiecesTouchTheHigherNumberIsLifted) {
    // Piece 1 put down against the square's edge; the shared edge belongs to both.
    Peer(game_).board.board.UnstampPiece(1);
    Peer(game_).board.board.placement(1) = {20, 42, 0};  // corners (13,45) (23,45) (23,35)
    Peer(game_).board.board.StampPiece(1);
    Peer(game_).board.board.UnstampPiece(6);
    Peer(game_).board.board.placement(6) = {28, 40, 0};  // corners (23,35) .. (33,45)
    Peer(game_).board.board.StampPiece(6);
    PressAt(23, 40);
    EXPECT_EQ(Peer(game_).board.liftedPiece, 6);
}

TEST_F(PlayTest, PressesOutsideTheRasterAndOnATinyBoardDoNothing) {
    game_.boxMouseDown(Game::Button::Left, 121 * kCell, 10 * kCell);
    game_.boxMouseDown(Game::Button::Left, 10 * kCell, 81 * kCell);
    EXPECT_TRUE(fx_.log.empty());
    Peer(game_).cellW = 0;
    game_.boxMouseDown(Game::Button::Left, 0, 0);
    game_.boxMouseMove(true, 0, 0);
    EXPECT_TRUE(fx_.log.empty());
    EXPECT_EQ(Peer(game_).board.liftedPiece, 0);
}

// The pixel 100 pixels from the anchor of piece p in the direction of angle step `step`.
QPointLike PointerAt(const Game& g, int p, int step) {
    const TPiecePos pos = g.board().board.placement(p);
    const long double a = step * std::numbers::pi_v<long double> / 8;
    return {pos.x * kCell + static_cast<int>(std::lround(100 * std::cos(a))),
            pos.y * kCell - static_cast<int>(std::lround(100 * std::sin(a)))};
}

TEST_F(PlayTest, TurningFollowsThePointerInSteps) {
    // The square in orientation 5, gripped on its edge straight to the right of its
    // anchor, exactly 5 cells out: the turn zone, at angle step 0.
    Peer(game_).board.board.UnstampPiece(6);
    Peer(game_).board.board.placement(6) = {60, 40, 5};
    Peer(game_).board.board.StampPiece(6);
    fx_.log.clear();
    PressAt(65, 40);
    ASSERT_EQ(Peer(game_).board.liftedPiece, 6);
    ASSERT_EQ(Peer(game_).grip, kGripTurn);
    EXPECT_EQ(Peer(game_).turnRef, 5);
    EXPECT_EQ(fx_.log.size(), 4u);  // the lift only: a turn start draws nothing
    fx_.log.clear();
    DragTo(60, 30);  // straight above: step 4
    EXPECT_EQ(At(6).orientation, 1);
    EXPECT_EQ(fx_.log,
              (Log{"wave 3", "outline 6 outline at 60,40,5", "outline 6 outline at 60,40,1"}));
    DragTo(60, 50);  // straight below: step 12
    EXPECT_EQ(At(6).orientation, 9);
    DragTo(70, 40);  // a full circle back to the right
    EXPECT_EQ(At(6).orientation, 5);
    DragTo(60, 40);  // the anchor itself counts as straight up
    EXPECT_EQ(At(6).orientation, 1);
}

TEST_F(PlayTest, TurningKeepsTheMirroredHalf) {
    Peer(game_).board.board.UnstampPiece(7);
    Peer(game_).board.board.placement(7) = {60, 40, 20};
    Peer(game_).board.board.StampPiece(7);
    PressAt(60, 40);
    ASSERT_EQ(Peer(game_).board.liftedPiece, 7);
    Peer(game_).grip = kGripTurn;
    const auto right = PointerAt(game_, 7, 0);
    game_.TurnStart(right.x, right.y);
    EXPECT_EQ(Peer(game_).turnRef, 20);
    const auto ccw = PointerAt(game_, 7, 6);
    game_.boxMouseMove(true, ccw.x, ccw.y);
    EXPECT_EQ(At(7).orientation, 30);
    const auto cw = PointerAt(game_, 7, -6);
    game_.boxMouseMove(true, cw.x, cw.y);
    EXPECT_EQ(At(7).orientation, 26);
}

TEST_F(PlayTest, ATurnThatWouldLeaveTheRasterWaitsForTheNextAllowedOne) {
    // The parallelogram close to the left edge: lying flat it fits, standing up it would not.
    Peer(game_).board.board.UnstampPiece(7);
    Peer(game_).board.board.placement(7) = {60, 8, 0};  // corners (50,13) (60,13) (70,3) (60,3)
    Peer(game_).board.board.StampPiece(7);
    PressAt(60, 8);
    ASSERT_EQ(Peer(game_).board.liftedPiece, 7);
    Peer(game_).grip = kGripTurn;
    const auto right = PointerAt(game_, 7, 0);
    game_.TurnStart(right.x, right.y);
    fx_.log.clear();
    const auto up = PointerAt(game_, 7, 4);  // would give orientation 12: 10 cells tall
    game_.boxMouseMove(true, up.x, up.y);
    EXPECT_EQ(At(7).orientation, 0);
    EXPECT_TRUE(fx_.log.empty());
    const auto half = PointerAt(game_, 7, 8);  // orientation 8: the same outline, inside
    game_.boxMouseMove(true, half.x, half.y);
    EXPECT_EQ(At(7).orientation, 8);
}

TEST_F(PlayTest, TheRightButtonFlipsOnlyTheParallelogram) {
    const std::pair<int, int> flips[] = {{0, 16}, {8, 16}, {16, 0}, {24, 0},
                                         {3, 29}, {29, 3}, {15, 17}};
    Peer(game_).board.board.UnstampPiece(7);
    Peer(game_).board.board.placement(7) = {60, 40, 0};
    Peer(game_).board.board.StampPiece(7);
    PressAt(60, 40);
    for (auto [from, to] : flips) {
        Peer(game_).board.board.placement(7).orientation = static_cast<std::uint8_t>(from);
        fx_.log.clear();
        PressAt(1, 1, Game::Button::Right);  // where the right press lands does not matter
        EXPECT_EQ(At(7).orientation, to) << from;
        EXPECT_EQ(fx_.log.size(), 2u);  // two outlines, no sound
    }
    PressOnEmptyBoard();
    PressAt(7, 42);  // the square
    fx_.log.clear();
    PressAt(7, 42, Game::Button::Right);
    EXPECT_TRUE(fx_.log.empty());
}

TEST_F(PlayTest, TheFigureBuiltAnywhereIsSolvedOnceAndThenBlocksPlay) {
    // Lay the house four cells left of where the target lies, piece after piece.
    for (int p = 1; p <= 7; ++p) {
        TPiecePos to = kHouse[p];
        to.x = static_cast<std::uint8_t>(to.x - 4);
        PressAt(At(p).x, At(p).y);
        ASSERT_EQ(Peer(game_).board.liftedPiece, p);
        Peer(game_).board.board.placement(p).orientation = to.orientation;  // turned by hand
        DragTo(to.x, to.y);
        fx_.log.clear();
        PressOnEmptyBoard();
        if (p < 7) {
            ASSERT_EQ(fx_.log, (Log{"wave 2", "piece " + std::to_string(p) + " black/edge"})) << p;
        }
    }
    EXPECT_EQ(fx_.log, (Log{"wave 2", "piece 7 black/edge", "pieces lime/edge", "wave 5",
                            "solved dialog", "pattern"}));
    EXPECT_EQ(Peer(game_).board.playState, PlayState::SolvedByPlayer);
    EXPECT_TRUE(Peer(game_).states[1].solved());
    EXPECT_TRUE(Peer(game_).unsaved);

    fx_.log.clear();
    PressAt(At(6).x, At(6).y);
    PressAt(At(7).x, At(7).y, Game::Button::Right);
    EXPECT_TRUE(fx_.log.empty());
    EXPECT_EQ(Peer(game_).board.liftedPiece, 0);

    // Solving it again announces it, but the progress does not change.
    Peer(game_).unsaved = false;
    Peer(game_).states[1].value = 8 | 3;
    game_.SetUpFigure();
    for (int p = 1; p <= 7; ++p) {
        Peer(game_).board.board.UnstampPiece(p);
        Peer(game_).board.board.placement(p) = kHouse[p];
        Peer(game_).board.board.StampPiece(p);
    }
    fx_.log.clear();
    game_.CheckSolved();
    EXPECT_EQ(fx_.log, (Log{"pieces lime/edge", "wave 5", "solved dialog", "pattern"}));
    EXPECT_EQ(Peer(game_).states[1].value, 11);
    EXPECT_FALSE(Peer(game_).unsaved);
}

TEST(SolutionCheck, ComparesCellsAfterOneShift) {
    BoardState s;
    SetUpFigure(s, kHouse, TFigureState{});
    auto layWith = [&](int dx, int dy, int offPiece) {
        s.board.pieceLayer().clear();
        for (int p = 1; p <= 7; ++p) {
            TPiecePos pos = kHouse[p];
            pos.x = static_cast<std::uint8_t>(pos.x + dx + (p == offPiece));
            pos.y = static_cast<std::uint8_t>(pos.y + dy);
            s.board.placement(p) = pos;
            s.board.StampPiece(p);
        }
        return PiecesMatchTarget(s);
    };
    EXPECT_TRUE(layWith(0, 0, 0));
    EXPECT_TRUE(layWith(-30, 15, 0));
    EXPECT_TRUE(layWith(25, -20, 0));
    EXPECT_FALSE(layWith(0, 0, 3));  // one piece one cell off
    s.board.pieceLayer().clear();
    EXPECT_FALSE(PiecesMatchTarget(s));  // an empty board
}

TEST(SolutionCheck, ACellThatWouldLandOnTheLastColumnOrRowNeverMatches) {
    // A target touching the left edge, built one cell further right: fine. The same
    // target shifted so the pieces map beyond column 119 cannot match.
    BoardState s;
    TFigure f = startPlacements;
    SetUpFigure(s, f, TFigureState{});
    s.board.pieceLayer() = s.board.targetLayer();
    EXPECT_TRUE(PiecesMatchTarget(s));
    // Claim the target starts further right: the pieces would land on column 120.
    s.firstTargetX += 1;
    EXPECT_FALSE(PiecesMatchTarget(s));
}

}  // namespace
}  // namespace zt
