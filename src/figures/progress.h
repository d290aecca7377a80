// The progress of the figures of the current category, one state byte per figure 1..1000.
#pragma once

#include <array>
#include <string>

#include "board/records.h"

namespace zt {

class ProgressTable {
public:
    TFigureState& operator[](int n) { return states_.at(Index(n)); }
    const TFigureState& operator[](int n) const { return states_.at(Index(n)); }
    void clear() { states_.fill(TFigureState{}); }

private:
    static std::size_t Index(int n) {
        if (n < 1 || n > kMaxFigures)
            throw InvariantError("figure number " + std::to_string(n) + " out of range");
        return static_cast<std::size_t>(n - 1);
    }
    std::array<TFigureState, kMaxFigures> states_{};
};

}  // namespace zt
