// Files the game did not write: figure files cut short, full of garbage, empty or huge;
// saved games holding bytes of categories that do not exist; a settings file with binary
// junk, NUL bytes, megabyte lines and keys given twice. None of them may crash the game,
// and each must give exactly what its good parts hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/settings.h"
#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/savedgame.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("zt-bad-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void PutBytes(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    ASSERT_TRUE(out.good()) << path;
}
void PutBytes(const fs::path& path, const std::string& bytes) {
    PutBytes(path, bytes.data(), bytes.size());
}

std::string GetBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Empty when both are the same, else where they part (megabytes are not worth printing).
std::string Difference(const std::string& actual, const std::string& expected) {
    if (actual == expected) return "";
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size()) +
           ", first difference at byte " + std::to_string(at);
}

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// ---- figure files ----

// A playable figure of its own for every n below 4800: the first piece's anchor moves.
TFigure Figure(int n) {
    TFigure f = startPlacements;
    f[1].x = static_cast<std::uint8_t>(20 + n % 80);
    f[1].y = static_cast<std::uint8_t>(10 + n / 80 % 60);
    return f;
}

// A figure file being put together, and the figures of one category it should give.
class FigureBytes {
public:
    explicit FigureBytes(int group) : group_(group) {}

    // Records of the category, figures first..first+count-1.
    FigureBytes& Good(int first, int count) {
        for (int n = first; n < first + count; ++n) {
            const auto r = EncodeRecord(group_, Figure(n));
            bytes_.insert(bytes_.end(), r.begin(), r.end());
            expected_.push_back(Figure(n));
        }
        return *this;
    }
    // Playable records of another category: never loaded.
    FigureBytes& Other(int category, int count) {
        for (int n = 0; n < count; ++n) {
            const auto r = EncodeRecord(category, Figure(n));
            bytes_.insert(bytes_.end(), r.begin(), r.end());
        }
        return *this;
    }
    // Random bytes from a fixed seed.
    FigureBytes& Garbage(std::size_t size, unsigned seed) {
        std::mt19937 random(seed);
        for (std::size_t i = 0; i < size; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(random()));
        return *this;
    }
    // Cuts the file `before` bytes ahead of its end; the figures whose record loses a byte
    // no longer count.
    FigureBytes& CutLast(std::size_t before) {
        bytes_.resize(bytes_.size() - before);
        const std::size_t whole = bytes_.size() / kRecordSize;
        if (expected_.size() > whole) expected_.resize(whole);
        return *this;
    }
    FigureBytes& Limit() {
        if (expected_.size() > static_cast<std::size_t>(kMaxFigures)) expected_.resize(kMaxFigures);
        return *this;
    }

    int group() const { return group_; }
    const Bytes& bytes() const { return bytes_; }
    const std::vector<TFigure>& expected() const { return expected_; }

private:
    int group_;
    Bytes bytes_;
    std::vector<TFigure> expected_;
};

std::vector<TFigure> Figures(const FigureTable& t) {
    std::vector<TFigure> out;
    for (int n = 1; n <= t.figureCount(); ++n) out.push_back(t.figure(n));
    return out;
}

// Built when its test runs: ten megabytes are not made for every listing of the tests.
struct FigureFileCase {
    const char* name;
    std::function<FigureBytes()> make;
};
void PrintTo(const FigureFileCase& c, std::ostream* os) {
    *os << c.name;
}

class BadFigureFile : public ::testing::TestWithParam<FigureFileCase> {};

