// The game session's rules without a window: switching categories, moving between figures,
// the chooser, new games, loading and saving progress. Every question, message, file access
// and screen change is recorded, and each case compares the whole record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recordingsession.h"
#include "support/gamepeer.h"
#include "support/house.h"

namespace zt {
namespace {

using Log = std::vector<std::string>;

TFigure HouseAt(int dx) {
    TFigure f = kHouse;
    for (int p = 1; p <= kPieces; ++p) f[p].x = static_cast<std::uint8_t>(f[p].x + dx);
    return f;
}

// Category 0: three figures; category 3: two; category 5: one.
class SessionTest : public testing::Test {
protected:
    SessionTest() {
        s_.figureFile = {{0, {HouseAt(0), HouseAt(-1), HouseAt(2)}},
                         {3, {HouseAt(1), HouseAt(-2)}},
                         {5, {HouseAt(3)}}};
        s_.game = &game_;
    }
    // Starts at category `group`, figure `level`, with `saveFile`; the start is not logged.
    void StartAt(int group, int level, std::string saveFile = "") {
        ASSERT_TRUE(game_.StartCategory(group, level));
        game_.StartProgress(std::move(saveFile));
        s_.log.clear();
    }
    std::vector<std::uint8_t> Progress() const {
        std::vector<std::uint8_t> v;
        for (int i = 1; i <= game_.figures().figureCount(); ++i) v.push_back(game_.states()[i].value);
        return v;
    }

