// The shape tables against the geometry they stand for: winding, areas, the units tiling
// each outline, quarter turns, repeats and the mirror flip.
#include "board/tans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/cellcoverage.h"
#include "board/unitrasters.h"

namespace zt {
namespace {

// The defaulted comparison orders by dx and then dy, which is what std::sort needs in Sorted, and
// it also supplies the equality used by the expectations.
struct Offset {
    int dx;
    int dy;

    friend auto operator<=>(const Offset&, const Offset&) = default;
};

// Has equality but no order, so lists of units are compared in the order of the table.
struct PlacedUnit {
    int turn;
    Offset at;

    friend bool operator==(const PlacedUnit&, const PlacedUnit&) = default;
};

// Keeps the corners in table order, because TwiceSignedArea depends on walking the outline from
// corner to neighbouring corner. Callers that do not care about the order pass the result through
// Sorted.
std::vector<Offset> Corners(int kind, int o) {
    std::vector<Offset> corners;
    for (int i = 0; i < cornerCount[kind]; ++i) {
        corners.push_back({cornerX[kind][i][o], cornerY[kind][i][o]});
    }
    return corners;
}

// The tables number units from 1 but corners from 0, hence the loop up to and including unitCount.
// In the returned vector, entry 0 is unit 1.
std::vector<PlacedUnit> Units(int kind, int o) {
    std::vector<PlacedUnit> units;
    for (int u = 1; u <= unitCount[kind]; ++u) {
        units.push_back({unitTurn[kind][u][o], {unitDX[kind][u][o], unitDY[kind][u][o]}});
    }
    return units;
}

std::vector<GridPoint> Outline(int kind, int o) {
    std::vector<GridPoint> outline;
    for (const Offset& c : Corners(kind, o)) outline.push_back({c.dx, c.dy});
    return outline;
}

// Sum of x_i * y_(i+1) - x_(i+1) * y_i: negative for counter-clockwise on the screen (y down).
int TwiceSignedArea(const std::vector<Offset>& corners) {
    int sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Offset& a = corners[i];
        // The remainder leads from the last corner back to the first; without that closing edge
        // the sum would depend on where the anchor lies.
        const Offset& b = corners[(i + 1) % corners.size()];
        sum += a.dx * b.dy - b.dx * a.dy;
    }
    return sum;
}

// Area of one unit by how far its turn is from a quarter turn.
int UnitArea(int turn) {
    if (turn % 2 == 1) return 45;
    return turn % 4 == 0 ? 50 : 49;
}

// Turns clockwise on the screen, as y runs down: (10, 0) to the right of the anchor becomes (0,
// 10) below it. This is the same direction in which an orientation grows by 4.
Offset QuarterTurn(Offset p) {
    return {-p.dy, p.dx};
}

// Works on its own copy and makes outlines comparable whatever their first corner or direction. A
// mirrored outline needs this, since mirroring reverses its winding.
std::vector<Offset> Sorted(std::vector<Offset> corners) {
    std::sort(corners.begin(), corners.end());
    return corners;
}

std::vector<Offset> Moved(std::vector<Offset> corners, Offset by) {
    for (Offset& c : corners) c = {c.dx + by.dx, c.dy + by.dy};
    return corners;
}

// The same orientation a quarter turn further, in the same mirror half.
int QuarterTurnFrom(int o) {
    // The remainder is taken within the half, so a turn never crosses into the other one: 30 gives
    // 16 + (14 + 4) % 16 = 18, not 34 or 2.
    return (o / 16) * 16 + (o % 16 + 4) % 16;
}

struct Shape {
    int kind;
    int o;
};

std::vector<Shape> AllShapes() {
    std::vector<Shape> shapes;
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int o = 0; o < kOrientations; ++o) shapes.push_back({kind, o});
    }
    return shapes;
}

// Test names may hold only letters, digits and underscores and must differ within the suite; kind
// and orientation together are unique.
std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return "Kind" + std::to_string(info.param.kind) + "Orientation" + std::to_string(info.param.o);
}

class EveryShape : public testing::TestWithParam<Shape> {};

// The sign is what the area test below relies on when it negates the sum.
TEST_P(EveryShape, CornersRunCounterClockwiseOnScreen) {
    const auto [kind, o] = GetParam();
    EXPECT_LT(TwiceSignedArea(Corners(kind, o)), 0);
}

TEST_P(EveryShape, OutlineAreaIsTheSumOfItsUnitAreas) {
    const auto [kind, o] = GetParam();
    int unitsArea = 0;
    for (const PlacedUnit& unit : Units(kind, o)) unitsArea += UnitArea(unit.turn);
    // Both sides are doubled so that everything stays in whole numbers. Kind 3 at turn 0 has units
    // of turns 0, 4, 12 and 0, each of area 50, so both sides are 400.
    EXPECT_EQ(-TwiceSignedArea(Corners(kind, o)), 2 * unitsArea);
}

