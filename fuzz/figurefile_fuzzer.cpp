// The figure file: any bytes, read from disk (also through a link) and from memory, for
// every category. Both ways must give the same figures, a FIFO must be refused at once, every figure taken must be one the file holds for that
// category, and every figure taken must lay out on the board.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "fuzz/common.h"

namespace {

using namespace zt;

// The records of `group` in file order, as the reader must see them.
std::vector<std::span<const std::uint8_t>> RecordsOf(std::span<const std::uint8_t> bytes,
                                                     int group) {
    std::vector<std::span<const std::uint8_t>> out;
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize)
        if (bytes[at] == group) out.push_back(bytes.subspan(at, kRecordSize));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto path = fuzz::ScratchDir() / "pelm.dat";
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));

    // The tables are large; keep them off the stack.
    static FigureTable parsed, loaded;
    static BoardState board;
    // Categories beyond 0..7 must simply find nothing a category byte does not say.
    for (int group : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255, -1}) {
        const ParseResult result = ParseFigures(bytes, group, parsed);
        loaded.clear();
        ZT_FUZZ_CHECK(LoadFigureFile(path, group, loaded));
        ZT_FUZZ_CHECK(parsed.figureCount() == loaded.figureCount());
        ZT_FUZZ_CHECK(parsed.figureCount() <= kMaxFigures);

        const auto records = RecordsOf(bytes, group);
        ZT_FUZZ_CHECK(static_cast<std::size_t>(parsed.figureCount() + result.skipped) <=
                      records.size());
        if (parsed.figureCount() < kMaxFigures)
            ZT_FUZZ_CHECK(static_cast<std::size_t>(parsed.figureCount() + result.skipped) ==
                          records.size());

        // The figures taken are the playable records of the category, in file order.
        std::size_t next = 0;
        for (int n = 1; n <= parsed.figureCount(); ++n) {
            const TFigure& f = parsed.figure(n);
            ZT_FUZZ_CHECK(f == loaded.figure(n));
            ZT_FUZZ_CHECK(RecordIsPlayable(f));
            const auto encoded = EncodeRecord(group, f);
            while (next < records.size() &&
                   !std::equal(encoded.begin(), encoded.end(), records[next].begin()))
                ++next;
            ZT_FUZZ_CHECK(next < records.size());
            ++next;
            // A figure the reader took never stops the set-up (the player's progress byte
            // can be anything too).
            SetUpFigure(board, f, TFigureState{static_cast<std::uint8_t>(n % 16)});
        }
    }
    // Through a link the same figures; a FIFO is no figure file, and nothing waits for it.
    const int group = size > 0 ? data[0] : 0;
    ParseFigures(bytes, group, parsed);
    loaded.clear();
    ZT_FUZZ_CHECK(LoadFigureFile(fuzz::LinkTo(path), group, loaded));
    ZT_FUZZ_CHECK(loaded.figureCount() == parsed.figureCount());
    ZT_FUZZ_CHECK(!LoadFigureFile(fuzz::Fifo(), group, loaded));
    return 0;
}
