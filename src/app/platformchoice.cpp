#include "app/platformchoice.h"

#include <cstdlib>
#include <string_view>

namespace zt {

namespace {

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

bool PlatformArgumentGiven(int argc, const char* const* argv) {
    // QGuiApplication consumes the value after each of these; "-platform" inside such a
    // value is no choice of the player's.
    constexpr std::string_view kWithValue[] = {"-platformpluginpath", "-platformtheme",
                                               "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr || arg[0] != '-') continue;
        if (arg[1] == '-') ++arg;
        const std::string_view a(arg);
        if (a == "-platform") {
            if (i + 1 < argc) return true;
            continue;
        }
        for (std::string_view option : kWithValue)
            if (a == option) {
                ++i;
                break;
            }
    }
    return false;
}

bool PreferXWayland(const PlatformEnvironment& env, int argc, const char* const* argv) {
    return Set(env.waylandDisplay) && Set(env.display) && !Set(env.qpaPlatform) &&
           !PlatformArgumentGiven(argc, argv);
}

void ApplyPlatformChoice(int argc, const char* const* argv) {
    const PlatformEnvironment env{std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
                                  std::getenv("QT_QPA_PLATFORM")};
    if (PreferXWayland(env, argc, argv)) setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace zt
