// The hint button: which pieces lie where after each hint, the state byte, the seventh
// hint giving the figure up, and hints doing nothing once play on the figure has ended.
#include <gtest/gtest.h>

#include "play/game.h"
#include "recordingeffects.h"
#include "support/house.h"

namespace zt {
namespace {

using Log = std::vector<std::string>;

class HintTest : public HouseGameTest {
protected:
    // The layer of exactly these placements.
    static TCellGrid Layer(const Board& b) {
        Board fresh;
        for (int p = 1; p <= kPieces; ++p) {
            fresh.placement(p) = b.placement(p);
            fresh.StampPiece(p);
        }
        return fresh.pieceLayer();
    }
};

TEST_F(HintTest, EachHintLaysOneMorePieceAndTheSeventhGivesUp) {
    for (int n = 1; n <= 7; ++n) {
        fx_.log.clear();
        Peer(game_).unsaved = false;
        game_.TipBtnClick();
        for (int p = 1; p <= kPieces; ++p)
            EXPECT_EQ(Peer(game_).board.board.placement(p), p <= n ? kHouse[p] : startPlacements[p])
                << "hint " << n << ", piece " << p;
        EXPECT_EQ(Peer(game_).board.board.pieceLayer(), Layer(Peer(game_).board.board));
        EXPECT_TRUE(Peer(game_).unsaved);
        const bool last = n == 7;
        EXPECT_EQ(Peer(game_).states[1].value, last ? 15 : n);
        EXPECT_EQ(Peer(game_).board.playState, last ? PlayState::LaidOutByHints : PlayState::Playing);
        EXPECT_EQ(fx_.log, (Log{"pieces silver/silver",
                                last ? "pieces red/edge" : "pieces black/edge", "pattern"}));
    }
    // Play on the figure is over: hints and presses do nothing.
    fx_.log.clear();
    game_.TipBtnClick();
    game_.boxMouseDown(Game::Button::Left, kHouse[6].x * 6, kHouse[6].y * 6);
    EXPECT_TRUE(fx_.log.empty());
    EXPECT_EQ(Peer(game_).states[1].value, 15);
}

TEST_F(HintTest, AHintTakesEveryPieceBackAndReleasesAHeldOne) {
    // The player carries the square to its place and holds the large triangle.
    game_.boxMouseDown(Game::Button::Left, 7 * 6, 42 * 6);
    game_.boxMouseMove(true, kHouse[6].x * 6, kHouse[6].y * 6);
    game_.boxMouseDown(Game::Button::Left, 8 * 6, 8 * 6);  // puts the square down, lifts 4
    ASSERT_EQ(Peer(game_).board.liftedPiece, 4);
    game_.TipBtnClick();
    EXPECT_EQ(Peer(game_).board.liftedPiece, 0);
    EXPECT_EQ(Peer(game_).board.board.placement(6), startPlacements[6]);
    EXPECT_EQ(Peer(game_).board.board.placement(1), kHouse[1]);
    EXPECT_EQ(Peer(game_).board.board.pieceLayer(), Layer(Peer(game_).board.board));
}

TEST_F(HintTest, SevenHintsFromAFileWithoutTheSolvedBitGiveUp) {
    Peer(game_).states[1] = TFigureState{7};
    game_.SetUpFigure();
    game_.TipBtnClick();
    EXPECT_EQ(Peer(game_).states[1].value, 15);
    EXPECT_EQ(Peer(game_).board.playState, PlayState::LaidOutByHints);
}

TEST_F(HintTest, AfterTheSolveHintsDoNothingAndAHintedLayoutCanStillBeSolved) {
    game_.TipBtnClick();
    game_.TipBtnClick();
    // The player lays the other five pieces; the solve keeps the hint count.
    for (int p = 3; p <= kPieces; ++p) {
        Peer(game_).board.board.UnstampPiece(p);
        Peer(game_).board.board.placement(p) = kHouse[p];
        Peer(game_).board.board.StampPiece(p);
    }
    game_.CheckSolved();
    EXPECT_EQ(Peer(game_).states[1].value, 8 | 2);
    fx_.log.clear();
    game_.TipBtnClick();
    EXPECT_TRUE(fx_.log.empty());
    EXPECT_EQ(Peer(game_).states[1].value, 10);
}

}  // namespace
}  // namespace zt
