// The figure file and saved games when the path names no regular file (a FIFO, a device, a
// link to one, a folder), and files right at their size limits. Nothing may block, read
// without end or be written into; a save never makes a file that the next load refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/savedgamefile.h"
#include "support/files.h"
#include "support/house.h"

namespace zt {
namespace {

using namespace testfiles;
using namespace std::chrono_literals;

ProgressTable Marked() {
    ProgressTable t;
    for (int i = 1; i <= kMaxFigures; ++i) t[i] = TFigureState{5};
    return t;
}

bool AllMarked(const ProgressTable& t) {
    for (int i = 1; i <= kMaxFigures; ++i)
        if (t[i].value != 5) return false;
    return true;
}

class NotAFileTest : public testing::TestWithParam<NotAFile> {
protected:
    void SetUp() override { path_ = MakeNotAFile(GetParam(), dir_.path() / "thing"); }
    std::string What(const char* reader) const {
        return std::string(reader) + " from a " + Name(GetParam());
    }
    TempDir dir_{"special"};
    fs::path path_;
};

TEST_P(NotAFileTest, IsNoFigureFile) {
    FigureTable table;
    table.append(kHouse);
    bool loaded = true;
    {
        Watchdog guard(5s, What("figures"));
        loaded = LoadFigureFile(path_, 0, table);
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(table.figureCount(), 1);  // unchanged
}

TEST_P(NotAFileTest, IsNoSavedGameToLoadOrToSaveInto) {
    ProgressTable states = Marked();
    bool loaded = true;
    SaveOutcome saved = SaveOutcome::kSaved;
    {
        Watchdog guard(5s, What("a saved game"));
        loaded = LoadProgressFile(path_, 2, 40, states);
        saved = SaveProgressFile(path_, 2, states, 40);
    }
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(AllMarked(states));
    EXPECT_EQ(saved, SaveOutcome::kUnreadable);
    EXPECT_FALSE(fs::is_regular_file(path_));
}

INSTANTIATE_TEST_SUITE_P(Files, NotAFileTest,
                         testing::Values(NotAFile::kFifo, NotAFile::kDevZero,
                                         NotAFile::kLinkToUrandom, NotAFile::kFolder),
                         [](const auto& param) { return std::string(Name(param.param)); });

// A figure file of exactly `size` bytes: the house in category 2, then records of a
// category that does not exist.
std::string FigureFileOf(std::size_t size) {
    const auto house = EncodeRecord(2, kHouse);
    std::string bytes(house.begin(), house.end());
    bytes.resize(size, '\x09');
    return bytes;
}

TEST(FigureFileLimit, AFileAtTheLimitIsReadAndOneByteMoreIsRefused) {
    TempDir dir("special");
    const fs::path path = dir.path() / "pelm.dat";
    FigureTable table;
    Put(path, FigureFileOf(kMaxFigureFileSize));
    ASSERT_TRUE(LoadFigureFile(path, 2, table));
    EXPECT_EQ(table.figureCount(), 1);
    Put(path, FigureFileOf(kMaxFigureFileSize + 1));
    EXPECT_FALSE(LoadFigureFile(path, 2, table));
}

// A saved game of exactly `size` bytes: `own` bytes of category 0, the rest category 3.
std::string SavedGameOf(std::size_t size, std::size_t own) {
    return std::string(own, '\x08') + std::string(size - own, '\x31');
}

TEST(SavedGameLimit, ASaveNeverMakesAFileTheLoadRefuses) {
    TempDir dir("special");
    const fs::path path = dir.path() / "full.pmg";
    ProgressTable states = Marked();

    // At the limit: it loads, but a save that adds 37 figures of category 0 is refused and
    // leaves the file, which therefore still loads.
    const std::string atLimit = SavedGameOf(kMaxSavedGameSize, 0);
    Put(path, atLimit);
    EXPECT_TRUE(LoadProgressFile(path, 0, 37, states));
    EXPECT_EQ(SaveProgressFile(path, 0, states, 37), SaveOutcome::kTooLarge);
    EXPECT_TRUE(Get(path) == atLimit);
    EXPECT_TRUE(LoadProgressFile(path, 0, 37, states));

    // The same size with the category's 37 bytes already in it: the save keeps the size.
    Put(path, SavedGameOf(kMaxSavedGameSize, 37));
    EXPECT_EQ(SaveProgressFile(path, 0, states, 37), SaveOutcome::kSaved);
    EXPECT_EQ(fs::file_size(path), kMaxSavedGameSize);

    // Beyond the limit it is not one of ours: no load, and no save that would lose it.
    const std::string beyond = SavedGameOf(kMaxSavedGameSize + 1, 0);
    Put(path, beyond);
    states = Marked();
    EXPECT_FALSE(LoadProgressFile(path, 0, 37, states));
    EXPECT_TRUE(AllMarked(states));
    EXPECT_EQ(SaveProgressFile(path, 0, states, 37), SaveOutcome::kUnreadable);
    EXPECT_TRUE(Get(path) == beyond);
}

TEST(SavedGameFile, AWritableGameInAReadOnlyFolderIsSaved) {
    TempDir dir("special");
    const fs::path folder = dir.path() / "games";
    fs::create_directory(folder);
    const fs::path path = folder / "tom.pmg";
    Put(path, std::string("\x31\x08\x32", 3));
    GiveToUnprivileged(path);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write |
                                fs::perms::others_write,
                    fs::perm_options::remove);
    ProgressTable states;
    states[1] = TFigureState{9};
    const int outcome =
        AsUnprivileged([&] { return static_cast<int>(SaveProgressFile(path, 0, states, 2)); });
    EXPECT_EQ(outcome, static_cast<int>(SaveOutcome::kSaved));
    EXPECT_EQ(Get(path), std::string("\x31\x32\x09\x00", 4));
}

}  // namespace
}  // namespace zt
