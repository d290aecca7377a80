// The lattice geometry: polygons into quarters and back, congruence, contact.
#include <gtest/gtest.h>

#include <algorithm>

#include "shapes/lattice.h"

namespace zt::shapes {
namespace {

// The label also becomes part of the test name, so it must be unique and made of letters, digits
// and spaces.
struct PolygonCase {
    const char* what;
    LPolygon corners;
};

// List a corner only where the outline really bends. Outlines() merges straight runs, so an extra
// point on an edge would make the round trip below fail.
const PolygonCase kPolygons[] = {
    {"small triangle", {{0, 0}, {1, 0}, {0, 1}}},
    {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    {"diamond", {{1, 0}, {2, 1}, {1, 2}, {0, 1}}},
    {"L of three squares", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}}},
    {"parallelogram", {{0, 0}, {1, 0}, {2, 1}, {1, 1}}},
    {"hexagon", {{1, 0}, {3, 0}, {4, 1}, {3, 2}, {1, 2}, {0, 1}}},
    {"arrow with a notch", {{0, 0}, {2, 2}, {4, 0}, {4, 1}, {2, 3}, {0, 1}}},
};

class LatticePolygon : public testing::TestWithParam<PolygonCase> {};

// A unit square holds four quarters and has a doubled area of 2, hence the factor 2. The small
// triangle has a doubled area of 1 and so two quarters.
TEST_P(LatticePolygon, HoldsFourQuartersPerUnitOfAreaAndGivesItsCornersBack) {
    const LPolygon& poly = GetParam().corners;
    const auto r = RegionOf(poly);
    ASSERT_TRUE(r);
    EXPECT_EQ(static_cast<long long>(r->size()), 2 * TwiceArea(poly));
    EXPECT_TRUE(IsUnionOfHalfSquares(*r));
    EXPECT_TRUE(EdgeConnected(*r));
    const auto loops = Outlines(*r);
    ASSERT_EQ(loops.size(), 1u);
    LPolygon got = loops[0], want = poly;
    // The traced loop may start at another corner or run the other way round, so both lists are
    // sorted and only the sets of corners are compared.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

TEST_P(LatticePolygon, IsCongruentToEveryTurnMirrorAndShiftOfItself) {
    const Region r = *RegionOf(GetParam().corners);
    // Mirrors reverse the order of the corners, so RegionOf has to accept outlines running either
    // way round.
    for (const Symmetry& s : kSymmetries) {
        const Region moved = Shifted(Apply(s, r), {5, -3});
        EXPECT_EQ(Canonical(moved), Canonical(r));
        // Moving the quarters and moving the corners agree.
        EXPECT_EQ(RegionOf(Shifted(Apply(s, GetParam().corners), {5, -3})), moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LatticePolygon, testing::ValuesIn(kPolygons),
                         [](const testing::TestParamInfo<PolygonCase>& c) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "unit square" becomes "unit_square".
                             std::string n = c.param.what;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(Lattice, RefusesEdgesOffTheEightDirectionsAndCrossingOutlines) {
    EXPECT_FALSE(RegionOf({{0, 0}, {2, 1}, {0, 1}}));          // a slope of 1/2
    // Each edge here runs in a permitted direction; the two diagonals cross at (1/2, 1/2), between
    // lattice points.
    EXPECT_FALSE(RegionOf({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));  // a bow tie
    EXPECT_FALSE(RegionOf({{0, 0}, {1, 0}}));                  // no area
    EXPECT_FALSE(RegionOf({{0, 0}, {1, 0}, {1, 0}, {0, 1}}));  // an empty edge
}

// The points (1, 0) and (1, 1) lie in the middle of the long sides of a 2 by 1 rectangle, so six
// corners go in and four come out.
TEST(Lattice, MergesCornersWhereTheOutlineRunsStraightOn) {
    const auto r = RegionOf({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
    ASSERT_TRUE(r);
    EXPECT_EQ(Outlines(*r).front().size(), 4u);
}

// Both shapes have area 3 and thus twelve quarters, so a comparison by size could not tell them
// apart.
TEST(Lattice, TellsAChiralShapeFromAnotherShapeOfTheSameArea) {
    const Region l = *RegionOf({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}});
    const Region bar = *RegionOf({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
    EXPECT_FALSE(Congruent(l, bar));
    EXPECT_TRUE(Congruent(l, Apply(kSymmetries[4], l)));  // mirror images count as congruent
}

// Zero points and no value are different answers: zero means the shapes lie wholly apart.
struct TouchCase {
    const char* what;
    LPolygon a, b;
    std::optional<std::size_t> points;  // nothing: they overlap or share an edge
};

TEST(Lattice, FindsWhereTwoShapesTouch) {
    const LPolygon unit{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const TouchCase cases[] = {
        {"beside each other", unit, Shifted(unit, {1, 0}), std::nullopt},
        {"corner to corner", unit, Shifted(unit, {1, 1}), 1},
        {"apart", unit, Shifted(unit, {2, 0}), 0},
        {"overlapping", unit, unit, std::nullopt},
        {"triangle tip on a corner", unit, {{1, 1}, {3, 1}, {2, 2}}, 1},
        {"hypotenuse to hypotenuse",
         {{0, 0}, {1, 0}, {0, 1}},
         {{1, 0}, {1, 1}, {0, 1}},
         std::nullopt},
        {"tip on the middle of an edge",
         {{0, 0}, {2, 0}, {1, 1}},
         {{0, 1}, {2, 1}, {2, 2}, {0, 2}},
         1},
    };
    for (const TouchCase& c : cases) {
        const auto t = TouchPoints(*RegionOf(c.a), *RegionOf(c.b));
        // ASSERT ends the test on a mismatch, so c.points is dereferenced below only when it holds
        // a value. The last case shows that a contact need not be a corner of both shapes: the tip
        // (1, 1) lies inside the edge from (0, 1) to (2, 1).
        ASSERT_EQ(t.has_value(), c.points.has_value()) << c.what;
        if (t) {
            EXPECT_EQ(t->size(), *c.points) << c.what;
        }
    }
}

TEST(Lattice, ConvexityIsAPropertyOfTheOutline) {
    EXPECT_TRUE(IsConvex(*RegionOf({{1, 0}, {3, 0}, {4, 1}, {3, 2}, {1, 2}, {0, 1}})));
    EXPECT_TRUE(IsConvex(*RegionOf({{0, 0}, {2, 0}, {0, 2}})));
    // The L bends inwards at (1, 1), and the arrow in the next line at (2, 2).
    EXPECT_FALSE(IsConvex(*RegionOf({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}})));
    EXPECT_FALSE(IsConvex(*RegionOf({{0, 0}, {2, 2}, {4, 0}, {4, 1}, {2, 3}, {0, 1}})));
}

}  // namespace
}  // namespace zt::shapes
