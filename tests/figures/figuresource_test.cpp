// The figure source format and the checks the compiler makes.
#include <gtest/gtest.h>

#include "board/figuresetup.h"
#include "board/tans.h"
#include "figures/figurechecks.h"
#include "figures/figuresource.h"

namespace zt {
namespace {

const char* kHouse = R"(# a comment
figure Haus | house
1 47 37 0
2 67 53 12
3 57 30 6   # trailing comment
4 56 54 4
5 66 34 4
6 65 45 0
7 55 40 4
)";

const TFigure kHouseFigure{
    {{{47, 37, 0}, {67, 53, 12}, {57, 30, 6}, {56, 54, 4}, {66, 34, 4}, {65, 45, 0}, {55, 40, 4}}}};

// The outline text of a figure, its corners shifted by (dx, dy).
std::string AsOutlines(const TFigure& f, int dx, int dy) {
    std::string s = "figure Umriss | outline\n";
    for (int p = 1; p <= kPieces; ++p) {
        const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
        const auto o = static_cast<std::size_t>(f[p].orientation);
        s += std::to_string(p) + " :";
        // Corners in reverse order: the compiler must not depend on the listing order.
        for (int c = cornerCount[k] - 1; c >= 0; --c) {
            const auto ci = static_cast<std::size_t>(c);
            s += " " + std::to_string(f[p].x + cornerX[k][ci][o] + dx) + "," +
                 std::to_string(f[p].y + cornerY[k][ci][o] + dy);
        }
        s += "\n";
    }
    return s;
}

TEST(FigureSource, PlacementsAreTakenAsTheyStand) {
    const SourceFile f = ParseFigureSource(kHouse);
    ASSERT_TRUE(f.errors.empty());
    ASSERT_EQ(f.figures.size(), 1u);
    EXPECT_EQ(f.figures[0].nameDe, "Haus");
    EXPECT_EQ(f.figures[0].nameEn, "house");
    EXPECT_EQ(f.figures[0].line, 2);
    EXPECT_EQ(f.figures[0].figure, kHouseFigure);
    EXPECT_EQ(CheckFigure(kHouseFigure), std::nullopt);
}

TEST(FigureSource, OutlinesFindTheirOrientationAndAreCentred) {
    // Far off the board and in reverse corner order: the same house, centred.
    const SourceFile f = ParseFigureSource(AsOutlines(kHouseFigure, -500, 300));
    ASSERT_TRUE(f.errors.empty()) << f.errors[0].message;
    ASSERT_EQ(f.figures.size(), 1u);
    const TFigure& got = f.figures[0].figure;
    const int dx = got[1].x - kHouseFigure[1].x, dy = got[1].y - kHouseFigure[1].y;
    for (int p = 1; p <= kPieces; ++p) {
        EXPECT_EQ(got[p].x - kHouseFigure[p].x, dx);
        EXPECT_EQ(got[p].y - kHouseFigure[p].y, dy);
    }
    EXPECT_EQ(CheckFigure(got), std::nullopt);
    // Centring the centred figure again moves nothing.
    const SourceFile again = ParseFigureSource(AsOutlines(got, 0, 0));
    ASSERT_EQ(again.figures.size(), 1u);
    EXPECT_EQ(again.figures[0].figure, got);
}

TEST(FigureSource, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"1 2 3 4\n", 1},                             // before any figure
        {"figure nur ein Name\n", 1},                 // one name only
        {"figure A | a\n8 1 1 0\n", 2},               // no such piece
        {"figure A | a\n1 10 10 0\n1 20 20 0\n", 3},  // piece given twice
        {"figure A | a\n1 10 10 40\n", 2},            // orientation beyond 31
        {"figure A | a\n1 10 10 0\n", 1},             // pieces missing
        {"figure A | a\n1 : 0,0 10,x\n", 2},          // bad corner
    };
    // An outline that is no orientation of its piece.
    std::string bent = AsOutlines(kHouseFigure, 0, 0);
    const auto at = bent.find("\n1 :") + 1;
    bent.replace(at, bent.find('\n', at) - at, "1 : 0,0 10,0 0,11");
    {
        const SourceFile f = ParseFigureSource(bent);
        ASSERT_EQ(f.errors.size(), 1u);
        EXPECT_EQ(f.errors[0].line, 1);
        EXPECT_NE(f.errors[0].message.find("piece 1"), std::string::npos);
    }
    for (const Case& c : cases) {
        const SourceFile f = ParseFigureSource(c.text);
        ASSERT_FALSE(f.errors.empty()) << c.text;
        EXPECT_EQ(f.errors[0].line, c.line) << c.text;
        EXPECT_TRUE(f.figures.empty()) << c.text;
    }
}

}  // namespace
}  // namespace zt
