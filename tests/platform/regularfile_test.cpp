// Reading outside files: only regular files, never past the limit, never waiting.
#include "platform/regularfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/files.h"

namespace zt {
namespace {

using namespace testfiles;
using namespace std::chrono_literals;

constexpr std::size_t kLimit = 100;

struct ReadCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    ReadOutcome outcome;
    std::string bytes;  // what a successful read gives
};

const std::string kAtTheLimit(kLimit, 'x');

fs::path PutFile(const fs::path& dir, const std::string& bytes) {
    Put(dir / "f", bytes);
    return dir / "f";
}

const ReadCase kReadCases[] = {
    {"Regular", [](const fs::path& d) { return PutFile(d, "abc"); }, ReadOutcome::kRead, "abc"},
    {"Empty", [](const fs::path& d) { return PutFile(d, ""); }, ReadOutcome::kRead, ""},
    {"AtTheLimit", [](const fs::path& d) { return PutFile(d, kAtTheLimit); }, ReadOutcome::kRead,
     kAtTheLimit},
    {"OneByteTooMany", [](const fs::path& d) { return PutFile(d, kAtTheLimit + "y"); },
     ReadOutcome::kTooLarge, ""},
    {"LinkToARegularFile",
     [](const fs::path& d) {
         PutFile(d, "linked");
         fs::create_symlink(d / "f", d / "link");
         return d / "link";
     },
     ReadOutcome::kRead, "linked"},
    {"Missing", [](const fs::path& d) { return d / "none"; }, ReadOutcome::kMissing, ""},
    {"LinkToNothing",
     [](const fs::path& d) {
         fs::create_symlink(d / "none", d / "link");
         return d / "link";
     },
     ReadOutcome::kMissing, ""},
    {"BelowAFile",
     [](const fs::path& d) { return PutFile(d, "plain") / "below"; },
     ReadOutcome::kMissing, ""},
    {"Fifo", [](const fs::path& d) { return MakeNotAFile(NotAFile::kFifo, d / "p"); },
     ReadOutcome::kNotAFile, ""},
    {"DevZero", [](const fs::path& d) { return MakeNotAFile(NotAFile::kDevZero, d / "z"); },
     ReadOutcome::kNotAFile, ""},
    {"LinkToUrandom",
     [](const fs::path& d) { return MakeNotAFile(NotAFile::kLinkToUrandom, d / "r"); },
     ReadOutcome::kNotAFile, ""},
    {"Folder", [](const fs::path& d) { return MakeNotAFile(NotAFile::kFolder, d / "dir"); },
     ReadOutcome::kNotAFile, ""},
    // A file that says it is empty yet goes on: the limit holds whatever the size said.
    {"ProcFileLongerThanItsSize", [](const fs::path&) { return fs::path("/proc/self/maps"); },
     ReadOutcome::kTooLarge, ""},
};

class ReadRegularFileTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRegularFileTest, GivesTheBytesOrSaysWhyNot) {
    const ReadCase& c = GetParam();
    TempDir dir("read");
    const fs::path path = c.make(dir.path());
    std::string bytes = "left over";
    ReadOutcome outcome;
    {
        Watchdog guard(5s, std::string("reading ") + c.name);
        outcome = ReadRegularFile(path, kLimit, bytes);
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadRegularFileTest, testing::ValuesIn(kReadCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RegularFile, AFileThatGrowsPastItsLimitWhileReadIsTooLarge) {
    TempDir dir("read");
    const fs::path path = dir.path() / "f";
    Put(path, std::string(60, 'a'));
    RegularFile file(path, kLimit);
    char buffer[40];
    std::size_t total = 0;
    total += file.Read(buffer, sizeof buffer);
    // Grows behind the reader's back, past the limit.
    std::ofstream(path, std::ios::app | std::ios::binary) << std::string(100, 'b');
    while (const std::size_t n = file.Read(buffer, sizeof buffer)) total += n;
    EXPECT_EQ(file.outcome(), ReadOutcome::kTooLarge);
    EXPECT_LE(total, kLimit);
}

TEST(RegularFile, AFileThatMayNotBeReadFails) {
    TempDir dir("read");
    const fs::path path = dir.path() / "secret";
    Put(path, "x");
    fs::permissions(path, fs::perms::owner_write);
    GiveToUnprivileged(path);
    const int outcome = AsUnprivileged([&] {
        std::string bytes;
        return static_cast<int>(ReadRegularFile(path, kLimit, bytes));
    });
    EXPECT_EQ(outcome, static_cast<int>(ReadOutcome::kFailed));
}

}  // namespace
}  // namespace zt
