// Saved games on the real disk: paths that name no regular file, files at the size limit,
// and a writable game in a read-only folder. Nothing may block, read without end or be
// written into, and a save never makes a file that the next load refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "recordingsession.h"
#include "support/files.h"
#include "support/gamepeer.h"
#include "figures/savedgame.h"
#include "support/house.h"

namespace zt {
namespace {

using namespace testfiles;
using namespace std::chrono_literals;

// A game of `figures` figures in category `group`, on the real disk; what it tells the
// player is recorded.
class DiskGame {
public:
    DiskGame(int group, int figures) {
        Peer(game_).group = group;
        for (int i = 0; i < figures; ++i) Peer(game_).figures.append(kHouse);
        for (int i = 1; i <= kMaxFigures; ++i) Peer(game_).states[i] = TFigureState{5};
    }
    Game& game() { return game_; }
    const std::vector<std::string>& told() const { return host_.log; }
    bool AllMarked() const {
        for (int i = 1; i <= kMaxFigures; ++i)
            if (game_.states()[i].value != 5) return false;
        return true;
    }

private:
    RecordingSession host_;
    DiskFileStore disk_{""};
    Game game_{nullptr, &host_, &disk_};
};

class SavedGameNotAFileTest : public testing::TestWithParam<NotAFile> {};

TEST_P(SavedGameNotAFileTest, IsNeitherLoadedNorWrittenInto) {
    TempDir dir("games");
    const std::string path = MakeNotAFile(GetParam(), dir.path() / "game.pmg").string();
    DiskGame g(2, 40);
    bool loaded = true, saved = true;
    {
        Watchdog guard(5s, std::string("a saved game that is a ") + Name(GetParam()));
        loaded = g.game().LoadProgress(path);
        saved = g.game().SaveProgress(path);
    }
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(g.AllMarked());
    EXPECT_EQ(g.told(), (std::vector<std::string>{"load failed " + path, "save failed " + path}));
    EXPECT_FALSE(fs::is_regular_file(path));
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameNotAFileTest,
                         testing::Values(NotAFile::kFifo, NotAFile::kDevZero,
                                         NotAFile::kLinkToUrandom, NotAFile::kFolder),
                         [](const auto& param) { return std::string(Name(param.param)); });

// A saved game of exactly `size` bytes: `own` bytes of category 0, the rest category 3.
std::string SavedGameOf(std::size_t size, std::size_t own) {
    return std::string(own, '\x08') + std::string(size - own, '\x31');
}

TEST(SavedGameLimit, ASaveNeverMakesAFileTheLoadRefuses) {
    TempDir dir("games");
    const std::string path = (dir.path() / "full.pmg").string();
    DiskGame g(0, 37);

    // At the limit: it loads, but a save that adds 37 figures of category 0 is refused and
    // leaves the file, which therefore still loads.
    const std::string atLimit = SavedGameOf(kMaxSavedGameSize, 0);
    Put(path, atLimit);
    EXPECT_TRUE(g.game().LoadProgress(path));
    EXPECT_FALSE(g.game().SaveProgress(path));
    EXPECT_TRUE(Get(path) == atLimit);
    EXPECT_TRUE(g.game().LoadProgress(path));

    // The same size with the category's 37 bytes already in it: the save keeps the size.
    Put(path, SavedGameOf(kMaxSavedGameSize, 37));
    EXPECT_TRUE(g.game().SaveProgress(path));
    EXPECT_EQ(fs::file_size(path), kMaxSavedGameSize);

    // Beyond the limit it is not one of ours: no load, and no save that would lose it.
    const std::string beyond = SavedGameOf(kMaxSavedGameSize + 1, 0);
    Put(path, beyond);
    DiskGame fresh(0, 37);
    EXPECT_FALSE(fresh.game().LoadProgress(path));
    EXPECT_TRUE(fresh.AllMarked());
    EXPECT_FALSE(fresh.game().SaveProgress(path));
    EXPECT_TRUE(Get(path) == beyond);
    EXPECT_EQ(fresh.told(), (std::vector<std::string>{"load failed " + path, "save failed " + path}));
}

TEST(SavedGameFile, AWritableGameInAReadOnlyFolderIsSaved) {
    TempDir dir("games");
    const fs::path folder = dir.path() / "games";
    fs::create_directory(folder);
    const fs::path path = folder / "tom.pmg";
    Put(path, std::string("\x31\x08\x32", 3));
    GiveToUnprivileged(path);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write |
                                fs::perms::others_write,
                    fs::perm_options::remove);
    DiskGame g(0, 2);
    Peer(g.game()).states[1] = TFigureState{9};
    Peer(g.game()).states[2] = TFigureState{0};
    const int saved = AsUnprivileged([&] { return g.game().SaveProgress(path.string()) ? 0 : 1; });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Get(path), std::string("\x31\x32\x09\x00", 4));
}

}  // namespace
}  // namespace zt
