// Pointer geometry: the direction of an offset, its step, and the grip zones of a piece.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "board/tans.h"
#include "play/pointer.h"

namespace zt {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(PointAngle, CountsCounterClockwiseOnTheScreenFromTheRight) {
    const struct {
        int dx, dy;
        long double angle;
        int step;
    } cases[] = {
        {10, 0, 0, 0},
        {0, -10, kPi / 2, 4},
        {-10, 0, kPi, 8},
        {0, 10, 3 * kPi / 2, 12},
        {0, 0, kPi / 2, 4},
        {10, -10, kPi / 4, 2},
        {-10, 10, 5 * kPi / 4, 10},
        {10, 10, 7 * kPi / 4, 14},
        {10, 1, 2 * kPi - std::atan(0.1L), 16},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(PointAngle(c.dx, c.dy)), static_cast<double>(c.angle),
                    1e-12)
            << c.dx << ", " << c.dy;
        EXPECT_EQ(AngleStep(PointAngle(c.dx, c.dy)), c.step) << c.dx << ", " << c.dy;
    }
}

constexpr int kCell = 6;

int Grip(int p, TPiecePos pos, int gx6, int gy6) {
    return GripAt(gx6, gy6, p, pos, kCell);
}

TEST(GripAt, ZonesOfTheSquare) {
    const TPiecePos sq{60, 40, 0};  // corners (55,35) (55,45) (65,45) (65,35)
    EXPECT_EQ(Grip(6, sq, 60 * kCell, 40 * kCell), kGripMove);         // the anchor itself
    EXPECT_EQ(Grip(6, sq, 60 * kCell + 29, 40 * kCell), kGripMove);    // just inside 5 cells
    EXPECT_EQ(Grip(6, sq, 65 * kCell, 40 * kCell), kGripTurn);         // middle of an edge
    EXPECT_EQ(Grip(6, sq, 65 * kCell + 1, 40 * kCell), kGripOutside);  // just beyond it
    // Corner 0 is a wedge corner whose wedge (down to right) does not hold straight up;
    // corner 3 is no wedge corner and lies on the outline.
    EXPECT_EQ(Grip(6, sq, 55 * kCell, 35 * kCell), kGripOutside);
    EXPECT_EQ(Grip(6, sq, 65 * kCell, 35 * kCell), kGripTurn);
    EXPECT_EQ(Grip(6, sq, 54 * kCell, 40 * kCell), kGripOutside);
}

TEST(GripAt, AWedgeCornerCountsOnlyWhenStraightUpLiesInItsWedge) {
    // The small triangle in orientation 18: corner 0 at (-7, -2), its wedge from
    // down-right to right, so the corner pixel itself (angle pi/2) is outside.
    const TPiecePos t{60, 40, 18};
    EXPECT_EQ(cornerX[1][0][18], -7);
    EXPECT_EQ(cornerY[1][0][18], -2);
    EXPECT_EQ(Grip(1, t, 53 * kCell, 38 * kCell), kGripOutside);
    // Its corner 2 at (7, -2) is no wedge corner: on the outline, so inside.
    EXPECT_EQ(Grip(1, t, 67 * kCell, 38 * kCell), kGripTurn);
    // A point on its edge, and one just below the edge from corner 0 to corner 1 (0, 5).
    EXPECT_EQ(Grip(1, t, 64 * kCell, 38 * kCell), kGripTurn);
    EXPECT_EQ(Grip(1, t, 60 * kCell, 45 * kCell + 1), kGripOutside);
}

TEST(GripAt, AnyPieceCanBeAskedWhereverItLies) {
    for (int p = 1; p <= 7; ++p) {
        const TPiecePos pos{60, 40, static_cast<std::uint8_t>(p * 3)};
        EXPECT_EQ(Grip(p, pos, 60 * kCell, 40 * kCell), kGripMove) << p;
        EXPECT_EQ(Grip(p, pos, 10 * kCell, 10 * kCell), kGripOutside) << p;
    }
}

}  // namespace
}  // namespace zt
