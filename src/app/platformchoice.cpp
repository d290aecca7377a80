#include "app/platformchoice.h"

#include <cstdlib>
#include <string_view>

#include "app/commandline.h"

namespace zt {

namespace {

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

bool PlatformArgumentGiven(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr || arg[0] != '-') continue;
        std::string_view name(arg + 1);
        if (name.starts_with('-')) name.remove_prefix(1);  // Qt takes one dash or two
        if (name == "platform") {
            if (i + 1 < argc) return true;
            continue;
        }
        // Qt consumes the value after such an option: "-platform" there is no choice of
        // the player's.
        if (QtOptionTakesValue(name)) ++i;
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
