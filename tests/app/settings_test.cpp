/*
 * Tests how settings pass between typed keys and an INI file: the integer syntax, the limits on a
 * category number, and reads and writes through a real file. The parsing and clamping tests call
 * their functions directly. The file tests run on a fixture that stacks a Settings on an IniFile
 * in its own temporary folder, so each starts with no settings file. They either put raw text in
 * place and read it through a key, or write through a key and compare the exact bytes of the file.
 */
#include "app/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zt {
namespace {

namespace fs = std::filesystem;

// A settings file in a fresh folder, removed afterwards.
class SettingsFileTest : public testing::Test {
protected:
    // The error_code overload reports a failed removal instead of throwing, because an exception
    // leaving a destructor would end the whole test run.
    ~SettingsFileTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The process id keeps test programs running side by side apart, and the counter does the same
    // for fixtures within one process. It is static because it initialises dir_, before the rest
    // of the fixture exists.
    static fs::path FreshDir() {
        static int counter = 0;
        fs::path dir = fs::temp_directory_path() / ("zt-settings-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(++counter));
        // An earlier process with the same id may have left a folder of this name, and its
        // settings file would spoil the tests that expect none.
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    const fs::path& Path() const { return ini_.path(); }

    // Replaces the whole file, so afterwards it holds just this one key. The value goes in raw,
    // past the Settings writer, which lets a test store text that no typed write would produce.
    void Store(const std::string& key, const std::string& value) {
        std::ofstream(Path(), std::ios::binary | std::ios::trunc)
            << "[" << kSettingsSection << "]\n"
            << key << "=" << value << "\n";
    }

    // Binary mode keeps "\r\n" visible to the comparisons. A file that cannot be opened reads as
    // an empty string.
    std::string FileText() const {
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The order of these three members matters: ini_ builds its path from dir_, and settings_ is
    // constructed on ini_.
    fs::path dir_ = FreshDir();
    IniFile ini_{dir_ / kSettingsFileName};
    Settings settings_{ini_};
};

// ---- value syntax ----

struct ParseCase {
    const char* text;
    // nullopt means the text must be refused as a whole, not read up to the first bad character.
    std::optional<int> value;
};

// GoogleTest finds this by argument-dependent lookup and shows the quoted text for a failing case
// instead of the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SettingsParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(SettingsParseTest, ReadsIntegerSyntax) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

// Decimal values must fit a signed int, while hexadecimal ones fill 32 bits and are then taken as
// signed, so "$FFFFFFFF" is -1 though "2147483648" is refused. The hexadecimal limit is on the
// value and not on the digit count: "$000000010" has nine digits and gives 16, but "$100000000"
// needs a 33rd bit. A sign goes with decimal digits only.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsParseTest,
    testing::Values(
        // decimal
        ParseCase{"0", 0}, ParseCase{"42", 42}, ParseCase{"-3", -3}, ParseCase{"+7", 7},
        ParseCase{"-0", 0}, ParseCase{"007", 7}, ParseCase{"2147483647", INT_MAX},
        ParseCase{"-2147483648", INT_MIN}, ParseCase{"2147483648", std::nullopt},
        ParseCase{"-2147483649", std::nullopt}, ParseCase{"99999999999999999999", std::nullopt},
        // hexadecimal, as 32-bit patterns
        ParseCase{"0x0A", 10}, ParseCase{"0X0a", 10}, ParseCase{"$ff", 255},
        ParseCase{"$7FFFFFFF", INT_MAX}, ParseCase{"$80000000", INT_MIN},
        ParseCase{"$FFFFFFFF", -1}, ParseCase{"0xfffffffe", -2}, ParseCase{"$000000010", 16},
        ParseCase{"$100000000", std::nullopt}, ParseCase{"0x1FFFFFFFF", std::nullopt},
        // everything else
        ParseCase{"", std::nullopt}, ParseCase{"abc", std::nullopt},
        ParseCase{"12abc", std::nullopt}, ParseCase{"1 2", std::nullopt},
        ParseCase{" 5", std::nullopt}, ParseCase{"1e3", std::nullopt},
        ParseCase{"1.0", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt},
        ParseCase{"+-5", std::nullopt}, ParseCase{"--5", std::nullopt},
        ParseCase{"$", std::nullopt}, ParseCase{"0x", std::nullopt}, ParseCase{"$-1", std::nullopt},
        ParseCase{"$+1", std::nullopt}, ParseCase{"-$1", std::nullopt},
        ParseCase{"-0x1", std::nullopt}, ParseCase{"$fg", std::nullopt},
        ParseCase{"0x0x1", std::nullopt}, ParseCase{"x10", std::nullopt},
        ParseCase{"0b101", std::nullopt}, ParseCase{"yes", std::nullopt},
        ParseCase{"\xD9\xA1", std::nullopt}));

// Out-of-range numbers go to the nearer end instead of back to a default: -3 becomes 0 and 12
// becomes 7.
TEST(SettingsClampGroup, BringsGroupIntoTheEightCategories) {
    const struct {
        int stored, group;
    } cases[] = {{INT_MIN, 0}, {-3, 0}, {-1, 0}, {0, 0},      {4, 4},
                 {7, 7},       {9, 7},  {12, 7}, {INT_MAX, 7}};
    for (const auto& c : cases) EXPECT_EQ(ClampGroup(c.stored), c.group) << c.stored;
}

// ---- through the file ----

TEST_F(SettingsFileTest, NoFileGivesEveryDefault) {
    EXPECT_EQ(settings_.Read(keys::kLeft), 100);
    EXPECT_EQ(settings_.Read(keys::kTop), 50);
    EXPECT_EQ(settings_.Read(keys::kWidth), 600);
    EXPECT_EQ(settings_.Read(keys::kHeight), 450);
    EXPECT_EQ(settings_.Read(keys::kPatternLeft), 500);
    EXPECT_EQ(settings_.Read(keys::kPatternTop), 50);
    EXPECT_EQ(settings_.Read(keys::kTongue), -1);
    EXPECT_TRUE(settings_.Read(keys::kSound));
    EXPECT_EQ(settings_.Read(keys::kLevel), 1);
    EXPECT_EQ(settings_.Read(keys::kGroup), 0);
    EXPECT_EQ(settings_.Read(keys::kSave), "");
    EXPECT_FALSE(fs::exists(Path())) << "reading must not create the file";
}

TEST_F(SettingsFileTest, KeyNamesAreTheStoredOnes) {
    // Each key is read from its own name: a file holding all of them, each with a value
    // unlike any default, must give those values back.
    std::ofstream(Path(), std::ios::binary)
        << "[Zorbo Tangram 2]\nleft=11\ntop=12\nwid=13\nhig=14\npleft=15\nptop=16\ntongue=1\n"
           "sound=0\nlevel=17\ngroup=5\nsave=/home/tom/tom.pmg\n";
    EXPECT_EQ(settings_.Read(keys::kLeft), 11);
    EXPECT_EQ(settings_.Read(keys::kTop), 12);
    EXPECT_EQ(settings_.Read(keys::kWidth), 13);
    EXPECT_EQ(settings_.Read(keys::kHeight), 14);
    EXPECT_EQ(settings_.Read(keys::kPatternLeft), 15);
    EXPECT_EQ(settings_.Read(keys::kPatternTop), 16);
    EXPECT_EQ(settings_.Read(keys::kTongue), 1);
    EXPECT_FALSE(settings_.Read(keys::kSound));
    EXPECT_EQ(settings_.Read(keys::kLevel), 17);
    EXPECT_EQ(settings_.Read(keys::kGroup), 5);
    EXPECT_EQ(settings_.Read(keys::kSave), "/home/tom/tom.pmg");
}

// Blanks around a stored value are dropped before it is parsed, so " 12 " gives 12 here although
// ParseInteger itself refuses " 5". 4294967296 is 2^32 and gives the default 1 instead of wrapping
// to 0. The -3 comes back as stored, so reading a level does not limit its range.
TEST_F(SettingsFileTest, StoredIntegersOrTheDefault) {
    const struct {
        const char* stored;
        int level;
    } cases[] = {{"0x0A", 10}, {"abc", 1},   {"", 1},           {"-3", -3},
                 {" 12 ", 12}, {"12abc", 1}, {"$FFFFFFFF", -1}, {"4294967296", 1}};
    for (const auto& c : cases) {
        Store("level", c.stored);
        EXPECT_EQ(settings_.Read(keys::kLevel), c.level) << '"' << c.stored << '"';
    }
}

// A boolean is an integer compared with zero, so "2" and "-1" are true. Words, even "true", are no
// integers and yield the caller's default, which is why each text is read with both defaults.
TEST_F(SettingsFileTest, StoredBooleansOrTheDefault) {
    const struct {
        const char* stored;
        bool withDefaultTrue, withDefaultFalse;
    } cases[] = {{"0", false, false},   {"1", true, true},    {"2", true, true},
                 {"-1", true, true},    {"$0", false, false}, {"yes", true, false},
                 {"true", true, false}, {"", true, false}};
    for (const auto& c : cases) {
        Store("sound", c.stored);
        EXPECT_EQ(settings_.ReadBool("sound", true), c.withDefaultTrue) << c.stored;
        EXPECT_EQ(settings_.ReadBool("sound", false), c.withDefaultFalse) << c.stored;
    }
}

TEST_F(SettingsFileTest, WritesDecimalIntegersAndBinaryBooleans) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"}, {600, "600"}, {-5, "-5"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        settings_.Write(keys::kWidth, c.value);
        EXPECT_EQ(FileText(), std::string("[Zorbo Tangram 2]\nwid=") + c.text + "\n");
        EXPECT_EQ(settings_.Read(keys::kWidth), c.value);
    }
    // The width line still holds INT_MIN, the last value of the loop above, which shows that
    // writing one key keeps the other.
    for (bool on : {true, false}) {
        settings_.Write(keys::kSound, on);
        EXPECT_EQ(FileText(), std::string("[Zorbo Tangram 2]\nwid=-2147483648\nsound=") +
                                  (on ? "1" : "0") + "\n");
        // The opposite value serves as the default, so falling back to it would fail the check.
        EXPECT_EQ(settings_.ReadBool("sound", !on), on);
    }
}

TEST_F(SettingsFileTest, TextComesBackUnchanged) {
    // The samples hold characters with a meaning in INI syntax, such as '=', ';', '#' and
    // brackets, as well as backslashes and non-ASCII letters.
    for (const std::string text : {"", "/home/tom/Spiele/tom.pmg", R"(C:\My Games\a=b;c #1.pmg)",
                                   "/home/jürgen/Übungen/spiel 2.pmg", "[not a section]"}) {
        settings_.Write(keys::kSave, text);
        EXPECT_EQ(settings_.Read(keys::kSave), text);
    }
    EXPECT_EQ(settings_.ReadText("nokey", "fallback"), "fallback");
}

// The limit is 2047 bytes, not characters. After 2045 letters the two-byte ü ends exactly on it
// and stays; after 2046 it would need byte 2048, so it is dropped whole and 2046 bytes remain. The
// run of 0x80 has no lead byte and so no character to protect, and is cut plainly at 2040 + 7.
TEST_F(SettingsFileTest, LongTextIsCutAtTheLimitBetweenCharacters) {
    const std::string ue = "\xC3\xBC";  // ü, two bytes
    const struct {
        const char* name;
        std::string stored;
        std::string read;
    } cases[] = {
        {"exactly the limit", std::string(2047, 'a'), std::string(2047, 'a')},
        {"plain cut", std::string(3000, 'a'), std::string(2047, 'a')},
        {"character fits", std::string(2045, 'a') + ue + "bbb", std::string(2045, 'a') + ue},
        {"character would straddle", std::string(2046, 'a') + ue + "bbb", std::string(2046, 'a')},
        {"no UTF-8 here", std::string(2040, 'a') + std::string(20, '\x80'),
         std::string(2040, 'a') + std::string(7, '\x80')},
    };
    for (const auto& c : cases) {
        settings_.Write(keys::kSave, c.stored);
        EXPECT_EQ(settings_.Read(keys::kSave), c.read) << c.name;
    }
}

// Writing "left" finds "LEFT" whatever its case and changes only the value, keeping the spelling
// and the blanks around '='. The same key under the other section stays 1. The new "save" line
// takes over the "\r\n" endings of the file.
TEST_F(SettingsFileTest, LeavesTheRestOfTheFileAlone) {
    const std::string before =
        "; shared file\r\n[Other Game]\r\nleft=1\r\n\r\n[Zorbo Tangram 2]\r\nLEFT = 3\r\n";
    std::ofstream(Path(), std::ios::binary) << before;
    settings_.Write(keys::kLeft, 40);
    settings_.Write(keys::kSave, "");
    EXPECT_EQ(FileText(),
              "; shared file\r\n[Other Game]\r\nleft=1\r\n\r\n[Zorbo Tangram 2]\r\nLEFT = 40\r\n"
              "save=\r\n");
}

TEST_F(SettingsFileTest, RefusedWriteReachesTheCaller) {
    // A regular file stands where the path needs a folder, so the settings file cannot be created,
    // whatever rights the user running the test has.
    std::ofstream(dir_ / "plain") << "x";
    IniFile blocked(dir_ / "plain" / kSettingsFileName);
    Settings settings(blocked);
    // One write for each value type, as integer, boolean and text must all pass the error on.
    EXPECT_THROW(settings.Write(keys::kLevel, 3), IniWriteError);
    EXPECT_THROW(settings.Write(keys::kSound, true), IniWriteError);
    EXPECT_THROW(settings.Write(keys::kSave, "x"), IniWriteError);
}

}  // namespace
}  // namespace zt
