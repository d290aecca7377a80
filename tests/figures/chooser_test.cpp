// The chooser's page logic: where the page opens, what a click picks, the jumps to an
// unsolved figure, the progress faces, and categories shorter than one page.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>

#include "figures/chooser.h"

namespace zt {
namespace {

ProgressTable Solved(std::initializer_list<std::pair<int, int>> ranges) {
    ProgressTable t;
    for (auto [from, to] : ranges)
        for (int n = from; n <= to; ++n) t[n] = TFigureState{TFigureState::kSolvedBit};
    return t;
}

struct PageCase {
    int level, figureCount, position;
    friend void PrintTo(const PageCase& c, std::ostream* os) {
        *os << "level " << c.level << " of " << c.figureCount;
    }
};

class ChooserPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ChooserPage, OpensOnTheLevelKeptWithinTheScrollRange) {
    const auto [level, count, position] = GetParam();
    EXPECT_EQ(PagePosition(level, count), position);
    // The nine thumbnails show consecutive figures and stop at the category's end.
    for (int k = 0; k < kThumbnails; ++k) {
        const int n = position + k;
        EXPECT_EQ(ThumbnailFigure(position, k, count), n <= count ? std::optional(n) : std::nullopt)
            << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooserPage,
                         ::testing::Values(PageCase{1, 40, 1},    // figures 1..9
                                           PageCase{40, 40, 32},  // the last figure: 32..40
                                           PageCase{35, 40, 32},  // among the last eight
                                           PageCase{32, 40, 32}, PageCase{31, 40, 31},
                                           PageCase{9, 9, 1},    // exactly one page
                                           PageCase{4, 5, 1},    // a short category
                                           PageCase{0, 0, 1}));  // an empty category

TEST(ChooserPage, ScrollRangeEndsEightFiguresBeforeTheLastAndNeverBelowOne) {
    EXPECT_EQ(ScrollMax(40), 32);
    EXPECT_EQ(ScrollMax(9), 1);
    EXPECT_EQ(ScrollMax(5), 1);
    EXPECT_EQ(ScrollMax(0), 1);
}

TEST(ChooserPage, ThumbnailsLieInThreeColumnsOfThreeRows) {
    EXPECT_EQ(ThumbnailOrigin(0).x, 0);
    EXPECT_EQ(ThumbnailOrigin(4).x, 130);
    EXPECT_EQ(ThumbnailOrigin(4).y, 105);
    EXPECT_EQ(ThumbnailOrigin(8).x, 260);
    EXPECT_EQ(ThumbnailOrigin(8).y, 210);
}

struct ClickCase {
    int X, Y;
    std::optional<int> picked;  // on the page at 10 of 40 figures
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.X << ", " << c.Y; }
};

class ChooserPick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ChooserPick, PicksTheFigureOfTheCellUnderTheClick) {
    const auto [X, Y, picked] = GetParam();
    EXPECT_EQ(PickAt(10, X, Y, 40), picked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserPick,
    ::testing::Values(ClickCase{190, 260, 17},                           // bottom middle
                      ClickCase{0, 0, 10}, ClickCase{125, 100, 10},      // gap of cell 0
                      ClickCase{129, 104, 10}, ClickCase{130, 104, 11},  // cell borders
                      ClickCase{384, 312, 18},                           // bottom right
                      ClickCase{-1, 5, std::nullopt}, ClickCase{5, -1, std::nullopt},
                      ClickCase{390, 5, std::nullopt}, ClickCase{5, 315, std::nullopt}));

TEST(ChooserFrame, HoldsOnlyThePixelsOfAThumbnailsFrameNotTheGapsAround) {
    const ClickCase cases[] = {
        {0, 0, 0},
        {119, 94, 0},
        {120, 50, std::nullopt},
        {60, 95, std::nullopt},
        {129, 104, std::nullopt},
        {130, 0, 1},
        {260, 210, 8},
        {379, 304, 8},
        {380, 304, std::nullopt},
        {379, 305, std::nullopt},
        {190, 150, 4},
        {-1, 5, std::nullopt},
        {5, -1, std::nullopt},
        {5, 315, std::nullopt},
        {390, 5, std::nullopt},
    };
    for (const ClickCase& c : cases) EXPECT_EQ(FrameAt(c.X, c.Y), c.picked) << c.X << ", " << c.Y;
}

TEST(ChooserPick, PicksNothingBeyondTheCategory) {
    EXPECT_EQ(PickAt(1, 260, 210, 9), 9);
    EXPECT_EQ(PickAt(1, 10, 110, 3), std::nullopt);  // cell 3 of a three-figure category
    EXPECT_EQ(PickAt(1, 10, 10, 3), 1);
    EXPECT_EQ(PickAt(1, 10, 10, 0), std::nullopt);
}

TEST(ChooserSearch, PrevFindsTheNearestUnsolvedFigureBeforeThePage) {
    EXPECT_EQ(PrevSearch(20, Solved({{12, 19}})), 11);
    EXPECT_EQ(PrevSearch(20, Solved({{1, 19}})), 20);  // all solved: the page stays
    EXPECT_EQ(PrevSearch(20, Solved({{2, 19}})), 1);
    EXPECT_EQ(PrevSearch(20, Solved({})), 19);
    EXPECT_EQ(PrevSearch(1, Solved({})), 1);
    // Hints alone do not make a figure solved.
    ProgressTable t = Solved({{12, 19}});
    t[15] = TFigureState{3};
    EXPECT_EQ(PrevSearch(20, t), 15);
}

TEST(ChooserSearch, NextFindsTheNearestUnsolvedFigureAfterThePageUpToTheScrollMax) {
    EXPECT_EQ(NextSearch(1, 40, Solved({{2, 5}})), 6);
    EXPECT_EQ(NextSearch(1, 40, Solved({})), 2);
    EXPECT_EQ(NextSearch(32, 40, Solved({})), 32);  // the last page does not move
    EXPECT_EQ(NextSearch(30, 40, Solved({{31, 31}})), 32);
    // The search ends at figure 32: the unsolved 33..40 are never found.
    EXPECT_EQ(NextSearch(1, 40, Solved({{2, 32}})), 1);
    EXPECT_EQ(NextSearch(1, 40, Solved({{2, 31}})), 32);
}

struct FaceCase {
    std::uint8_t state;
    std::optional<int> face;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << "state " << +c.state; }
};

class ChooserFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(ChooserFace, ShowsSevenMinusTheHintsForATouchedFigure) {
    EXPECT_EQ(FaceOf(TFigureState{GetParam().state}), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooserFace,
                         ::testing::Values(FaceCase{2, 5},             // two hints, not solved
                                           FaceCase{8, 7},             // solved without hints
                                           FaceCase{15, 0},            // given up
                                           FaceCase{0, std::nullopt},  // untouched
                                           FaceCase{1, 6}, FaceCase{7, 0}, FaceCase{11, 4}));

TEST(ChooserShortCategory, StaysOnOnePageFromFigureOne) {
    const ProgressTable none = Solved({});
    const ProgressTable all = Solved({{1, 5}});
    EXPECT_EQ(PagePosition(5, 5), 1);
    EXPECT_EQ(PickAt(1, 140, 110, 5), 5);
    EXPECT_EQ(PickAt(1, 270, 110, 5), std::nullopt);
    for (const ProgressTable* t : {&none, &all}) {
        EXPECT_EQ(PrevSearch(1, *t), 1);
        EXPECT_EQ(NextSearch(1, 5, *t), 1);
    }
}

}  // namespace
}  // namespace zt
