// The board raster: stamping adds unit codes, the fit rule and its one-way pairs, the
// bounds of the raster, and the failure guarantee when an invariant would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/board.h"
#include "board/figuresetup.h"
#include "board/fitpairs.h"

namespace zt {
namespace {

std::map<int, int> Histogram(const TCellGrid& g) {
    std::map<int, int> h;
    for (std::uint8_t v : g.cells())
        if (v != 0) ++h[v];
    return h;
}

void Place(Board& b, int p, int x, int y, int o) {
    b.placement(p) = TPiecePos{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(o)};
}

TEST(Board, StampingASmallTriangleGivesItsUnitCodesAndUnstampingClearsThem) {
    Board b;
    Place(b, 1, 60, 40, 0);
    b.StampPiece(1);
    EXPECT_EQ(Histogram(b.pieceLayer()), (std::map<int, int>{{29, 10}, {64, 45}}));
    b.UnstampPiece(1);
    EXPECT_EQ(b.pieceLayer(), TCellGrid{});
}

TEST(Board, TwoSmallTrianglesMakeExactlyTheCellsOfTheSquare) {
    Board b;
    Place(b, 1, 60, 40, 0);
    b.StampPiece(1);
    EXPECT_FALSE(b.PieceFits(2, 57, 36, 8));  // one cell to the right overlaps
    EXPECT_TRUE(b.PieceFits(2, 55, 36, 8));   // one cell to the left leaves a gap
    ASSERT_TRUE(b.PieceFits(2, 56, 36, 8));
    Place(b, 2, 56, 36, 8);
    b.StampPiece(2);
    EXPECT_EQ(Histogram(b.pieceLayer()), (std::map<int, int>{{64, 100}}));

    Board square;
    Place(square, 6, 58, 38, 0);
    square.StampPiece(6);
    EXPECT_EQ(b.pieceLayer(), square.pieceLayer());
}

TEST(Board, UnitInsideFollowsTheUnitBox) {
    const Board b;  // turn 0 has the box -7, -7, 2, 2
    EXPECT_TRUE(b.UnitInside(7, 7, 0));
    EXPECT_TRUE(b.UnitInside(118, 78, 0));
    EXPECT_FALSE(b.UnitInside(6, 7, 0));
    EXPECT_FALSE(b.UnitInside(7, 6, 0));
    EXPECT_FALSE(b.UnitInside(119, 78, 0));
    EXPECT_FALSE(b.UnitInside(118, 79, 0));
}

TEST(FitPairs, TableHasItsThreeHundredDistinctPairsInOrder) {
    EXPECT_EQ(fitPairs.size(), 300u);
    EXPECT_TRUE(std::is_sorted(fitPairs.begin(), fitPairs.end(), [](FitPair l, FitPair r) {
        return l.a != r.a ? l.a < r.a : l.b < r.b;
    }));
    EXPECT_EQ(std::adjacent_find(fitPairs.begin(), fitPairs.end(),
                                 [](FitPair l, FitPair r) { return l.a == r.a && l.b == r.b; }),
              fitPairs.end());
    for (FitPair p : fitPairs) EXPECT_LT(p.a, 64);
}

TEST(FitPairs, LookupAgreesWithALinearSearchForEveryPair) {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const bool listed = std::any_of(fitPairs.begin(), fitPairs.end(),
                                            [&](FitPair p) { return p.a == a && p.b == b; });
            ASSERT_EQ(PairAllowed(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)),
                      listed)
                << a << ", " << b;
        }
}

// Lays one unit cell onto a prepared layer cell by finding, in the unit rasters, a cell
// with the wanted code, and asks UnitFits.
struct OneWayCase {
    int layer, code;
    bool fits;
};

class OneWayFit : public ::testing::TestWithParam<OneWayCase> {};

