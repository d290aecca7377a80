// The names file: what each line gives, that no line ever moves the lines after it, the
// encoder's lines, and the compiler keeping one name per record.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "figures/figurecompiler.h"
#include "figures/figurefile.h"
#include "figures/figurenames.h"

#include "support/house.h"

namespace zt {
namespace {

using namespace std::string_literals;
using Names = std::vector<std::optional<FigureName>>;

const FigureName kHouse{"Haus", "house"};
const FigureName kCat{"Katze", "cat"};

// Every line's name, and one line more, which the file does not have.
Names AllOf(const FigureNames& names) {
    Names out;
    for (std::size_t i = 0; i <= names.lineCount(); ++i) out.push_back(names.of(i));
    return out;
}

struct ParseCase {
    const char* what;
    std::string bytes;
    Names names;  // by line; each case's table ends with the line the file does not have
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.what;
}

class NamesFileLines : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NamesFileLines, GiveTheirNamesOrNoneAndKeepTheirRecords) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(AllOf(ParseFigureNames(c.bytes)), c.names);
}

const std::string k200(200, 'a');

INSTANTIATE_TEST_SUITE_P(
    Figures, NamesFileLines,
    ::testing::Values(
        ParseCase{"normal", "Haus\thouse\nKatze\tcat\n", {kHouse, kCat, {}}},
        ParseCase{"umlauts and a four-byte character",
                  "Schildkröte\tturtle \xF0\x9F\x90\xA2\n",
                  {FigureName{"Schildkröte", "turtle \xF0\x9F\x90\xA2"}, {}}},
        ParseCase{"CRLF", "Haus\thouse\r\nKatze\tcat\r\n", {kHouse, kCat, {}}},
        ParseCase{"no tab", "Haus house\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"two tabs", "Haus\thouse\textra\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{
            "empty parts", "\thouse\nHaus\t\n\t\n  \t \nKatze\tcat\n", {{}, {}, {}, {}, kCat, {}}},
        ParseCase{"empty lines", "\n\nKatze\tcat\n", {{}, {}, kCat, {}}},
        ParseCase{"spaces at the ends", "  Haus \t house  \n", {kHouse, {}}},
        ParseCase{"a stray byte", "Haus\xFF\thouse\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"a stray continuation byte", "Haus\t\x80house\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"a sequence cut by the tab", "Hau\xC3\thouse\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"an overlong slash", "Ha\xC0\xAFus\thouse\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"a surrogate", "Haus\thou\xED\xA0\x80se\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"beyond U+10FFFF", "Haus\t\xF4\x90\x80\x80\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"NUL bytes", "Ha\0us\thouse\0\n\0\t\0\nKatze\tcat\n"s, {kHouse, {}, kCat, {}}},
        ParseCase{"other controls",
                  "Ha\x01us\x7F\tho\xC2\x85use\x1B\nKa\xE2\x80\xA8tze\tcat\n",
                  {kHouse, kCat, {}}},
        ParseCase{"a byte order mark", "\xEF\xBB\xBFHaus\thouse\nKatze\tcat\n", {kHouse, kCat, {}}},
        // inside a name the mark shows as nothing and is dropped, so that written again
        // at the start of the file it is not taken for the file's own mark
        ParseCase{"a byte order mark in a name", "  \xEF\xBB\xBF Haus\thouse\n", {kHouse, {}}},
        ParseCase{"the last line cut short", "Haus\thouse\nKatze\tca", {kHouse, {}}},
        ParseCase{
            "a name at the size limit", k200 + "\t" + k200 + "\n", {FigureName{k200, k200}, {}}},
        ParseCase{"a name beyond it", k200 + "a\thouse\nKatze\tcat\n", {{}, kCat, {}}},
        ParseCase{"nothing at all", "", {{}}}),
    [](const auto& p) {
        std::string name;
        for (const char ch : std::string(p.param.what))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST(NamesFile, ARecordBeyondTheLastLineOrFromNoFileHasNoName) {
    const FigureNames names = ParseFigureNames("Haus\thouse\nKatze\tcat\n");
    EXPECT_EQ(names.lineCount(), 2u);
    EXPECT_EQ(names.of(1), kCat);
    EXPECT_EQ(names.of(2), std::nullopt);
    EXPECT_EQ(names.of(FigureTable::kNoRecord), std::nullopt);
    EXPECT_EQ(FigureNames{}.of(0), std::nullopt);
}

TEST(NamesFile, TheEncoderWritesALinePerNameThatReadsBackAsItWas) {
    const std::vector<FigureName> names{kHouse, {"Schildkröte", "turtle"}, kCat};
    const std::string bytes = EncodeFigureNames(names);
    EXPECT_EQ(bytes, "Haus\thouse\nSchildkröte\tturtle\nKatze\tcat\n");
    const FigureNames back = ParseFigureNames(bytes);
    ASSERT_EQ(back.lineCount(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(back.of(i), names[i]) << i;
}

TEST(NamesFile, ANameTheFileCannotCarryStillTakesItsLine) {
    const std::vector<FigureName> names{kHouse, {"Ha\tus", "house"}, {"Haus", ""}, kCat};
    const std::string bytes = EncodeFigureNames(names);
    EXPECT_EQ(bytes, "Haus\thouse\n\n\nKatze\tcat\n");
    EXPECT_EQ(AllOf(ParseFigureNames(bytes)), (Names{kHouse, {}, {}, kCat, {}}));
}

TEST(NamesFile, StorableNamesAreExactlyThoseThatReadBackUnchanged) {
    struct Case {
        std::string name;
        bool storable;
    };
    const Case cases[] = {
        {"Haus", true},      {"Frau mit Hut", true}, {"Grüße", true},    {k200, true},
        {"", false},         {" Haus", false},       {"Haus ", false},   {"Ha\tus", false},
        {"Ha\nus", false},   {"Ha\rus", false},      {"Ha\0us"s, false}, {"Ha\xC2\x85us", false},
        {"Ha\xFFus", false}, {k200 + "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameStorable(c.name), c.storable) << c.name;
        const FigureName n{c.name, "x"};
        EXPECT_EQ(ParseFigureNames(EncodeFigureNames({n})).of(0),
                  c.storable ? std::optional(n) : std::nullopt)
            << c.name;
    }
}

TEST(FigureCompiler, KeepsOneNamePerRecordAndRefusesNamesTheFileCannotCarry) {
    const std::string house = kHouseSource;
    // The same house a cell to the right: refused, so neither record nor name.
    const std::string moved = kMovedHouseSource;
    const std::string loose =
        "1 117 71 6\n2 111 77 10\n3 7 74 4\n4 8 8 8\n5 113 8 12\n6 7 42 0\n7 116 43 14\n";
    const CompiledFigures ok = CompileFigures(
        {{3, "a.txt", house}, {4, "b.txt", moved + "figure Lose | loose\n" + loose}});
    EXPECT_EQ(ok.errors.size(), 1u);
    EXPECT_EQ(ok.records.size(), 2u * kRecordSize);
    EXPECT_EQ(ok.names, (std::vector<FigureName>{kHouse, {"Lose", "loose"}}));

    for (const std::string& names : {"Lo\tse | loose"s, "Lose | lo\x01ose"s, "Lose | lo\xFFose"s,
                                     std::string(201, 'x') + " | loose"}) {
        const CompiledFigures bad =
            CompileFigures({{4, "c.txt", "figure " + names + "\n" + loose}});
        ASSERT_EQ(bad.errors.size(), 1u) << names;
        EXPECT_NE(bad.errors[0].find("the names file cannot carry its names"), std::string::npos)
            << bad.errors[0];
        EXPECT_TRUE(bad.records.empty());
        EXPECT_TRUE(bad.names.empty());
    }
}

}  // namespace
}  // namespace zt
