#include "app/windowplacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zt {

namespace {

// Distances and products in 64 bits: positions and sizes are sane, but squares are not small.
std::int64_t Overlap(int a0, int a1, int b0, int b1) {
    return std::max<std::int64_t>(0, std::int64_t{std::min(a1, b1)} - std::max(a0, b0));
}

std::int64_t Gap(int v, int lo, int hi) {
    return v < lo ? std::int64_t{lo} - v : v > hi ? std::int64_t{v} - hi : 0;
}

bool Shows(const Area& s, Spot at, Extent size) {
    const std::int64_t w = Overlap(at.left, at.left + size.width, s.left, s.left + s.width);
    const std::int64_t h = Overlap(at.top, at.top + kTitleBarHeight, s.top, s.top + s.height);
    return w >= std::min(kGrabWidth, size.width) && h >= kGrabHeight;
}

bool Contains(const Area& s, Spot at, Extent size) {
    return at.left >= s.left && at.top >= s.top &&
           std::int64_t{at.left} + size.width <= std::int64_t{s.left} + s.width &&
           std::int64_t{at.top} + size.height <= std::int64_t{s.top} + s.height;
}

// Moves the window into the screen as far as it fits; a window larger than the screen keeps
// its top-left corner on it, so the title bar shows.
Spot Into(const Area& s, Spot at, Extent size) {
    const auto fit = [](int v, int lo, int extent, int room) {
        return std::max(lo, std::min(v, lo + std::max(0, room - extent)));
    };
    return {fit(at.left, s.left, size.width, s.width), fit(at.top, s.top, size.height, s.height)};
}

}  // namespace

Spot Reachable(Spot at, Extent size, std::span<const Area> screens) {
    const Area* nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    // Measured from the middle of the title bar.
    const int x = at.left + size.width / 2, y = at.top + kTitleBarHeight / 2;
    for (const Area& s : screens) {
        if (Shows(s, at, size)) return at;
        const std::int64_t dx = Gap(x, s.left, s.left + s.width - 1);
        const std::int64_t dy = Gap(y, s.top, s.top + s.height - 1);
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = &s;
        }
    }
    return nearest == nullptr ? at : Into(*nearest, at, size);
}

Spot BesideMain(Area main, Extent pattern, std::span<const Area> screens, Spot fallback) {
    const Spot beside{main.left + main.width, main.top};
    for (const Area& s : screens)
        if (Contains(s, beside, pattern)) return beside;
    return fallback;
}

}  // namespace zt
