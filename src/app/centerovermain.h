// Where every dialog of the game appears: over the main window, computed on plain
// rectangles so the rule can be checked without a window system.
#pragma once

namespace zt {

// A window's outer rectangle (frame and title bar included), in screen pixels.
struct WindowBox {
    int left, top, width, height;
};

struct WindowPos {
    int left, top;
    friend bool operator==(const WindowPos&, const WindowPos&) = default;
};

// Centred horizontally on the main window, and vertically on its client area taken as ending
// at the main window's bottom edge. Halves truncate towards zero; nothing is clamped to the
// screen, so a main window partly off the screen takes the dialog with it.
WindowPos CenterOverMain(WindowBox main, int mainClientHeight, int dialogWidth, int dialogHeight);

}  // namespace zt
