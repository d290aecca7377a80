// The figures' names, "pelm.nam" beside the figure file: one UTF-8 line per record of the
// figure file, in the same order, "German name<TAB>English name<LF>". See figurenames.md.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

struct FigureName {
    std::string german;
    std::string english;

    const std::string& in(bool inGerman) const { return inGerman ? german : english; }
    bool operator==(const FigureName&) const = default;
};

// The shipped names take about 5 kB; a file beyond this is not a names file.
inline constexpr std::size_t kMaxNamesFileSize = 1024 * 1024;
// Bytes of one name; a longer one is no name but a broken line.
inline constexpr std::size_t kMaxNameSize = 200;

// The names of a names file, by record: line i belongs to record i of the figure file
// (0-based, skipped records included). Only the lines that give a name take memory.
class FigureNames {
public:
    // The name on the record's line; nothing when the file has no such line or the line
    // gives no name.
    std::optional<FigureName> of(std::size_t record) const;
    // Complete lines, those without a name included.
    std::size_t lineCount() const { return lines_; }

private:
    friend FigureNames ParseFigureNames(std::string_view bytes);

    struct Entry {
        std::size_t record;
        std::size_t at;  // in text_: the German name, then the English one
        std::size_t germanSize;
        std::size_t englishSize;
    };
    std::string text_;
    std::vector<Entry> entries_;  // ascending by record
    std::size_t lines_ = 0;
};

// Any bytes at all; what cannot be read as a name is no name, and nothing moves the lines
// after it.
FigureNames ParseFigureNames(std::string_view bytes);

// Reads the file through platform/regularfile.h and parses it; no names at all when it is
// missing, no regular file, larger than kMaxNamesFileSize or unreadable.
FigureNames LoadFigureNames(const std::filesystem::path& path);

// Whether the file carries the name exactly as it is: valid UTF-8 of at most kMaxNameSize
// bytes, not empty, no control character, no space at either end.
bool NameStorable(std::string_view name);

// The file's bytes, one line per name in the order given. A name that is not storable
// still takes its line, without a name, so the lines after it keep their records.
std::string EncodeFigureNames(const std::vector<FigureName>& names);

}  // namespace zt
