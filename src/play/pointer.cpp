#include "play/pointer.h"

#include <cmath>
#include <numbers>

#include "board/piececorners.h"
#include "board/tans.h"

namespace zt {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Whether the point lies in the wedge at corner i, between the edges towards the next and
// the previous corner; both edges count as inside.
bool InWedge(const std::array<long double, 4>& cx, const std::array<long double, 4>& cy, int n,
             int i, long double X, long double Y) {
    const int next = (i + 1) % n, prev = (i + n - 1) % n;
    const long double a1 = PointAngle(cx[next] - cx[i], cy[next] - cy[i]);
    long double a2 = PointAngle(cx[prev] - cx[i], cy[prev] - cy[i]);
    long double ap = PointAngle(X - cx[i], Y - cy[i]);
    if (a1 > a2) a2 += 2 * kPi;
    if (a1 > ap) ap += 2 * kPi;
    return !(a2 < ap);
}

}  // namespace

long double PointAngle(long double dx, long double dy) {
    const long double u = dx, v = -dy;
    if (u == 0) return v < 0 ? 3 * kPi / 2 : kPi / 2;
    if (u > 0) return v >= 0 ? std::atan(v / u) : 2 * kPi - std::atan(-v / u);
    return v >= 0 ? kPi - std::atan(v / -u) : kPi + std::atan(v / u);
}

int AngleStep(long double angle) {
    return static_cast<int>(std::lround(angle * 8 / kPi));
}

int GripAt(int X, int Y, int p, TPiecePos pos, int cell) {
    const PieceCorners corners = PlacedCorners(p, pos);
    const int n = static_cast<int>(corners.size());
    std::array<long double, 4> cx{}, cy{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        cx[i] = static_cast<long double>(corners[i].x * cell);
        cy[i] = static_cast<long double>(corners[i].y * cell);
    }
    // Two wedges bound a convex outline: corners 0 and 1 of a triangle, 0 and 2 of a
    // four-cornered piece.
    const int second = n == 3 ? 1 : 2;
    if (!InWedge(cx, cy, n, 0, X, Y) || !InWedge(cx, cy, n, second, X, Y)) return kGripOutside;
    const long long dx = static_cast<long long>(pos.x) * cell - X;
    const long long dy = static_cast<long long>(pos.y) * cell - Y;
    const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
    const long long r = static_cast<long long>(gripRadius[k]) * cell;
    return dx * dx + dy * dy < r * r ? kGripMove : kGripTurn;
}

}  // namespace zt
