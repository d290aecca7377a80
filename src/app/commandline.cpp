#include "app/commandline.h"

#include <algorithm>
#include <array>

#ifndef ZT_VERSION
#error "ZT_VERSION must be set by the build"
#endif

namespace zt {
namespace {

// QCoreApplication, QGuiApplication, QApplication and the X11 platform plugin, as Qt 6
// documents and reads them.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon",
    "name", "visual", "style", "stylesheet"};
constexpr std::array<std::string_view, 7> kQtFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};
// Given as -name=value only.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet",
                                                                  "qmljsdebugger"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool QtOptionTakesValue(std::string_view name) {
    return OneOf(kQtOptionsWithValue, name);
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg.size() < 2 || arg[0] != '-') {
            if (arg == "-") {
                result.action = CommandLine::Action::BadOption;
                result.offending = arg;
                return result;
            }
            continue;  // not an option; the game takes no file names and leaves them alone
        }
        if (arg == "--help" || arg == "-h") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (arg == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        // Qt reads its options with one dash or two.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos &&
            OneOf(kQtOptionsWithEquals, name.substr(0, equals))) {
            continue;
        }
        if (OneOf(kQtFlags, name)) continue;
        if (QtOptionTakesValue(name)) {
            if (i + 1 >= args.size()) {
                result.action = CommandLine::Action::BadOption;
                result.offending = arg;
                result.missingValue = true;
                return result;
            }
            ++i;
            continue;
        }
        result.action = CommandLine::Action::BadOption;
        result.offending = arg;
        return result;
    }
    return result;
}

std::string HelpText() {
    return "Usage: zorbo-tangram [OPTION]...\n"
           "Zorbo Tangram 2, a tangram puzzle: rebuild figures from the seven tans.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "The options every Qt program knows work too, among them -platform NAME,\n"
           "-display HOST:SCREEN, -style NAME, -geometry WxH+X+Y and -reverse.\n"
           "Settings: $XDG_CONFIG_HOME/ziroziza.ini (else ~/.config/ziroziza.ini).\n"
           "See zorbo-tangram(6).\n";
}

std::string VersionText() {
    return "Zorbo Tangram 2 " ZT_VERSION "\n"
           "Zorbo Games\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const CommandLine line = ParseCommandLine(args);
    switch (line.action) {
    case CommandLine::Action::Run:
        return std::nullopt;
    case CommandLine::Action::Help:
        out << HelpText() << std::flush;
        return 0;
    case CommandLine::Action::Version:
        out << VersionText() << std::flush;
        return 0;
    case CommandLine::Action::BadOption:
        if (line.missingValue) {
            err << "zorbo-tangram: option '" << line.offending
                << "' needs a value (try 'zorbo-tangram --help')\n";
        } else {
            err << "zorbo-tangram: unknown option '" << line.offending
                << "' (try 'zorbo-tangram --help')\n";
        }
        err << std::flush;
        return 2;
    }
    return std::nullopt;
}

}  // namespace zt
