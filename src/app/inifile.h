// A small INI file read and written one key at a time. Every call goes to the disk, and a
// write changes only the one value it is about: other sections, other keys, comments, blank
// lines, odd spacing, CRLF line ends and a UTF-8 byte-order mark stay byte for byte.
//
// What the reader understands:
// - "[name]" starts a section (blanks around the line and the name are ignored, anything after
//   the "]" too); lines before the first section belong to none.
// - "key=value" inside a section; blanks around key and value are trimmed, the value runs to
//   the end of the line (no inline comments, no quotes), so it may itself hold "=" or ";".
// - Lines starting with ";" or "#" are comments; any other line is ignored.
// - Section and key names match case-insensitively (ASCII letters only).
// - The first occurrence of a key wins; a section that appears twice reads as one, in file
//   order.
// - Lines end with LF or CRLF; a UTF-8 BOM at the start is skipped.
//
// Limits: lines may be of any length; anything but a regular file (a link to one is fine),
// and a file larger than kMaxFileSize, is treated as unreadable (every read gives nullopt, a write refuses to touch it) so that junk in the
// config folder cannot make the game load gigabytes. Values come back at full length here;
// the game's settings cut text to their own limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zt {

// A write the system refused. what() names the file in the language current when thrown.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const std::filesystem::path& path);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class IniFile {
public:
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // nullopt when the file, the section or the key is missing or the file cannot be read;
    // an empty string when the key is there with nothing after "=".
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Replaces the value of the key's first occurrence in place (blanks at the ends of `value`
    // are not written: a read would drop them anyway); a new key goes right after
    // the last key line of its section, a new section at the end of the file. New lines use
    // CRLF when the file's first line ends so, LF otherwise. The file is replaced as
    // platform/replacefile.h says: atomically where the folder allows it, in place where only
    // the file is writable.
    // Throws IniWriteError when the file cannot be read or written (the old file is then left
    // as it was), std::invalid_argument when a name or the value would break the line
    // structure (an empty or blank-edged name, a line break anywhere, "]" in the section, "="
    // in the key, a key starting with "[", ";" or "#").
    void Write(std::string_view section, std::string_view key, std::string_view value);

private:
    std::filesystem::path path_;
};

}  // namespace zt