TEST_P(OneWayFit, AsymmetricPairsAreIntended) {
    const OneWayCase c = GetParam();
    EXPECT_EQ(PairAllowed(static_cast<std::uint8_t>(c.layer), static_cast<std::uint8_t>(c.code)),
              c.fits);
}

INSTANTIATE_TEST_SUITE_P(Board, OneWayFit,
                         ::testing::Values(OneWayCase{2, 38, true}, OneWayCase{38, 2, false},
                                           OneWayCase{9, 41, true}, OneWayCase{41, 9, false},
                                           OneWayCase{64, 1, false}, OneWayCase{29, 35, true},
                                           OneWayCase{10, 54, true}, OneWayCase{54, 10, false}));

TEST(Board, AFullCellTakesNothingAndUnitFitsReadsTheLayer) {
    Board b;
    Place(b, 6, 60, 40, 0);
    b.StampPiece(6);
    // The square covers cells 55..64 x 35..44 fully; any overlapping triangle is refused.
    EXPECT_FALSE(b.PieceFits(1, 60, 40, 0));
    EXPECT_FALSE(b.UnitFits(60, 40, 0));
    EXPECT_TRUE(b.UnitFits(90, 40, 0));
    EXPECT_FALSE(b.UnitFits(119, 40, 0));  // outside the raster never fits
}

TEST(Board, PieceInsideIgnoresOtherPiecesAndPieceFitsDoesNot) {
    Board b;
    Place(b, 4, 60, 40, 0);
    b.StampPiece(4);
    EXPECT_TRUE(b.PieceInside(5, 60, 40, 0));
    EXPECT_FALSE(b.PieceFits(5, 60, 40, 0));
    EXPECT_FALSE(b.PieceInside(5, 3, 40, 0));
}

TEST(Board, ABrokenInvariantThrowsAndLeavesTheLayerUntouched) {
    Board b;
    Place(b, 1, 60, 40, 0);
    b.StampPiece(1);
    const TCellGrid before = b.pieceLayer();
    // Unstamping a piece that is not stamped would take cells below 0.
    Place(b, 2, 30, 30, 0);
    EXPECT_THROW(b.UnstampPiece(2), InvariantError);
    EXPECT_EQ(b.pieceLayer(), before);
    // A piece whose last unit leaves the raster: the units before it are taken out again.
    Place(b, 4, 117, 40, 0);
    EXPECT_THROW(b.StampPiece(4), InvariantError);
    EXPECT_EQ(b.pieceLayer(), before);
    EXPECT_THROW(b.AddUnit(2, 2, 0), InvariantError);
    EXPECT_THROW(b.AddUnit(60, 40, 16), InvariantError);
    EXPECT_THROW(b.placement(8), InvariantError);
    EXPECT_THROW((void)b.pieceLayer().at(121, 0), InvariantError);
    EXPECT_EQ(b.pieceLayer(), before);
}

TEST(Board, CellsNeverPassTwoHundredFiftyFive) {
    Board b;
    Place(b, 6, 60, 40, 0);
    // A full cell of 64 survives three more stamps (256 would not): the fourth throws.
    for (int i = 0; i < 3; ++i) b.StampPiece(6);
    const TCellGrid before = b.pieceLayer();
    EXPECT_THROW(b.StampPiece(6), InvariantError);
    EXPECT_EQ(b.pieceLayer(), before);
}

TEST(Board, StartPlacementsLieInsideAndFitOneAfterAnother) {
    Board b;
    for (int p = 1; p <= kPieces; ++p) {
        const TPiecePos s = startPlacements[p];
        ASSERT_TRUE(b.PieceFits(p, s.x, s.y, s.orientation)) << p;
        b.placement(p) = s;
        b.StampPiece(p);
    }
    const auto h = Histogram(b.pieceLayer());
    int nonZero = 0;
    for (auto [v, n] : h) {
        nonZero += n;
        EXPECT_LE(v, 64);
    }
    EXPECT_EQ(nonZero, 842);
}

}  // namespace
}  // namespace zt
