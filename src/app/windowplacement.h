// Where the windows open: a stored place whose title bar no screen shows moves onto the
// nearest screen, and at a first start the pattern window goes beside the main window when
// the screen has room for it. All in the screen's pixels, outer (framed) window sizes.
#pragma once

#include <span>

#include "app/windowgeometry.h"

namespace zt {

struct Spot {
    int left = 0, top = 0;
    bool operator==(const Spot&) const = default;
};

struct Area {
    int left = 0, top = 0, width = 0, height = 0;
};

// How much of a window's top strip must lie on a screen for the player to grab it.
inline constexpr int kTitleBarHeight = 24;
inline constexpr int kGrabWidth = 32;
inline constexpr int kGrabHeight = 8;
// What a window manager's frame adds to a window, at least, before the frame is known.
inline constexpr Extent kFrameAllowance{10, 30};

// `at` as it is when a screen shows enough of the title bar; otherwise the window moved
// onto the screen nearest to it, as far as it fits. No screen at all leaves it.
Spot Reachable(Spot at, Extent size, std::span<const Area> screens);

// The pattern window at a first start: beside the main window's right edge, its top level
// with the main window's, when one screen shows it whole there; otherwise `fallback`.
Spot BesideMain(Area main, Extent pattern, std::span<const Area> screens, Spot fallback);

}  // namespace zt
