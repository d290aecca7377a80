// Which partly covered cells may share a cell: a unit cell of code b may be laid onto a
// pieces-layer cell of value a only if (a, b) is one of the 300 listed pairs. The list is
// deliberately not symmetric: (2, 38) is allowed, (38, 2) is not, so with odd turns the
// order of laying pieces can matter.
#pragma once

#include <array>
#include <cstdint>

namespace zt {

struct FitPair {
    std::uint8_t a;  // value already in the pieces layer
    std::uint8_t b;  // code of the unit cell laid onto it
};

inline constexpr int kFitPairCount = 300;
extern const std::array<FitPair, kFitPairCount> fitPairs;

// True when (a, b) is listed. Same answer as a linear search of fitPairs, from a
// lookup table built once from it.
bool PairAllowed(std::uint8_t a, std::uint8_t b);

}  // namespace zt
