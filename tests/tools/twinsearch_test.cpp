// Twin shapes: the splits of the tans, the polyaboloes they are found among, and layouts
// of two congruent parts that meet at one corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shapes/twinsearch.h"

namespace zt::shapes {
namespace {

// The order of the five counts is the field order of TanSet, so a swap here would change every
// expected split below. Tans(2, 1, 0, 1, 1) weighs 2 + 2 + 0 + 2 + 2 = 8 half squares.
TanSet Tans(int small, int medium, int large, int square, int parallelogram) {
    return {small, medium, large, square, parallelogram};
}

TEST(TwinSplits, AreTheFourWaysToHalveTheTansByArea) {
    // The inner sets make the order of the two halves irrelevant, the outer set the order of the
    // splits.
    std::set<std::set<TanSet>> want{
        {Tans(0, 0, 2, 0, 0), Tans(2, 1, 0, 1, 1)},
        {Tans(0, 1, 1, 1, 0), Tans(2, 0, 1, 0, 1)},
        {Tans(0, 1, 1, 0, 1), Tans(2, 0, 1, 1, 0)},
        {Tans(0, 0, 1, 1, 1), Tans(2, 1, 1, 0, 0)},
    };
    std::set<std::set<TanSet>> got;
    for (const TwinSplit& s : TwinSplits()) {
        EXPECT_EQ(HalfSquaresOf(s.first), 8);
        EXPECT_EQ(HalfSquaresOf(s.second), 8);
        got.insert({s.first, s.second});
    }
    // Checked apart from the sets, because `got` would silently swallow a split listed twice.
    EXPECT_EQ(TwinSplits().size(), 4u);
    EXPECT_EQ(got, want);
}

TEST(Polyaboloes, MatchThePublishedCountsUpToEightTriangles) {
    const std::size_t published[] = {1, 3, 4, 14, 30, 107, 318, 1116};
    for (int n = 1; n <= 8; ++n) {
        const auto all = Polyaboloes(n);
        EXPECT_EQ(all.size(), published[n - 1]) << n << " triangles";
        if (n == 8)
            for (const Region& r : all) {
                EXPECT_TRUE(EdgeConnected(r));
                EXPECT_TRUE(IsUnionOfHalfSquares(r));
                // Eight triangles give 16 elements: a Region holds two for each half square.
                EXPECT_EQ(r.size(), 16u);
            }
    }
}

TEST(TwinShapes, AreCoveredByBothGroupsOfTheirSplitsAndAllDifferent) {
    const auto splits = TwinSplits();
    const auto shapes = TwinShapes();
    ASSERT_GE(shapes.size(), 22u);
    std::set<Region> classes;
    std::set<int> splitsUsed;
    for (const TwinShape& t : shapes) {
        classes.insert(Canonical(t.shape));
        // These are indexes into the list from TwinSplits(), so that list must come in the same
        // order on each call.
        for (const int i : t.splits) {
            splitsUsed.insert(i);
            const TwinSplit& s = splits[static_cast<std::size_t>(i)];
            for (const TanSet& group : {s.first, s.second}) {
                const auto r = Solve(t.shape, group);
                // ASSERT rather than EXPECT, since the next line takes front() of the list.
                ASSERT_EQ(r.tilings.size(), 1u);
                EXPECT_TRUE(CoversExactly(r.tilings.front(), t.shape, group));
            }
        }
    }
    // Congruent shapes share one canonical form, so a shape listed twice, even turned, would make
    // this set smaller.
    EXPECT_EQ(classes.size(), shapes.size());
    EXPECT_EQ(splitsUsed.size(), splits.size()) << "every split makes some twin";
}

TEST(TwinLayouts, LayTwoCongruentHalvesThatMeetAtOneCornerOfBoth) {
    const auto shapes = TwinShapes();
    // Samples every fifth shape; with the 22 or more asserted above, that is at least 0, 5, 10, 15
    // and 20.
    for (std::size_t s = 0; s < shapes.size(); s += 5) {
        const auto layouts = TwinLayouts(shapes[s].shape);
        ASSERT_FALSE(layouts.empty()) << s;
        std::set<Region> wholes;
        for (const TwinLayout& l : layouts) {
            EXPECT_TRUE(Congruent(l.first, l.second));
            // Comparing whole lists demands exactly one touching point as well as the recorded
            // one.
            EXPECT_EQ(TouchPoints(l.first, l.second), std::vector<LPoint>{l.touch});
            for (const Region& part : {l.first, l.second}) {
                const LPolygon corners = Outlines(part).front();
                // The touch must be a corner of both parts; a corner resting in the middle of the
                // other's edge fails here.
                EXPECT_NE(std::find(corners.begin(), corners.end(), l.touch), corners.end());
            }
            wholes.insert(Canonical(Union(l.first, l.second)));
        }
        EXPECT_EQ(wholes.size(), layouts.size()) << "two layouts look alike";
    }
}

TEST(TwinLayouts, TheBestLayoutOfTwoTrianglesStandsBothOnTheFloor) {
    // Base 4 and height 2 give area 4, which is 8 half squares, the size of one half.
    const Region triangle = *RegionOf({{0, 0}, {4, 0}, {2, 2}});
    const auto shapes = TwinShapes();
    ASSERT_TRUE(std::any_of(shapes.begin(), shapes.end(),
                            [&](const TwinShape& t) { return Congruent(t.shape, triangle); }));
    for (const CopyKind kind : {CopyKind::Any, CopyKind::Shift}) {
        const BestLayout best = BestTwinLayout(triangle, kind);
        EXPECT_TRUE(best.score.fits);
        EXPECT_EQ(best.score.partsOnFloor, 2);
    }
}

}  // namespace
}  // namespace zt::shapes
