// The figures' names in the game session: read from the disk with every figure file, each
// figure finds the line of its own record, whatever the category, whatever was skipped,
// and whatever the names file lacks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "figures/figurenames.h"
#include "play/game.h"
#include "recordingsession.h"
#include "support/files.h"
#include "support/house.h"

namespace zt {
namespace {

using namespace testfiles;

TFigure HouseAt(int dx) {
    TFigure f = kHouse;
    for (int p = 1; p <= kPieces; ++p) f[p].x = static_cast<std::uint8_t>(f[p].x + dx);
    return f;
}

// Record 1 cannot be laid out: category 0 skips it, so its figure 1 is record 2.
std::string FigureFile() {
    TFigure broken = HouseAt(3);
    broken[3].orientation = 32;
    const std::pair<int, TFigure> records[] = {
        {1, HouseAt(0)}, {0, broken}, {0, HouseAt(1)}, {1, HouseAt(2)}, {0, HouseAt(-1)}};
    std::string bytes;
    for (const auto& [category, f] : records) {
        const auto r = EncodeRecord(category, f);
        bytes.append(r.begin(), r.end());
    }
    return bytes;
}

const FigureName kHouseName{"Haus", "house"};
const FigureName kCat{"Katze", "cat"};
const FigureName kDog{"Hund", "dog"};
const FigureName kBird{"Vogel", "bird"};
const std::string kAllNames = "Haus\thouse\nKaputt\tbroken\nKatze\tcat\nHund\tdog\nVogel\tbird\n";

struct NamesCase {
    const char* what;
    std::optional<std::string> namesFile;  // none: there is no names file
    // Figures 1 and 2 of category 0, then of category 1.
    std::optional<FigureName> names[4];
};

void PrintTo(const NamesCase& c, std::ostream* os) {
    *os << c.what;
}

class SessionNames : public testing::TestWithParam<NamesCase> {
protected:
    void SetUp() override {
        Put(dir_.path() / "pelm.dat", FigureFile());
        if (GetParam().namesFile) Put(dir_.path() / "pelm.nam", *GetParam().namesFile);
    }
    TempDir dir_{"names"};
    DiskFileStore disk_{dir_.path() / "pelm.dat"};
    Game game_{nullptr, nullptr, &disk_};
};

TEST_P(SessionNames, EachFigureFindsTheLineOfItsRecord) {
    const NamesCase& c = GetParam();
    ASSERT_TRUE(game_.StartCategory(0, 1));
    game_.StartProgress("");
    ASSERT_EQ(game_.figures().figureCount(), 2);
    EXPECT_EQ(game_.currentName(), c.names[0]);
    EXPECT_EQ(game_.figureName(1), c.names[0]);
    EXPECT_EQ(game_.figureName(2), c.names[1]);
    for (const int beyond : {0, 3, -1}) EXPECT_EQ(game_.figureName(beyond), std::nullopt);

    game_.SwitchCategory(1);
    ASSERT_EQ(game_.group(), 1);
    EXPECT_EQ(game_.currentName(), c.names[2]);
    game_.UpBtnClick();
    EXPECT_EQ(game_.currentName(), c.names[3]);
    EXPECT_EQ(game_.figureName(1), c.names[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SessionNames,
    testing::Values(NamesCase{"all", kAllNames, {kCat, kBird, kHouseName, kDog}},
                    NamesCase{"longer",
                              kAllNames + "Mehr\tmore\nNoch\tagain\n",
                              {kCat, kBird, kHouseName, kDog}},
                    NamesCase{"shorter",
                              "Haus\thouse\nKaputt\tbroken\nKatze\tcat\n",
                              {kCat, {}, kHouseName, {}}},
                    NamesCase{"brokenline",
                              "Haus\thouse\nKaputt\tbroken\nKatze cat\nHund\tdog\nVogel\tbird\n",
                              {{}, kBird, kHouseName, kDog}},
                    NamesCase{"binary", std::string("\x01\xFF\x00\x7F\n\x80", 6), {}},
                    NamesCase{"missing", std::nullopt, {}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(SessionNamesOnDisk, AreReadAgainWithEveryFigureFileAndKeptWhenItCannotBeRead) {
    TempDir dir("names");
    Put(dir.path() / "pelm.dat", FigureFile());
    Put(dir.path() / "pelm.nam", kAllNames);
    DiskFileStore disk(dir.path() / "pelm.dat");
    Game game(nullptr, nullptr, &disk);
    ASSERT_TRUE(game.StartCategory(0, 1));
    game.StartProgress("");
    EXPECT_EQ(game.currentName(), kCat);

    Put(dir.path() / "pelm.nam", "Huette\thut\n");
    game.SwitchCategory(1);
    EXPECT_EQ(game.currentName(), (FigureName{"Huette", "hut"}));

    // No figure file, no switch: the category stays, and its figures keep their names.
    fs::remove(dir.path() / "pelm.dat");
    Put(dir.path() / "pelm.nam", kAllNames);
    game.SwitchCategory(0);
    ASSERT_EQ(game.group(), 1);
    EXPECT_EQ(game.currentName(), (FigureName{"Huette", "hut"}));
}

TEST(SessionNamesOnDisk, AFileStoreWithoutNamesGivesNone) {
    RecordingSession s;
    s.figureFile = {{0, {kHouse}}};
    Game game(nullptr, &s, &s);
    s.game = &game;
    ASSERT_TRUE(game.StartCategory(0, 1));
    game.StartProgress("");
    ASSERT_TRUE(game.hasFigure());
    EXPECT_EQ(game.currentName(), std::nullopt);
}

}  // namespace
}  // namespace zt
