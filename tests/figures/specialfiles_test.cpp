// The figure file and the names file when the path names no regular file (a FIFO, a
// device, a link to one, a folder), and files right at their size limits. Nothing may
// block or read without end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/figurenames.h"
#include "support/files.h"
#include "support/house.h"

namespace zt {
namespace {

using namespace testfiles;
using namespace std::chrono_literals;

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

TEST_P(NotAFileTest, IsNoNamesFile) {
    FigureNames names;
    {
        Watchdog guard(5s, What("names"));
        names = LoadFigureNames(path_);
    }
    EXPECT_EQ(names.lineCount(), 0u);
    EXPECT_EQ(names.of(0), std::nullopt);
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

TEST(NamesFileLimit, AFileAtTheLimitIsReadAndOneByteMoreGivesNoNamesAtAll) {
    TempDir dir("special");
    const fs::path path = dir.path() / "pelm.nam";
    const std::string first = "Haus\thouse\n";
    std::string bytes = first + std::string(kMaxNamesFileSize - first.size(), '\n');
    Put(path, bytes);
    FigureNames names = LoadFigureNames(path);
    EXPECT_EQ(names.of(0), (FigureName{"Haus", "house"}));
    EXPECT_EQ(names.lineCount(), kMaxNamesFileSize - first.size() + 1);
    Put(path, bytes + "\n");
    names = LoadFigureNames(path);
    EXPECT_EQ(names.of(0), std::nullopt);
    EXPECT_EQ(names.lineCount(), 0u);
    EXPECT_EQ(LoadFigureNames(dir.path() / "missing.nam").lineCount(), 0u);
}

}  // namespace
}  // namespace zt
