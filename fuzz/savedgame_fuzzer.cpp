// Saved games: any bytes read for any category and figure count, written back the way a save
// does, and read again. A save must keep every byte of the other categories in order, write
// exactly one block for its own, and read back as what it saved; the statistics of whatever
// was read must stay within their bounds. On disk the same through the file readers, and a
// FIFO is refused at once.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <span>
#include <vector>

#include "figures/chooser.h"
#include "figures/savedgame.h"
#include "play/game.h"
#include "support/gamepeer.h"
#include "figures/statistics.h"
#include "fuzz/common.h"

namespace {

using namespace zt;
using Bytes = std::vector<std::uint8_t>;

Bytes OthersOf(std::span<const std::uint8_t> bytes, int group) {
    Bytes out;
    for (std::uint8_t b : bytes)
        if (b >> 4 != group) out.push_back(b);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int group = in.ConsumeIntegralInRange(0, 7);
    const int figureCount = in.ConsumeIntegralInRange(0, kMaxFigures);
    const bool german = in.ConsumeBool();
    const Bytes file = in.ConsumeRemainingBytes<std::uint8_t>();

    // Left-overs of an earlier category must be overwritten, not read through.
    static ProgressTable states, again;
    for (int i = 1; i <= kMaxFigures; ++i) states[i] = TFigureState{0x5A};
    ReadProgress(file, group, figureCount, states);

    std::size_t k = 0;
    for (int i = 1; i <= figureCount; ++i) {
        while (k < file.size() && file[k] >> 4 != group) ++k;
        const std::uint8_t expected = k < file.size() ? file[k++] & 0x0F : 0;
        ZT_FUZZ_CHECK(states[i].value == expected);
    }
    for (int i = figureCount + 1; i <= kMaxFigures; ++i) ZT_FUZZ_CHECK(states[i].value == 0x5A);

    const Bytes saved = MergeProgress(file, group, states, figureCount);
    const Bytes others = OthersOf(file, group);
    ZT_FUZZ_CHECK(saved.size() == others.size() + static_cast<std::size_t>(figureCount));
    ZT_FUZZ_CHECK(std::equal(others.begin(), others.end(), saved.begin()));
    for (int i = 1; i <= figureCount; ++i) {
        const std::uint8_t b = saved[others.size() + static_cast<std::size_t>(i - 1)];
        ZT_FUZZ_CHECK(b == group * 16 + states[i].value);
    }

    // Read back, the save again changes nothing: the file is a fixed point of load and save.
    ReadProgress(saved, group, figureCount, again);
    for (int i = 1; i <= figureCount; ++i) ZT_FUZZ_CHECK(again[i] == states[i]);
    ZT_FUZZ_CHECK(MergeProgress(saved, group, again, figureCount) == saved);

    // The same on disk through the game session: a load through a link gives what the bytes
    // give, a save writes what the merge gives, and a FIFO is neither loaded nor written into.
    const auto path = fuzz::ScratchDir() / "game.pmg";
    fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    static DiskFileStore disk("");
    static Game game(nullptr, nullptr, &disk);
    const GameFields fields = Peer(game);
    fields.group = group;
    fields.figures.clear();
    for (int i = 0; i < figureCount; ++i) fields.figures.append(TFigure{});
    fields.states = again;  // anything: the load must replace it
    ZT_FUZZ_CHECK(game.LoadProgress(fuzz::LinkTo(path).string()));
    for (int i = 1; i <= figureCount; ++i) ZT_FUZZ_CHECK(game.states()[i] == states[i]);
    ZT_FUZZ_CHECK(game.SaveProgress(path.string()));
    const std::string written = fuzz::ReadFile(path);
    ZT_FUZZ_CHECK(written.size() == saved.size() &&
                  std::equal(saved.begin(), saved.end(), written.begin(),
                             [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
    ZT_FUZZ_CHECK(!game.LoadProgress(fuzz::Fifo().string()));
    ZT_FUZZ_CHECK(!game.SaveProgress(fuzz::Fifo().string()));

    const Statistics st = ComputeStatistics(states, figureCount, group, "", german);
    ZT_FUZZ_CHECK(st.figureCount == figureCount);
    ZT_FUZZ_CHECK(st.solvedCount >= 0 && st.solvedCount <= figureCount);
    ZT_FUZZ_CHECK(st.points >= 0 && st.points <= st.maximum);
    // Each share is rounded on its own, so the strip may end up to 3.5 pixels past its width
    // (the paint box leaves room for that); the given-up share always ends at the width and
    // may then start behind it, which the dialog draws as nothing.
    int at = 0;
    for (const StripSegment& seg : st.StripSegments()) {
        ZT_FUZZ_CHECK(seg.start >= at);
        if (seg.hints == kHintCounts - 1) {
            ZT_FUZZ_CHECK(seg.end == kStripWidth);
        } else {
            ZT_FUZZ_CHECK(seg.start <= seg.end && seg.end <= kStripWidth + 3);
            at = seg.end;
        }
    }
    for (int i = 1; i <= figureCount; ++i)
        if (const auto face = FaceOf(states[i])) ZT_FUZZ_CHECK(*face >= 0 && *face < kFaceCount);
    return 0;
}