// The units stamped together must give cell for cell what the outline itself covers: this
// shows they tile the outline without overlap, down to the shape of every partial cell.
TEST_P(EveryShape, UnitRastersAddUpToTheOutlineRaster) {
    const auto [kind, o] = GetParam();
    std::map<Cell, int> stamped;
    for (const PlacedUnit& unit : Units(kind, o)) {
        // These are assertions, not expectations, so that a bad turn ends the test before it is
        // used to look up a raster.
        ASSERT_GE(unit.turn, 0);
        ASSERT_LT(unit.turn, kTurns);
        for (int j = -kUnitOrigin; j < kUnitSpan - kUnitOrigin; ++j) {
            for (int i = -kUnitOrigin; i < kUnitSpan - kUnitOrigin; ++i) {
                const int code = UnitCode(unit.turn, i, j);
                // Codes add up where units share a cell, as they do on the board. Zeros are
                // skipped because the map would otherwise gain entries for empty cells, which
                // RasterizePolygon does not list, and the comparison would fail.
                if (code != 0) stamped[{unit.at.dx + i, unit.at.dy + j}] += code;
            }
        }
    }
    const std::map<Cell, int> outline = RasterizePolygon(Outline(kind, o));
    for (const auto& [cell, code] : outline) {
        EXPECT_NE(code, kNoCode) << "cell " << cell.col << "," << cell.row;
    }
    EXPECT_EQ(stamped, outline);
}

