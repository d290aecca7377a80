// Saved-game bytes: reading a category's progress and merging a save into what the file
// already holds.
#include <gtest/gtest.h>

#include <vector>

#include "figures/savedgame.h"

namespace zt {
namespace {

using Bytes = std::vector<std::uint8_t>;

ProgressTable States(std::initializer_list<std::uint8_t> values) {
    ProgressTable t;
    int i = 1;
    for (std::uint8_t v : values) t[i++] = TFigureState{v};
    return t;
}

TEST(SavedGame, ACategoryIsStoredAsOneBlockAfterTheOthers) {
    // Categories 0, 3 and 5 in that order; saving 3 gives 0, then 5, then the new 3.
    const Bytes file{0x08, 0x01, 0x30, 0x3F, 0x31, 0x52, 0x5A};
    EXPECT_EQ(MergeProgress(file, 3, States({9, 0}), 2), (Bytes{0x08, 0x01, 0x52, 0x5A, 0x39, 0x30}));
    // The example of the format: 28 2A 20.
    EXPECT_EQ(MergeProgress({}, 2, States({8, 10, 0}), 3), (Bytes{0x28, 0x2A, 0x20}));
}

TEST(SavedGame, LongFilesKeepEveryByte) {
    Bytes file;
    for (int i = 0; i < 2500; ++i) file.push_back(static_cast<std::uint8_t>(0x10 | (i % 16)));
    const Bytes merged = MergeProgress(file, 4, States({8}), 1);
    ASSERT_EQ(merged.size(), 2501u);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), merged.begin()));
}

TEST(SavedGame, ReadingTakesTheCategoryInFileOrder) {
    struct Case {
        Bytes file;
        int group, figureCount;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {{0x28, 0x11, 0x2A, 0x20}, 2, 3, {8, 10, 0}},   // interleaved
        {{0x28, 0x2A, 0x2B, 0x2C}, 2, 2, {8, 10}},      // surplus ignored
        {{0x29}, 2, 3, {9, 0, 0}},                      // missing ones are 0
        {{0x11, 0x12}, 2, 2, {0, 0}},                   // no byte of the category
        {{}, 2, 2, {0, 0}},                             // an empty file
        {{0x4F}, 4, 1, {15}},                           // given up
        {{0x47}, 4, 1, {7}},                            // seven hints, not solved
        {{0xF3, 0x83}, 7, 1, {0}},                      // no such categories
    };
    for (const Case& c : cases) {
        ProgressTable t = States({5, 5, 5, 5});
        ReadProgress(c.file, c.group, c.figureCount, t);
        for (int i = 1; i <= c.figureCount; ++i)
            EXPECT_EQ(t[i].value, c.expected[static_cast<std::size_t>(i - 1)]) << i;
    }
}

}  // namespace
}  // namespace zt
