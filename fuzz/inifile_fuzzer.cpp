// The settings file: any bytes as "ziroziza.ini", every setting read, then one key written
// and read back. The input is the file itself; whatever follows its last NUL byte chooses
// the write, so a plain settings file is a seed as it stands.
//
// What must hold: a link to the file reads the same, and a FIFO is refused at once; the
// written key reads back as written (without its end blanks), every other setting reads as
// before, the write changes the file within one line only, writing the same again changes
// nothing, and a refused write leaves the file alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/inifile.h"
#include "app/settings.h"
#include "fuzz/common.h"

namespace {

using namespace zt;

constexpr std::array kIntegerKeys{keys::kLeft,        keys::kTop,    keys::kWidth,
                                  keys::kHeight,      keys::kPatternLeft,
                                  keys::kPatternTop,  keys::kTongue, keys::kLevel,
                                  keys::kGroup};

// The blanks the reader trims around keys and values.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Every key the game reads, raw, in the settings section.
struct Snapshot {
    std::array<std::optional<std::string>, kIntegerKeys.size() + 2> raw;
};

Snapshot Take(const IniFile& ini) {
    Snapshot s;
    for (std::size_t i = 0; i < kIntegerKeys.size(); ++i)
        s.raw[i] = ini.Read(kSettingsSection, kIntegerKeys[i].name);
    s.raw[kIntegerKeys.size()] = ini.Read(kSettingsSection, keys::kSound.name);
    s.raw[kIntegerKeys.size() + 1] = ini.Read(kSettingsSection, keys::kSave.name);
    return s;
}

std::string_view NameOf(std::size_t i) {
    if (i < kIntegerKeys.size()) return kIntegerKeys[i].name;
    return i == kIntegerKeys.size() ? keys::kSound.name : keys::kSave.name;
}

// What the typed reads make of the raw values.
void CheckTypedReads(const Settings& settings, const Snapshot& s) {
    for (std::size_t i = 0; i < kIntegerKeys.size(); ++i) {
        const int v = settings.Read(kIntegerKeys[i]);
        const std::optional<int> parsed = s.raw[i] ? ParseInteger(*s.raw[i]) : std::nullopt;
        ZT_FUZZ_CHECK(v == parsed.value_or(kIntegerKeys[i].def));
        // A number read back from the file is written in decimal and reads the same.
        if (parsed) ZT_FUZZ_CHECK(ParseInteger(std::to_string(*parsed)) == parsed);
    }
    settings.Read(keys::kSound);
    const std::string text = settings.Read(keys::kSave);
    if (const auto& raw = s.raw.back()) {
        ZT_FUZZ_CHECK(text.size() <= kMaxTextLength);
        ZT_FUZZ_CHECK(std::string_view(*raw).starts_with(text));
        ZT_FUZZ_CHECK(raw->size() > kMaxTextLength || text == *raw);
        ZT_FUZZ_CHECK(raw->size() <= kMaxTextLength || text.size() + 3 >= kMaxTextLength);
    } else {
        ZT_FUZZ_CHECK(text == keys::kSave.def);
    }
}

// A single write touches one line: what the old file loses between the common start and the
// common end of the two holds no line break.
void CheckOneLineChanged(std::string_view before, std::string_view after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::string_view lost = before.substr(head, before.size() - head - tail);
    ZT_FUZZ_CHECK(lost.find('\n') == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.rfind('\0');
    const std::string_view fileText = nul == std::string_view::npos ? input : input.substr(0, nul);
    const std::string_view choice =
        nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    const auto path = fuzz::ScratchDir() / kSettingsFileName;
    fuzz::WriteFile(path, fileText);
    IniFile ini(path);
    Settings settings(ini);

    const Snapshot before = Take(ini);
    CheckTypedReads(settings, before);
    // Through a link the same values; a FIFO gives nothing and takes no write, at once.
    ZT_FUZZ_CHECK(Take(IniFile(fuzz::LinkTo(path))).raw == before.raw);
    IniFile fifo(fuzz::Fifo());
    ZT_FUZZ_CHECK(!fifo.Read(kSettingsSection, keys::kLeft.name).has_value());
    bool refused = false;
    try {
        fifo.Write(kSettingsSection, keys::kLeft.name, "1");
    } catch (const IniWriteError&) {
        refused = true;
    }
    ZT_FUZZ_CHECK(refused);

    FuzzedDataProvider in(reinterpret_cast<const std::uint8_t*>(choice.data()), choice.size());
    const int what = in.ConsumeIntegralInRange(0, 2);
    std::string section(kSettingsSection);
    std::string key;
    std::string value;
    std::size_t keyIndex = in.ConsumeIntegralInRange<std::size_t>(0, before.raw.size() - 1);
    switch (what) {
        case 0: {  // a number setting, as the game writes it
            key = NameOf(keyIndex);
            value = std::to_string(in.ConsumeIntegral<int>());
            break;
        }
        case 1: {  // the saved game's path, any text
            key = keys::kSave.name;
            value = in.ConsumeRandomLengthString(4 * kMaxTextLength);
            break;
        }
        default: {  // any section, key and value
            section = in.ConsumeRandomLengthString(64);
            key = in.ConsumeRandomLengthString(64);
            value = in.ConsumeRemainingBytesAsString();
            break;
        }
    }
    const std::optional<std::string> otherBefore = ini.Read(section, "zt-fuzz-other");

    try {
        ini.Write(section, key, value);
    } catch (const std::invalid_argument&) {
        // Names that cannot stand in a file are refused before the file is touched.
        ZT_FUZZ_CHECK(fuzz::ReadFile(path) == fileText);
        return 0;
    }
    const std::string after = fuzz::ReadFile(path);
    CheckOneLineChanged(fileText, after);

    const std::optional<std::string> back = ini.Read(section, key);
    ZT_FUZZ_CHECK(back.has_value());
    ZT_FUZZ_CHECK(*back == Trim(value));
    if (!SameName(key, "zt-fuzz-other")) ZT_FUZZ_CHECK(ini.Read(section, "zt-fuzz-other") == otherBefore);

    const Snapshot now = Take(ini);
    const bool ours = SameName(section, kSettingsSection);
    for (std::size_t i = 0; i < now.raw.size(); ++i) {
        if (ours && SameName(key, NameOf(i))) {
            ZT_FUZZ_CHECK(now.raw[i] == back);
        } else {
            ZT_FUZZ_CHECK(now.raw[i] == before.raw[i]);
        }
    }
    CheckTypedReads(settings, now);
    if (what == 0 && keyIndex < kIntegerKeys.size())
        ZT_FUZZ_CHECK(settings.ReadInteger(key, 0) == std::stoi(value));

    // Writing what is already there leaves the file as it is.
    ini.Write(section, key, value);
    ZT_FUZZ_CHECK(fuzz::ReadFile(path) == after);
    return 0;
}
