/*
 * Finds convex regions by brute force over bounding boxes and corner cuts, then keeps those the
 * seven tans can tile. Candidates pass through an area test and are reduced to canonical form, so
 * a set removes congruent copies. The solver then runs on each survivor, and the results are
 * ordered by their number of tilings.
 */
#include "shapes/convexsearch.h"

#include <algorithm>
#include <set>

namespace zt::shapes {

std::vector<Region> ConvexRegions(int halfSquares) {
    std::set<Region> found;
    // A box w x h holds 2wh half squares, a cut of leg c takes c * c of them.
    for (int w = 1; w <= halfSquares; ++w)
        for (int h = 1; h <= halfSquares; ++h) {
            if (2 * w * h < halfSquares) continue;
            // Cuts that share a side may meet but not cross, which is what the sums in these loop
            // bounds ensure.
            for (int tl = 0; tl <= std::min(w, h); ++tl)
                for (int tr = 0; tl + tr <= w && tr <= h; ++tr)
                    for (int br = 0; tr + br <= h && br <= w; ++br)
                        for (int bl = 0; bl + br <= w && tl + bl <= h; ++bl) {
                            // A 4 x 4 box with four cuts of 2 gives 32 - 4 * 4 = 16 half squares:
                            // a square standing on its corner.
                            if (2 * w * h - tl * tl - tr * tr - br * br - bl * bl != halfSquares)
                                continue;
                            LPolygon poly{{tl, 0},     {w - tr, 0}, {w, tr},     {w, h - br},
                                          {w - br, h}, {bl, h},     {0, h - bl}, {0, tl}};
                            // A cut of 0, or two cuts that meet, yields the same point twice. The
                            // pair made by tl = 0 lies at the two ends of the list, where unique
                            // cannot see it, so the loop below drops it.
                            poly.erase(std::unique(poly.begin(), poly.end()), poly.end());
                            while (poly.size() > 1 && poly.front() == poly.back()) poly.pop_back();
                            const auto r = RegionOf(poly);
                            if (r) found.insert(Canonical(*r));
                        }
        }
    return {found.begin(), found.end()};
}

std::vector<ConvexTangram> ConvexTangrams() {
    std::vector<ConvexTangram> out;
    for (const Region& r : ConvexRegions(HalfSquaresOf(kSevenTans))) {
        // The search stops at the first tiling, so a full count is only made for regions that have
        // one.
        SolveResult one = Solve(r, kSevenTans, {.limit = 1});
        if (one.count == 0) continue;
        const std::uint64_t all = Solve(r, kSevenTans, {.limit = 0}).count;
        out.push_back({r, Outlines(r).front(), std::move(one.tilings.front()), all});
    }
    // Stable, so regions with equal counts keep the order of the set they came from.
    std::stable_sort(out.begin(), out.end(), [](const ConvexTangram& a, const ConvexTangram& b) {
        return a.tilings > b.tilings;
    });
    return out;
}

}  // namespace zt::shapes
