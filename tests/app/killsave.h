// What the kill-during-save test and its helper program agree on: the two progress
// patterns the helper saves in turn.
#pragma once

#include <cstdint>

namespace zt::killsave {

// The progress of figure n in the old and in the new game; they differ for every figure.
inline std::uint8_t OldValue(int n) {
    return static_cast<std::uint8_t>(n % 16);
}
inline std::uint8_t NewValue(int n) {
    return static_cast<std::uint8_t>((n + 5) % 16);
}

}  // namespace zt::killsave
