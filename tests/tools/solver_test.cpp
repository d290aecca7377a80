// Covering shapes with tans: the poses, the counts against a plain search, the proof that
// a tiling really covers its shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shapes/solver.h"
#include "shapes/twinsearch.h"

namespace zt::shapes {
namespace {

TEST(TanPoses, EachTanHasItsDistinctPosesOnTheLattice) {
    // The triangles turn four ways, the square lies one way, the parallelogram two ways
    // (a half turn gives it back) and two more flipped.
    const std::pair<Tan, std::size_t> expected[] = {{Tan::Small, 4},
                                                    {Tan::Medium, 4},
                                                    {Tan::Large, 4},
                                                    {Tan::Square, 1},
                                                    {Tan::Parallelogram, 4}};
    for (const auto& [tan, poses] : expected) {
        EXPECT_EQ(PosesOf(tan).size(), poses) << static_cast<int>(tan);
        for (const TanPose& p : PosesOf(tan)) {
            EXPECT_EQ(static_cast<int>(p.quarters.size()), 2 * HalfSquaresOf(tan));
            EXPECT_EQ(RegionOf(p.corners), p.quarters);
        }
    }
    EXPECT_EQ(HalfSquaresOf(kSevenTans), 16);
    // The flipped parallelograms are no turn of the plain one.
    const auto& para = PosesOf(Tan::Parallelogram);
    int turns = 0;
    for (const TanPose& p : para)
        for (int i = 0; i < 4; ++i)
            turns += Normalised(Apply(kSymmetries[static_cast<std::size_t>(i)],
                                      para[0].quarters)) == p.quarters;
    EXPECT_EQ(turns, 4);  // two poses, each reached by two of the four turns
}

// Counts the covers the slow way: every tan in a fixed order tries every place, and
// identical tans are divided out at the end.
std::uint64_t PlainCount(const Region& region, const TanSet& tans) {
    std::vector<Tan> order;
    for (int k = 0; k < kTanKinds; ++k)
        for (int i = 0; i < tans[static_cast<std::size_t>(k)]; ++i)
            order.push_back(static_cast<Tan>(k));
    std::vector<std::vector<Region>> places(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const TanPose& p : PosesOf(order[i]))
            for (int dy = -8; dy <= 8; ++dy)
                for (int dx = -8; dx <= 8; ++dx) {
                    const Region q = Shifted(p.quarters, {dx, dy});
                    if (std::includes(region.begin(), region.end(), q.begin(), q.end()))
                        places[i].push_back(q);
                }
    std::uint64_t count = 0;
    std::vector<bool> used(region.size(), false);
    std::function<void(std::size_t)> lay = [&](std::size_t i) {
        if (i == order.size()) {
            count += std::all_of(used.begin(), used.end(), [](bool b) { return b; });
            return;
        }
        for (const Region& q : places[i]) {
            std::vector<std::size_t> idx;
            for (const Quarter& c : q)
                idx.push_back(static_cast<std::size_t>(
                    std::lower_bound(region.begin(), region.end(), c) - region.begin()));
            if (std::any_of(idx.begin(), idx.end(), [&](std::size_t j) { return used[j]; }))
                continue;
            for (const std::size_t j : idx) used[j] = true;
            lay(i + 1);
            for (const std::size_t j : idx) used[j] = false;
        }
    };
    lay(0);
    for (const int n : tans)
        for (int f = 2; f <= n; ++f) count /= static_cast<std::uint64_t>(f);
    return count;
}

TEST(Solver, CountsAsManyCoversAsAPlainSearchOnEveryTwinGroup) {
    const auto splits = TwinSplits();
    const auto shapes = TwinShapes();
    ASSERT_FALSE(shapes.empty());
    // A spread of shapes, each with both groups of every split.
    for (std::size_t s = 0; s < shapes.size(); s += 7)
        for (const TwinSplit& split : splits)
            for (const TanSet& group : {split.first, split.second})
                EXPECT_EQ(Solve(shapes[s].shape, group, {.limit = 0}).count,
                          PlainCount(shapes[s].shape, group))
                    << "shape " << s << " tans " << Describe(group);
}

TEST(Solver, EveryTilingItReturnsCoversTheShapeExactly) {
    const Region square = *RegionOf({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
    const SolveResult all = Solve(square, kSevenTans, {.limit = 1000});
    ASSERT_GT(all.count, 0u);
    EXPECT_EQ(all.tilings.size(), all.count);
    for (const Tiling& t : all.tilings) EXPECT_TRUE(CoversExactly(t, square, kSevenTans));
    // The tilings differ from each other.
    std::vector<std::vector<Region>> seen;
    for (const Tiling& t : all.tilings) {
        std::vector<Region> parts;
        for (const Placement& p : t) parts.push_back(p.quarters);
        std::sort(parts.begin(), parts.end());
        seen.push_back(parts);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    // A limit stops the search early.
    EXPECT_EQ(Solve(square, kSevenTans, {.limit = 1}).tilings.size(), 1u);
}

TEST(Solver, FindsNothingWhereTheTansCannotGo) {
    const LPolygon cannot[] = {
        {{0, 0}, {8, 0}, {8, 1}, {0, 1}},  // a bar one unit thin: no room for a large triangle
        {{0, 0}, {3, 0}, {3, 3}, {0, 3}},  // the wrong area
    };
    for (const LPolygon& p : cannot) EXPECT_EQ(Solve(*RegionOf(p), kSevenTans).count, 0u);
}

TEST(Solver, ProofOfACoverRefusesEveryWrongTiling) {
    const Region square = *RegionOf({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
    const Tiling good = Solve(square, kSevenTans).tilings.front();
    ASSERT_TRUE(CoversExactly(good, square, kSevenTans));
    std::vector<std::pair<const char*, Tiling>> bad;
    Tiling t = good;
    t.pop_back();
    bad.push_back({"a tan missing", t});
    t = good;
    t.push_back(good.front());
    bad.push_back({"a tan twice", t});
    t = good;
    t[0].quarters = Shifted(t[0].quarters, {1, 0});
    t[0].corners = Shifted(t[0].corners, {1, 0});
    bad.push_back({"a tan moved", t});
    t = good;
    t[0].corners = Shifted(t[0].corners, {0, 1});
    bad.push_back({"corners that do not hold the quarters", t});
    t = good;
    for (Placement& p : t)
        if (p.tan == Tan::Square) p.tan = Tan::Parallelogram;
    bad.push_back({"a tan of the wrong kind", t});
    for (const auto& [what, tiling] : bad)
        EXPECT_FALSE(CoversExactly(tiling, square, kSevenTans)) << what;
}

}  // namespace
}  // namespace zt::shapes
