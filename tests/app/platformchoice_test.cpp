// The platform the game asks for before Qt starts: XWayland in a Wayland session that has
// it, and whatever the player named otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platformchoice.h"

namespace zt {
namespace {

struct Case {
    const char* name;
    const char* wayland;
    const char* display;
    const char* qpa;
    std::vector<std::string> args;  // after the program name
    bool xcb;
};

const Case kCases[] = {
    {"WaylandWithXWayland", "wayland-0", ":0", nullptr, {}, true},
    {"EmptyPlatformVariableIsNoChoice", "wayland-0", ":0", "", {}, true},
    {"OtherArgumentsAreNoChoice", "wayland-0", ":0", nullptr, {"game.pmg", "-reverse"}, true},
    {"PlatformWithEqualsIsNotReadByQt", "wayland-0", ":0", nullptr, {"-platform=wayland"}, true},
    {"PlatformAsLastArgumentHasNoValue", "wayland-0", ":0", nullptr, {"-platform"}, true},
    {"PlatformInsideAnotherOptionsValue",
     "wayland-0",
     ":0",
     nullptr,
     {"-qwindowtitle", "-platform", "wayland"},
     true},
    {"WaylandOnly", "wayland-0", nullptr, nullptr, {}, false},
    {"EmptyDisplay", "wayland-0", "", nullptr, {}, false},
    {"X11Only", nullptr, ":0", nullptr, {}, false},
    {"EmptyWaylandDisplay", "", ":0", nullptr, {}, false},
    {"NoDisplayAtAll", nullptr, nullptr, nullptr, {}, false},
    {"PlatformVariableChosen", "wayland-0", ":0", "wayland", {}, false},
    {"PlatformVariableOffscreen", "wayland-0", ":0", "offscreen", {}, false},
    {"PlatformArgument", "wayland-0", ":0", nullptr, {"-platform", "wayland"}, false},
    {"PlatformArgumentWithTwoDashes", "wayland-0", ":0", nullptr, {"--platform", "wayland"}, false},
    {"PlatformArgumentAfterOthers",
     "wayland-0",
     ":0",
     nullptr,
     {"-platformtheme", "gtk3", "-platform", "wayland"},
     false},
    {"PlatformArgumentWithEmptyValue", "wayland-0", ":0", nullptr, {"-platform", ""}, false},
};

class PlatformChoiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlatformChoiceTest, XcbOnlyWhenBothDisplaysAreThereAndNothingWasChosen) {
    const Case& c = GetParam();
    std::vector<const char*> argv{"zorbo-tangram"};
    for (const std::string& a : c.args) argv.push_back(a.c_str());
    argv.push_back(nullptr);  // as main() receives it
    EXPECT_EQ(PreferXWayland({c.wayland, c.display, c.qpa}, static_cast<int>(argv.size()) - 1,
                             argv.data()),
              c.xcb);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlatformChoiceTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zt
