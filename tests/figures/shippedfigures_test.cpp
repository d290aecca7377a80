// The figure sources under data/figures pass every check of the figure compiler, and the
// figure file and the names file the build made are exactly what they compile to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sstream>
#include <vector>

#include "figures/difficulty.h"
#include "figures/figurechecks.h"
#include "figures/figurecompiler.h"
#include "figures/figurefile.h"
#include "figures/figuresource.h"
#include "figures/figurenames.h"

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

std::string FileIn(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ShippedFigures, EveryRecordOfTheBuiltFigureFileHasBothNamesOnItsLine) {
    const CompiledFigures compiled = CompileFigures(ShippedSources());
    const std::size_t records = compiled.records.size() / kRecordSize;
    ASSERT_GT(records, 0u);
    ASSERT_EQ(compiled.names.size(), records);
    for (const FigureName& n : compiled.names) {
        EXPECT_TRUE(NameStorable(n.german)) << n.german << " | " << n.english;
        EXPECT_TRUE(NameStorable(n.english)) << n.german << " | " << n.english;
    }

    const std::string file = FileIn(fs::path(ZT_TEST_PROG_DIR) / "pelm.dat");
    const std::string built = FileIn(fs::path(ZT_TEST_PROG_DIR) / "pelm.nam");
    EXPECT_EQ(built, EncodeFigureNames(compiled.names));
    const FigureNames names = ParseFigureNames(built);
    EXPECT_EQ(names.lineCount() * kRecordSize, file.size());
    for (std::size_t r = 0; r < records; ++r) {
        const std::optional<FigureName> n = names.of(r);
        ASSERT_TRUE(n) << "record " << r;
        EXPECT_EQ(*n, compiled.names[r]) << "record " << r;
        EXPECT_FALSE(n->german.empty());
        EXPECT_FALSE(n->english.empty());
    }

    // Figure n of a category, as the game reads the built files, finds its own names.
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    std::size_t first = 0;  // the category's first record: the sources are compiled in order
    for (int group = 0; group < kCategories; ++group) {
        FigureTable t;
        ParseFigures(bytes, group, t);
        for (int f = 1; f <= t.figureCount(); ++f)
            EXPECT_EQ(names.of(t.record(f)),
                      compiled.names[first + static_cast<std::size_t>(f) - 1])
                << group << "/" << f;
        first += static_cast<std::size_t>(t.figureCount());
    }
}

TEST(ShippedFigures, EveryCategoryHasItsFullCollection) {
    // humans, animals, tools, buildings, shapes, twins, convex, letters, digits and signs
    const int atLeast[kCategories] = {65, 65, 55, 50, 60, 35, 13, 46};
    const CompiledFigures compiled = CompileFigures(ShippedSources());
    ASSERT_EQ(compiled.counts.size(), static_cast<std::size_t>(kCategories));
    for (int c = 0; c < kCategories; ++c)
        EXPECT_GE(compiled.counts[static_cast<std::size_t>(c)], atLeast[c]) << "category " << c;
    // There are exactly thirteen convex figures, and all of them are there.
    EXPECT_EQ(compiled.counts[kConvexCategory], 13);
}

TEST(ShippedFigures, EveryFigureHasItsOwnNameInBothLanguages) {
    // The game shows the names (tooltips, chooser): two figures of one name would look like
    // a mistake, and an empty name like a missing one.
    std::map<std::string, std::string> seenDe, seenEn;  // name -> where
    for (const CategorySource& source : ShippedSources()) {
        const SourceFile parsed = ParseFigureSource(source.text);
        for (const SourceFigure& f : parsed.figures) {
            const std::string where = source.name + ":" + std::to_string(f.line);
            EXPECT_FALSE(f.nameDe.empty()) << where;
            EXPECT_FALSE(f.nameEn.empty()) << where;
            const auto [de, newDe] = seenDe.emplace(f.nameDe, where);
            EXPECT_TRUE(newDe) << f.nameDe << " at " << where << " and " << de->second;
            const auto [en, newEn] = seenEn.emplace(f.nameEn, where);
            EXPECT_TRUE(newEn) << f.nameEn << " at " << where << " and " << en->second;
        }
    }
}

// The figures of each category in source order.
std::vector<std::vector<SourceFigure>> ShippedFigureLists() {
    std::vector<std::vector<SourceFigure>> lists(kCategories);
    for (const CategorySource& s : ShippedSources())
        lists[static_cast<std::size_t>(s.category)] = ParseFigureSource(s.text).figures;
    return lists;
}

// Saved games keep a player's progress by a figure's position within its category, so a
// shipped figure never moves: new figures go at the end of their category.
// figure-positions.txt holds the English name at every position shipped so far.
TEST(ShippedFigures, EveryShippedFigureKeepsItsPosition) {
    const std::vector<std::vector<SourceFigure>> lists = ShippedFigureLists();
    std::ifstream in(fs::path(ZT_TEST_SOURCE_DIR) / "tests/figures/figure-positions.txt");
    ASSERT_TRUE(in);
    std::vector<int> pinned(kCategories, 0);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int c = -1, position = 0;
        std::string name;
        fields >> c >> position;
        std::getline(fields >> std::ws, name);
        ASSERT_TRUE(c >= 0 && c < kCategories) << line;
        const std::vector<SourceFigure>& list = lists[static_cast<std::size_t>(c)];
        // Positions are listed in order without a gap, so the list covers every one.
        ASSERT_EQ(position, ++pinned[static_cast<std::size_t>(c)]) << line;
        ASSERT_LE(static_cast<std::size_t>(position), list.size()) << line << ": gone";
        EXPECT_EQ(list[static_cast<std::size_t>(position) - 1].nameEn, name)
            << "category " << c << " position " << position << " moved";
    }
    for (int c = 0; c < kCategories; ++c)
        EXPECT_GT(pinned[static_cast<std::size_t>(c)], 0) << "category " << c << " not listed";
}

// Each category but the letters (which keep reading order) runs from easy to hard by the
// difficulty score, as far as it was sorted; the figures after that were added later at the
// end. A figure redrawn in place has to keep its score between its neighbours'.
TEST(ShippedFigures, EachCategoryRunsFromEasyToHard) {
    const int sorted[kCategories - 1] = {65, 66, 55, 53, 61, 36, 13};
    const std::vector<std::vector<SourceFigure>> lists = ShippedFigureLists();
    for (int c = 0; c < kCategories - 1; ++c) {
        const std::vector<SourceFigure>& list = lists[static_cast<std::size_t>(c)];
        ASSERT_GE(list.size(), static_cast<std::size_t>(sorted[c])) << "category " << c;
        for (int i = 1; i < sorted[c]; ++i) {
            const SourceFigure& a = list[static_cast<std::size_t>(i) - 1];
            const SourceFigure& b = list[static_cast<std::size_t>(i)];
            EXPECT_LE(DifficultyOf(a.figure).score, DifficultyOf(b.figure).score)
                << "category " << c << ": " << a.nameEn << " (" << i << ") before "
                << b.nameEn << " (" << i + 1 << ")";
        }
    }
}

}  // namespace
}  // namespace zt
