// The names file: any bytes, read from disk (also through a link) and from memory. Both
// ways must give the same names, a FIFO must be refused at once, every name given must be
// one the file could carry, and encoding the names again must give them back line for line.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "figures/figurenames.h"
#include "fuzz/common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto path = fuzz::ScratchDir() / "pelm.nam";
    fuzz::WriteFile(path, bytes);

    const FigureNames parsed = ParseFigureNames(bytes);
    for (const auto& read : {LoadFigureNames(path), LoadFigureNames(fuzz::LinkTo(path))}) {
        ZT_FUZZ_CHECK(read.lineCount() == parsed.lineCount());
        for (std::size_t r = 0; r <= parsed.lineCount(); ++r) ZT_FUZZ_CHECK(read.of(r) == parsed.of(r));
    }
    ZT_FUZZ_CHECK(LoadFigureNames(fuzz::Fifo()).lineCount() == 0);

    // Every line beyond the last is nameless; the names given survive a round trip.
    ZT_FUZZ_CHECK(!parsed.of(parsed.lineCount()));
    std::vector<FigureName> names;
    std::vector<bool> named;
    for (std::size_t r = 0; r < parsed.lineCount(); ++r) {
        const std::optional<FigureName> n = parsed.of(r);
        if (n) {
            ZT_FUZZ_CHECK(NameStorable(n->german) && NameStorable(n->english));
        }
        names.push_back(n.value_or(FigureName{}));
        named.push_back(n.has_value());
    }
    const FigureNames again = ParseFigureNames(EncodeFigureNames(names));
    ZT_FUZZ_CHECK(again.lineCount() == names.size());
    for (std::size_t r = 0; r < names.size(); ++r)
        ZT_FUZZ_CHECK(named[r] ? again.of(r) == names[r] : !again.of(r));
    return 0;
}