TEST_P(BadFigureFile, GivesExactlyTheGoodRecordsOfTheCategory) {
    const FigureBytes file = GetParam().make();
    for (const TFigure& f : file.expected()) ASSERT_TRUE(RecordIsPlayable(f));

    FigureTable inMemory;
    ParseFigures(file.bytes(), file.group(), inMemory);
    EXPECT_EQ(Figures(inMemory), file.expected());

    TempDir dir;
    const fs::path path = dir.path() / "pelm.dat";
    PutBytes(path, file.bytes().data(), file.bytes().size());
    FigureTable fromDisk;
    fromDisk.append(Figure(4799));  // whatever was there before is replaced
    ASSERT_TRUE(LoadFigureFile(path, file.group(), fromDisk));
    EXPECT_EQ(Figures(fromDisk), file.expected());
}

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Figures, BadFigureFile,
    ::testing::Values(
        FigureFileCase{"Empty", [] { return FigureBytes(2); }},
        FigureFileCase{"CutRightAfterACategoryByte",
                       [] { return FigureBytes(2).Good(1, 3).Other(4, 1).CutLast(21); }},
        FigureFileCase{"CutInTheMiddleOfARecord",
                       [] { return FigureBytes(2).Good(1, 5).CutLast(11); }},
        FigureFileCase{"CutOneByteShort", [] { return FigureBytes(2).Good(1, 5).CutLast(1); }},
        // 300 records: the cut falls in the second read chunk of 256 records.
        FigureFileCase{"CutAfterTheFirstChunk",
                       [] { return FigureBytes(6).Good(1, 300).CutLast(13); }},
        FigureFileCase{"OnlyGarbage", [] { return FigureBytes(3).Garbage(1024 * 1024 + 7, 4711); }},
        FigureFileCase{"GarbageBetweenGoodRecords",
                       [] {
                           return FigureBytes(3)
                               .Good(1, 4)
                               .Garbage(50 * kRecordSize, 815)
                               .Good(5, 4)
                               .Garbage(17, 816);
                       }},
        FigureFileCase{"TenMegabytesWithGoodRecordsAtBothEnds",
                       [] {
                           return FigureBytes(1)
                               .Good(1, 10)
                               .Garbage(kTenMegabytes / kRecordSize * kRecordSize, 20240611)
                               .Good(11, 10);
                       }},
        FigureFileCase{"TenMegabytesAndTheThousandLimit",
                       [] {
                           return FigureBytes(7)
                               .Good(1, 600)
                               .Other(0, 50)
                               .Garbage(kTenMegabytes / kRecordSize * kRecordSize, 77)
                               .Good(601, 600)
                               .Limit();
                       }}),
    CaseName<FigureFileCase>);

// ---- saved games with bytes of categories that do not exist ----

ProgressTable States(const std::vector<std::uint8_t>& values) {
    ProgressTable t;
    for (std::size_t i = 0; i < values.size(); ++i) t[static_cast<int>(i) + 1] = {values[i]};
    return t;
}

struct UnknownCategoryCase {
    const char* name;
    Bytes file;
    int group;
    std::vector<std::uint8_t> read;   // what a load gives for figures 1..n
    std::vector<std::uint8_t> saved;  // the progress a save writes
    Bytes merged;                     // the file after that save
};

void PrintTo(const UnknownCategoryCase& c, std::ostream* os) {
    *os << c.name;
}

class UnknownCategories : public ::testing::TestWithParam<UnknownCategoryCase> {};

TEST_P(UnknownCategories, AreIgnoredOnALoadAndKeptOnASave) {
    const UnknownCategoryCase& c = GetParam();
    const int n = static_cast<int>(c.read.size());
    ProgressTable loaded = States(std::vector<std::uint8_t>(static_cast<std::size_t>(n), 5));
    ReadProgress(c.file, c.group, n, loaded);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(loaded[i].value, c.read[static_cast<std::size_t>(i - 1)]) << "figure " << i;

    const Bytes merged = MergeProgress(c.file, c.group, States(c.saved), n);
    EXPECT_EQ(merged, c.merged);
    // Loading what was saved gives the saved progress back.
    ReadProgress(merged, c.group, n, loaded);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(loaded[i].value, c.saved[static_cast<std::size_t>(i - 1)]) << "figure " << i;
}

// Every byte value once, in order: 16 bytes of each of the 16 high nibbles.
Bytes EveryByte() {
    Bytes b;
    for (int v = 0; v < 256; ++v) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

// EveryByte without the bytes of `group`, then the given block.
Bytes EveryByteBut(int group, const Bytes& block) {
    Bytes b;
    for (int v = 0; v < 256; ++v)
        if (v >> 4 != group) b.push_back(static_cast<std::uint8_t>(v));
    b.insert(b.end(), block.begin(), block.end());
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    SavedGame, UnknownCategories,
    ::testing::Values(
        UnknownCategoryCase{"Between",
                            {0x21, 0x85, 0x22, 0xF0, 0x9F, 0x23, 0xA8},
                            2,
                            {1, 2, 3},
                            {8, 9, 10},
                            {0x85, 0xF0, 0x9F, 0xA8, 0x28, 0x29, 0x2A}},
        UnknownCategoryCase{"AtBothEnds",
                            {0xC3, 0x0F, 0x59, 0x01, 0xB0},
                            0,
                            {15, 1, 0},
                            {2, 0, 14},
                            {0xC3, 0x59, 0xB0, 0x02, 0x00, 0x0E}},
        UnknownCategoryCase{
            "NothingElse", {0x80, 0x97, 0xFF}, 7, {0, 0}, {8, 15}, {0x80, 0x97, 0xFF, 0x78, 0x7F}},
        UnknownCategoryCase{"EveryByteValue",
                            EveryByte(),
                            4,
                            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
                            {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9},
                            EveryByteBut(4, {0x4F, 0x4E, 0x4D, 0x4C, 0x4B, 0x4A, 0x49, 0x48, 0x47,
                                             0x46, 0x45, 0x44, 0x43, 0x42, 0x41, 0x40, 0x49})}),
    CaseName<UnknownCategoryCase>);

// ---- a settings file full of junk ----

// One line of the settings file: a key with its value, or (empty key) raw bytes.
struct IniLine {
    std::string key;
    std::string value;
};

const std::string kMegabyteOfNines(1024 * 1024, '9');
const std::string kMegabyteOfX(1024 * 1024, 'x');
const std::string kMegabyteOfA(1024 * 1024, 'a');

// Random bytes without a line break, from a fixed seed.
std::string JunkLine(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(random());
        if (c == '\n') c = '\r';
    }
    s[0] = '\x01';  // never a header, a comment or a blank
    return s;
}

