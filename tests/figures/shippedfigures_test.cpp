// The figure file the build made from data/figures: every category has figures, and every
// figure can be played as stored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "figures/figurefile.h"
#include "figures/figuresource.h"

namespace zt {
namespace {

TEST(ShippedFigures, EveryCategoryHasAtLeastThreePlayableFigures) {
    const auto path = std::filesystem::path(ZT_TEST_PROG_DIR) / "pelm.dat";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.size() % kRecordSize, 0u);
    for (int group = 0; group < kCategories; ++group) {
        FigureTable t;
        EXPECT_EQ(ParseFigures(bytes, group, t).skipped, 0) << group;
        EXPECT_GE(t.figureCount(), 3) << "category " << group;
        for (int n = 1; n <= t.figureCount(); ++n)
            EXPECT_EQ(CheckFigure(t.figure(n)), std::nullopt) << group << " / " << n;
    }
}

}  // namespace
}  // namespace zt
