// Stored window geometry made sane, and windows placed where a screen shows them.
#include "app/windowplacement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace zt {
namespace {

TEST(WindowGeometry, PositionsAndSizesStayInRangeAndOrdinaryOnesPass) {
    const struct {
        int stored, position;
    } positions[] = {{100, 100},          {-20, -20},        {16383, 16383},
                     {16384, kPositionLimit}, {INT_MAX, kPositionLimit}, {INT_MIN, -kPositionLimit}};
    for (const auto& c : positions) EXPECT_EQ(SanePosition(c.stored), c.position) << c.stored;

    const Extent least{543, 116}, screen{1920, 1080};
    const struct {
        Extent stored, sane;
    } sizes[] = {
        {{600, 450}, {600, 450}},      {{0, 0}, least},           {{-1, 12}, least},
        {{INT_MIN, INT_MAX}, {543, 1080}}, {{32768, 450}, {1920, 450}}, {{1920, 1080}, screen},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(SaneSize(c.stored, least, screen), c.sane) << c.stored.width << "x" << c.stored.height;
    // A screen smaller than the least size: the least size wins; none larger than X11 takes.
    EXPECT_EQ(SaneSize({600, 450}, least, {400, 100}), least);
    EXPECT_EQ(SaneSize({INT_MAX, INT_MAX}, least, {INT_MAX, INT_MAX}), (Extent{kMaxExtent, kMaxExtent}));
}

const Area kLaptop{0, 0, 1280, 800};
const Area kRightMonitor{1280, 0, 1920, 1080};

struct PlacementCase {
    const char* name;
    std::vector<Area> screens;
    Spot stored;
    Spot placed;
};

TEST(Reachable, KeepsWhatAScreenShowsAndMovesTheRestOntoTheNearestScreen) {
    const Extent size{600, 450};
    const PlacementCase cases[] = {
        {"OnTheOnlyScreen", {kLaptop}, {100, 50}, {100, 50}},
        {"OnTheSecondScreen", {kLaptop, kRightMonitor}, {2000, 300}, {2000, 300}},
        {"AcrossBothScreens", {kLaptop, kRightMonitor}, {1000, 100}, {1000, 100}},
        {"TheSecondScreenGone", {kLaptop}, {2000, 300}, {680, 300}},
        {"HalfOffTheRightEdge", {kLaptop}, {1000, 100}, {1000, 100}},
        {"TitleBarJustShowing", {kLaptop}, {1280 - 32, 800 - 8}, {1280 - 32, 800 - 8}},
        {"TitleBarNotQuite", {kLaptop}, {1280 - 31, 100}, {680, 100}},
        {"AboveTheScreen", {kLaptop}, {100, -17}, {100, 0}},
        {"TitleBarStillGrabbable", {kLaptop}, {100, -16}, {100, -16}},
        {"FarLeftAndBelow", {kLaptop, kRightMonitor}, {-5000, 5000}, {0, 350}},
        {"FarRightGoesToTheRightMonitor", {kLaptop, kRightMonitor}, {9000, 500}, {2600, 500}},
        {"NoScreenAtAll", {}, {9000, 9000}, {9000, 9000}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(Reachable(c.stored, size, c.screens), c.placed) << c.name;
    // A window larger than its screen keeps its title bar on it.
    EXPECT_EQ(Reachable({3000, 3000}, {1500, 900}, std::vector<Area>{kLaptop}), (Spot{0, 0}));
}

TEST(BesideMain, ThePatternWindowGoesBesideTheMainWindowWhereItFits) {
    const Extent pattern{251, 190};
    const Spot fallback{500, 50};
    const Area main{100, 50, 600, 450};
    EXPECT_EQ(BesideMain(main, pattern, std::vector<Area>{kLaptop}, fallback), (Spot{700, 50}));
    // 800 x 600: no room to the right of the main window.
    EXPECT_EQ(BesideMain(main, pattern, std::vector<Area>{{0, 0, 800, 600}}, fallback), fallback);
    // Beside it on the next screen is as good; across the edge between two is not.
    EXPECT_EQ(BesideMain({1100, 50, 600, 450}, pattern, std::vector<Area>{kLaptop, kRightMonitor},
                         fallback),
              (Spot{1700, 50}));
    EXPECT_EQ(BesideMain({400, 50, 800, 450}, pattern, std::vector<Area>{kLaptop, kRightMonitor},
                         fallback),
              fallback);
}

}  // namespace
}  // namespace zt
