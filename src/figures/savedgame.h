// Saved games ("*.pmg"): one byte per figure, the category in the high nibble and the
// figure's progress in the low nibble. See savedgame.md for the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "figures/progress.h"

namespace zt {

// A saved game is a byte per figure; anything larger is not one of ours. A save never
// writes a file larger than this, so that every file the game wrote loads again.
inline constexpr std::size_t kMaxSavedGameSize = 16 * 1024 * 1024;

// The progress of `group` from the bytes of a saved game: the k-th byte of the category is
// figure k. Figures beyond the file's bytes are 0; bytes beyond `figureCount` are ignored.
void ReadProgress(std::span<const std::uint8_t> bytes, int group, int figureCount,
                  ProgressTable& states);

// The bytes a save writes: every byte of the other categories from `existing`, in their
// order, then the block of `group` for figures 1..figureCount. Nothing else is dropped,
// however long the file.
std::vector<std::uint8_t> MergeProgress(std::span<const std::uint8_t> existing, int group,
                                        const ProgressTable& states, int figureCount);

}  // namespace zt
