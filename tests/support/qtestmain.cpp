// Test entry for window tests: a QApplication on the offscreen platform, so the tests
// need no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include "app/application.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The game's own application object, so errors escaping handlers are caught as in play.
    zt::ZtApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
