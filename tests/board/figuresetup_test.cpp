// Setting a figure up: the solution in the target layer, the pieces at the start or where
// hints put them, the first target cell, and the hint button.
#include <gtest/gtest.h>

#include "board/boardlayout.h"
#include "board/figuresetup.h"
#include "support/house.h"

namespace zt {
namespace {

// Builds the raster a set of placements should give by stamping pieces 1 to kPieces on a new
// Board. It serves as the expected value for both layers, because the target layer is the solution
// stamped in the same way. The placement has to be written before StampPiece, which takes only the
// piece number and reads the position from the board.
TCellGrid StampsOf(const TFigure& placements) {
    Board b;
    for (int p = 1; p <= kPieces; ++p) {
        b.placement(p) = placements[p];
        b.StampPiece(p);
    }
    return b.pieceLayer();
}

// Pieces 1 up to hints take their place in the house and the others keep the start placement, so 3
// moves pieces 1, 2 and 3. Hints are counted in piece order, and 0 returns the start placements as
// they are.
TFigure WithHints(int hints) {
    TFigure f = startPlacements;
    for (int p = 1; p <= hints; ++p) f[p] = kHouse[p];
    return f;
}

struct SetUpCase {
    std::uint8_t state;
    // Differs from the hints held in the state once the figure is solved: state 11 is 8 plus 3
    // hints, yet no piece is laid out.
    int piecesAtSolution;
    bool tipEnabled;
};

class SetUpByState : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(SetUpByState, LaysOutHintedPiecesUnlessSolved) {
    const SetUpCase c = GetParam();
    BoardState s;
    s.liftedPiece = 3;  // whatever was held is simply put back to the start
    s.playState = PlayState::SolvedByPlayer;
    EXPECT_EQ(SetUpFigure(s, kHouse, TFigureState{c.state}), c.tipEnabled);
    const TFigure expected = WithHints(c.piecesAtSolution);
    for (int p = 1; p <= kPieces; ++p) EXPECT_EQ(s.board.placement(p), expected[p]) << p;
    EXPECT_EQ(s.board.pieceLayer(), StampsOf(expected));
    // The target holds the whole solution whatever the state, so only the piece layer depends on
    // the hints.
    EXPECT_EQ(s.board.targetLayer(), StampsOf(kHouse));
    EXPECT_EQ(s.currentFigure, kHouse);
    EXPECT_EQ(s.liftedPiece, 0);
    EXPECT_EQ(s.playState, PlayState::Playing);
}

INSTANTIATE_TEST_SUITE_P(Board, SetUpByState,
                         ::testing::Values(SetUpCase{0, 0, true},      // fresh
                                           SetUpCase{3, 3, true},      // three hints
                                           SetUpCase{7, 7, true},      // all laid, not solved
                                           SetUpCase{8, 0, false},     // solved
                                           SetUpCase{11, 0, false},    // solved with 3 hints
                                           SetUpCase{15, 0, false}));  // given up

TEST(SetUp, FirstTargetCellScansRowsThenColumns) {
    BoardState s;
    SetUpFigure(s, startPlacements, TFigureState{});
    // Piece 4 at the top left: its first full cell is (2, 2).
    EXPECT_EQ(s.firstTargetX, 2);
    EXPECT_EQ(s.firstTargetY, 2);
    // An empty grid also gives (0, 0), so the result alone does not tell it from a grid whose
    // first filled cell is the top left one.
    EXPECT_EQ(FirstCell(TCellGrid{}).c, 0);
    EXPECT_EQ(FirstCell(TCellGrid{}).r, 0);
}

TEST(SetUp, TwiceInARowGivesTheSameBoard) {
    BoardState a, b;
    SetUpFigure(a, kHouse, TFigureState{2});
    b = a;
    // The second call starts from a board that is already stamped. Codes left over from the first
    // call would add up in the layers and make them differ from those of a.
    SetUpFigure(b, kHouse, TFigureState{2});
    EXPECT_EQ(a.board.pieceLayer(), b.board.pieceLayer());
    EXPECT_EQ(a.board.targetLayer(), b.board.targetLayer());
    EXPECT_EQ(a.firstTargetX, b.firstTargetX);
    EXPECT_EQ(a.firstTargetY, b.firstTargetY);
}

struct LayoutCase {
    int w, h, cell, left, top, width, height;
};

class BoardLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoardLayoutCases, CentresTheBoardWithSquareCells) {
    const LayoutCase c = GetParam();
    // The last argument is height kept free at the top. With 533 rows, 500 remain; their middle
    // lies at 33 + 250 = 283, and half the board height of 487 is 243, so top is 40.
    const BoardLayout l = LayOutBoard(c.w, c.h, 33);
    EXPECT_EQ(l.cell, c.cell);
    EXPECT_EQ(l.left, c.left);
    EXPECT_EQ(l.top, c.top);
    EXPECT_EQ(l.width, c.width);
    EXPECT_EQ(l.height, c.height);
}

// Width is 121 * cell + 1 and height 81 * cell + 1, so a cell of 0 still leaves one pixel. The
// tighter direction sets the cell: for 1000 x 400 the width would allow 8, but (400 - 33) / 81
// gives 4.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayoutCases,
                         ::testing::Values(LayoutCase{800, 533, 6, 37, 40, 727, 487},
                                           LayoutCase{1000, 400, 4, 258, 54, 485, 325},
                                           LayoutCase{100, 400, 0, 50, 216, 1, 1},
                                           LayoutCase{800, 100, 0, 400, 66, 1, 1},
                                           LayoutCase{0, 0, 0, 0, 17, 1, 1}));

}  // namespace
}  // namespace zt
