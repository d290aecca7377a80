// Hulls and areas of grid polygons, on shapes whose exact areas are known, some far too
// large for products in 32 bits.
#include "board/hull.h"

#include <gtest/gtest.h>

#include <vector>

namespace zt {
namespace {

constexpr int kBig = 1'000'000'000;

struct AreaCase {
    const char* name;
    std::vector<GridPoint> polygon;
    std::int64_t twiceArea;
};

class TwiceSignedAreaOf : public testing::TestWithParam<AreaCase> {};

TEST_P(TwiceSignedAreaOf, AKnownShape) {
    EXPECT_EQ(TwiceSignedArea(GetParam().polygon), GetParam().twiceArea);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TwiceSignedAreaOf,
    testing::Values(AreaCase{"UnitSquareCounterClockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
                    AreaCase{"UnitSquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, -2},
                    // The tans' square turned an eighth, in table order (counter-clockwise on the
                    // screen): 98 cells, a diagonal of 14.
                    AreaCase{
                        "TheSquareTurnedAnEighth", {{60, 33}, {53, 40}, {60, 47}, {67, 40}}, -196},
                    AreaCase{"TriangleAcrossTheOrigin", {{-3, -2}, {5, -2}, {-3, 4}}, 48},
                    AreaCase{"LargeTriangle", {{0, 0}, {100000, 0}, {0, 100000}}, 10'000'000'000},
                    AreaCase{"LargeSquare",
                             {{-kBig, -kBig}, {kBig, -kBig}, {kBig, kBig}, {-kBig, kBig}},
                             8'000'000'000'000'000'000},
                    AreaCase{"TwoPointsHaveNone", {{3, 4}, {7, 1}}, 0}),
    [](const testing::TestParamInfo<AreaCase>& p) { return p.param.name; });

struct HullCase {
    const char* name;
    std::vector<GridPoint> points;
    std::vector<GridPoint> hull;
};

class ConvexHullOf : public testing::TestWithParam<HullCase> {};

TEST_P(ConvexHullOf, KeepsOnlyTheCornersCounterClockwise) {
    EXPECT_EQ(ConvexHull(GetParam().points), GetParam().hull);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ConvexHullOf,
    testing::Values(
        HullCase{"GridWithRepeats",
                 {{1, 1}, {2, 2}, {0, 0}, {2, 0}, {1, 0}, {0, 2}, {2, 2}, {0, 1}, {1, 2}},
                 {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        HullCase{"TwoTrianglesMakeASquare",
                 {{0, 0}, {0, 10}, {10, 10}, {0, 0}, {10, 0}, {10, 10}},
                 {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        HullCase{"PointsOnALineGiveItsEnds", {{2, 2}, {0, 0}, {3, 3}, {1, 1}}, {{0, 0}, {3, 3}}},
        HullCase{"TwoPointsComeBackSorted", {{5, 1}, {5, 1}, {-2, 7}}, {{-2, 7}, {5, 1}}},
        HullCase{"LargeSquareWithPointsOnItsEdges",
                 {{0, 0},
                  {-kBig, -kBig},
                  {0, -kBig},
                  {kBig, -kBig},
                  {kBig, 0},
                  {kBig, kBig},
                  {-kBig, kBig},
                  {-kBig, kBig - 1}},
                 {{-kBig, -kBig}, {kBig, -kBig}, {kBig, kBig}, {-kBig, kBig}}}),
    [](const testing::TestParamInfo<HullCase>& p) { return p.param.name; });

}  // namespace
}  // namespace zt
