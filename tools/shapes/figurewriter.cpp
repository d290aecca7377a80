/*
 * Chooses how a lattice region lies on the game's raster and writes a tiling as figure source
 * text. Every measure goes through ToCells, so sizes, floor edges and written corners agree for a
 * given family. The view search tries each family with each symmetry and ranks the results by the
 * measures defined further down. Nothing is kept between calls.
 */
#include "shapes/figurewriter.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace zt::shapes {

namespace {

struct Box {
    // The limits start inverted, so the first point added sets all four.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    void Add(LPoint p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
};

Box CellBox(const Region& r, Family f) {
    Box b;
    for (const LPolygon& loop : Outlines(r))
        for (const LPoint& p : loop) b.Add(ToCells(p, f));
    return b;
}

// Scores compare from left to right: fitting the board comes first, then the longest floor edge,
// then less height, then less width, the last two negated so that smaller wins. A 4 x 2 rectangle
// in family A lies down with floor 40 rather than standing with floor 20.
View Best(const Region& r, const std::vector<Family>& families) {
    View best;
    std::tuple<bool, int, int, int> bestScore{false, -1, 0, 0};
    bool first = true;
    for (const Family f : families)
        for (const Symmetry& s : kSymmetries) {
            const Region turned = Apply(s, r);
            const CellSize size = SizeInCells(turned, f);
            const std::tuple<bool, int, int, int> score{
                FitsBoard(size), FloorLength(turned, f, BottomRow(turned, f)), -size.height,
                -size.width};
            // Strictly greater, so on a tie the earlier family and symmetry stay.
            if (first || score > bestScore) {
                best = {f, s};
                bestScore = score;
                first = false;
            }
        }
    return best;
}

}  // namespace

// Cell y grows downwards, so the bottom is the largest y.
int BottomRow(const Region& r, Family f) {
    return CellBox(r, f).maxY;
}

// Gives the longest single edge in the row, not the sum of them, and 0 when only a corner reaches
// it.
int FloorLength(const Region& r, Family f, int row) {
    int best = 0;
    for (const LPolygon& loop : Outlines(r))
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const LPoint p = ToCells(loop[i], f), q = ToCells(loop[(i + 1) % loop.size()], f);
            if (p.y == row && q.y == row) best = std::max(best, std::abs(p.x - q.x));
        }
    return best;
}

// Family B is turned by 45 degrees. The step (1, 0) becomes (7, 7), about 9.9 cells long against
// 10 in family A, so both keep whole cells at nearly one scale. No offset is added, and x can be
// negative in B.
LPoint ToCells(LPoint p, Family f) {
    if (f == Family::A) return {10 * p.x, 10 * p.y};
    return {7 * (p.x - p.y), 7 * (p.x + p.y)};
}

CellSize SizeInCells(const Region& r, Family f) {
    const Box b = CellBox(r, f);
    return {b.maxX - b.minX, b.maxY - b.minY};
}

// Width and height are not interchangeable: 92 x 60 fits, 60 x 92 does not, and 80 x 70 fails both
// limits.
bool FitsBoard(CellSize s) {
    return (s.width <= 76 && s.height <= 76) || (s.width <= 92 && s.height <= 60);
}

View BestView(const Region& r) {
    return Best(r, {Family::A, Family::B});
}
View BestView(const Region& r, Family f) {
    return Best(r, {f});
}

// Corners and quarters must move together, or a placement would describe two different places.
Tiling Apply(const Symmetry& s, const Tiling& t) {
    Tiling out;
    for (const Placement& p : t) out.push_back({p.tan, Apply(s, p.corners), Apply(s, p.quarters)});
    return out;
}

std::string FigureSource(const std::string& nameDe, const std::string& nameEn, const Tiling& t,
                         Family f) {
    // The game's piece numbers for each kind, in the order the tiling brings them.
    static constexpr std::array<std::array<int, 2>, kTanKinds> numbers{
        {{1, 2}, {3, 0}, {4, 5}, {6, 0}, {7, 0}}};
    // Indexed by piece number, so slot 0 stays empty and the output runs from 1 to 7 whatever the
    // order of the tiling.
    std::array<std::string, 8> lines;
    std::array<int, kTanKinds> used{};
    for (const Placement& p : t) {
        const auto k = static_cast<std::size_t>(p.tan);
        // The count is tested first to keep the table index in range. A 0 marks a kind with one
        // piece, so its second tan throws here.
        if (used[k] >= 2 || numbers[k][static_cast<std::size_t>(used[k])] == 0)
            throw std::invalid_argument("a tiling with more tans than the game has");
        const int piece = numbers[k][static_cast<std::size_t>(used[k]++)];
        std::ostringstream line;
        line << piece << " :";
        for (const LPoint& c : p.corners) {
            const LPoint q = ToCells(c, f);
            line << ' ' << q.x << ',' << q.y;
        }
        lines[static_cast<std::size_t>(piece)] = line.str();
    }
    std::ostringstream out;
    out << "figure " << nameDe << " | " << nameEn << "\n";
    // Pieces the tiling lacks are left out without an error.
    for (int piece = 1; piece <= 7; ++piece)
        if (!lines[static_cast<std::size_t>(piece)].empty())
            out << lines[static_cast<std::size_t>(piece)] << "\n";
    return out.str();
}

}  // namespace zt::shapes
