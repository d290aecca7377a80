// The convex search: every convex shape of sixteen half squares, and the thirteen the
// seven tans can make (1 triangle, 6 quadrilaterals, 2 pentagons, 4 hexagons).
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "shapes/convexsearch.h"

namespace zt::shapes {
namespace {

// The same shapes found another way: a convex lattice polygon is a closed walk that
// turns one way through the eight directions, one straight run in each (maybe empty).
std::set<Region> ConvexByWalking(int halfSquares) {
    constexpr LPoint dir[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                               {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    constexpr int kLongest = 10;
    std::set<Region> found;
    int a[8];
    for (a[0] = 0; a[0] <= kLongest; ++a[0])
        for (a[1] = 0; a[1] <= kLongest; ++a[1])
            for (a[2] = 0; a[2] <= kLongest; ++a[2])
                for (a[3] = 0; a[3] <= kLongest; ++a[3])
                    for (a[4] = 0; a[4] <= kLongest; ++a[4])
                        for (a[5] = 0; a[5] <= kLongest; ++a[5]) {
                            // The walk closes: the last two runs follow.
                            a[7] = -a[0] - a[1] + a[3] + a[4] + a[5];
                            a[6] = a[1] + a[2] + a[3] - a[5] - a[7];
                            if (a[6] < 0 || a[7] < 0) continue;
                            LPolygon poly;
                            LPoint at{0, 0};
                            for (int i = 0; i < 8; ++i)
                                if (a[i] > 0) {
                                    poly.push_back(at);
                                    at = {at.x + a[i] * dir[i].x, at.y + a[i] * dir[i].y};
                                }
                            if (poly.size() < 3 || TwiceArea(poly) != halfSquares) continue;
                            found.insert(Canonical(*RegionOf(poly)));
                        }
    return found;
}

TEST(ConvexSearch, FindsEveryConvexShapeOnceAndNothingElse) {
    const auto regions = ConvexRegions(16);
    const std::set<Region> unique(regions.begin(), regions.end());
    EXPECT_EQ(unique.size(), regions.size());
    EXPECT_EQ(unique, ConvexByWalking(16));
    EXPECT_EQ(regions.size(), 20u);
    for (const Region& r : regions) {
        EXPECT_TRUE(IsConvex(r));
        EXPECT_EQ(r.size(), 32u);
        EXPECT_EQ(Canonical(r), r);
    }
}

TEST(ConvexSearch, TheTansMakeExactlyThirteenConvexShapes) {
    const auto start = std::chrono::steady_clock::now();
    const auto found = ConvexTangrams();
    const auto took = std::chrono::steady_clock::now() - start;
    RecordProperty(
        "milliseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));

    ASSERT_EQ(found.size(), 13u);
    std::map<std::size_t, int> byCorners;
    for (const ConvexTangram& c : found) ++byCorners[c.outline.size()];
    EXPECT_EQ(byCorners, (std::map<std::size_t, int>{{3, 1}, {4, 6}, {5, 2}, {6, 4}}));

    std::set<Region> classes;
    for (const ConvexTangram& c : found) {
        EXPECT_TRUE(CoversExactly(c.tiling, c.region, kSevenTans));
        EXPECT_TRUE(IsConvex(c.region));
        EXPECT_GE(c.tilings, 1u);
        classes.insert(Canonical(c.region));
    }
    EXPECT_EQ(classes.size(), found.size()) << "two results are congruent";

    // The seven left out really cannot be laid.
    for (const Region& r : ConvexRegions(16))
        if (!classes.count(r)) {
            EXPECT_EQ(Solve(r, kSevenTans).count, 0u);
        }
}

TEST(ConvexSearch, PutsTheShapesWithMoreWaysToLayThemFirst) {
    const auto found = ConvexTangrams();
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_GE(found[i - 1].tilings, found[i].tilings);
}

}  // namespace
}  // namespace zt::shapes
