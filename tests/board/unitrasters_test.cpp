// The cell-code rule and the sixteen constant unit rasters built from it.
#include "board/unitrasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/cellcoverage.h"
#include "board/tans.h"

namespace zt {
namespace {

using Grid = std::array<std::array<int, kUnitSpan>, kUnitSpan>;  // [row + 7][col + 7]

// Takes the corners from the shape tables, kind 1 being the unit itself, so the rasters are tested
// against the same geometry the pieces use.
std::vector<GridPoint> SmallTriangle(int turn) {
    std::vector<GridPoint> triangle;
    for (int i = 0; i < 3; ++i) triangle.push_back({cornerX[1][i][turn], cornerY[1][i][turn]});
    return triangle;
}

// Works the raster out again from the triangle's corners, for comparison with the constant table.
// Adding kUnitOrigin moves cell (-7, -7) to index [0][0]; cells the polygon does not cover keep
// the 0 from the initialiser.
Grid RuleRaster(int turn) {
    Grid grid{};
    for (const auto& [cell, code] : RasterizePolygon(SmallTriangle(turn))) {
        const int c = cell.col + kUnitOrigin;
        const int r = cell.row + kUnitOrigin;
        EXPECT_TRUE(c >= 0 && c < kUnitSpan && r >= 0 && r < kUnitSpan)
            << "turn " << turn << " cell " << cell.col << "," << cell.row;
        EXPECT_NE(code, kNoCode) << "turn " << turn << " cell " << cell.col << "," << cell.row;
        // The range is tested again because EXPECT_TRUE records a failure and goes on, and the
        // write would then land outside the array. An ASSERT cannot be used here, as it needs a
        // function that returns void.
        if (c >= 0 && c < kUnitSpan && r >= 0 && r < kUnitSpan) grid[r][c] = code;
    }
    return grid;
}

// Returns a set so that the expected cells can be listed in any order.
std::set<Cell> CellsWithCode(int turn, int code) {
    std::set<Cell> cells;
    for (int j = -kUnitOrigin; j < kUnitSpan - kUnitOrigin; ++j) {
        for (int i = -kUnitOrigin; i < kUnitSpan - kUnitOrigin; ++i) {
            if (UnitCode(turn, i, j) == code) cells.insert({i, j});
        }
    }
    return cells;
}

// Numbers that describe one raster as a whole. The box is inclusive at both ends: for turn 0,
// columns -7 to 2 are ten columns.
struct CheckValues {
    int turn;
    int nonZero;
    int full;
    int sum;
    UnitBox box;
};

// For turn 0, ten cells of 29 and 45 of 64 give 290 + 2880 = 3170. Turn 4 has the same counts but
// a sum of 3220, because a code names which part of the cell is covered and not just how much.
const CheckValues kCheckValues[] = {
    {0, 55, 45, 3170, {-7, -7, 2, 2}},  {1, 60, 31, 2883, {-7, -5, 4, 3}},
    {2, 56, 42, 3143, {-7, -2, 6, 4}},  {3, 60, 31, 2877, {-5, -5, 6, 3}},
    {4, 55, 45, 3220, {-3, -7, 6, 2}},  {5, 60, 31, 2889, {-4, -7, 4, 4}},
    {6, 56, 42, 3101, {-5, -7, 1, 6}},  {7, 60, 31, 2937, {-4, -5, 4, 6}},
    {8, 55, 45, 3230, {-3, -3, 6, 6}},  {9, 60, 31, 2877, {-5, -4, 6, 4}},
    {10, 56, 42, 3129, {-7, -5, 6, 1}}, {11, 60, 31, 2883, {-7, -4, 4, 4}},
    {12, 55, 45, 3180, {-7, -3, 2, 6}}, {13, 60, 31, 2871, {-5, -5, 3, 6}},
    {14, 56, 42, 3171, {-2, -7, 4, 6}}, {15, 60, 31, 2823, {-5, -7, 3, 4}},
};

class UnitRaster : public testing::TestWithParam<CheckValues> {};

// Ties the table to the geometry cell by cell, empty cells included, so a stray code outside the
// triangle fails too.
TEST_P(UnitRaster, EqualsTheRuleCellForCell) {
    const int turn = GetParam().turn;
    const Grid rule = RuleRaster(turn);
    for (int j = -kUnitOrigin; j < kUnitSpan - kUnitOrigin; ++j) {
        for (int i = -kUnitOrigin; i < kUnitSpan - kUnitOrigin; ++i) {
            EXPECT_EQ(UnitCode(turn, i, j), rule[j + kUnitOrigin][i + kUnitOrigin])
                << "cell " << i << "," << j;
        }
    }
}

TEST_P(UnitRaster, MatchesItsCheckValues) {
    const CheckValues& expected = GetParam();
    int nonZero = 0, full = 0, sum = 0;
    // The minima start above and the maxima below every column and row of the raster, so the first
    // covered cell sets all four.
    int minC = kUnitSpan, minR = kUnitSpan, maxC = -kUnitSpan, maxR = -kUnitSpan;
    for (int j = -kUnitOrigin; j < kUnitSpan - kUnitOrigin; ++j) {
        for (int i = -kUnitOrigin; i < kUnitSpan - kUnitOrigin; ++i) {
            const int code = UnitCode(expected.turn, i, j);
            // Empty cells must not reach the minima and maxima below, or the box would be the
            // whole raster.
            if (code == 0) continue;
            ++nonZero;
            if (code == kFullCell) ++full;
            sum += code;
            minC = std::min(minC, i);
            minR = std::min(minR, j);
            maxC = std::max(maxC, i);
            maxR = std::max(maxR, j);
        }
    }
    EXPECT_EQ(nonZero, expected.nonZero);
    EXPECT_EQ(full, expected.full);
    EXPECT_EQ(sum, expected.sum);
    const UnitBox& box = unitBox[static_cast<std::size_t>(expected.turn)];
    EXPECT_EQ(
        (std::array{box.minC, box.minR, box.maxC, box.maxR}),
        (std::array{expected.box.minC, expected.box.minR, expected.box.maxC, expected.box.maxR}));
    // The stored box is compared with the cells actually covered as well as with the listed
    // numbers. A box too small would let a unit be placed with cells off the board; one too large
    // would refuse places at the edge.
    EXPECT_EQ((std::array{minC, minR, maxC, maxR}),
              (std::array<int, 4>{box.minC, box.minR, box.maxC, box.maxR}));
}

INSTANTIATE_TEST_SUITE_P(Turns, UnitRaster, testing::ValuesIn(kCheckValues),
                         [](const testing::TestParamInfo<CheckValues>& p) {
                             return "Turn" + std::to_string(p.param.turn);
                         });

TEST(UnitRasters, TurnZeroIsFullCellsBelowItsHypotenuse) {
    std::set<Cell> hypotenuse;
    // The cell in column i lies on the slanted side at row -5 - i, for example (-7, 2) and (2,
    // -7). Ten cells are halved and the full ones in the columns beside them number 0 to 9, which
    // makes 45.
    for (int i = -7; i <= 2; ++i) hypotenuse.insert({i, -5 - i});  // from (-7, 3) to (3, -7)
    EXPECT_EQ(CellsWithCode(0, 29), hypotenuse);
    EXPECT_EQ(CellsWithCode(0, kFullCell).size(), 45u);
}

TEST(UnitRasters, TurnTwoHasHalfCellsAlongBothSlantedLegs) {
    std::set<Cell> left, right;
    // Column -7 has only its half cell and column -1 has six full cells above its own, so the left
    // side holds 0 + 1 + ... + 6 = 21 full cells. The right side holds as many, 42 together.
    for (int i = -7; i <= -1; ++i) left.insert({i, i + 5});  // from (-7, -2) to (0, 5)
    for (int i = 0; i <= 6; ++i) right.insert({i, 4 - i});   // from (0, 5) to (7, -2)
    EXPECT_EQ(CellsWithCode(2, 30), left);
    EXPECT_EQ(CellsWithCode(2, 35), right);
    EXPECT_EQ(CellsWithCode(2, kFullCell).size(), 42u);
}

// Cell (c, r) reaches from grid point (c, r) to (c + 1, r + 1), so cell (2, 4) meets a corner at
// (2, 4) only with its own top left point. Both the rule and the table must give 0 there, or
// pieces lying side by side would count as overlapping.
TEST(UnitRasters, CellsTouchedOnlyAlongAnEdgeOrAtAPointAreEmpty) {
    struct Case {
        int turn;
        Cell touched;   // contact without area
        Cell overlaps;  // its neighbour, which the unit does cover
    };
    const Case cases[] = {
        {0, {3, -7}, {2, -7}},  // right of the leg from (3, -7) to (3, 3)
        {1, {2, 4}, {1, 3}},    // below right of the corner (2, 4)
    };
    for (const Case& c : cases) {
        const std::vector<GridPoint> triangle = SmallTriangle(c.turn);
        EXPECT_EQ(CellCode(triangle, c.touched.col, c.touched.row), 0) << "turn " << c.turn;
        EXPECT_EQ(UnitCode(c.turn, c.touched.col, c.touched.row), 0) << "turn " << c.turn;
        EXPECT_NE(UnitCode(c.turn, c.overlaps.col, c.overlaps.row), 0) << "turn " << c.turn;
    }
}

TEST(UnitRasters, UseEveryCodeShapeAndNoOtherCode) {
    std::set<int> used;
    for (int t = 0; t < kTurns; ++t) {
        for (int j = -kUnitOrigin; j < kUnitSpan - kUnitOrigin; ++j) {
            for (int i = -kUnitOrigin; i < kUnitSpan - kUnitOrigin; ++i) {
                const int code = UnitCode(t, i, j);
                // Empty and full cells are left out because the shape table lists only the partly
                // covered ones.
                if (code != 0 && code != kFullCell) used.insert(code);
            }
        }
    }
    std::set<int> listed;
    for (const CellCodeShape& shape : cellCodeShapes) listed.insert(shape.code);
    // A set drops duplicates, so equal sizes mean that no code is listed twice.
    EXPECT_EQ(listed.size(), cellCodeShapes.size());
    EXPECT_EQ(used, listed);
}

// Of the 63 codes between empty and full, 11 are absent, which leaves 52 for the table. A code
// outside that range would not be noticed here, but the comparison with the used codes above would
// catch it.
TEST(CellCodeShapes, LeaveOutExactlyTheCodesNoUnitProduces) {
    std::set<int> missing;
    for (int code = 1; code < kFullCell; ++code) missing.insert(code);
    for (const CellCodeShape& shape : cellCodeShapes) missing.erase(shape.code);
    EXPECT_EQ(missing, (std::set<int>{10, 13, 15, 18, 21, 23, 26, 28, 31, 32, 33}));
}

// Twice the signed area in 36ths of a cell; negative when counter-clockwise on the screen.
int TwiceSignedArea(const CellCodeShape& shape) {
    int sum = 0;
    for (int i = 0; i < shape.cornerCount; ++i) {
        // Only the first cornerCount entries count; a triangle leaves the last of the four places
        // without meaning. The cell runs from 0 to 6 both ways, so a full cell would give 72 in
        // size.
        const SixthPoint& a = shape.corners[i];
        const SixthPoint& b = shape.corners[(i + 1) % shape.cornerCount];
        sum += a.u * b.v - b.u * a.v;
    }
    return sum;
}

bool IsCellCorner(SixthPoint p) {
    return (p.u == 0 || p.u == 6) && (p.v == 0 || p.v == 6);
}

// True if the edge runs along the border of the cell. A diagonal from (0, 0) to (6, 6) joins two
// border points but shares neither coordinate, so it counts as slanted.
bool OnOneCellSide(SixthPoint a, SixthPoint b) {
    return (a.u == b.u && (a.u == 0 || a.u == 6)) || (a.v == b.v && (a.v == 0 || a.v == 6));
}

// Finds a part by its corners alone. Both lists are sorted, so the caller may collect the corners
// in any order; kNoCode means that no listed part has exactly these corners.
int CodeOfCornerSet(std::vector<SixthPoint> corners) {
    std::sort(corners.begin(), corners.end());
    for (const CellCodeShape& shape : cellCodeShapes) {
        std::vector<SixthPoint> listed(shape.corners.begin(),
                                       shape.corners.begin() + shape.cornerCount);
        std::sort(listed.begin(), listed.end());
        if (listed == corners) return shape.code;
    }
    return kNoCode;
}

class CodeShape : public testing::TestWithParam<CellCodeShape> {};

TEST_P(CodeShape, IsListedCounterClockwiseFromItsTopLeftCorner) {
    const CellCodeShape& shape = GetParam();
    // The corner count bounds the loops here and in the area, so a bad count ends the test first.
    ASSERT_TRUE(shape.cornerCount == 3 || shape.cornerCount == 4);
    EXPECT_LT(TwiceSignedArea(shape), 0);
    for (int i = 1; i < shape.cornerCount; ++i) {
        const SixthPoint& first = shape.corners[0];
        // The first corner must come strictly before each other one, by row and then by column.
        // This gives every part a single permitted starting point, and a repeat of the first
        // corner fails.
        const SixthPoint& other = shape.corners[i];
        EXPECT_TRUE(first.v < other.v || (first.v == other.v && first.u < other.u))
            << "corner " << i;
    }
}

// Doubled area is 72 for a whole cell and area12 counts twelfths of it, hence the factor 6: half a
// cell has area12 = 6 and a doubled area of 36.
TEST_P(CodeShape, HasItsListedArea) {
    // 36ths doubled to twelfths: 72 per cell against 12 per cell.
    EXPECT_EQ(-TwiceSignedArea(GetParam()), 6 * GetParam().area12);
}

// Each slanted edge cuts off the cell corners on its far side; those parts complete the cell,
// and their codes with this one's make 64.
TEST_P(CodeShape, CompletesACellWithThePartsItsSlantedEdgesCutOff) {
    const CellCodeShape& shape = GetParam();
    const std::array<SixthPoint, 4> cellCorners{{{0, 0}, {0, 6}, {6, 6}, {6, 0}}};
    int sum = shape.code;
    std::vector<std::array<SixthPoint, 2>> slanted;
    for (int i = 0; i < shape.cornerCount; ++i) {
        const SixthPoint a = shape.corners[i];
        const SixthPoint b = shape.corners[(i + 1) % shape.cornerCount];
        // An edge on the border of the cell has nothing of the cell beyond it.
        if (OnOneCellSide(a, b)) continue;
        slanted.push_back({a, b});
        // The cut-off part is bounded by this edge and the cell corners beyond it. For code 35
        // with corners (0, 0), (0, 6), (6, 0) the slanted edge is (0, 6) to (6, 0); only (6, 6)
        // lies beyond. Those three corners belong to code 29, and 35 + 29 = 64.
        std::vector<SixthPoint> rest{a, b};
        for (SixthPoint p : cellCorners) {
            // Strictly right of a->b on the screen is outside a counter-clockwise shape.
            if ((b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u) > 0) rest.push_back(p);
        }
        const int restCode = CodeOfCornerSet(rest);
        EXPECT_NE(restCode, kNoCode) << "edge from corner " << i;
        sum += restCode;
    }
    EXPECT_EQ(sum, kFullCell);
    // Only the parts of 7/12 have two slanted edges, and those meet at a cell corner.
    ASSERT_EQ(slanted.size(), shape.area12 == 7 ? 2u : 1u);
    if (slanted.size() == 2) {
        // Consecutive edges, unless the pair wraps around the corner list.
        const SixthPoint shared = slanted[0][1] == slanted[1][0] ? slanted[0][1] : slanted[0][0];
        // The point must end both edges, once in each. Edges that do not meet would give a count
        // of 1, since the point was taken from the first edge.
        EXPECT_EQ(std::count(slanted[0].begin(), slanted[0].end(), shared) +
                      std::count(slanted[1].begin(), slanted[1].end(), shared),
                  2);
        EXPECT_TRUE(IsCellCorner(shared));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CodeShape, testing::ValuesIn(cellCodeShapes),
                         [](const testing::TestParamInfo<CellCodeShape>& p) {
                             return "Code" + std::to_string(p.param.code);
                         });

// Two corner parts of one cell sum to codes that no single part has; the board sees these.
TEST(CellCodeShapes, TwoCornerPartsSumToTheCodesLeftOut) {
    // A part of 7/12 and the two parts it cuts off make 64, as shown above, so 64 less its code is
    // the sum of those two: the part with code 54 leaves 10. This accounts for eight of the eleven
    // absent codes; 31, 32 and 33 do not arise this way.
    std::set<int> sums;
    for (const CellCodeShape& shape : cellCodeShapes) {
        if (shape.area12 == 7) sums.insert(kFullCell - shape.code);
    }
    EXPECT_EQ(sums, (std::set<int>{10, 13, 15, 18, 21, 23, 26, 28}));
}

// The expected code may also be kNoCode, which differs from 0: the polygon does cover part of the
// cell, but the part has no code.
struct CoverageCase {
    const char* name;
    std::vector<GridPoint> polygon;
    Cell cell;
    int code;
};

class CellCoverage : public testing::TestWithParam<CoverageCase> {};

TEST_P(CellCoverage, NamesTheCoveredPart) {
    const CoverageCase& c = GetParam();
    EXPECT_EQ(CellCode(c.polygon, c.cell.col, c.cell.row), c.code);
}

// The slanted side runs from (0, 2) to (2, 0). It leaves cell (0, 0) full, halves (1, 0) and (0,
// 1), and meets (1, 1) only at its top left corner.
const std::vector<GridPoint> kHalfSquare{{0, 0}, {0, 2}, {2, 0}};
const std::vector<GridPoint> kHalfSquareClockwise{{0, 0}, {2, 0}, {0, 2}};
// The same triangle with (0, 1) lying on its left side and (2, 0) listed twice; neither adds a
// real corner, so the codes must not change.
const std::vector<GridPoint> kRepeatedAndCollinear{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 0}};
// Covers columns and rows -5 to 4. Cell (4, 4) is therefore the last one inside, while (5, 0)
// shares only an edge and (5, 5) only a point.
const std::vector<GridPoint> kBigSquare{{-5, -5}, {-5, 5}, {5, 5}, {5, -5}};
// The slanted side has height 3/4 at x = 1 and 1/4 at x = 3, which is 4.5 and 1.5 sixths. Corners
// between the sixths match no listed part, so both end cells give kNoCode.
const std::vector<GridPoint> kQuarterSlope{{0, 0}, {0, 1}, {4, 0}};
// Here the heights at x = 1 and x = 2 are 2/3 and 1/3, or 4 and 2 sixths, so the cuts fall on the
// grid of sixths and the parts have codes.
const std::vector<GridPoint> kThirdSlope{{0, 0}, {0, 1}, {3, 0}};
// All three corners lie on one line, so the area is 0 even though the line passes through the
// cell.
const std::vector<GridPoint> kFlat{{0, 0}, {1, 1}, {2, 2}};

INSTANTIATE_TEST_SUITE_P(
    Polygons, CellCoverage,
    testing::Values(CoverageCase{"CornerCellIsFull", kHalfSquare, {0, 0}, kFullCell},
                    CoverageCase{"HypotenuseHalvesTheCell", kHalfSquare, {1, 0}, 35},
                    CoverageCase{"HypotenuseHalvesTheCellBelow", kHalfSquare, {0, 1}, 35},
                    CoverageCase{"HypotenuseThroughACornerOnly", kHalfSquare, {1, 1}, 0},
                    CoverageCase{"ClockwiseListIsTheSame", kHalfSquareClockwise, {1, 0}, 35},
                    CoverageCase{
                        "RepeatedAndCollinearCornersDrop", kRepeatedAndCollinear, {0, 1}, 35},
                    CoverageCase{"InsideIsFull", kBigSquare, {4, 4}, kFullCell},
                    CoverageCase{"CornerContactIsEmpty", kBigSquare, {5, 5}, 0},
                    CoverageCase{"EdgeContactIsEmpty", kBigSquare, {5, 0}, 0},
                    CoverageCase{"FarAwayIsEmpty", kBigSquare, {40, -30}, 0},
                    CoverageCase{"ThirdSlopeLeavesAQuadrilateral", kThirdSlope, {0, 0}, 57},
                    CoverageCase{"ThirdSlopeEndsInATriangle", kThirdSlope, {2, 0}, 6},
                    CoverageCase{"CutOffTheSixthsHasNoCode", kQuarterSlope, {0, 0}, kNoCode},
                    CoverageCase{"CornerOffTheSixthsHasNoCode", kQuarterSlope, {3, 0}, kNoCode},
                    CoverageCase{"FlatPolygonCoversNothing", kFlat, {0, 0}, 0}),
    [](const testing::TestParamInfo<CoverageCase>& p) { return p.param.name; });

// The cells beside the last grid line an int holds: exact, and no overflow past it.
TEST(CellCode, AtTheEndOfTheIntRange) {
    constexpr int kEnd = INT_MAX;
    const std::vector<GridPoint> square{
        {kEnd - 2, kEnd - 2}, {kEnd - 2, kEnd}, {kEnd, kEnd}, {kEnd, kEnd - 2}};
    EXPECT_EQ(CellCode(square, kEnd - 1, kEnd - 1), kFullCell);
    EXPECT_EQ(CellCode(square, kEnd, kEnd - 1), 0);
    EXPECT_EQ(CellCode(square, kEnd - 1, kEnd), 0);
}

// Cell (1, 1), touched at a point, must be absent and not present with code 0, because comparing
// maps compares their keys as well.
TEST(RasterizePolygon, ListsExactlyTheCellsWithArea) {
    const std::map<Cell, int> cells = RasterizePolygon(kHalfSquare);
    EXPECT_EQ(cells, (std::map<Cell, int>{{{0, 0}, kFullCell}, {{1, 0}, 35}, {{0, 1}, 35}}));
}

}  // namespace
}  // namespace zt
