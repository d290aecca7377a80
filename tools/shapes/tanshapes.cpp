// Finds tangram figures on the lattice and writes them in the figure source format.
//
//   tanshapes solve [--family A|B|best] [--name "De | En"] X,Y X,Y ...
//       covers the lattice polygon with the seven tans (corners in small-triangle legs)
//   tanshapes convex [--family A|B|best]
//       searches the convex shapes, writes those the tans cover, easiest first
//   tanshapes twins [--shape N] [--copy any|shift|turn|mirror] [--name "De | En"]
//                   [--all [--family A|B|best]]
//       writes twin figures, two congruent halves touching at one corner: for every twin
//       shape (or the N-th) the layout that reads best whose copy is shifted, turned or
//       mirrored as asked, or with --all every such layout
//
// Figures go to standard output, counts and times to standard error.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/convexsearch.h"
#include "shapes/figurewriter.h"
#include "shapes/twinsearch.h"

namespace {

using namespace zt::shapes;

// The choices from the command line, with defaults for those not given. Not every command reads
// all of them: rest holds the corners for solve, while shape, copy and all steer twins. The name
// must contain a bar, which Parse checks for a given one.
struct Args {
    std::string command;
    std::optional<Family> family;  // nothing: the best of both
    std::string name = "Figur | figure";
    bool all = false;
    int shape = 0;  // 1-based; 0 for every twin shape
    CopyKind copy = CopyKind::Any;
    bool named = false;
    std::vector<std::string> rest;
};

int Usage() {
    // Goes to standard error so that redirected output holds figures only. The status 2 marks a
    // wrong call, as opposed to the 1 that solve returns for a shape it cannot use.
    std::cerr << "usage: tanshapes solve [--family A|B|best] [--name \"De | En\"] X,Y ...\n"
                 "       tanshapes convex [--family A|B|best]\n"
                 "       tanshapes twins [--shape N] [--copy any|shift|turn|mirror]\n"
                 "                       [--name \"De | En\"] [--all [--family A|B|best]]\n";
    return 2;
}

std::optional<Args> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Args a;
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string s = argv[i];
        // Takes the next argument as the option's value and moves the loop's own i past it, so the
        // value is not read again as an option. At the end of the list it gives nothing, and Parse
        // then fails.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (s == "--family") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "A")
                a.family = Family::A;
            else if (*v == "B")
                a.family = Family::B;
            else if (*v != "best")
                return std::nullopt;
        } else if (s == "--name") {
            const auto v = value();
            if (!v || v->find('|') == std::string::npos) return std::nullopt;
            a.name = *v;
            a.named = true;
        } else if (s == "--all") {
            a.all = true;
        } else if (s == "--shape") {
            const auto v = value();
            if (!v) return std::nullopt;
            a.shape = std::atoi(v->c_str());
        } else if (s == "--copy") {
            const auto v = value();
            if (!v) return std::nullopt;
            if (*v == "shift")
                a.copy = CopyKind::Shift;
            else if (*v == "turn")
                a.copy = CopyKind::Turn;
            else if (*v == "mirror")
                a.copy = CopyKind::Mirror;
            else if (*v != "any")
                return std::nullopt;
        } else {
            // What matches no option is kept in the order given, which matters to solve because
            // the corners must go around the shape.
            a.rest.push_back(s);
        }
    }
    return a;
}

View ViewFor(const Region& r, const Args& a) {
    return a.family ? BestView(r, *a.family) : BestView(r);
}

