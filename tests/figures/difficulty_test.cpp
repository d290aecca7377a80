// The difficulty measure against shares worked out by hand from the tans' side lengths: with
// small-triangle legs s the seven pieces have a perimeter of 20 s + 10 s sqrt 2.
#include <gtest/gtest.h>

#include <cmath>

#include "board/figuresetup.h"
#include "figures/difficulty.h"
#include "figures/figuresource.h"

namespace zt {
namespace {

TFigure FromSource(const char* text) {
    const SourceFile f = ParseFigureSource(text);
    EXPECT_TRUE(f.errors.empty());
    return f.figures.empty() ? TFigure{} : f.figures[0].figure;
}

int HiddenPercent(double outline) {
    const double perimeter = 20 + 10 * std::sqrt(2.0);  // in units of s
    return static_cast<int>(std::lround(100 * (1 - outline / perimeter)));
}

TEST(Difficulty, HidesWhatLiesInsideTheSilhouetteAndCountsPiecesHeldByPoints) {
    struct Case {
        const char* name;
        TFigure figure;
        int hidden;
        int pointPieces;
    };
    const Case cases[] = {
        // pieces far apart: every edge shows, and no piece shares an edge
        {"start placements", startPlacements, 0, 7},
        // the classic square, family B: its outline is 4 x 2 s sqrt 2
        {"square",
         TFigure{{{{72, 33, 6}, {60, 45, 10}, {69, 49, 0}, {60, 31, 2}, {51, 40, 14}, {67, 40, 2},
                   {56, 50, 22}}}},
         HiddenPercent(8 * std::sqrt(2.0)), 0},
        // two 2 s squares meeting at a corner: an outline of 2 x 8 s
        {"two squares", FromSource("figure Zwei | two\n"
                                   "1 : 0,-10 -10,-10 0,-20\n"
                                   "2 : -20,0 -10,0 -20,-10\n"
                                   "3 : -20,-20 0,-20 -10,-10\n"
                                   "4 : 0,0 20,0 0,20\n"
                                   "5 : 20,20 20,0 0,20\n"
                                   "6 : 0,0 -10,0 -10,-10 0,-10\n"
                                   "7 : -20,-20 -20,-10 -10,0 -10,-10\n"),
         HiddenPercent(16), 0},
        // the same with the square moved off to touch the rest at one corner only
        {"square on a corner", FromSource("figure Eins | one\n"
                                          "1 : 0,-10 -10,-10 0,-20\n"
                                          "2 : -20,0 -10,0 -20,-10\n"
                                          "3 : -20,-20 0,-20 -10,-10\n"
                                          "4 : 0,0 20,0 0,20\n"
                                          "5 : 20,20 20,0 0,20\n"
                                          "6 : -20,0 -30,0 -30,10 -20,10\n"
                                          "7 : -20,-20 -20,-10 -10,0 -10,-10\n"),
         -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Difficulty d = DifficultyOf(c.figure);
        if (c.hidden >= 0) {
            EXPECT_NEAR(d.hidden, c.hidden, 1);
        }
        EXPECT_EQ(d.pointPieces, c.pointPieces);
        EXPECT_EQ(d.score, d.hidden + 5 * d.pointPieces);
    }
}

TEST(Difficulty, AFigureLaidAnywhereScoresTheSame) {
    TFigure moved = startPlacements;
    TFigure square{{{{72, 33, 6}, {60, 45, 10}, {69, 49, 0}, {60, 31, 2}, {51, 40, 14}, {67, 40, 2},
                     {56, 50, 22}}}};
    for (int p = 1; p <= kPieces; ++p) {
        moved[p] = square[p];
        moved[p].x = static_cast<std::uint8_t>(moved[p].x - 30);
        moved[p].y = static_cast<std::uint8_t>(moved[p].y + 9);
    }
    EXPECT_EQ(DifficultyOf(moved).score, DifficultyOf(square).score);
}

}  // namespace
}  // namespace zt
