// Window geometry from the settings file made sane before it is used, and again before it
// is written back, so that no stored value can hide a window or overflow a coordinate.
// Ordinary values pass unchanged.
#pragma once

namespace zt {

// Positions stay within this distance of the origin: with sizes no larger than kMaxExtent,
// every edge fits the 16-bit coordinates of X11 and no sum of two overflows.
inline constexpr int kPositionLimit = 16383;
inline constexpr int kMaxExtent = 16384;

struct Extent {
    int width = 0, height = 0;
    bool operator==(const Extent&) const = default;
};

int SanePosition(int stored);

// An outer window size: at least `minimum` (what shows the toolbar and the board), at most
// `available` (the screen's free area) where that is larger than the minimum.
Extent SaneSize(Extent stored, Extent minimum, Extent available);

}  // namespace zt
