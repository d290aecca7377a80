#include "app/centerovermain.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zt {
namespace {

struct PlacementCase {
    const char* name;
    WindowBox main;
    int clientHeight;
    int dialogWidth, dialogHeight;
    WindowPos expected;
};

std::ostream& operator<<(std::ostream& os, const PlacementCase& c) {
    return os << c.name;
}

class CenterOverMainTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CenterOverMainTest, PlacesTheDialogByTheRule) {
    const PlacementCase& c = GetParam();
    const WindowPos p = CenterOverMain(c.main, c.clientHeight, c.dialogWidth, c.dialogHeight);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CenterOverMainTest,
    ::testing::Values(
        // The worked example: 100 + 333 / 2 = 266; 500 - 550 / 2 = 225.
        PlacementCase{"WorkedExample", {100, 50, 600, 450}, 420, 267, 130, {266, 225}},
        // Odd differences drop the half pixel: 339 / 2 = 169, 553 / 2 = 276.
        PlacementCase{"OddSumsTruncate", {100, 50, 600, 450}, 450, 261, 103, {269, 224}},
        // Narrower than the dialog: -81 / 2 is -40 (towards zero), not -41.
        PlacementCase{"NarrowMainHalvesTowardsZero", {10, 0, 180, 300}, 280, 261, 103, {-30, 109}},
        PlacementCase{"NarrowMainEvenDifference", {0, 0, 61, 200}, 180, 261, 103, {-100, 59}},
        // A negative sum in the vertical half also rounds towards zero: -3 / 2 = -1.
        PlacementCase{"NegativeVerticalSumTowardsZero", {0, 0, 100, 10}, -5, 100, 2, {0, 11}},
        // The main window partly off the screen: the dialog follows, nothing is clamped.
        PlacementCase{
            "OffScreenMainIsNotClamped", {-500, -300, 600, 450}, 420, 267, 130, {-334, -125}},
        PlacementCase{"EqualSizesShareTheLeftEdge", {40, 40, 261, 103}, 103, 261, 103, {40, 40}}),
    [](const ::testing::TestParamInfo<PlacementCase>& p) { return p.param.name; });

TEST(CenterOverMain, MovingTheMainWindowMovesTheDialogByTheSameAmount) {
    const WindowPos a = CenterOverMain({100, 50, 600, 450}, 420, 267, 130);
    const WindowPos b = CenterOverMain({137, -20, 600, 450}, 420, 267, 130);
    EXPECT_EQ(b.left - a.left, 37);
    EXPECT_EQ(b.top - a.top, -70);
}

}  // namespace
}  // namespace zt
