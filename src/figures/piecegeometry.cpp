#include "figures/piecegeometry.h"

#include <algorithm>
#include <cstdlib>

#include "board/hull.h"
#include "board/piececorners.h"

namespace zt {

std::vector<Polygon> PieceOutlines(const TFigure& f) {
    std::vector<Polygon> out;
    for (int p = 1; p <= kPieces; ++p) {
        const PieceCorners corners = PlacedCorners(p, f[p]);
        out.emplace_back(corners.begin(), corners.end());
    }
    return out;
}

namespace {

// Whether p lies on the closed segment a-b.
bool OnSegment(const GridPoint& p, const GridPoint& a, const GridPoint& b) {
    // A zero cross product only puts p on the infinite line; the range checks hold it between the
    // two ends.
    return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

struct PointF {
    double x, y;
};

// Clips a convex polygon (counter-clockwise in y-up terms) by the half plane left of a-b.
std::vector<PointF> ClipLeftOf(const std::vector<PointF>& poly, PointF a, PointF b) {
    auto side = [&](PointF p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<PointF> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const PointF p = poly[i], q = poly[(i + 1) % poly.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        // The ends lie on different sides here, so sp - sq cannot be 0; with sp = 3 and sq = -1
        // the crossing is at t = 0.75.
        if ((sp >= 0) != (sq >= 0)) {
            const double t = sp / (sp - sq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

std::vector<PointF> CounterClockwise(const Polygon& poly) {
    std::vector<PointF> out;
    for (const GridPoint& p : poly)
        out.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    if (TwiceSignedArea(poly) < 0) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

double ConvexOverlapArea(const Polygon& a, const Polygon& b) {
    std::vector<PointF> clipped = CounterClockwise(a);
    // ClipLeftOf keeps the left side, which is the inside of b only when its edges run
    // counter-clockwise.
    const std::vector<PointF> edges = CounterClockwise(b);
    for (std::size_t i = 0; i < edges.size() && !clipped.empty(); ++i)
        clipped = ClipLeftOf(clipped, edges[i], edges[(i + 1) % edges.size()]);
    double twice = 0;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        const PointF p = clipped[i], q = clipped[(i + 1) % clipped.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2;
}

Contact ContactOf(const Polygon& a, const Polygon& b) {
    Contact c;
    auto note = [&](const GridPoint& p) {
        if (std::find(c.points.begin(), c.points.end(), p) == c.points.end()) c.points.push_back(p);
    };
    auto cornersOnEdges = [&](const Polygon& corners, const Polygon& edges) {
        for (const GridPoint& p : corners)
            for (std::size_t i = 0; i < edges.size(); ++i)
                if (OnSegment(p, edges[i], edges[(i + 1) % edges.size()])) note(p);
    };
    // When the pieces do not overlap, an isolated touch or the end of a shared stretch falls on a
    // corner of one of them, so testing corners against edges in both directions finds them.
    cornersOnEdges(a, b);
    cornersOnEdges(b, a);
    for (const GridPoint& p : a)
        if (std::find(b.begin(), b.end(), p) != b.end()) c.sharedCorner = true;
    // Two edges share a stretch when they are collinear and two distinct contact points
    // lie on both.
    for (std::size_t i = 0; i < a.size() && !c.sharedEdge; ++i) {
        const GridPoint &a0 = a[i], &a1 = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size() && !c.sharedEdge; ++j) {
            const GridPoint &b0 = b[j], &b1 = b[(j + 1) % b.size()];
            if (Cross(a0, a1, b0) != 0 || Cross(a0, a1, b1) != 0) continue;
            int on = 0;
            GridPoint first{};
            for (const GridPoint& p : {a0, a1, b0, b1})
                if (OnSegment(p, a0, a1) && OnSegment(p, b0, b1)) {
                    if (on == 0)
                        first = p, on = 1;
                    else if (!(p == first))
                        on = 2;
                }
            // Edges (0,0)-(4,0) and (2,0)-(6,0) have (4,0) and (2,0) in common, so `on` reaches 2;
            // edges that merely meet at (4,0) leave it at 1.
            c.sharedEdge = on == 2;
        }
    }
    return c;
}

}  // namespace zt
