#include "shapes/lattice.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "board/hull.h"

namespace zt::shapes {

namespace {

// Rounds towards minus infinity for a positive b, where plain division would round towards zero:
// FloorDiv(-1, 6) is -((1 + 5) / 6) = -1, so a centroid just left of the origin falls in square -1
// and not in square 0.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

LPoint SquareOf(const Quarter& q) {
    return {FloorDiv(q.cx, 6), FloorDiv(q.cy, 6)};
}

// Which quarter of its square: bit 1 top, 2 right, 4 bottom, 8 left.
int SideOf(const Quarter& q) {
    // The floor keeps both offsets within 0 to 5 for negative squares too: the quarter (-3, 1)
    // lies in square (-1, 0) and has offset (3, 1), the top.
    const int ox = q.cx - 6 * FloorDiv(q.cx, 6), oy = q.cy - 6 * FloorDiv(q.cy, 6);
    if (oy == 1) return 1;
    if (ox == 5) return 2;
    if (oy == 5) return 4;
    return 8;
}

using Edge = std::pair<LPoint, LPoint>;  // in half units, so that square centres are integers

// The quarter's triangle in half units, all four turning the same way.
std::array<LPoint, 3> Triangle(const Quarter& q) {
    const LPoint s = SquareOf(q);
    const int x = 2 * s.x, y = 2 * s.y;
    const LPoint c{x + 1, y + 1};
    switch (SideOf(q)) {
        case 1:
            return {LPoint{x, y}, LPoint{x + 2, y}, c};
        case 2:
            return {LPoint{x + 2, y}, LPoint{x + 2, y + 2}, c};
        case 4:
            return {LPoint{x + 2, y + 2}, LPoint{x, y + 2}, c};
        default:
            return {LPoint{x, y + 2}, LPoint{x, y}, c};
    }
}

// The directed edges of the quarters that no other quarter of the region shares.
std::set<Edge> BoundaryEdges(const Region& r) {
    std::set<Edge> edges;
    for (const Quarter& q : r) {
        const auto t = Triangle(q);
        for (int i = 0; i < 3; ++i) {
            const Edge e{t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>((i + 1) % 3)]};
            // Neighbours run along a shared edge in opposite directions because all triangles turn
            // alike, so meeting the reverse of a stored edge removes it and adds nothing.
            if (!edges.erase({e.second, e.first})) edges.insert(e);
        }
    }
    return edges;
}

// Drops the corners where the outline runs straight on.
LPolygon Corners(const LPolygon& loop) {
    LPolygon out;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const LPoint prev = loop[(i + n - 1) % n], cur = loop[i], next = loop[(i + 1) % n];
        if (Cross(prev, cur, next) != 0) out.push_back(cur);
    }
    return out;
}

// Even-odd test along a row to the right of p, with both arguments in sixths. Corners have
// multiples of 6 there and centroids odd numbers, so p's row never passes through a corner. Level
// edges fail the first test, which keeps the divisor from being zero.
bool Inside(const LPolygon& poly6, LPoint p) {
    bool in = false;
    const std::size_t n = poly6.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const LPoint a = poly6[i], b = poly6[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + static_cast<double>(p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) in = !in;
        }
    }
    return in;
}

constexpr std::array<LPoint, 4> kQuarterOffsets{{{3, 1}, {5, 3}, {3, 5}, {1, 3}}};

}  // namespace

LPoint Apply(const Symmetry& s, LPoint p) {
    return {s.a * p.x + s.b * p.y, s.c * p.x + s.d * p.y};
}

LPolygon Apply(const Symmetry& s, const LPolygon& poly) {
    LPolygon out;
    for (const LPoint& p : poly) out.push_back(Apply(s, p));
    return out;
}

