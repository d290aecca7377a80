// Writing the player's files: atomically where the folder allows it, in place where only the
// file is writable, never into what is no regular file, and clearing what killed writes
// left behind, but nothing else.
#include "platform/replacefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/files.h"

namespace zt {
namespace {

using namespace testfiles;
using namespace std::chrono_literals;

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFileContents, CreatesReplacesAndLeavesNothingBeside) {
    TempDir dir("write");
    const fs::path path = dir.path() / "game.pmg";
    EXPECT_EQ(ReplaceFileContents(path, "first"), WriteOutcome::kReplaced);
    EXPECT_EQ(Get(path), "first");
    EXPECT_EQ(ReplaceFileContents(path, "the second, longer"), WriteOutcome::kReplaced);
    EXPECT_EQ(Get(path), "the second, longer");
    EXPECT_EQ(ReplaceFileContents(path, ""), WriteOutcome::kReplaced);
    EXPECT_EQ(Get(path), "");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"game.pmg"});
}

TEST(ReplaceFileContents, ALinkStaysALinkEvenToAFileStillToBeMade) {
    TempDir dir("write");
    const fs::path d = dir.path();
    fs::create_directory(d / "dotfiles");
    fs::create_symlink("dotfiles/z.ini", d / "z.ini");         // to a file not there yet
    fs::create_symlink(d / "z.ini", d / "chain.ini");          // a link to that link
    fs::create_symlink(d / "gone" / "z.ini", d / "lost.ini");  // into a folder that is gone
    EXPECT_EQ(ReplaceFileContents(d / "chain.ini", "first"), WriteOutcome::kReplaced);
    EXPECT_TRUE(fs::is_symlink(d / "chain.ini"));
    EXPECT_TRUE(fs::is_symlink(d / "z.ini"));
    EXPECT_EQ(Get(d / "dotfiles" / "z.ini"), "first");
    EXPECT_EQ(ReplaceFileContents(d / "z.ini", "second"), WriteOutcome::kReplaced);
    EXPECT_EQ(Get(d / "dotfiles" / "z.ini"), "second");
    // Nowhere to follow the link to: the settings are kept in place of the link.
    EXPECT_EQ(ReplaceFileContents(d / "lost.ini", "kept"), WriteOutcome::kReplaced);
    EXPECT_FALSE(fs::is_symlink(d / "lost.ini"));
    EXPECT_EQ(Get(d / "lost.ini"), "kept");
}

