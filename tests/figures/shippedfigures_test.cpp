// The figure sources under data/figures pass every check of the figure compiler, and the
// figure file the build made is exactly what they compile to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "figures/figurechecks.h"
#include "figures/figurecompiler.h"
#include "figures/figurefile.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

std::vector<CategorySource> ShippedSources() {
    std::vector<fs::path> paths;
    for (const auto& e : fs::directory_iterator(fs::path(ZT_TEST_SOURCE_DIR) / "data/figures"))
        if (e.path().extension() == ".txt") paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());
    std::vector<CategorySource> out;
    for (const fs::path& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({p.filename().string()[0] - '0', p.filename().string(), text.str()});
    }
    return out;
}

TEST(ShippedFigures, EverySourcePassesTheCompilerAndMadeTheFigureFile) {
    const std::vector<CategorySource> sources = ShippedSources();
    ASSERT_EQ(sources.size(), static_cast<std::size_t>(kCategories));
    for (int c = 0; c < kCategories; ++c)
        EXPECT_EQ(sources[static_cast<std::size_t>(c)].category, c);
    const CompiledFigures compiled = CompileFigures(sources);
    for (const std::string& e : compiled.errors) ADD_FAILURE() << e;

    std::ifstream in(fs::path(ZT_TEST_PROG_DIR) / "pelm.dat", std::ios::binary);
    ASSERT_TRUE(in);
    const std::vector<std::uint8_t> built{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(built, compiled.records);
    for (int group = 0; group < kCategories; ++group) {
        FigureTable t;
        EXPECT_EQ(ParseFigures(built, group, t).skipped, 0) << group;
        EXPECT_EQ(t.figureCount(), compiled.counts[static_cast<std::size_t>(group)]) << group;
    }
}

TEST(ShippedFigures, EveryCategoryHasItsFullCollection) {
    // humans, animals, tools, buildings, shapes, twins, convex, letters and digits
    const int atLeast[kCategories] = {40, 40, 30, 30, 40, 20, 13, 36};
    const CompiledFigures compiled = CompileFigures(ShippedSources());
    ASSERT_EQ(compiled.counts.size(), static_cast<std::size_t>(kCategories));
    for (int c = 0; c < kCategories; ++c)
        EXPECT_GE(compiled.counts[static_cast<std::size_t>(c)], atLeast[c]) << "category " << c;
    // There are exactly thirteen convex figures, and all of them are there.
    EXPECT_EQ(compiled.counts[kConvexCategory], 13);
}

}  // namespace
}  // namespace zt
