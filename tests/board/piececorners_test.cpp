// The corners of a placed piece: the anchor plus the piece's row of the corner table,
// wherever on the board it lies.
#include "board/piececorners.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/tans.h"

namespace zt {
namespace {

std::vector<GridPoint> Listed(const PieceCorners& corners) {
    return {corners.begin(), corners.end()};
}

TEST(PlacedCorners, AreTheAnchorPlusTheTableRowForEveryPieceAndOrientation) {
    for (int p = 1; p <= kPieces; ++p) {
        const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
        for (int o = 0; o < kOrientations; ++o) {
            const auto oi = static_cast<std::size_t>(o);
            for (const GridPoint& a : {GridPoint{0, 0}, GridPoint{60, 40}, GridPoint{255, 255}}) {
                const PieceCorners c = PlacedCorners(
                    p, {static_cast<std::uint8_t>(a.x), static_cast<std::uint8_t>(a.y),
                        static_cast<std::uint8_t>(o)});
                ASSERT_EQ(c.size(), static_cast<std::size_t>(cornerCount[k]));
                for (std::size_t i = 0; i < c.size(); ++i) {
                    EXPECT_EQ(c[i], (GridPoint{a.x + cornerX[k][i][oi], a.y + cornerY[k][i][oi]}))
                        << "piece " << p << " orientation " << o << " corner " << i;
                }
            }
        }
    }
}

struct CornersCase {
    const char* name;
    int piece;
    TPiecePos pos;
    std::vector<GridPoint> corners;
};

class PlacedCornersOf : public testing::TestWithParam<CornersCase> {};

// Against the outlines as written down, corner by corner, beyond the anchor's byte range.
TEST_P(PlacedCornersOf, AKnownPlacement) {
    const CornersCase& c = GetParam();
    EXPECT_EQ(Listed(PlacedCorners(c.piece, c.pos)), c.corners);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PlacedCornersOf,
    testing::Values(
        CornersCase{"SmallTriangle", 2, {10, 20, 0}, {{3, 23}, {13, 23}, {13, 13}}},
        CornersCase{"MediumTriangleMirrored", 3, {60, 40, 21}, {{60, 30}, {54, 42}, {66, 48}}},
        CornersCase{
            "LargeTriangleBelowTheTopEdge", 4, {255, 0, 18}, {{241, -5}, {255, 9}, {269, -5}}},
        CornersCase{"SquareTurnedAgainAfterAQuarter",
                    6,
                    {60, 40, 5},
                    {{57, 34}, {54, 43}, {63, 46}, {66, 37}}},
        CornersCase{
            "ParallelogramFlipped", 7, {60, 40, 16}, {{70, 45}, {60, 35}, {50, 35}, {60, 45}}}),
    [](const testing::TestParamInfo<CornersCase>& p) { return p.param.name; });

TEST(PlacedCorners, RefusesPiecesAndOrientationsOutOfRange) {
    EXPECT_THROW(PlacedCorners(0, {}), InvariantError);
    EXPECT_THROW(PlacedCorners(8, {}), InvariantError);
    EXPECT_THROW(PlacedCorners(1, {0, 0, 32}), InvariantError);
}

}  // namespace
}  // namespace zt