TEST(ReplaceFileContents, KeepsTheModeAndWhereAllowedTheOwner) {
    TempDir dir("write");
    const fs::path path = dir.path() / "z.ini";
    Put(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    GiveToUnprivileged(path);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    EXPECT_EQ(ReplaceFileContents(path, "new"), WriteOutcome::kReplaced);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // Root's write leaves a player's file the player's.
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST(ReplaceFileContents, NeverWritesIntoWhatIsNoRegularFile) {
    for (const NotAFile kind : {NotAFile::kFifo, NotAFile::kLinkToUrandom, NotAFile::kFolder}) {
        TempDir dir("write");
        const fs::path path = MakeNotAFile(kind, dir.path() / "game.pmg");
        const std::vector<std::string> before = Entries(dir.path());
        WriteOutcome outcome;
        {
            // Opening a FIFO for writing would wait for a reader for ever.
            Watchdog guard(5s, std::string("writing to a ") + Name(kind));
            outcome = ReplaceFileContents(path, "x");
        }
        EXPECT_EQ(outcome, WriteOutcome::kFailed) << Name(kind);
        EXPECT_EQ(Entries(dir.path()), before) << Name(kind);
        EXPECT_FALSE(fs::is_regular_file(path)) << Name(kind);
    }
}

// A read-only folder, as the user who runs the write sees it, holding `file` (when given)
// with the given mode, owned by that user.
struct ReadOnlyFolderCase {
    const char* name;
    bool fileThere;
    fs::perms fileMode;
    WriteOutcome outcome;
};

class ReadOnlyFolderTest : public testing::TestWithParam<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyFolderTest, WritesAWritableFileInPlaceAndNothingElse) {
    const ReadOnlyFolderCase& c = GetParam();
    TempDir dir("write");
    const fs::path folder = dir.path() / "games";
    fs::create_directory(folder);
    const fs::path path = folder / "game.pmg";
    const std::string old = "the old game, longer than the new one";
    if (c.fileThere) {
        Put(path, old);
        fs::permissions(path, c.fileMode);
        GiveToUnprivileged(path);
    }
    // Root keeps the folder; nobody may enter and read it but not create anything.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const int outcome =
        AsUnprivileged([&] { return static_cast<int>(ReplaceFileContents(path, "new game")); });
    if (!RunningAsRoot() && c.fileThere && ::access(folder.c_str(), W_OK) == 0)
        GTEST_SKIP() << "folder modes do not bind this user";

    EXPECT_EQ(outcome, static_cast<int>(c.outcome));
    if (c.outcome == WriteOutcome::kWrittenInPlace) {
        EXPECT_EQ(Get(path), "new game");  // shorter: the rest of the old one is cut off
    } else if (c.fileThere) {
        EXPECT_EQ(Get(path), old);
    } else {
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(Entries(folder).size(), c.fileThere ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadOnlyFolderTest,
    testing::Values(ReadOnlyFolderCase{"WritableFile", true,
                                       fs::perms::owner_read | fs::perms::owner_write,
                                       WriteOutcome::kWrittenInPlace},
                    ReadOnlyFolderCase{"ReadOnlyFile", true, fs::perms::owner_read,
                                       WriteOutcome::kFailed},
                    ReadOnlyFolderCase{"NoFileYet", false, fs::perms::none, WriteOutcome::kFailed}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReplaceFileContents, InPlaceAFileCanAlsoGrow) {
    TempDir dir("write");
    const fs::path folder = dir.path() / "games";
    fs::create_directory(folder);
    const fs::path path = folder / "game.pmg";
    Put(path, "old");
    GiveToUnprivileged(path);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::string longer(100000, 'n');
    EXPECT_EQ(AsUnprivileged([&] { return static_cast<int>(ReplaceFileContents(path, longer)); }),
              static_cast<int>(WriteOutcome::kWrittenInPlace));
    EXPECT_EQ(Get(path), longer);
}

TEST(ReplaceFileContents, RemovesWhatKilledWritesLeftAndNothingElse) {
    TempDir dir("write");
    const fs::path d = dir.path();
    Put(d / "game.pmg", "old");
    Put(d / "outside", "not ours to remove");
    const std::vector<std::string> stale = {".game.pmg.0000abcd.tmp", ".game.pmg.1f.tmp",
                                            ".game.pmg.ffffffff.tmp"};
    const std::vector<std::string> kept = {
        ".game.pmg.0000abcd.tmp.keep", "game.pmg.0000abcd.tmp",  ".game.pmg.xyz.tmp",
        ".game.pmg.123456789.tmp",     ".other.pmg.0000abcd.tmp", ".game.pmg..tmp",
        ".game.pmg.ABCD.tmp",          ".game.pmg.0000abce.tmp",  // a folder
        ".game.pmg.0000abcf.tmp",                                 // a link to "outside"
        ".game.pmg.0000abd0.tmp",  // locked: another program's write in progress
        "game.pmg", "outside"};
    for (const std::string& name : stale) Put(d / name, "half a game");
    for (const std::string& name : kept) {
        if (name == ".game.pmg.0000abce.tmp")
            fs::create_directory(d / name);
        else if (name == ".game.pmg.0000abcf.tmp")
            fs::create_symlink(d / "outside", d / name);
        else if (name != "game.pmg" && name != "outside")
            Put(d / name, "someone else's");
    }
    const int busy = ::open((d / ".game.pmg.0000abd0.tmp").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    EXPECT_EQ(ReplaceFileContents(d / "game.pmg", "new"), WriteOutcome::kReplaced);
    ::close(busy);

    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(d), expected);
    EXPECT_EQ(Get(d / "outside"), "not ours to remove");
    EXPECT_EQ(Get(d / "game.pmg"), "new");
}

TEST(ReplaceFileContents, AFailedWriteRemovesNothing) {
    TempDir dir("write");
    const fs::path d = dir.path();
    Put(d / ".game.pmg.0000abcd.tmp", "half a game");
    fs::create_directory(d / "game.pmg");  // cannot be written
    EXPECT_EQ(ReplaceFileContents(d / "game.pmg", "new"), WriteOutcome::kFailed);
    EXPECT_TRUE(fs::exists(d / ".game.pmg.0000abcd.tmp"));
}

TEST(IsTemporaryNameOf, KnowsItsOwnNamesOnly) {
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {".ziroziza.ini.0123abcd.tmp", true}, {".ziroziza.ini.0.tmp", true},
        {".ziroziza.ini.abcdef01.tmp", true}, {".ziroziza.ini..tmp", false},
        {".ziroziza.ini.0123abcd9.tmp", false}, {".ziroziza.ini.0123ABCD.tmp", false},
        {".ziroziza.ini.0123abcd.tmp~", false}, {"ziroziza.ini.0123abcd.tmp", false},
        {".ziroziza.ini.0123abcd", false},      {".ziroziza.ini", false},
        {".tmp", false},                         {".other.ini.0123abcd.tmp", false},
        {".ziroziza.ini.g.tmp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTemporaryNameOf(c.name, "ziroziza.ini"), c.ours) << c.name;
    EXPECT_FALSE(IsTemporaryNameOf("..0.tmp", ""));
}

}  // namespace
}  // namespace zt
