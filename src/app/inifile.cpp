#include "app/inifile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>

#include "app/language.h"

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

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

enum class Load { kOk, kMissing, kFailed };

Load LoadFile(const fs::path& path, std::string& text) {
    text.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return Load::kMissing;
    if (ec || st.type() != fs::file_type::regular) return Load::kFailed;
    FilePtr in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in) return Load::kFailed;
    auto buffer = std::make_unique<char[]>(64 * 1024);
    std::size_t n = 0;
    while ((n = std::fread(buffer.get(), 1, 64 * 1024, in.get())) > 0) {
        if (text.size() + n > IniFile::kMaxFileSize) return Load::kFailed;
        text.append(buffer.get(), n);
    }
    return std::ferror(in.get()) ? Load::kFailed : Load::kOk;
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

std::string TempName(const fs::path& target) {
    static std::random_device random;
    char hex[8] = {};
    const auto [end, ec] = std::to_chars(hex, hex + sizeof hex, random(), 16);
    (void)ec;  // 32 bits always fit in eight hex digits
    return "." + target.filename().string() + "." + std::string(hex, end) + ".tmp";
}

// Writes the whole text beside the target and renames it over the target; on any failure the
// temporary file is removed and the target is left as it was.
void Replace(const fs::path& target, const std::string& text, bool existed,
             const fs::path& shownPath) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    fs::path temp;
    FilePtr out(nullptr, &std::fclose);
    for (int attempt = 0; attempt < 16 && !out; ++attempt) {
        temp = dir / TempName(target);
        errno = 0;
        out.reset(std::fopen(temp.c_str(), "wbx"));
        if (!out && errno != EEXIST) break;
    }
    if (!out) throw IniWriteError(shownPath);

    // fclose flushes, so a full disk shows up there at the latest.
    bool ok = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    ok = std::fclose(out.release()) == 0 && ok;
    std::error_code ec;
    if (ok && existed) {
        const fs::perms perms = fs::status(target, ec).permissions();
        if (!ec) fs::permissions(temp, perms, ec);  // a failure here only costs the old mode
    }
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        throw IniWriteError(shownPath);
    }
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

    // A settings file kept as a link (dotfile managers do that) stays a link.
    fs::path target = path_;
    std::error_code ec;
    if (fs::is_symlink(path_, ec)) {
        fs::path resolved = fs::canonical(path_, ec);
        if (!ec) target = std::move(resolved);
    }

    std::string text;
    const Load loaded = LoadFile(target, text);
    if (loaded == Load::kFailed) throw IniWriteError(path_);
    if (loaded == Load::kOk) {
        // The rename would replace a file even where the file itself is write-protected.
        if (!FilePtr(std::fopen(target.c_str(), "r+b"), &std::fclose)) throw IniWriteError(path_);
    }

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
    Replace(target, text, loaded == Load::kOk, path_);
}

}  // namespace zt
