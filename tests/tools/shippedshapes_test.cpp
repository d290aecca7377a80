// The convex and twin figures the game ships are those the searches find.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <map>
#include <set>
#include <sstream>

#include "shapes/convexsearch.h"
#include "shapes/twinsearch.h"

namespace zt::shapes {
namespace {

// The tiling stays empty when the pieces do not all fit the lattice in one family, which is why
// the tests check for seven tans before using it.
struct ShippedFigure {
    std::string name;
    Tiling tiling;
};

// A corner in cells back on the lattice, in the family the whole figure uses.
std::optional<LPoint> ToLattice(LPoint c, bool familyB) {
    if (!familyB) {
        if (c.x % 10 || c.y % 10) return std::nullopt;
        return LPoint{c.x / 10, c.y / 10};
    }
    // Undoes x' = 7(x - y), y' = 7(x + y): the sum is 14x and the difference 14y. So (-7, 7) gives
    // 0 and 14, the lattice point (0, 1). The remainder test also works for negative values.
    if ((c.x + c.y) % 14 || (c.y - c.x) % 14) return std::nullopt;
    return LPoint{(c.x + c.y) / 14, (c.y - c.x) / 14};
}

// Normalising removes the position, and the list of poses already holds the turned and flipped
// forms, so a plain comparison is enough.
std::optional<Tan> TanOf(const Region& quarters) {
    for (int k = 0; k < kTanKinds; ++k)
        for (const TanPose& p : PosesOf(static_cast<Tan>(k)))
            if (p.quarters == Normalised(quarters)) return static_cast<Tan>(k);
    return std::nullopt;
}

// Reads the outlines of a figure source file as lattice tilings.
std::vector<ShippedFigure> ReadShipped(const std::string& file) {
    std::ifstream in(std::filesystem::path(ZT_TEST_SOURCE_DIR) / "data" / "figures" / file);
    // ASSERT cannot be used in a function that returns a value. An unreadable file therefore
    // yields an empty list, and the size checks in the tests fail too.
    EXPECT_TRUE(in) << file;
    std::vector<ShippedFigure> out;
    std::vector<std::vector<LPoint>> cells;
    // Closes the figure read so far. It tries family A, then B, for all its pieces together; one
    // piece that does not fit leaves t shorter than cells, and the next family gets its turn.
    auto finish = [&] {
        if (out.empty()) return;
        for (const bool b : {false, true}) {
            Tiling t;
            for (const auto& piece : cells) {
                LPolygon corners;
                for (const LPoint& c : piece)
                    if (const auto p = ToLattice(c, b)) corners.push_back(*p);
                // Corners off the lattice were dropped above, so a shorter list means the piece
                // does not belong to this family.
                const auto r = corners.size() == piece.size() ? RegionOf(corners) : std::nullopt;
                const auto tan = r ? TanOf(*r) : std::nullopt;
                if (!tan) break;
                t.push_back({*tan, corners, *r});
            }
            if (t.size() == cells.size()) {
                out.back().tiling = t;
                break;
            }
        }
        cells.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        if (line.rfind("figure ", 0) == 0) {
            finish();
            out.push_back({line.substr(7), {}});
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            std::istringstream points(line.substr(colon + 1));
            std::vector<LPoint> piece;
            LPoint p;
            char comma;
            while (points >> p.x >> comma >> p.y) piece.push_back(p);
            cells.push_back(piece);
        }
    }
    // The last figure has no heading after it to close it.
    finish();
    return out;
}

Region Whole(const Tiling& t) {
    Region all;
    for (const Placement& p : t) all = Union(all, p.quarters);
    return all;
}

// Canonical regions make position, turn and mirroring in the file irrelevant. Thirteen figures
// with a repeated shape would leave got smaller than want.
TEST(ShippedShapes, TheConvexFiguresAreTheThirteenTheSearchFinds) {
    const auto shipped = ReadShipped("6-convex.txt");
    std::set<Region> want;
    for (const ConvexTangram& c : ConvexTangrams()) want.insert(Canonical(c.region));
    std::set<Region> got;
    for (const ShippedFigure& f : shipped) {
        ASSERT_EQ(f.tiling.size(), 7u) << f.name << ": not seven lattice tans of one family";
        EXPECT_TRUE(CoversExactly(f.tiling, Whole(f.tiling), kSevenTans)) << f.name;
        got.insert(Canonical(Whole(f.tiling)));
    }
    EXPECT_EQ(shipped.size(), 13u);
    EXPECT_EQ(got, want);
}

TEST(ShippedShapes, EveryTwinFigureIsTwoCongruentHalvesOfASplitMeetingAtOneCorner) {
    const auto shipped = ReadShipped("5-twins.txt");
    EXPECT_GE(shipped.size(), 22u);
    std::set<std::pair<TanSet, TanSet>> splits;
    for (const TwinSplit& s : TwinSplits())
        splits.insert({s.first, s.second}), splits.insert({s.second, s.first});
    std::map<Region, std::string> wholes;  // each figure's shape up to turns and flips
    for (const ShippedFigure& f : shipped) {
        const Tiling& t = f.tiling;
        ASSERT_EQ(t.size(), 7u) << f.name << ": not seven lattice tans of one family";
        ASSERT_TRUE(CoversExactly(t, Whole(t), kSevenTans)) << f.name;
        // The halves: the tans joined along edges.
        std::vector<std::size_t> part(t.size());
        std::iota(part.begin(), part.end(), 0);
        auto root = [&](std::size_t i) {
            while (part[i] != i) i = part[i];
            return i;
        };
        for (std::size_t i = 0; i < t.size(); ++i)
            for (std::size_t j = i + 1; j < t.size(); ++j)
                if (!TouchPoints(t[i].quarters, t[j].quarters)) part[root(j)] = root(i);
        Region a, b;
        TanSet ta{}, tb{};
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool first = root(i) == root(0);
            (first ? a : b) = Union(first ? a : b, t[i].quarters);
            ++(first ? ta : tb)[static_cast<std::size_t>(t[i].tan)];
        }
        EXPECT_TRUE(splits.count({ta, tb})) << f.name << ": the parts are no split of the tans";
        EXPECT_TRUE(Congruent(a, b)) << f.name;
        const auto touch = TouchPoints(a, b);
        ASSERT_TRUE(touch) << f.name;
        EXPECT_EQ(touch->size(), 1u) << f.name;
        const auto [seen, fresh] = wholes.emplace(Canonical(Whole(t)), f.name);
        EXPECT_TRUE(fresh) << f.name << " and " << seen->second << " are congruent";
    }
}

}  // namespace
}  // namespace zt::shapes