Region Apply(const Symmetry& s, const Region& r) {
    Region out;
    out.reserve(r.size());
    for (const Quarter& q : r) {
        const LPoint p = Apply(s, LPoint{q.cx, q.cy});
        out.push_back({p.x, p.y});
    }
    // Turning or mirroring upsets the order, and callers search and compare regions as sorted
    // lists. Shifted needs no such step, since adding the same offset to each quarter keeps their
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

LPolygon Shifted(const LPolygon& poly, LPoint by) {
    LPolygon out;
    for (const LPoint& p : poly) out.push_back({p.x + by.x, p.y + by.y});
    return out;
}

Region Shifted(const Region& r, LPoint by) {
    Region out;
    out.reserve(r.size());
    for (const Quarter& q : r) out.push_back({q.cx + 6 * by.x, q.cy + 6 * by.y});
    return out;
}

// Each coordinate is minimised by itself, so the result need not be a square of the region. An
// empty region gives (0, 0).
LPoint MinSquare(const Region& r) {
    LPoint m{0, 0};
    bool first = true;
    for (const Quarter& q : r) {
        const LPoint s = SquareOf(q);
        if (first || s.x < m.x) m.x = s.x;
        if (first || s.y < m.y) m.y = s.y;
        first = false;
    }
    return m;
}

Region Normalised(const Region& r) {
    const LPoint m = MinSquare(r);
    return Shifted(r, {-m.x, -m.y});
}

Region Canonical(const Region& r) {
    Region best;
    for (const Symmetry& s : kSymmetries) {
        Region img = Normalised(Apply(s, r));
        // An empty best marks the first round. The comparison is lexicographic over sorted
        // quarters, so it does not depend on which image came first.
        if (best.empty() || img < best) best = std::move(img);
    }
    return best;
}

bool Congruent(const Region& a, const Region& b) {
    return Canonical(a) == Canonical(b);
}

long long TwiceArea(const LPolygon& poly) {
    return std::llabs(TwiceSignedArea(poly));
}

std::optional<Region> RegionOf(const LPolygon& poly) {
    if (poly.size() < 3) return std::nullopt;
    LPolygon poly6;
    LPoint lo = poly[0], hi = poly[0];
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const LPoint p = poly[i], q = poly[(i + 1) % poly.size()];
        const int dx = q.x - p.x, dy = q.y - p.y;
        // Refuses repeated corners and slopes other than level, upright or diagonal, because such
        // edges would cut through quarters. The step from the last corner back to the first is
        // checked too.
        if ((dx == 0 && dy == 0) || (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)))
            return std::nullopt;
        poly6.push_back({6 * p.x, 6 * p.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A half square has twice the area 1 and holds two quarters, hence the factor 2 in the check
    // below: (0,0), (1,0), (0,1) keeps the quarters (3,1) and (1,3), and 2 = 2 * 1.
    Region r;
    for (int y = lo.y; y < hi.y; ++y)
        for (int x = lo.x; x < hi.x; ++x)
            for (const LPoint& o : kQuarterOffsets) {
                const Quarter q{6 * x + o.x, 6 * y + o.y};
                if (Inside(poly6, {q.cx, q.cy})) r.push_back(q);
            }
    // A crossing outline counts some quarters the wrong way; the area tells.
    if (static_cast<long long>(r.size()) != 2 * TwiceArea(poly)) return std::nullopt;
    // The scan goes row by row, but quarters order by cx first.
    std::sort(r.begin(), r.end());
    return r;
}

bool IsUnionOfHalfSquares(const Region& r) {
    std::map<LPoint, int> sides;
    for (const Quarter& q : r) sides[SquareOf(q)] |= SideOf(q);
    return std::all_of(sides.begin(), sides.end(), [](const auto& kv) {
        const int m = kv.second;
        // Half squares are two neighbouring quarters, such as top and left, 1 + 8 = 9. Opposite
        // ones, such as top and bottom, 1 + 4 = 5, are refused, as are one or three quarters.
        return m == 15 || m == 1 + 8 || m == 1 + 2 || m == 4 + 2 || m == 4 + 8;
    });
}

std::vector<LPolygon> Outlines(const Region& r) {
    std::multimap<LPoint, LPoint> next;
    for (const Edge& e : BoundaryEdges(r)) next.emplace(e.first, e.second);
    std::vector<LPolygon> loops;
    while (!next.empty()) {
        LPolygon loop;
        auto it = next.begin();
        const LPoint start = it->first;
        LPoint at = start;
        do {
            loop.push_back(at);
            const LPoint to = it->second;
            // Each edge is used once, so the outer loop ends. Where parts touch at a point several
            // edges leave it, and those not taken now remain for later steps or loops.
            next.erase(it);
            at = to;
            it = next.find(at);
        } while (at != start && it != next.end());
        // Square centres lie on straight runs only, so every corner is a lattice point.
        LPolygon corners = Corners(loop);
        // Halving is exact only because the dropped points include the square centres, whose
        // half-unit coordinates are odd.
        for (LPoint& p : corners) p = {p.x / 2, p.y / 2};
        loops.push_back(std::move(corners));
    }
    return loops;
}

std::optional<std::vector<LPoint>> TouchPoints(const Region& a, const Region& b) {
    for (const Quarter& q : a)
        if (std::binary_search(b.begin(), b.end(), q)) return std::nullopt;
    const auto ea = BoundaryEdges(a), eb = BoundaryEdges(b);
    std::set<LPoint> pa;
    for (const Edge& e : ea) {
        // A common edge means contact along a line, which gives no result, whereas regions lying
        // apart give an empty list.
        if (eb.count({e.second, e.first}) || eb.count(e)) return std::nullopt;
        pa.insert(e.first);
    }
    std::set<LPoint> common;
    for (const Edge& e : eb)
        if (pa.count(e.first)) common.insert(e.first);
    std::vector<LPoint> out;
    // For unions of half squares no square centre gets this far: two halves meeting at a centre
    // would share the diagonal and have been turned away above.
    for (const LPoint& p : common) out.push_back({p.x / 2, p.y / 2});
    return out;
}

bool EdgeConnected(const Region& r) {
    if (r.empty()) return true;
    std::vector<bool> seen(r.size(), false);
    std::vector<std::size_t> todo{0};
    seen[0] = true;
    std::size_t reached = 1;
    auto visit = [&](Quarter q) {
        // The binary search needs r sorted; a quarter outside the region or already seen ends the
        // visit.
        const auto it = std::lower_bound(r.begin(), r.end(), q);
        if (it == r.end() || *it != q) return;
        const auto i = static_cast<std::size_t>(it - r.begin());
        if (seen[i]) return;
        seen[i] = true;
        ++reached;
        todo.push_back(i);
    };
    while (!todo.empty()) {
        const Quarter q = r[todo.back()];
        todo.pop_back();
        const int side = SideOf(q);
        const LPoint s = SquareOf(q);
        // Across the square's edge, then the two quarters beside it in the same square.
        const LPoint out = side == 1   ? LPoint{0, -2}
                           : side == 2 ? LPoint{2, 0}
                           : side == 4 ? LPoint{0, 2}
                                       : LPoint{-2, 0};
        visit({q.cx + out.x, q.cy + out.y});
        for (const LPoint& o : kQuarterOffsets) {
            const Quarter n{6 * s.x + o.x, 6 * s.y + o.y};
            // Neighbours in a square are 2 apart in both directions, 4 + 4 = 8, while the opposite
            // quarter is 4 away, 16, and touches only at the centre.
            if (n != q && (n.cx - q.cx) * (n.cx - q.cx) + (n.cy - q.cy) * (n.cy - q.cy) == 8)
                visit(n);
        }
    }
    return reached == r.size();
}

bool IsConvex(const Region& r) {
    const auto loops = Outlines(r);
    // A hole or a separate part adds a loop and so rules out convexity, and an empty region has
    // none.
    if (loops.size() != 1 || loops[0].size() < 3) return false;
    const LPolygon& p = loops[0];
    const std::size_t n = p.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const long long c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
        // Outlines has removed straight corners, so c is not zero and its sign gives the turn.
        // Either direction is accepted if it stays the same all round.
        const int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

Region Union(const Region& a, const Region& b) {
    Region out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

}  // namespace zt::shapes
