// The command line, looked at before any window library starts: --help and --version
// answer without a display, and an option nobody knows is refused the way other Linux
// programs refuse it, instead of being passed over in silence. What Qt itself reads
// (-platform, -style, -display, ...) is left for Qt.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct CommandLine {
    enum class Action { Run, Help, Version, BadOption };
    Action action = Action::Run;
    // For BadOption: the argument as given, or the Qt option that lacks its value.
    std::string offending;
    bool missingValue = false;
};

// The arguments after the program name. The first of --help (-h), --version or an unknown
// option decides; "--" ends the options. Qt's own options are accepted with one dash or
// two; those that take a value consume the next argument (or take it after "=" where Qt
// allows that).
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// Whether Qt reads the next argument as the value of this option of its own (the name
// without its dashes: "platform", "style", ...).
bool QtOptionTakesValue(std::string_view name);

std::string HelpText();
std::string VersionText();

// For main(): answers --help and --version on out, a bad option on err, and returns the
// exit status then (0, or 2 for a bad option); nullopt when the game should start.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace zt
