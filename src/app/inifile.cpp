#include "app/inifile.h"

#include <system_error>

#include "app/language.h"
#include "platform/regularfile.h"
#include "platform/replacefile.h"

namespace zt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

enum class Load { kOk, kMissing, kFailed };

Load LoadFile(const fs::path& path, std::string& text) {
    switch (ReadRegularFile(path, IniFile::kMaxFileSize, text)) {
        case ReadOutcome::kRead:
            return Load::kOk;
        case ReadOutcome::kMissing:
            return Load::kMissing;
        default:
            return Load::kFailed;
    }
}

// Where a key and its section stand in the file text, as byte offsets.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    std::size_t valueBegin = 0;  // the first occurrence's value, without its blanks
    std::size_t valueEnd = 0;
    std::size_t insertAt = 0;  // just after the section's last key line, or after its header
};

Location Locate(std::string_view text, std::string_view section, std::string_view key) {
    Location loc;
    bool inSection = false;
    std::size_t pos = text.starts_with(kBom) ? kBom.size() : 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        const std::string_view raw = text.substr(pos, lineEnd - pos);
        const std::string_view line = Trim(raw);
        const std::size_t lineBegin = pos + static_cast<std::size_t>(line.data() - raw.data());
        pos = next;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) continue;  // junk, not a header
            inSection = SameName(Trim(line.substr(1, close - 1)), section);
            if (inSection && !loc.sectionFound) {
                loc.sectionFound = true;
                loc.insertAt = next;
            }
            continue;
        }
        if (!inSection) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) continue;
        loc.insertAt = next;
        if (!loc.keyFound && SameName(Trim(line.substr(0, eq)), key)) {
            const std::string_view value = Trim(line.substr(eq + 1));
            loc.keyFound = true;
            loc.valueEnd = lineBegin + line.size();
            loc.valueBegin = loc.valueEnd - value.size();
        }
    }
    return loc;
}

// New lines follow the file's own style, judged by its first line end.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n"
                                                                                         : "\n";
}

void CheckNames(std::string_view section, std::string_view key, std::string_view value) {
    const auto hasBreak = [](std::string_view s) {
        return s.find_first_of("\r\n") != std::string_view::npos;
    };
    const auto badEdges = [](std::string_view s) {
        return s.empty() || IsBlank(s.front()) || IsBlank(s.back());
    };
    if (badEdges(section) || hasBreak(section) || section.find(']') != std::string_view::npos) {
        throw std::invalid_argument("INI section name unusable in a file");
    }
    if (badEdges(key) || hasBreak(key) || key.find('=') != std::string_view::npos ||
        key.front() == '[' || key.front() == ';' || key.front() == '#') {
        throw std::invalid_argument("INI key name unusable in a file");
    }
    if (hasBreak(value)) throw std::invalid_argument("INI value holds a line break");
}

std::string WriteErrorMessage(const fs::path& path) {
    static constexpr Text kUnableToWrite{"Kann nicht in %1 schreiben", "Unable to write to %1"};
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    if (ec) full = path;
    std::string message = kUnableToWrite.get();
    message.replace(message.find("%1"), 2, full.string());
    return message;
}

}  // namespace

IniWriteError::IniWriteError(const fs::path& path)
    : std::runtime_error(WriteErrorMessage(path)), path_(path) {}

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    std::string text;
    if (LoadFile(path_, text) != Load::kOk) return std::nullopt;
    const Location loc = Locate(text, section, key);
    if (!loc.keyFound) return std::nullopt;
    return text.substr(loc.valueBegin, loc.valueEnd - loc.valueBegin);
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    CheckNames(section, key, value);
    // The reader drops blanks at the ends of a value; written, they would pile up in front of
    // and behind the old ones at every write of the same value.
    value = Trim(value);

    std::string text;
    const Load loaded = LoadFile(path_, text);
    if (loaded == Load::kFailed) throw IniWriteError(path_);

    const Location loc = Locate(text, section, key);
    if (loc.keyFound) {
        text.replace(loc.valueBegin, loc.valueEnd - loc.valueBegin, value);
    } else {
        const std::string_view eol = LineEndOf(text);
        const std::size_t at = loc.sectionFound ? loc.insertAt : text.size();
        std::string added;
        const std::size_t start = text.starts_with(kBom) ? kBom.size() : 0;
        if (at > start && text[at - 1] != '\n') added += eol;  // finish an unterminated last line
        if (!loc.sectionFound) {
            added.append("[").append(section).append("]").append(eol);
        }
        added.append(key).append("=").append(value).append(eol);
        text.insert(at, added);
    }
    if (ReplaceFileContents(path_, text) == WriteOutcome::kFailed) throw IniWriteError(path_);
}

}  // namespace zt