// The junk file: every key of the game, some given twice, some with junk values, among
// lines of binary junk and NUL bytes.
std::vector<IniLine> JunkIni() {
    return {
        {"", JunkLine(4096, 1)},
        {"", "[Zorbo Tangram 2]"},
        {"", "\0\0\0\0"s},
        {"left", "12"},
        {"top", "\0\0\0"s},
        {"", JunkLine(64 * 1024, 2)},
        {"wid", kMegabyteOfNines},
        {"hig",
         "4\0"
         "0"s},
        {"pleft", "\x80\xFF"},
        {"ptop", "-5"},
        {"left", "99"},
        {"tongue", "1"},
        {"sound", "0"},
        {"", kMegabyteOfX},
        {"level", kMegabyteOfX},
        {"tongue", "0"},
        {"group", "3"},
        {"save", kMegabyteOfA},
        {"sound", "1"},
        {"", "\0"s},
        {"", "[Zorbo Tangram 2]"},  // the section again: it reads as one, first value wins
        {"left", "77"},
        {"group", "6"},
        {"", JunkLine(1000, 3)},
    };
}

// The file text; the first occurrence of `key` gets `value` instead of its own.
std::string Compose(const std::vector<IniLine>& lines, const std::string& key = "",
                    const std::string& value = "") {
    std::string text;
    bool replaced = false;
    for (const IniLine& l : lines) {
        if (l.key.empty()) {
            text += l.value;
        } else if (!replaced && l.key == key) {
            text += l.key + "=" + value;
            replaced = true;
        } else {
            text += l.key + "=" + l.value;
        }
        text += "\n";
    }
    return text;
}

class JunkSettings : public ::testing::Test {
protected:
    void SetUp() override { PutBytes(path_, Compose(JunkIni())); }

    TempDir dir_;
    fs::path path_ = dir_.path() / kSettingsFileName;
    IniFile ini_{path_};
    Settings settings_{ini_};
};

TEST_F(JunkSettings, ReadsTheFirstValueOrTheDefault) {
    struct Case {
        IntegerKey key;
        int expected;
    };
    const Case integers[] = {
        {keys::kLeft, 12},     // the first of three
        {keys::kTop, 50},      // NUL bytes
        {keys::kWidth, 600},   // a megabyte of digits
        {keys::kHeight, 450},  // a NUL inside the digits
        {keys::kPatternLeft, 500}, {keys::kPatternTop, -5},
        {keys::kTongue, 1},        {keys::kLevel, 1},  // a megabyte of letters
        {keys::kGroup, 3},
    };
    for (const Case& c : integers) EXPECT_EQ(settings_.Read(c.key), c.expected) << c.key.name;
    EXPECT_FALSE(settings_.Read(keys::kSound));  // "0" comes before "1"
    EXPECT_EQ(settings_.Read(keys::kSave), std::string(kMaxTextLength, 'a'));
}

TEST_F(JunkSettings, AWriteChangesOneValueAndKeepsEveryOtherByte) {
    struct Case {
        const char* key;
        std::string written;
        std::function<void(Settings&)> write;
    };
    const Case cases[] = {
        {"left", "40", [](Settings& s) { s.Write(keys::kLeft, 40); }},
        {"top", "60", [](Settings& s) { s.Write(keys::kTop, 60); }},
        {"hig", "-3", [](Settings& s) { s.Write(keys::kHeight, -3); }},
        {"level", "5", [](Settings& s) { s.Write(keys::kLevel, 5); }},
        {"sound", "1", [](Settings& s) { s.Write(keys::kSound, true); }},
        {"save", "/tmp/x.pmg", [](Settings& s) { s.Write(keys::kSave, "/tmp/x.pmg"); }},
    };
    const std::vector<IniLine> lines = JunkIni();
    for (const Case& c : cases) {
        PutBytes(path_, Compose(lines));
        c.write(settings_);
        EXPECT_EQ(Difference(GetBytes(path_), Compose(lines, c.key, c.written)), "") << c.key;
    }
    // Nothing but the settings file in its folder: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zt
