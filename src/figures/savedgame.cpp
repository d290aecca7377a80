/*
 * Splits and rebuilds saved bytes by category; a figure's number is not stored but follows from
 * its byte's position among those of its category.
 */
#include "figures/savedgame.h"

namespace zt {

void ReadProgress(std::span<const std::uint8_t> bytes, int group, int figureCount,
                  ProgressTable& states) {
    // Cleared first, so no progress from an earlier category survives where the bytes run out.
    for (int i = 1; i <= figureCount; ++i) states[i] = TFigureState{};
    int i = 1;
    for (std::uint8_t b : bytes) {
        if (i > figureCount) break;
        if (b >> 4 != group) continue;
        states[i++] = TFigureState{static_cast<std::uint8_t>(b & 0x0F)};
    }
}

std::vector<std::uint8_t> MergeProgress(std::span<const std::uint8_t> existing, int group,
                                        const ProgressTable& states, int figureCount) {
    std::vector<std::uint8_t> out;
    out.reserve(existing.size() + static_cast<std::size_t>(figureCount));
    for (std::uint8_t b : existing)
        if (b >> 4 != group) out.push_back(b);
    // Group 2 with state 9 is stored as 41.
    for (int j = 1; j <= figureCount; ++j)
        out.push_back(static_cast<std::uint8_t>(group * 16 + (states[j].value & 0x0F)));
    return out;
}

}  // namespace zt
