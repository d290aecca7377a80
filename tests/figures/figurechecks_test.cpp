// What the figure compiler refuses and warns about.
#include <gtest/gtest.h>

#include "board/figuresetup.h"
#include "board/tans.h"
#include "figures/figurechecks.h"
#include "figures/figurecompiler.h"
#include "figures/figurefile.h"
#include "figures/figuresource.h"

#include "support/house.h"

namespace zt {
namespace {

// Two 20 x 20 squares meeting at one corner: the large triangles on the right, the rest
// on the left. `large` replaces the outlines of pieces 4 and 5.
TFigure TwoSquares(const std::string& large = "4 : 0,0 20,0 0,20\n5 : 20,20 20,0 0,20\n") {
    const SourceFile f = ParseFigureSource(
        "figure Zwei | two\n"
        "1 : 0,-10 -10,-10 0,-20\n"
        "2 : -20,0 -10,0 -20,-10\n"
        "3 : -20,-20 0,-20 -10,-10\n" +
        large +
        "6 : 0,0 -10,0 -10,-10 0,-10\n"
        "7 : -20,-20 -20,-10 -10,0 -10,-10\n");
    EXPECT_TRUE(f.errors.empty());
    return f.figures.empty() ? TFigure{} : f.figures[0].figure;
}

TEST(FigureChecks, RefusesFiguresThatCannotBePlayed) {
    TFigure overlap = kHouse;
    overlap[2] = overlap[1];
    EXPECT_EQ(CheckFigure(overlap), "laid in the order 1 2, piece 2 does not fit");

    TFigure outside = kHouse;
    outside[4].x = 2;
    EXPECT_EQ(CheckFigure(outside),
              "a piece leaves the raster, or pieces are stacked on each other");

    // The start placements reach neither the last column nor the last row...
    EXPECT_EQ(CheckFigure(startPlacements), std::nullopt);
    // ...but one cell further right the parallelogram touches column 120.
    TFigure right = startPlacements;
    right[7].x = 118;
    EXPECT_EQ(CheckFigure(right), "the silhouette reaches the last column");
    TFigure low = startPlacements;
    low[3].y = 76;
    EXPECT_EQ(CheckFigure(low), "the silhouette reaches the last row");
}

TEST(FigureChecks, EveryOrderOfLayingThePiecesMustFit) {
    // Turns 1 and 15 of the small triangle: laid 1 then 2 they fit, laid 2 then 1 the fit
    // rule refuses the second. Checking the order 1..7 alone would pass this figure.
    TFigure f = startPlacements;
    f[1] = {60, 40, 1};
    f[2] = {67, 39, 15};
    EXPECT_EQ(CheckFigure(f), "laid in the order 2 1, piece 1 does not fit");
    EXPECT_EQ(CheckFigure(kHouse), std::nullopt);
}

TEST(FigureChecks, OnlyTheParallelogramMayBeStoredFlipped) {
    TFigure flippedTriangle = startPlacements;
    flippedTriangle[3].orientation = 20;
    EXPECT_EQ(CheckFigure(flippedTriangle),
              "piece 3 is stored in orientation 20, which only a flip could reach, and only "
              "the parallelogram flips");
    TFigure flippedParallelogram = startPlacements;
    flippedParallelogram[7].orientation = static_cast<std::uint8_t>(FlipOrientation(14));
    EXPECT_EQ(CheckFigure(flippedParallelogram), std::nullopt);
}

TEST(FigureChecks, ConvexCategoryTakesOnlyConvexFigures) {
    // The classic square, all seven pieces in one family.
    const TFigure square{{{{72, 33, 6},
                           {60, 45, 10},
                           {69, 49, 0},
                           {60, 31, 2},
                           {51, 40, 14},
                           {67, 40, 2},
                           {56, 50, 22}}}};
    ASSERT_EQ(CheckFigure(square), std::nullopt);
    EXPECT_EQ(CheckCategoryShape(kConvexCategory, square), std::nullopt);
    EXPECT_EQ(CheckCategoryShape(kConvexCategory, kHouse), "the figure is not convex");
    EXPECT_EQ(CheckCategoryShape(kConvexCategory, TwoSquares()), "the figure is not convex");
    // Other categories do not care.
    EXPECT_EQ(CheckCategoryShape(3, TwoSquares()), std::nullopt);
}

TEST(FigureChecks, TwinsAreCongruentPartsTouchingAtOnePoint) {
    struct Case {
        const char* what;
        std::string large;
        std::optional<std::string> verdict;
    };
    const Case cases[] = {
        {"two squares", "4 : 0,0 20,0 0,20\n5 : 20,20 20,0 0,20\n", std::nullopt},
        {"a parallelogram beside a square", "4 : 0,0 20,0 0,20\n5 : 0,0 20,0 20,-20\n",
         "the two parts are not congruent"},
        {"the squares side by side", "4 : 0,-20 20,-20 0,0\n5 : 20,0 20,-20 0,0\n",
         "a twin figure needs exactly two parts joined by edges"},
        {"the squares apart", "4 : 1,0 21,0 1,20\n5 : 21,20 21,0 1,20\n",
         "the two parts must touch at exactly one point"},
    };
    for (const Case& c : cases) {
        const TFigure f = TwoSquares(c.large);
        ASSERT_EQ(CheckFigure(f), std::nullopt) << c.what;
        EXPECT_EQ(CheckCategoryShape(kTwinCategory, f), c.verdict) << c.what;
    }
    EXPECT_EQ(CheckCategoryShape(kTwinCategory, kHouse),
              "a twin figure needs exactly two parts joined by edges");
}

TEST(FigureChecks, WarnsAboutPiecesNotPinnedByACornerOrAnEdge) {
    EXPECT_TRUE(UnpinnedPieces(kHouse).empty());
    TFigure floating = TwoSquares();
    floating[6] = {95, 40, 0};  // the square alone in free space
    EXPECT_EQ(UnpinnedPieces(floating), std::vector<int>{6});
    // The start placements keep every piece apart.
    EXPECT_EQ(UnpinnedPieces(startPlacements), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(FigureChecks, FiguresSitCentredInTheFreeMiddle) {
    EXPECT_EQ(CheckCentred(kHouse), std::nullopt);
    TFigure off = TwoSquares();
    EXPECT_EQ(CheckCentred(off), std::nullopt);
    for (int p = 1; p <= kPieces; ++p) off[p].x = static_cast<std::uint8_t>(off[p].x + 5);
    EXPECT_EQ(CheckCentred(off),
              "the silhouette is not centred on the board (its middle is 4.5, -0.5 cells off)");
    EXPECT_EQ(CheckFitsTheFreeMiddle(TwoSquares()), std::nullopt);
    EXPECT_NE(CheckFitsTheFreeMiddle(startPlacements), std::nullopt);
}

TEST(FigureChecks, SilhouettesCompareUpToAShift) {
    TFigure shifted = kHouse;
    for (int p = 1; p <= kPieces; ++p) shifted[p].x = static_cast<std::uint8_t>(shifted[p].x + 3);
    EXPECT_EQ(SilhouetteOf(shifted), SilhouetteOf(kHouse));
    TFigure changed = kHouse;
    changed[2].y = static_cast<std::uint8_t>(changed[2].y + 1);
    EXPECT_NE(SilhouetteOf(changed), SilhouetteOf(kHouse));
    EXPECT_EQ(SilhouetteOf(kHouse).cells.size(),
              static_cast<std::size_t>(SilhouetteOf(kHouse).width * SilhouetteOf(kHouse).height));
}

TEST(FigureCompiler, RefusesASilhouetteSeenBeforeAndWarnsAboutLoosePieces) {
    const std::string house = kHouseSource;
    // The same house a cell to the right, in another category.
    const std::string moved = kMovedHouseSource;
    const CompiledFigures twice = CompileFigures({{3, "a.txt", house}, {4, "b.txt", moved}});
    ASSERT_EQ(twice.errors.size(), 1u);
    EXPECT_EQ(twice.errors[0], "b.txt:1: another house: the same silhouette as a.txt:1: house");
    EXPECT_EQ(twice.counts, (std::vector<int>{1, 0}));
    EXPECT_EQ(twice.records.size(), static_cast<std::size_t>(kRecordSize));

    // The start placements: playable, every piece on its own, all over the board.
    const std::string loose =
        "figure Lose | loose\n1 117 71 6\n2 111 77 10\n3 7 74 4\n"
        "4 8 8 8\n5 113 8 12\n6 7 42 0\n7 116 43 14\n";
    const CompiledFigures warned = CompileFigures({{4, "c.txt", loose}});
    EXPECT_TRUE(warned.errors.empty());
    ASSERT_EQ(warned.warnings.size(), 8u);
    EXPECT_EQ(warned.warnings[0],
              "c.txt:1: loose: the silhouette (117 x 77 cells) is larger than the middle the "
              "start places leave free");
    EXPECT_EQ(warned.warnings[1],
              "c.txt:1: loose: piece 1 shares neither a corner nor an edge with another piece");

    // A category rule counts as an error like any other.
    const CompiledFigures notConvex = CompileFigures({{kConvexCategory, "d.txt", house}});
    ASSERT_EQ(notConvex.errors.size(), 1u);
    EXPECT_EQ(notConvex.errors[0], "d.txt:1: house: the figure is not convex");
    EXPECT_TRUE(notConvex.records.empty());
}

}  // namespace
}  // namespace zt
