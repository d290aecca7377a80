/*
 * Keeps the fit rules as rows and derives two forms from them: a flat pair list for callers and a
 * 64 by 64 truth table. PairAllowed answers from the table with a single lookup. Since both forms
 * are built from the same rows, an edit to a row reaches both.
 */
#include "board/fitpairs.h"

#include <initializer_list>

namespace zt {

namespace {

// The list only refers to its backing array, which lives as long as kRows because the rows are
// initialised in place there.
struct FitRow {
    std::uint8_t a;
    std::initializer_list<std::uint8_t> allowed;
};

// One row per layer value a, as the table is read: a, then the unit codes it accepts.
constexpr FitRow kRows[] = {
    {1, {2, 4, 6, 9, 16, 19, 22, 24, 35, 41, 47, 54, 63}},
    {2, {1, 3, 7, 11, 17, 20, 29, 38, 40, 42, 45, 51, 62}},
    {3, {2, 4, 8, 12, 16, 19, 22, 24, 34, 36, 44, 49, 61}},
    {4, {1, 3, 5, 14, 17, 20, 30, 40, 42, 43, 46, 48, 60}},
    {5, {4, 7, 8, 11, 12, 16, 25, 34, 37, 43, 46, 50, 59}},
    {6, {1, 7, 8, 11, 12, 17, 25, 29, 37, 41, 54, 55, 58}},
    {7, {2, 5, 6, 9, 14, 19, 27, 35, 38, 39, 51, 53, 57}},
    {8, {3, 5, 6, 9, 14, 20, 27, 30, 36, 39, 49, 52, 56}},
    {9, {1, 7, 8, 11, 12, 17, 29, 37, 41, 54, 55}},
    {10, {54}},
    {11, {2, 5, 6, 9, 14, 19, 27, 35, 38, 51, 53}},
    {12, {3, 5, 6, 9, 14, 20, 30, 36, 39, 49, 52}},
    {13, {51}},
    {14, {4, 7, 8, 11, 12, 16, 25, 34, 43, 46, 50}},
    {15, {49}},
    {16, {1, 3, 5, 14, 17, 20, 30, 42, 43, 46, 48}},
    {17, {2, 4, 6, 9, 16, 19, 24, 35, 41, 47, 54}},
    {18, {46}},
    {19, {1, 3, 7, 11, 17, 20, 29, 38, 40, 45, 51}},
    {20, {2, 4, 8, 12, 16, 19, 22, 34, 36, 44, 49}},
    {21, {43}},
    {22, {1, 3, 20, 42}},
    {23, {41}},
    {24, {1, 3, 17, 40}},
    {25, {5, 6, 14, 39}},
    {26, {38}},
    {27, {7, 8, 11, 37}},
    {28, {36}},
    {29, {2, 6, 9, 19, 35}},
    {30, {4, 8, 12, 16, 34}},
    {34, {3, 5, 14, 20, 30}},
    {35, {1, 7, 11, 17, 29}},
    {36, {3, 8, 20}},
    {37, {5, 6, 9, 27}},
    {38, {1, 7, 19}},
    {39, {7, 8, 12, 25}},
    {40, {2, 4, 19, 24}},
    {41, {1, 6, 17}},
    {42, {2, 4, 16, 22}},
    {43, {4, 5, 16}},
    {44, {3, 20}},
    {45, {2, 19}},
    {46, {4, 5, 14}},
    {47, {1, 17}},
    {48, {4, 16}},
    {49, {3, 8, 12}},
    {50, {5, 14}},
    {51, {2, 7, 11}},
    {52, {8, 12}},
    {53, {7, 11}},
    {54, {1, 6, 9}},
    {55, {6, 9}},
    {56, {8}},
    {57, {7}},
    {58, {6}},
    {59, {5}},
    {60, {4}},
    {61, {3}},
    {62, {2}},
    {63, {1}},
};

// Pairs keep the row order: row 1 has 13 codes, so {2, 1} lands at out[13].
constexpr std::array<FitPair, kFitPairCount> Flatten() {
    std::array<FitPair, kFitPairCount> out{};
    std::size_t n = 0;
    for (const FitRow& row : kRows)
        for (std::uint8_t b : row.allowed) out[n++] = FitPair{row.a, b};
    return out;
}

constexpr int CountPairs() {
    int n = 0;
    for (const FitRow& row : kRows) n += static_cast<int>(row.allowed.size());
    return n;
}
// Too few pairs would leave {0, 0} entries at the end of fitPairs and too many would overrun it,
// so adding or removing a code means changing kFitPairCount too.
static_assert(CountPairs() == kFitPairCount, "the fit table holds exactly 300 pairs");

// Layer values and unit codes in the table are all below 64: a full cell accepts nothing.
using Lookup = std::array<std::array<bool, 64>, 64>;

// Pairs not listed stay false. Both row values and codes serve as indexes, so they must stay below
// 64.
constexpr Lookup BuildLookup() {
    Lookup table{};
    for (const FitRow& row : kRows)
        for (std::uint8_t b : row.allowed) table[row.a][b] = true;
    return table;
}

constexpr Lookup kLookup = BuildLookup();

}  // namespace

const std::array<FitPair, kFitPairCount> fitPairs = Flatten();

// The range tests run first, so a value of 64 or more is refused without touching the table. The
// order of arguments matters: (23, 41) is listed, while row 41 accepts only 1, 6 and 17.
bool PairAllowed(std::uint8_t a, std::uint8_t b) {
    return a < 64 && b < 64 && kLookup[a][b];
}

}  // namespace zt
