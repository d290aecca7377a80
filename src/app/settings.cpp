#include "app/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

namespace zt {

namespace {

template <typename T>
std::optional<T> WholeNumber(std::string_view digits, int base) {
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value, base);
    if (ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
    for (std::string_view prefix : {"$", "0x", "0X"}) {
        if (text.starts_with(prefix)) {
            // Unsigned parsing refuses any sign, so "$-1" stays junk.
            const auto bits = WholeNumber<std::uint32_t>(text.substr(prefix.size()), 16);
            if (!bits) return std::nullopt;
            return static_cast<int>(*bits);  // the 32-bit pattern, as a profile reader gives it
        }
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    return WholeNumber<int>(text, 10);
}

int ClampGroup(int group) {
    return std::clamp(group, 0, 7);
}

bool Settings::Has(std::string_view key) const {
    return file_.Read(kSettingsSection, key).has_value();
}

int Settings::ReadInteger(std::string_view key, int def) const {
    const std::optional<std::string> value = file_.Read(kSettingsSection, key);
    if (!value) return def;
    return ParseInteger(*value).value_or(def);
}

bool Settings::ReadBool(std::string_view key, bool def) const {
    return ReadInteger(key, def ? 1 : 0) != 0;
}

std::string Settings::ReadText(std::string_view key, std::string def) const {
    std::optional<std::string> value = file_.Read(kSettingsSection, key);
    if (!value) return def;
    if (value->size() > kMaxTextLength) {
        // Step back over continuation bytes so the cut never splits a character; a run longer
        // than any UTF-8 character is no text of that kind and is cut where it stands.
        const auto continues = [&](std::size_t i) {
            return (static_cast<unsigned char>((*value)[i]) & 0xC0) == 0x80;
        };
        std::size_t cut = kMaxTextLength;
        while (cut > kMaxTextLength - 3 && continues(cut)) --cut;
        value->resize(continues(cut) ? kMaxTextLength : cut);
    }
    return std::move(*value);
}

void Settings::WriteInteger(std::string_view key, int value) {
    file_.Write(kSettingsSection, key, std::to_string(value));
}

void Settings::WriteBool(std::string_view key, bool value) {
    file_.Write(kSettingsSection, key, value ? "1" : "0");
}

void Settings::WriteText(std::string_view key, std::string_view value) {
    file_.Write(kSettingsSection, key, value);
}

}  // namespace zt
