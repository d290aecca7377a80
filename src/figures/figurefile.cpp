#include "figures/figurefile.h"

#include <string>

#include "board/board.h"
#include "board/figuresetup.h"
#include "board/tans.h"
#include "platform/regularfile.h"

namespace zt {

const TFigure& FigureTable::figure(int n) const {
    if (n < 1 || n > count_)
        throw InvariantError("figure " + std::to_string(n) + " of " + std::to_string(count_) +
                             " does not exist");
    return figures_[static_cast<std::size_t>(n - 1)];
}

std::size_t FigureTable::record(int n) const {
    (void)figure(n);  // throws, as for the figure, when there is no figure n
    return records_[static_cast<std::size_t>(n - 1)];
}

bool FigureTable::append(const TFigure& f, std::size_t record) {
    if (count_ >= kMaxFigures) return false;
    figures_[static_cast<std::size_t>(count_)] = f;
    records_[static_cast<std::size_t>(count_++)] = record;
    return true;
}

bool RecordIsPlayable(const TFigure& f) {
    static const Board empty;
    for (int p = 1; p <= kPieces; ++p) {
        const TPiecePos pos = f[p];
        if (pos.orientation >= kOrientations) return false;
        if (!empty.PieceInside(p, pos.x, pos.y, pos.orientation)) return false;
    }
    // Pieces stacked on one another can push a cell of the target layer, or of the piece
    // layer once hints lay them over the start placements, beyond 255. A set-up with every
    // hint passes through the layers of all smaller hint counts too, so one trial shows it.
    thread_local BoardState trial;
    try {
        SetUpFigure(trial, f, TFigureState{TFigureState::kHintMask});
    } catch (const InvariantError&) {
        return false;
    }
    return true;
}

namespace {

// Takes record number `index` of the file into the table when it belongs to `group`.
void TakeRecord(const std::uint8_t* rec, std::size_t index, int group, FigureTable& table,
                ParseResult& result) {
    if (rec[0] != group) return;
    TFigure f;
    for (int p = 1; p <= kPieces; ++p) {
        const std::uint8_t* b = rec + 1 + (p - 1) * 3;
        f[p] = TPiecePos{b[0], b[1], b[2]};
    }
    if (RecordIsPlayable(f))
        table.append(f, index);
    else
        ++result.skipped;
}

}  // namespace

ParseResult ParseFigures(std::span<const std::uint8_t> bytes, int group, FigureTable& table) {
    ParseResult result;
    table.clear();
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        if (table.figureCount() >= kMaxFigures) break;
        TakeRecord(bytes.data() + at, at / kRecordSize, group, table, result);
    }
    return result;
}

bool LoadFigureFile(const std::filesystem::path& path, int group, FigureTable& table) {
    RegularFile in(path, kMaxFigureFileSize);
    // Record by record, so a large file costs no memory and reading stops at 1000 figures.
    FigureTable fresh;
    ParseResult result;
    std::array<std::uint8_t, 256 * kRecordSize> chunk{};
    std::size_t index = 0;  // of the chunk's first record in the file
    while (in.outcome() == ReadOutcome::kRead && fresh.figureCount() < kMaxFigures) {
        // A read may come back short before the end; records are only ever taken whole.
        std::size_t got = 0;
        while (got < chunk.size()) {
            const std::size_t n = in.Read(chunk.data() + got, chunk.size() - got);
            if (n == 0) break;
            got += n;
        }
        for (std::size_t at = 0; at + kRecordSize <= got; at += kRecordSize) {
            if (fresh.figureCount() >= kMaxFigures) break;
            TakeRecord(chunk.data() + at, index + at / kRecordSize, group, fresh, result);
        }
        index += chunk.size() / kRecordSize;
        if (got < chunk.size()) break;  // the end; a partial record there is ignored
    }
    if (in.outcome() != ReadOutcome::kRead) return false;
    table = fresh;
    return true;
}

std::array<std::uint8_t, kRecordSize> EncodeRecord(int category, const TFigure& f) {
    std::array<std::uint8_t, kRecordSize> r{};
    r[0] = static_cast<std::uint8_t>(category);
    for (int p = 1; p <= kPieces; ++p) {
        const std::size_t b = 1 + static_cast<std::size_t>(p - 1) * 3;
        r[b] = f[p].x;
        r[b + 1] = f[p].y;
        r[b + 2] = f[p].orientation;
    }
    return r;
}

}  // namespace zt