    RecordingSession s_;
    Game game_{nullptr, &s_, &s_};
};

TEST_F(SessionTest, TheStartReadsTheCategoryThenItsProgress) {
    s_.files["/g/tom.pmg"] = "\x38\x09\x3A";
    ASSERT_TRUE(game_.StartCategory(3, 7));
    game_.StartProgress("/g/tom.pmg");
    EXPECT_EQ(s_.log, (Log{"read figures 3", "read /g/tom.pmg [38 09 3a]"}));
    EXPECT_EQ(game_.level(), 2);  // lowered to the figures there are
    EXPECT_EQ(Progress(), (std::vector<std::uint8_t>{8, 10}));
    EXPECT_FALSE(game_.unsaved());

    // A saved game that cannot be read is told; the progress is empty, the path kept.
    Game again{nullptr, &s_, &s_};
    s_.log.clear();
    s_.unreadable.insert("/g/bad.pmg");
    ASSERT_TRUE(again.StartCategory(0, 1));
    again.StartProgress("/g/bad.pmg");
    EXPECT_EQ(s_.log,
              (Log{"read figures 0", "read /g/bad.pmg failed", "load failed /g/bad.pmg"}));
    EXPECT_EQ(again.saveFile(), "/g/bad.pmg");

    s_.figureFileMissing = true;
    Game none{nullptr, &s_, &s_};
    s_.log.clear();
    EXPECT_FALSE(none.StartCategory(0, 1));
    EXPECT_EQ(s_.log, (Log{"read figures 0", "figure file missing"}));
}

struct SwitchCase {
    const char* name;
    std::string saveFile;    // the current saved game
    bool unsaved;            // progress changed before the switch
    int to;                  // the category switched to
    std::function<void(RecordingSession&)> script;
    Log log;
    int group;  // afterwards
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchCategoryTest : public SessionTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchCategoryTest, SavesTheCategoryLeftAndReadsTheNewOne) {
    const SwitchCase& c = GetParam();
    s_.files["/g/tom.pmg"] = "\x08\x31\x5f";
    StartAt(0, 2, c.saveFile);
    Peer(game_).states[1] = TFigureState{9};
    Peer(game_).unsaved = c.unsaved;
    if (c.script) c.script(s_);
    game_.SwitchCategory(c.to);
    EXPECT_EQ(s_.log, c.log);
    EXPECT_EQ(game_.group(), c.group);
}

INSTANTIATE_TEST_SUITE_P(
    Session, SwitchCategoryTest,
    testing::Values(
        SwitchCase{"SameCategoryDoesNothing", "/g/tom.pmg", true, 0, nullptr, {}, 0},
        SwitchCase{"SavedEvenWhenNothingChanged",
                   "/g/tom.pmg",
                   false,
                   3,
                   nullptr,
                   {"read /g/tom.pmg [08 31 5f]", "write /g/tom.pmg [31 5f 09 00 00]",
                    "read figures 3", "read /g/tom.pmg [31 5f 09 00 00]", "show figure 3/2"},
                   3},
        SwitchCase{"WithoutAFileTheNameIsAskedAndACancelGoesOn",
                   "",
                   true,
                   5,
                   nullptr,
                   {"ask save name (): cancel", "read figures 5", "show figure 5/1"},
                   5},
        SwitchCase{"AFigureFileThatIsGoneKeepsTheCategory",
                   "/g/tom.pmg",
                   false,
                   3,
                   [](RecordingSession& s) { s.figureFileMissing = true; },
                   {"read /g/tom.pmg [08 31 5f]", "write /g/tom.pmg [31 5f 09 00 00]",
                    "read figures 3", "figure file missing"},
                   0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SessionTest, ASwitchReloadsTheProgressAndMarksNothingUnsaved) {
    s_.files["/g/tom.pmg"] = "\x3C\x08";
    StartAt(0, 1, "/g/tom.pmg");
    Peer(game_).unsaved = true;
    game_.SwitchCategory(3);
    EXPECT_EQ(Progress(), (std::vector<std::uint8_t>{12, 0}));
    EXPECT_FALSE(game_.unsaved());
    game_.SwitchCategory(0);
    EXPECT_EQ(Progress(), (std::vector<std::uint8_t>{8, 0, 0}));  // as it was saved at the switch
}

TEST_F(SessionTest, UpAndDownStopAtTheEndsAndTheChooserPicksOrCancels) {
    StartAt(0, 1);
    const struct {
        std::function<void()> act;
        std::optional<int> picked;
        Log log;
        int level;
    } steps[] = {
        {[&] { game_.DownBtnClick(); }, {}, {"show figure 0/1"}, 1},
        {[&] { game_.UpBtnClick(); }, {}, {"show figure 0/2"}, 2},
        {[&] { game_.UpBtnClick(); }, {}, {"show figure 0/3"}, 3},
        {[&] { game_.UpBtnClick(); }, {}, {"show figure 0/3"}, 3},
        {[&] { game_.SelectBtnClick(); }, 2, {"ask figure: 2", "show figure 0/2"}, 2},
        {[&] { game_.SelectBtnClick(); }, {}, {"ask figure: cancel"}, 2},
        {[&] { game_.DownBtnClick(); }, {}, {"show figure 0/1"}, 1},
    };
    int n = 0;
    for (const auto& step : steps) {
        s_.log.clear();
        s_.figure = step.picked;
        step.act();
        EXPECT_EQ(s_.log, step.log) << "step " << n;
        EXPECT_EQ(game_.level(), step.level) << "step " << n;
        ++n;
    }
}

struct NewGameCase {
    const char* name;
    bool yes;
    std::string saveFile;
    bool unsaved;
    Log log;
    std::string saveFileAfter;
};

void PrintTo(const NewGameCase& c, std::ostream* os) {
    *os << c.name;
}

class NewGameTest : public SessionTest, public testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameTest, SavesWhatChangedThenStartsAfresh) {
    const NewGameCase& c = GetParam();
    s_.files["/g/tom.pmg"] = "\x08";
    StartAt(0, 2, c.saveFile);
    Peer(game_).states[2] = TFigureState{8};
    Peer(game_).unsaved = c.unsaved;
    s_.newGame = c.yes;
    game_.NewgameBtnClick();
    EXPECT_EQ(s_.log, c.log);
    EXPECT_EQ(game_.saveFile(), c.saveFileAfter);
    EXPECT_EQ(game_.states()[2].value, c.yes ? 0 : 8);
}

INSTANTIATE_TEST_SUITE_P(
    Session, NewGameTest,
    testing::Values(
        NewGameCase{"NoChangesNothing", false, "/g/tom.pmg", true, {"ask new game: no"},
                    "/g/tom.pmg"},
        NewGameCase{"NothingUnsavedWritesNothing",
                    true,
                    "/g/tom.pmg",
                    false,
                    {"ask new game: yes", "show figure 0/2", "show save file "},
                    ""},
        NewGameCase{"UnsavedProgressIsSavedFirst",
                    true,
                    "/g/tom.pmg",
                    true,
                    {"ask new game: yes", "read /g/tom.pmg [08]", "write /g/tom.pmg [08 08 00]",
                     "show figure 0/2", "show save file "},
                    ""},
        NewGameCase{"UnsavedWithoutAFileAsksForAName",
                    true,
                    "",
                    true,
                    {"ask new game: yes", "ask save name (): cancel", "show figure 0/2",
                     "show save file "},
                    ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SessionTest, SaveUnderANameTakesTheGameExtensionAndAsksBeforeOverwriting) {
    s_.files["/g/taken.pmg"] = "\x31";
    StartAt(0, 1);
    Peer(game_).states[1] = TFigureState{8};
    Peer(game_).unsaved = true;
    s_.saveNames = {"/g/taken.txt", "/g/taken", "/g/new.game"};
    s_.overwrites = {false, false};
    game_.SaveCurrent();
    EXPECT_EQ(s_.log, (Log{"ask save name (): /g/taken.txt", "exists /g/taken.pmg yes",
                           "ask overwrite /g/taken.pmg: no", "ask save name (): /g/taken",
                           "exists /g/taken.pmg yes", "ask overwrite /g/taken.pmg: no",
                           "ask save name (): /g/new.game", "exists /g/new.pmg no",
                           "read /g/new.pmg missing", "write /g/new.pmg [08 00 00]",
                           "show save file /g/new.pmg"}));
    EXPECT_FALSE(game_.unsaved());
    EXPECT_EQ(game_.saveFile(), "/g/new.pmg");

    // The next save goes to that file without a question.
    s_.log.clear();
    game_.SaveCurrent();
    EXPECT_EQ(s_.log, (Log{"read /g/new.pmg [08 00 00]", "write /g/new.pmg [08 00 00]"}));
}

struct FailedSaveCase {
    const char* name;
    std::function<void(RecordingSession&)> spoil;
    Log log;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedSaveTest : public SessionTest, public testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, KeepsTheOldFileSaysSoAndMarksNothingSaved) {
    s_.files["/g/tom.pmg"] = "\x31\x08";
    StartAt(0, 1);
    Peer(game_).states[1] = TFigureState{9};
    Peer(game_).unsaved = true;
    GetParam().spoil(s_);
    s_.saveNames = {"/g/tom.pmg"};
    s_.overwrites = {true};
    game_.SaveCurrent();
    EXPECT_EQ(s_.log, GetParam().log);
    EXPECT_EQ(s_.files["/g/tom.pmg"], "\x31\x08");
    EXPECT_TRUE(game_.unsaved());
    EXPECT_EQ(game_.saveFile(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Session, FailedSaveTest,
    testing::Values(
        FailedSaveCase{"TheWriteIsRefused",
                       [](RecordingSession& s) { s.unwritable.insert("/g/tom.pmg"); },
                       {"ask save name (): /g/tom.pmg", "exists /g/tom.pmg yes",
                        "ask overwrite /g/tom.pmg: yes", "read /g/tom.pmg [31 08]",
                        "write /g/tom.pmg [31 09 00 00] refused", "save failed /g/tom.pmg"}},
        FailedSaveCase{"TheOldGameCannotBeRead",
                       [](RecordingSession& s) { s.unreadable.insert("/g/tom.pmg"); },
                       {"ask save name (): /g/tom.pmg", "exists /g/tom.pmg yes",
                        "ask overwrite /g/tom.pmg: yes", "read /g/tom.pmg failed",
                        "save failed /g/tom.pmg"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SessionTest, ALoadThatFailsChangesNothing) {
    s_.files["/g/tom.pmg"] = "\x0A";
    StartAt(0, 1, "/g/tom.pmg");
    s_.unreadable.insert("/g/bad.pmg");
    s_.loadNames = {"/g/bad.pmg"};
    game_.LoadBtnClick();
    EXPECT_EQ(s_.log, (Log{"ask load name (/g/tom.pmg): /g/bad.pmg", "read /g/bad.pmg failed",
                           "load failed /g/bad.pmg"}));
    EXPECT_EQ(game_.saveFile(), "/g/tom.pmg");
    EXPECT_EQ(Progress(), (std::vector<std::uint8_t>{10, 0, 0}));

    // A cancel asks nothing more, not even to save.
    Peer(game_).unsaved = true;
    s_.log.clear();
    game_.LoadBtnClick();
    EXPECT_EQ(s_.log, (Log{"ask load name (/g/tom.pmg): cancel"}));
}

TEST_F(SessionTest, AWholeRoundSwitchLoadSaveGiveUpSaveAgain) {
    s_.files["/g/tom.pmg"] = "\x08\x30\x39";
    StartAt(0, 1);
    game_.SwitchCategory(3);  // nothing to save to yet: the name is asked, then cancelled
    s_.loadNames = {"/g/tom.pmg"};
    game_.LoadBtnClick();
    EXPECT_EQ(Progress(), (std::vector<std::uint8_t>{0, 9}));
    for (int i = 0; i < 7; ++i) game_.TipBtnClick();  // figure 1 given up
    EXPECT_EQ(game_.states()[1], TFigureState{TFigureState::kGivenUp});
    EXPECT_TRUE(game_.unsaved());
    game_.SaveCurrent();
    game_.SwitchCategory(0);
    game_.SaveCurrent();
    EXPECT_EQ(s_.log,
              (Log{"ask save name (): cancel", "read figures 3", "show figure 3/1",
                   "ask load name (): /g/tom.pmg", "read /g/tom.pmg [08 30 39]",
                   "show figure 3/1", "show save file /g/tom.pmg",
                   "read /g/tom.pmg [08 30 39]", "write /g/tom.pmg [08 3f 39]",
                   "read /g/tom.pmg [08 3f 39]", "write /g/tom.pmg [08 3f 39]",
                   "read figures 0", "read /g/tom.pmg [08 3f 39]", "show figure 0/1",
                   "read /g/tom.pmg [08 3f 39]", "write /g/tom.pmg [3f 39 08 00 00]"}));
    EXPECT_FALSE(game_.unsaved());
}

TEST(WithGameExtension, ReplacesTheLastExtensionOfTheName) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {{"/g/tom.txt", "/g/tom.pmg"},   {"/g/tom", "/g/tom.pmg"},
                 {"/g/tom.pmg", "/g/tom.pmg"},   {"/g/a.b.c", "/g/a.b.pmg"},
                 {"/g.d/tom", "/g.d/tom.pmg"},   {"/g/.hidden", "/g/.pmg"},
                 {"tom.x", "tom.pmg"}};
    for (const auto& c : cases) EXPECT_EQ(WithGameExtension(c.chosen), c.saved) << c.chosen;
}

}  // namespace
}  // namespace zt
