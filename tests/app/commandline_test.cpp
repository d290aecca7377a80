#include "app/commandline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zt {
namespace {

using Action = CommandLine::Action;

struct Case {
    std::vector<std::string_view> args;
    Action action;
    std::string offending;  // for BadOption
};

class CommandLineTable : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTable, DecidesAsTheTableSays) {
    const Case& c = GetParam();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.offending, c.offending);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTable,
    testing::Values(
        Case{{}, Action::Run, ""},
        Case{{"--help"}, Action::Help, ""},
        Case{{"-h"}, Action::Help, ""},
        Case{{"--version"}, Action::Version, ""},
        // the first decisive argument wins
        Case{{"--version", "--help"}, Action::Version, ""},
        Case{{"--help", "--bogus"}, Action::Help, ""},
        Case{{"--bogus", "--help"}, Action::BadOption, "--bogus"},
        Case{{"-x"}, Action::BadOption, "-x"},
        Case{{"-"}, Action::BadOption, "-"},
        Case{{"--helpme"}, Action::BadOption, "--helpme"},
        Case{{"-version"}, Action::BadOption, "-version"},
        Case{{"-platformx"}, Action::BadOption, "-platformx"},
        // Qt's own options, one dash or two, with their values
        Case{{"-platform", "offscreen"}, Action::Run, ""},
        Case{{"--platform", "xcb"}, Action::Run, ""},
        Case{{"-platform", "wayland", "--version"}, Action::Version, ""},
        Case{{"-display", ":1", "-geometry", "800x600+0+0", "-reverse"}, Action::Run, ""},
        Case{{"-style", "fusion"}, Action::Run, ""},
        Case{{"-style=fusion", "-stylesheet=a.qss"}, Action::Run, ""},
        Case{{"-qwindowgeometry", "640x480", "-qwindowtitle", "T", "-qwindowicon", "i.png"},
             Action::Run, ""},
        Case{{"-session", "abc", "-plugin", "evdevtouch", "-platformtheme", "gtk3"},
             Action::Run, ""},
        Case{{"-platformpluginpath", "/tmp", "-widgetcount", "-nograb"}, Action::Run, ""},
        Case{{"-qmljsdebugger=port:1234"}, Action::Run, ""},
        // a value is taken as it is, even when it looks like an option
        Case{{"-qwindowtitle", "--bogus"}, Action::Run, ""},
        // an option that needs a value and has none
        Case{{"-platform"}, Action::BadOption, "-platform"},
        // only the options Qt reads with "=" take it that way
        Case{{"-platform=offscreen"}, Action::BadOption, "-platform=offscreen"},
        // after "--" and in plain words nothing is an option
        Case{{"--", "--bogus"}, Action::Run, ""},
        Case{{"figure.pmg"}, Action::Run, ""}));

// What main() would print and return for these arguments.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Answer Answering(std::vector<const char*> argv) {
    argv.insert(argv.begin(), "zorbo-tangram");
    std::ostringstream out, err;
    Answer a;
    a.status = AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    a.out = out.str();
    a.err = err.str();
    return a;
}

TEST(CommandLineAnswer, HelpGoesToStandardOutputWithExitZero) {
    const auto [status, out, err] = Answering({"--help"});
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(out.starts_with("Usage: zorbo-tangram")) << out;
    EXPECT_NE(out.find("Zorbo Tangram 2"), std::string::npos);
    EXPECT_NE(out.find("--version"), std::string::npos);
    EXPECT_NE(out.find("-platform"), std::string::npos);
    EXPECT_TRUE(err.empty());
}

TEST(CommandLineAnswer, VersionNamesTheGameAndTheProjectVersion) {
    const auto [status, out, err] = Answering({"--version"});
    ASSERT_EQ(status, 0);
    EXPECT_EQ(out.substr(0, out.find('\n')), "Zorbo Tangram 2 " ZT_TEST_VERSION);
    EXPECT_TRUE(err.empty());
}

TEST(CommandLineAnswer, AnUnknownOptionIsOneLineOnStandardErrorWithExitTwo) {
    const auto [status, out, err] = Answering({"-platform", "offscreen", "--frobnicate"});
    ASSERT_EQ(status, 2);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(err, "zorbo-tangram: unknown option '--frobnicate' (try 'zorbo-tangram --help')\n");
}

TEST(CommandLineAnswer, AQtOptionWithoutItsValueIsRefused) {
    const auto [status, out, err] = Answering({"-style"});
    ASSERT_EQ(status, 2);
    EXPECT_EQ(err, "zorbo-tangram: option '-style' needs a value (try 'zorbo-tangram --help')\n");
}

TEST(CommandLineAnswer, TheGameStartsWhenNothingIsToBeAnswered) {
    const auto [status, out, err] = Answering({"-platform", "offscreen", "-reverse"});
    EXPECT_FALSE(status.has_value());
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(err.empty());
}

}  // namespace
}  // namespace zt
