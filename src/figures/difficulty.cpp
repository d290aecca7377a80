#include "figures/difficulty.h"

#include <cmath>
#include <vector>

#include "figures/piecegeometry.h"

namespace zt {

namespace {

constexpr double kStep = 0.25;   // cells between samples along an edge
constexpr double kProbe = 0.35;  // cells beyond the edge where the outside is looked for

struct Point {
    double x, y;
};

// Inside or on the edge of a convex polygon, whatever its winding.
bool InConvex(const Polygon& poly, Point q) {
    int sign = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const GridPoint a = poly[i], b = poly[(i + 1) % poly.size()];
        const double c = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        if (std::abs(c) < 1e-9) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

}  // namespace

Difficulty DifficultyOf(const TFigure& f) {
    const std::vector<Polygon> pieces = PieceOutlines(f);
    double perimeter = 0, hidden = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Polygon& poly = pieces[i];
        Point centre{0, 0};
        for (const GridPoint& c : poly) centre.x += c.x, centre.y += c.y;
        centre.x /= static_cast<double>(poly.size());
        centre.y /= static_cast<double>(poly.size());
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const GridPoint a = poly[k], b = poly[(k + 1) % poly.size()];
            const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            if (length == 0) continue;
            // the normal that points away from the piece's middle
            double nx = dy / length, ny = -dx / length;
            const double mx = (a.x + b.x) / 2.0 - centre.x, my = (a.y + b.y) / 2.0 - centre.y;
            if (nx * mx + ny * my < 0) nx = -nx, ny = -ny;
            const int samples = static_cast<int>(std::ceil(length / kStep));
            for (int s = 0; s < samples; ++s) {
                const double t = (s + 0.5) / samples;
                const Point probe{a.x + t * dx + kProbe * nx, a.y + t * dy + kProbe * ny};
                bool covered = false;
                for (std::size_t j = 0; j < pieces.size() && !covered; ++j)
                    covered = j != i && InConvex(pieces[j], probe);
                if (covered) hidden += length / samples;
            }
            perimeter += length;
        }
    }
    Difficulty d;
    d.hidden = perimeter > 0 ? static_cast<int>(std::lround(100 * hidden / perimeter)) : 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        bool edge = false;
        for (std::size_t j = 0; j < pieces.size() && !edge; ++j)
            edge = j != i && ContactOf(pieces[i], pieces[j]).sharedEdge;
        d.pointPieces += edge ? 0 : 1;
    }
    d.score = d.hidden + 5 * d.pointPieces;
    return d;
}

}  // namespace zt
