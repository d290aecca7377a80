// Reading the figure file "pelm.dat": a plain sequence of 22-byte records (a category
// byte, then the seven placements), no header. See figurefile.md for the format.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "board/records.h"

namespace zt {

inline constexpr int kRecordSize = 22;
inline constexpr int kCategories = 8;
// Eight full categories take 176 kB; a file beyond this is not a figure file.
inline constexpr std::size_t kMaxFigureFileSize = 16 * 1024 * 1024;

// The figures of one category, numbered 1..figureCount in file order.
class FigureTable {
public:
    // The record of a figure that came from no file.
    static constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

    int figureCount() const { return count_; }
    // Figure n, 1..figureCount.
    const TFigure& figure(int n) const;
    // Where figure n stands in the figure file: its record's index among all records of
    // all categories, skipped ones included (the names file has a line for each).
    std::size_t record(int n) const;

    void clear() { count_ = 0; }
    // Appends a figure; false when the table is full.
    bool append(const TFigure& f, std::size_t record = kNoRecord);

private:
    std::array<TFigure, kMaxFigures> figures_{};
    std::array<std::size_t, kMaxFigures> records_{};
    int count_ = 0;
};

// A record can be laid on the board: every orientation 0..31, every piece's units inside
// the raster, and no cell of either layer beyond 255 at any hint count. Records that fail
// are never turned into figures, so no data file can stop the set-up.
bool RecordIsPlayable(const TFigure& f);

struct ParseResult {
    int skipped = 0;  // records of the category that could not be played
};

// Fills `table` with the playable figures of `group` from the bytes of a figure file.
// A partial record at the end is ignored; reading stops at 1000 figures.
ParseResult ParseFigures(std::span<const std::uint8_t> bytes, int group, FigureTable& table);

// Reads the file and parses it; false (and `table` unchanged) when it is missing, no regular
// file, larger than kMaxFigureFileSize or unreadable.
bool LoadFigureFile(const std::filesystem::path& path, int group, FigureTable& table);

// The 22 bytes of one record, as the compiler writes them.
std::array<std::uint8_t, kRecordSize> EncodeRecord(int category, const TFigure& f);

}  // namespace zt
