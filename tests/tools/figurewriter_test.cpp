// Tilings written as figure sources: the game's own parser and checks accept them in both
// families.
#include <gtest/gtest.h>

#include "figures/figurechecks.h"
#include "figures/figuresource.h"
#include "shapes/convexsearch.h"
#include "shapes/figurewriter.h"
#include "shapes/twinsearch.h"

namespace zt::shapes {
namespace {

// Why the game would refuse the figure, or nothing.
std::optional<std::string> GameRefuses(const std::string& source, int category) {
    const SourceFile parsed = ParseFigureSource(source);
    // The order matters: errors are read first, and front() on the figures is reached only once
    // exactly one is known to be there.
    if (!parsed.errors.empty()) return parsed.errors.front().message;
    if (parsed.figures.size() != 1) return "not one figure";
    if (auto why = CheckFigure(parsed.figures.front().figure)) return why;
    return CheckCategoryShape(category, parsed.figures.front().figure);
}

// The view is chosen from the region alone, separately for each family, and its turn is then
// applied to the tiling so the pieces follow the region.
TEST(FigureWriter, TheGameAcceptsEveryConvexTangramInEitherFamily) {
    for (const ConvexTangram& c : ConvexTangrams())
        for (const Family f : {Family::A, Family::B}) {
            const View v = BestView(c.region, f);
            const std::string src = FigureSource("Konvex", "convex", Apply(v.turn, c.tiling), f);
            EXPECT_EQ(GameRefuses(src, kConvexCategory), std::nullopt)
                << (f == Family::A ? "A" : "B") << "\n"
                << src;
        }
}

TEST(FigureWriter, TheGameAcceptsTheBestLayoutOfTwinShapesAsTwins) {
    const auto splits = TwinSplits();
    const auto shapes = TwinShapes();
    // Takes every fourth shape (0, 4, 8 and so on) as a sample.
    for (std::size_t s = 0; s < shapes.size(); s += 4) {
        const BestLayout b = BestTwinLayout(shapes[s].shape);
        ASSERT_TRUE(b.score.fits) << s;
        // The shape stores its splits as indices, so they hold only for the list TwinSplits()
        // returns, in that order.
        const TwinSplit& split = splits[static_cast<std::size_t>(shapes[s].splits.front())];
        Tiling t = Solve(b.layout.first, split.first).tilings.front();
        const Tiling second = Solve(b.layout.second, split.second).tilings.front();
        // Both halves already lie where the layout put them, so joining the lists gives one tiling
        // of seven tans. The single turn applied below moves them together and keeps their
        // contact.
        t.insert(t.end(), second.begin(), second.end());
        const std::string src =
            FigureSource("Zwilling", "twin", Apply(b.view.turn, t), b.view.family);
        EXPECT_EQ(GameRefuses(src, kTwinCategory), std::nullopt) << src;
    }
}

TEST(FigureWriter, FamilyBTurnsTheLatticeByAnEighthWithoutMirroring) {
    // Legs of the small triangle: 10 along the axes in A, (7, 7) and (-7, 7) in B; the
    // turn keeps the order of the corners.
    const LPolygon tri{{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(ToCells(tri[1], Family::A), (LPoint{10, 0}));
    EXPECT_EQ(ToCells(tri[2], Family::A), (LPoint{0, 10}));
    // In B a lattice point (x, y) goes to (7(x - y), 7(x + y)), so (1, 0) gives (7, 7) and (0, 1)
    // gives (-7, 7). The determinant is 98, against 100 in A; both are positive, hence no
    // mirroring.
    EXPECT_EQ(ToCells(tri[1], Family::B), (LPoint{7, 7}));
    EXPECT_EQ(ToCells(tri[2], Family::B), (LPoint{-7, 7}));
    EXPECT_TRUE(FitsBoard({76, 76}));
    EXPECT_TRUE(FitsBoard({92, 60}));
    // Area alone does not decide: 80 by 70 is 5600 and refused, while 76 by 76 is 5776 and fits.
    EXPECT_FALSE(FitsBoard({80, 70}));
    EXPECT_FALSE(FitsBoard({60, 80}));
}

TEST(FigureWriter, NumbersThePiecesAsTheGameDoes) {
    // The diamond has area 8, which is sixteen half squares, just what the seven tans cover
    // together. In family B it comes out upright.
    const Region square = *RegionOf({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
    const Tiling t = Solve(square, kSevenTans).tilings.front();
    const SourceFile parsed = ParseFigureSource(FigureSource("Quadrat", "square", t, Family::B));
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.figures.size(), 1u);
    EXPECT_EQ(parsed.figures[0].nameDe, "Quadrat");
    EXPECT_EQ(parsed.figures[0].nameEn, "square");
    // Two more of a kind are more than the game has.
    Tiling more = t;
    more.push_back(t.front());
    more.push_back(t.front());
    EXPECT_THROW(FigureSource("x", "y", more, Family::A), std::invalid_argument);
}

}  // namespace
}  // namespace zt::shapes