std::string Trimmed(const std::string& s) {
    // Only spaces are removed. For " En " b is 1 and e is 2, so two characters are kept. A string
    // of spaces has no such positions and must be caught, as substr would throw on them.
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The view is chosen from the region but applied to the tiling, so t has to cover r in the same
// position. The name is split at its first bar: "Konvex 1 | convex 1" gives "Konvex 1" and "convex
// 1".
std::string Figure(const std::string& name, const Tiling& t, const Region& r, const Args& a) {
    const View v = ViewFor(r, a);
    const auto bar = name.find('|');
    return FigureSource(Trimmed(name.substr(0, bar)), Trimmed(name.substr(bar + 1)),
                        Apply(v.turn, t), v.family);
}

int SolveCommand(const Args& a) {
    LPolygon poly;
    for (const std::string& tok : a.rest) {
        LPoint p;
        char comma = 0;
        std::istringstream in(tok);
        // Reading the separator as a character makes "4,2" the point (4, 2), and the check on it
        // refuses "4;2". Negative coordinates are fine, since regions may lie anywhere on the
        // lattice.
        if (!(in >> p.x >> comma >> p.y) || comma != ',') return Usage();
        poly.push_back(p);
    }
    // Fewer than three corners, and so an empty list too, end here with nothing.
    const auto region = RegionOf(poly);
    if (!region) {
        std::cerr << "the corners are no lattice polygon with edges along the axes or diagonals\n";
        return 1;
    }
    // This run visits all tilings for the count and stores none. For the corners 0,0 4,0 4,2 0,2
    // the area is 8, which makes the 32 quarters the tans need; a 3 by 3 square has 36 and gives
    // count 0 without a search.
    const auto all = Solve(*region, kSevenTans, {.limit = 0});
    if (all.count == 0) {
        std::cerr << "the seven tans cannot cover it\n";
        return 1;
    }
    std::cerr << all.count << " tilings\n";
    // The second run stops at its first tiling. It cannot come back empty, because the count above
    // was not zero, so front is valid.
    const Tiling t = Solve(*region, kSevenTans).tilings.front();
    std::cout << Figure(a.name, t, *region, a);
    return 0;
}

int ConvexCommand(const Args& a) {
    const auto start = std::chrono::steady_clock::now();
    // The full list of 16-half-square shapes serves only for the count in the report; the figures
    // come from the second call, and the time covers both.
    const auto regions = ConvexRegions(HalfSquaresOf(kSevenTans));
    const auto found = ConvexTangrams();
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A map keeps the corner counts in ascending order for the report.
    std::map<std::size_t, int> byCorners;
    for (const ConvexTangram& c : found) ++byCorners[c.outline.size()];
    std::cerr << regions.size() << " convex shapes, " << found.size()
              << " of them covered by the tans, in " << ms << " ms;";
    for (const auto& [corners, n] : byCorners) std::cerr << ' ' << n << " with " << corners;
    std::cerr << " corners\n";
    int n = 0;
    for (const ConvexTangram& c : found) {
        // The leading # sets this line apart from the figure that follows it on the same stream.
        std::cout << "# " << c.outline.size() << " corners, " << c.tilings << " tilings\n";
        ++n;
        std::cout << Figure("Konvex " + std::to_string(n) + " | convex " + std::to_string(n),
                            c.tiling, c.region, a);
    }
    return 0;
}

// The two halves' tilings joined, the first group of the split on the first half.
Tiling TwinTiling(const TwinLayout& l, const TwinSplit& split) {
    // Both calls to front rely on the split fitting the layout: its first group must cover l.first
    // and its second l.second. If the groups were exchanged, a half could have no tiling at all.
    Tiling t = Solve(l.first, split.first).tilings.front();
    const Tiling second = Solve(l.second, split.second).tilings.front();
    t.insert(t.end(), second.begin(), second.end());
    return t;
}

int TwinsCommand(const Args& a) {
    const auto start = std::chrono::steady_clock::now();
    // The splits must stay alive and in this order, because each twin shape refers to them by
    // index.
    const auto splits = TwinSplits();
    const auto shapes = TwinShapes();
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cerr << splits.size() << " splits, " << shapes.size() << " twin shapes in " << ms
              << " ms\n";
    int n = 0;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        if (a.shape != 0 && static_cast<std::size_t>(a.shape) != s + 1) continue;
        const TwinShape& shape = shapes[s];
        // A shape may allow several splits. The first one lays the tans in all its figures, while
        // the others are only named in the line above each figure.
        const TwinSplit& split = splits[static_cast<std::size_t>(shape.splits.front())];
        std::vector<BestLayout> layouts;
        if (a.all) {
            for (const TwinLayout& l : TwinLayouts(shape.shape)) {
                // The tests take copy 0 as the plain shift and 1 to 3 as turns, in step with
                // kSymmetries, where the identity comes first and the three quarter turns follow.
                if (a.copy == CopyKind::Shift && l.copy != 0) continue;
                if (a.copy == CopyKind::Turn && (l.copy < 1 || l.copy > 3)) continue;
                if (a.copy == CopyKind::Mirror && !l.mirrored()) continue;
                const Region whole = Union(l.first, l.second);
                // The view is judged on both halves together, since they are turned as one figure
                // and have to fit as one.
                const View v = a.family ? BestView(whole, *a.family) : BestView(whole);
                layouts.push_back({l, v, ScoreLayout(l, v)});
            }
        } else {
            // Without --all there is one layout for each shape, and its view comes with it, so the
            // family option is not consulted here.
            layouts.push_back(BestTwinLayout(shape.shape, a.copy));
        }
        for (const BestLayout& b : layouts) {
            // Layouts that do not fit are passed over before n goes up, so the numbers in the
            // names have no gaps. The shape number in the # line counts all shapes and is the one
            // --shape takes.
            if (!b.score.fits) continue;
            std::string splitNames;
            for (const int i : shape.splits)
                splitNames += " [" + Describe(splits[static_cast<std::size_t>(i)].first) + " / " +
                              Describe(splits[static_cast<std::size_t>(i)].second) + "]";
            std::cout << "# shape " << s + 1 << ", splits" << splitNames
                      << (b.layout.mirrored() ? ", mirrored" : "")
                      << (b.layout.symmetric ? ", the halves swap" : "")
                      << (b.score.mirrorSymmetric ? ", mirror-symmetric" : "") << "\n";
            ++n;
            const auto name =
                a.named ? a.name : "Zwilling " + std::to_string(n) + " | twin " + std::to_string(n);
            // Figure is not used here because it would choose a view again, while b.view is the
            // one the score was made for.
            const auto bar = name.find('|');
            std::cout << FigureSource(Trimmed(name.substr(0, bar)), Trimmed(name.substr(bar + 1)),
                                      Apply(b.view.turn, TwinTiling(b.layout, split)),
                                      b.view.family);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Parse checks the options but not the command word, so an unknown command passes it and ends
    // at the last Usage. Whatever a command returns becomes the exit status.
    const auto args = Parse(argc, argv);
    if (!args) return Usage();
    if (args->command == "solve") return SolveCommand(*args);
    if (args->command == "convex") return ConvexCommand(*args);
    if (args->command == "twins") return TwinsCommand(*args);
    return Usage();
}
