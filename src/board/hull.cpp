#include "board/hull.h"

#include <algorithm>

namespace zt {

std::int64_t TwiceSignedArea(std::span<const GridPoint> polygon) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const GridPoint& p = polygon[i];
        const GridPoint& q = polygon[(i + 1) % polygon.size()];
        sum += std::int64_t{p.x} * q.y - std::int64_t{q.x} * p.y;
    }
    return sum;
}

// Andrew's monotone chain: the lower chain left to right, then the upper one back.
std::vector<GridPoint> ConvexHull(std::vector<GridPoint> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<GridPoint> hull(2 * points.size());
    std::size_t k = 0;
    for (const GridPoint& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace zt
