/*
 * Enumerates equal-area splits of the seven tans, grows the candidate half-size shapes, keeps
 * those that both groups of a split can cover, and searches for the best way to place two copies
 * touching at one point. TwinShapes feeds the results of TwinSplits and Polyaboloes to the solver.
 * BestTwinLayout separately takes one shape, gets its placements from TwinLayouts and ranks each
 * in every view through ScoreLayout. Duplicates are removed throughout by putting a normal form
 * into a set, so no state outlives a call.
 */
#include "shapes/twinsearch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace zt::shapes {

namespace {

// The four half squares of square (x, y): top+left, top+right, bottom+right, bottom+left.
std::array<Region, 4> HalvesOf(LPoint s) {
    // Six units per square keep the quarter centres whole numbers: square (1, 0) has its top
    // quarter at (9, 1).
    const int x = 6 * s.x, y = 6 * s.y;
    const Quarter t{x + 3, y + 1}, r{x + 5, y + 3}, b{x + 3, y + 5}, l{x + 1, y + 3};
    // Regions are kept in ascending order, which the binary search in Polyaboloes relies on.
    auto sorted = [](Quarter p, Quarter q) { return p < q ? Region{p, q} : Region{q, p}; };
    return {sorted(t, l), sorted(t, r), sorted(b, r), sorted(b, l)};
}

bool IsCorner(const Region& r, LPoint p) {
    for (const LPolygon& loop : Outlines(r))
        if (std::find(loop.begin(), loop.end(), p) != loop.end()) return true;
    return false;
}

// Whether a symmetry of the whole maps one part onto the other.
bool HalvesSwap(const Region& a, const Region& b) {
    const Region whole = Union(a, b);
    const LPoint m = MinSquare(whole);
    const Region na = Shifted(a, {-m.x, -m.y}), nb = Shifted(b, {-m.x, -m.y});
    for (const Symmetry& s : kSymmetries) {
        // Both parts must get the same shift, taken from the whole's image; normalising them
        // separately would lose their relative position and accept any congruent pair.
        const Region img = Apply(s, Union(na, nb));
        const LPoint mi = MinSquare(img);
        if (Shifted(img, {-mi.x, -mi.y}) != Union(na, nb)) continue;
        if (Shifted(Apply(s, na), {-mi.x, -mi.y}) == nb) return true;
    }
    return false;
}

// Returns the lowest matching index, or -1 if the regions are not congruent. A shape with its own
// mirror symmetry therefore reports a turn or shift even when a reflection produced the copy.
int CopyOf(const Region& a, const Region& b) {
    const Region nb = Normalised(b);
    for (std::size_t i = 0; i < kSymmetries.size(); ++i)
        if (Normalised(Apply(kSymmetries[i], a)) == nb) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<TwinSplit> TwinSplits() {
    std::vector<TwinSplit> out;
    std::set<std::pair<TanSet, TanSet>> seen;
    TanSet a{};
    // Every sub-multiset of the seven tans, by how many of each kind it takes.
    for (a[0] = 0; a[0] <= kSevenTans[0]; ++a[0])
        for (a[1] = 0; a[1] <= kSevenTans[1]; ++a[1])
            for (a[2] = 0; a[2] <= kSevenTans[2]; ++a[2])
                for (a[3] = 0; a[3] <= kSevenTans[3]; ++a[3])
                    for (a[4] = 0; a[4] <= kSevenTans[4]; ++a[4]) {
                        TanSet b{};
                        for (std::size_t k = 0; k < a.size(); ++k) b[k] = kSevenTans[k] - a[k];
                        if (2 * HalfSquaresOf(a) != HalfSquaresOf(kSevenTans)) continue;
                        // Fewer tans first, so {L, L} leads its split.
                        TanSet x = a, y = b;
                        auto tans = [](const TanSet& s) {
                            return s[0] + s[1] + s[2] + s[3] + s[4];
                        };
                        // Each split turns up twice, once as a and once as its complement.
                        // Ordering the pair by tan count, then by the counts themselves, makes
                        // both visits give the same key, so the set drops the second.
                        if (tans(x) > tans(y) || (tans(x) == tans(y) && y < x)) std::swap(x, y);
                        if (seen.insert({x, y}).second) out.push_back({x, y});
                    }
    return out;
}

std::vector<Region> Polyaboloes(int halfSquares) {
    std::set<Region> level;
    if (halfSquares <= 0) return {};
    // The four halves are congruent, so the first level holds a single region.
    for (const Region& h : HalvesOf({0, 0})) level.insert(Canonical(h));
    // Growing one half at a time loses no shape, since a connected region has some half whose
    // removal leaves the rest connected.
    for (int n = 1; n < halfSquares; ++n) {
        std::set<Region> grown;
        for (const Region& r : level) {
            std::set<LPoint> squares;
            for (const Quarter& q : r) {
                const LPoint s = MinSquare(Region{q});
                // The offset (0, 0) matters too: the free half of an already occupied square is a
                // candidate.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) squares.insert({s.x + dx, s.y + dy});
            }
            for (const LPoint& s : squares)
                for (const Region& h : HalvesOf(s)) {
                    if (std::any_of(h.begin(), h.end(), [&](const Quarter& q) {
                            return std::binary_search(r.begin(), r.end(), q);
                        }))
                        continue;
                    const Region u = Union(r, h);
                    if (IsUnionOfHalfSquares(u) && EdgeConnected(u)) grown.insert(Canonical(u));
                }
        }
        level = std::move(grown);
    }
    return {level.begin(), level.end()};
}

std::vector<TwinShape> TwinShapes() {
    const auto splits = TwinSplits();
    std::vector<TwinShape> out;
    for (const Region& r : Polyaboloes(HalfSquaresOf(kSevenTans) / 2)) {
        TwinShape t{r, {}};
        // The stored index is a position in the list from TwinSplits, so the order of that list
        // must stay the same between calls.
        for (std::size_t i = 0; i < splits.size(); ++i)
            if (CanCover(r, splits[i].first) && CanCover(r, splits[i].second))
                t.splits.push_back(static_cast<int>(i));
        if (!t.splits.empty()) out.push_back(std::move(t));
    }
    return out;
}

std::vector<TwinLayout> TwinLayouts(const Region& shape) {
    const Region a = Normalised(shape);
    const auto aLoops = Outlines(a);
    std::set<Region> seen;
    std::vector<TwinLayout> out;
    for (const Symmetry& s : kSymmetries) {
        const Region b0 = Normalised(Apply(s, a));
        const auto bLoops = Outlines(b0);
        for (const LPolygon& la : aLoops)
            for (const LPoint& p : la)
                for (const LPolygon& lb : bLoops)
                    for (const LPoint& q : lb) {
                        // Moves vertex q of the copy onto vertex p of the shape: p = (2, 0) and q
                        // = (1, 1) give a shift of (1, -1). Trying all vertex pairs reaches every
                        // placement that meets corner to corner.
                        const Region b = Shifted(b0, {p.x - q.x, p.y - q.y});
                        const auto touch = TouchPoints(a, b);
                        if (!touch || touch->size() != 1 || touch->front() != p) continue;
                        if (!IsCorner(a, p) || !IsCorner(b, p)) continue;
                        // Inserted only after the touch tests, so rejected placements never enter
                        // the set. Of congruent wholes the first found is kept.
                        if (!seen.insert(Canonical(Union(a, b))).second) continue;
                        out.push_back({a, b, p, CopyOf(a, b), HalvesSwap(a, b)});
                    }
    }
    return out;
}

LayoutScore ScoreLayout(const TwinLayout& l, const View& v) {
    // One turn for both parts keeps them touching as laid out.
    const Region a = Apply(v.turn, l.first), b = Apply(v.turn, l.second);
    const Region whole = Union(a, b);
    const CellSize size = SizeInCells(whole, v.family);
    const int row = BottomRow(whole, v.family);
    // The row is the whole's lowest, so a part that hangs above it gets length 0 and does not
    // count as standing.
    const int fa = FloorLength(a, v.family, row), fb = FloorLength(b, v.family, row);
    // Mirrored across a vertical line: x -> -x in cells is (u, v) -> (-u, v) in A and
    // (u, v) -> (v, u) in B.
    const Symmetry flip = v.family == Family::A ? kSymmetries[4] : kSymmetries[6];
    const bool mirror = Normalised(Apply(flip, whole)) == Normalised(whole);
    // The area is negated so that larger stays better: a 6 by 4 box gives -24 and beats 7 by 4
    // with -28.
    return {FitsBoard(size), (fa > 0) + (fb > 0), mirror, fa + fb, -size.width * size.height};
}

BestLayout BestTwinLayout(const Region& shape, CopyKind kind) {
    BestLayout best;
    bool first = true;
    for (const TwinLayout& l : TwinLayouts(shape)) {
        // Tests the lowest symmetry index, not the one used to build the copy. A square matches
        // its copy at index 0, so it has layouts for Any and Shift but none for Turn or Mirror.
        const bool wanted = kind == CopyKind::Any || (kind == CopyKind::Shift && l.copy == 0) ||
                            (kind == CopyKind::Turn && l.copy >= 1 && l.copy <= 3) ||
                            (kind == CopyKind::Mirror && l.mirrored());
        if (!wanted) continue;
        for (const Family f : {Family::A, Family::B})
            for (const Symmetry& s : kSymmetries) {
                const View v{f, s};
                const LayoutScore score = ScoreLayout(l, v);
                // The flag is needed because a default score has box area 0 and would beat a real
                // layout that does not fit and has no floor. The strict comparison lets the
                // earliest of equal scores win.
                if (first || score > best.score) {
                    best = {l, v, score};
                    first = false;
                }
            }
    }
    return best;
}

}  // namespace zt::shapes
