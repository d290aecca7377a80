// Test entry for the Wayland tests: one Weston of the program's own for every test, and the
// game's application object on its native Wayland platform. Listing the tests starts
// nothing; without Weston the application runs offscreen and every test skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/application.h"
#include "wayland/weston.h"

namespace zt {
namespace {
WestonSession* session = nullptr;
}
const WestonSession& Weston() {
    return *session;
}
}  // namespace zt

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    zt::WestonSession weston;
    zt::session = &weston;
    if (weston.running()) {
        setenv("XDG_RUNTIME_DIR", weston.runtimeDir.c_str(), 1);
        setenv("WAYLAND_DISPLAY", weston.socket.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // The in-process windows are native Wayland ones; children get XWayland explicitly.
    unsetenv("DISPLAY");
    zt::ZtApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