// Corners run from 0 to 3 and units from 1 to 4, so a small triangle must have zeros in corner 3
// and in units 2 to 4. Unit 0 is not looked at.
TEST_P(EveryShape, EntriesBeyondTheKindsCountsAreZero) {
    const auto [kind, o] = GetParam();
    for (int i = cornerCount[kind]; i < 4; ++i) {
        EXPECT_EQ(cornerX[kind][i][o], 0);
        EXPECT_EQ(cornerY[kind][i][o], 0);
    }
    for (int u = unitCount[kind] + 1; u <= 4; ++u) {
        EXPECT_EQ(unitTurn[kind][u][o], 0);
        EXPECT_EQ(unitDX[kind][u][o], 0);
        EXPECT_EQ(unitDY[kind][u][o], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tans, EveryShape, testing::ValuesIn(AllShapes()), ShapeName);

TEST(SmallTriangle, TurnZeroHasSignedAreaMinus100) {
    // With the corners (3, -7), (-7, 3) and (3, 3) the three terms are -40, -30 and -30. The
    // triangle has legs of 10, so its area is 50.
    EXPECT_EQ(TwiceSignedArea(Corners(1, 0)), -100);
}

// The areas are written out here instead of being taken from UnitArea, so this test also backs the
// rule that function uses for the larger shapes.
TEST(SmallTriangle, AreaDependsOnTheTurnsDistanceFromAQuarterTurn) {
    struct Case {
        int turn;
        int area;
    };
    const Case cases[] = {{0, 50},  {1, 45},  {2, 49},  {3, 45}, {4, 50},  {5, 45},
                          {6, 49},  {7, 45},  {8, 50},  {9, 45}, {10, 49}, {11, 45},
                          {12, 50}, {13, 45}, {14, 49}, {15, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(-TwiceSignedArea(Corners(1, c.turn)), 2 * c.area) << "turn " << c.turn;
    }
}

TEST(Triangles, UnitsFollowTheTurn) {
    struct Case {
        int kind;
        // For kind 2 at r = 8 the units have turns (8 + 10) % 16 = 2 and (8 + 6) % 16 = 14.
        std::vector<int> turnOffsets;  // unit turn = r + offset (mod 16), units in order
    };
    const Case cases[] = {{1, {0}}, {2, {10, 6}}, {3, {0, 4, 12, 0}}};
    for (const Case& c : cases) {
        for (int r = 0; r < 16; ++r) {
            const std::vector<PlacedUnit> units = Units(c.kind, r);
            // Stops before the loop indexes turnOffsets with a unit it has no entry for.
            ASSERT_EQ(units.size(), c.turnOffsets.size());
            for (std::size_t u = 0; u < units.size(); ++u) {
                EXPECT_EQ(units[u].turn, (r + c.turnOffsets[u]) % 16)
                    << "kind " << c.kind << " turn " << r << " unit " << u + 1;
            }
        }
    }
    // The small triangle is the unit itself, so its single unit sits on the anchor at every turn.
    for (int r = 0; r < 16; ++r) EXPECT_EQ(Units(1, r)[0].at, (Offset{0, 0})) << "turn " << r;
}

// Triangles turn exactly, corner by corner and unit by unit, in the same order.
TEST(Triangles, AQuarterTurnMovesEveryOffsetAndTurnsEveryUnit) {
    for (int kind = 1; kind <= 3; ++kind) {
        for (int r = 0; r < 16; ++r) {
            const int turned = (r + 4) % 16;
            std::vector<Offset> corners = Corners(kind, r);
            for (Offset& c : corners) c = QuarterTurn(c);
            EXPECT_EQ(corners, Corners(kind, turned)) << "kind " << kind << " turn " << r;
            std::vector<PlacedUnit> units = Units(kind, r);
            // Turn and offset must change together: moving the offset alone would put the unit in
            // the right place but facing the old way.
            for (PlacedUnit& u : units) u = {(u.turn + 4) % 16, QuarterTurn(u.at)};
            EXPECT_EQ(units, Units(kind, turned)) << "kind " << kind << " turn " << r;
        }
    }
}

// The square and the parallelogram reuse rows, so only their outlines turn; the
// parallelogram's integer approximation makes some quarter turns land one cell off.
TEST(SquareAndParallelogram, AQuarterTurnGivesTheSameOutlineUpToAKnownMove) {
    struct Case {
        int kind;
        int from;
        Offset move;
    };
    std::vector<Case> cases;
    for (int o = 0; o < kOrientations; ++o) cases.push_back({4, o, {0, 0}});
    for (int o = 0; o < kOrientations; ++o) {
        // The move is made of whole cells and applied after the turn. It changes sign in the
        // mirrored half, because mirroring swaps the direction of the rounding step.
        Offset move{0, 0};
        const int r = o % 16;
        if (r == 5 || r == 6 || r == 7 || r == 13 || r == 14 || r == 15) {
            move = o < 16 ? Offset{-1, 1} : Offset{1, -1};
        }
        cases.push_back({5, o, move});
    }
    for (const Case& c : cases) {
        std::vector<Offset> turned = Corners(c.kind, c.from);
        for (Offset& p : turned) p = QuarterTurn(p);
        // Sorted because a reused row may start at another corner. From orientation 5 the target
        // is 9, which shares its row with 1, so the turned outline has to match a row made for a
        // different turn.
        EXPECT_EQ(Sorted(Moved(turned, c.move)), Sorted(Corners(c.kind, QuarterTurnFrom(c.from))))
            << "kind " << c.kind << " from orientation " << c.from;
    }
}

TEST(Tans, RowsRepeatWhereTheShapeLooksAlike) {
    struct Case {
        int kind;
        int o;
        int sameAs;
    };
    std::vector<Case> cases;
    for (int kind = 1; kind <= 3; ++kind) {
        // Triangles have the same rows in both halves, so the mirror half of the orientation makes
        // no difference to them.
        for (int o = 0; o < 16; ++o) cases.push_back({kind, o + 16, o});
    }
    // The square repeats with every quarter turn, so orientation 22 uses the row of 2. The first
    // four compare with themselves.
    for (int o = 0; o < kOrientations; ++o) cases.push_back({4, o, o % 4});
    for (int o : {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23}) {
        cases.push_back({5, o + 8, o});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(Corners(c.kind, c.o), Corners(c.kind, c.sameAs))
            << "kind " << c.kind << " orientation " << c.o;
        EXPECT_EQ(Units(c.kind, c.o), Units(c.kind, c.sameAs))
            << "kind " << c.kind << " orientation " << c.o;
    }
}

TEST(Parallelogram, MirroredHalfDiffersFromTheUnmirroredOne) {
    for (int o = 0; o < 16; ++o) {
        EXPECT_NE(Sorted(Corners(5, o)), Sorted(Corners(5, o + 16))) << "orientation " << o;
    }
}

TEST(Parallelogram, OrientationSixteenIsTheMirrorImageOfZero) {
    std::vector<Offset> mirrored = Corners(5, 0);
    for (Offset& c : mirrored) c.dx = -c.dx;
    EXPECT_EQ(Sorted(mirrored), Sorted(Corners(5, 16)));
    // Shows that the shape is not its own mirror image; otherwise the expectation above would hold
    // even if both halves were equal.
    EXPECT_NE(Sorted(mirrored), Sorted(Corners(5, 0)));
}

TEST(FlipOrientation, MapsToTheOtherHalf) {
    struct Case {
        int o;
        int flipped;
    };
    // Mostly 16 + r and 16 - r change places, as with 1 and 31. Flipping 8 gives 16 and flipping
    // that gives 0, so two flips need not restore the number, but for the parallelogram rows 0 and
    // 8 are equal and the outline does come back.
    const Case cases[] = {{0, 16}, {8, 16},  {16, 0},  {24, 0}, {1, 31},
                          {9, 23}, {15, 17}, {17, 15}, {25, 7}, {31, 1}};
    for (const Case& c : cases) EXPECT_EQ(FlipOrientation(c.o), c.flipped) << "o " << c.o;
}

// A flip on the board mirrors the piece in place: the new orientation's outline is the
// left-right mirror of the old one around the same anchor.
TEST(FlipOrientation, GivesTheMirroredParallelogramInPlace) {
    for (int o = 0; o < kOrientations; ++o) {
        const int flipped = FlipOrientation(o);
        // The two comparisons must differ, which means the flip changed the half in either
        // direction.
        EXPECT_NE(o < 16, flipped < 16) << "orientation " << o;
        std::vector<Offset> mirrored = Corners(5, o);
        for (Offset& c : mirrored) c.dx = -c.dx;
        EXPECT_EQ(Sorted(mirrored), Sorted(Corners(5, flipped))) << "orientation " << o;
    }
}

}  // namespace
}  // namespace zt
