// Which Qt platform the game asks for before the application object exists. A native
// Wayland client cannot place its windows or keep the pattern window above the board, so
// in a Wayland session that also offers XWayland the game goes through X11, unless the
// player named a platform.
#pragma once

namespace zt {

// The environment as the process sees it; nullptr where a variable is unset.
struct PlatformEnvironment {
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* display = nullptr;         // DISPLAY
    const char* qpaPlatform = nullptr;     // QT_QPA_PLATFORM
};

// Whether the player named a platform on the command line, read as Qt reads it:
// "-platform NAME" or "--platform NAME" (Qt takes no "-platform=NAME"), skipping the values
// of Qt's other options that take one.
bool PlatformArgumentGiven(int argc, const char* const* argv);

// True when the game should run on xcb: both displays are there (non-empty) and neither
// QT_QPA_PLATFORM nor the command line chose a platform.
bool PreferXWayland(const PlatformEnvironment& env, int argc, const char* const* argv);

// Reads the environment and sets QT_QPA_PLATFORM=xcb for this process when PreferXWayland
// says so; called before the application object is made.
void ApplyPlatformChoice(int argc, const char* const* argv);

}  // namespace zt
