// The game's settings: the file name, the section, every key with its default, and the
// value syntax the keys are read and written in.
//
// Value syntax:
// - Integers are written in decimal ("-5"). Read: decimal with an optional sign, or
//   hexadecimal after "$", "0x" or "0X" (no sign). Hex values are 32-bit patterns, so
//   "$80000000" to "$FFFFFFFF" read as negative numbers ("$FFFFFFFF" is -1); leading zeros
//   are fine, but a hex value that needs more than 32 bits, a decimal value outside the
//   signed 32-bit range, an empty value and any other text (blanks inside, "12abc", "1e3")
//   give the default.
// - Booleans are written "1" and "0" and read as integers, 0 false and any other number true;
//   what is no number gives the default.
// - Text is written as it is, on one line; at most kMaxTextLength bytes are read back (never
//   half a UTF-8 character). Blanks at either end do not survive the file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/inifile.h"

namespace zt {

inline constexpr std::string_view kSettingsFileName = "ziroziza.ini";
inline constexpr std::string_view kSettingsSection = "Zorbo Tangram 2";
inline constexpr std::size_t kMaxTextLength = 2047;

struct IntegerKey {
    std::string_view name;
    int def;
};
struct BoolKey {
    std::string_view name;
    bool def;
};
struct TextKey {
    std::string_view name;
    std::string_view def;
};

namespace keys {
// Main window position and outer size.
inline constexpr IntegerKey kLeft{"left", 100};
inline constexpr IntegerKey kTop{"top", 50};
inline constexpr IntegerKey kWidth{"wid", 600};
inline constexpr IntegerKey kHeight{"hig", 450};
// Pattern window position.
inline constexpr IntegerKey kPatternLeft{"pleft", 500};
inline constexpr IntegerKey kPatternTop{"ptop", 50};
// 1 German, any other value English, -1 not chosen yet.
inline constexpr IntegerKey kTongue{"tongue", -1};
inline constexpr BoolKey kSound{"sound", true};
inline constexpr IntegerKey kLevel{"level", 1};
inline constexpr IntegerKey kGroup{"group", 0};
// Full path of the current saved game, empty when none.
inline constexpr TextKey kSave{"save", ""};
// The player has turned a piece once: the board's first hint is not shown again.
inline constexpr BoolKey kTurned{"turned", false};
}  // namespace keys

// The integer value syntax above; nullopt where the default applies. The text is taken as
// the file gives it, already without blanks at its ends.
std::optional<int> ParseInteger(std::string_view text);

// The stored category brought into the eight that exist.
int ClampGroup(int group);

// The settings section of one INI file. Writes go to the file at once and throw
// IniWriteError when the system refuses them.
class Settings {
public:
    explicit Settings(IniFile& file) : file_(file) {}

    // Whether the key stands in the file at all (with any value).
    bool Has(std::string_view key) const;
    int ReadInteger(std::string_view key, int def) const;
    bool ReadBool(std::string_view key, bool def) const;
    std::string ReadText(std::string_view key, std::string def) const;

    void WriteInteger(std::string_view key, int value);
    void WriteBool(std::string_view key, bool value);
    void WriteText(std::string_view key, std::string_view value);

    // The same with the key's own default, e.g. Read(keys::kLeft).
    int Read(const IntegerKey& key) const { return ReadInteger(key.name, key.def); }
    bool Read(const BoolKey& key) const { return ReadBool(key.name, key.def); }
    std::string Read(const TextKey& key) const { return ReadText(key.name, std::string(key.def)); }
    void Write(const IntegerKey& key, int value) { WriteInteger(key.name, value); }
    void Write(const BoolKey& key, bool value) { WriteBool(key.name, value); }
    void Write(const TextKey& key, std::string_view value) { WriteText(key.name, value); }

private:
    IniFile& file_;
};

}  // namespace zt
