// The wheel and the keyboard on the board: the same lift, move, turn, flip and put-down as
// the mouse, with the same sounds and drawings, in every state of play; and a whole figure
// solved with keys only, heard and drawn as the same figure solved with the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "play/game.h"
#include "play/pointer.h"
#include "recordingeffects.h"
#include "support/house.h"

namespace zt {
namespace {

using Log = std::vector<std::string>;

struct Px {
    int x = 0, y = 0;
};

class KeyboardTest : public HouseGameTest {
protected:
    // A game as the fixture makes it, for the next case of a table.
    void Fresh() {
        game_ = Game();
        fx_ = RecordingEffects();
        SetUp();
    }
    const TPiecePos& At(int p) { return Peer(game_).board.board.placement(p); }
    // Lifts the square by keys and carries it, unstamped, to the middle of the board.
    void HoldSquareInTheMiddle() {
        for (int i = 0; i < 6; ++i) game_.LiftNextPiece(false);
        ASSERT_EQ(game_.board().liftedPiece, 6);
        Peer(game_).board.board.placement(6) = {60, 40, 0};
        fx_.log.clear();
    }
    static std::string Outline(int p, int x, int y, int o) {
        return "outline " + std::to_string(p) + " outline at " + std::to_string(x) + "," +
               std::to_string(y) + "," + std::to_string(o);
    }
};

struct WheelCase {
    const char* name;
    std::vector<int> eighths;
    int orientation;  // of the square afterwards, from 0
};

TEST_F(KeyboardTest, TheWheelTurnsOneStepPerWholeNotch) {
    const WheelCase cases[] = {
        {"OneNotchAway", {120}, 15},           {"OneNotchTowards", {-120}, 1},
        {"TwoHalves", {60, 60}, 15},           {"NotYetANotch", {40, 40, 30}, 0},
        {"ThreeNotchesAtOnce", {360}, 13},     {"BackAndForth", {100, -100, 100}, 0},
        {"FineStepsTowards", {-30, -30, -30, -30, -30, -30, -30, -30}, 2},
    };
    for (const WheelCase& c : cases) {
        Fresh();
        HoldSquareInTheMiddle();
        for (int e : c.eighths) game_.WheelTurn(e);
        EXPECT_EQ(At(6).orientation, c.orientation) << c.name;
        // Each step as one turn step of the mouse: the sound, the outline erased and drawn.
        Log expected;
        for (int o = 0; o != c.orientation;) {
            const int next = (o + (c.orientation > 8 ? 15 : 1)) % 16;
            expected.insert(expected.end(),
                            {"wave 3", Outline(6, 60, 40, o), Outline(6, 60, 40, next)});
            o = next;
        }
        EXPECT_EQ(fx_.log, expected) << c.name;
    }
}

TEST_F(KeyboardTest, TheWheelAndTheTurnKeysRespectTheEdgeTheMirrorAndTheEndOfPlay) {
    // The large triangle in its corner: a turn that would leave the raster is refused.
    for (int i = 0; i < 4; ++i) game_.LiftNextPiece(false);
    ASSERT_EQ(game_.board().liftedPiece, 4);
    const TPiecePos corner = At(4);
    const bool anticlockwiseLeaves =
        !game_.board().board.PieceInside(4, corner.x, corner.y, (corner.orientation + 15) % 16);
    ASSERT_TRUE(anticlockwiseLeaves) << "the test needs a refused turn here";
    fx_.log.clear();
    game_.WheelTurn(120);
    game_.TurnLifted(false);
    EXPECT_EQ(fx_.log, Log{});
    EXPECT_EQ(At(4), corner);

    // The parallelogram keeps its half while it turns; the flip key mirrors it.
    game_.LiftNextPiece(false);
    game_.LiftNextPiece(false);
    game_.LiftNextPiece(false);
    ASSERT_EQ(game_.board().liftedPiece, 7);
    Peer(game_).board.board.placement(7) = {60, 40, 17};
    game_.TurnLifted(true);
    EXPECT_EQ(At(7).orientation, 18);
    game_.FlipLifted();
    EXPECT_LT(At(7).orientation, 16);

    // Nothing held, or play over: the wheel does nothing.
    game_.PutDownLifted();
    ASSERT_EQ(game_.board().liftedPiece, 0);
    fx_.log.clear();
    game_.WheelTurn(480);
    EXPECT_EQ(fx_.log, Log{});
}

// The keys, each in each state of play.
enum class Key { Tab, ShiftTab, Left, Right, Up, Down, Anticlockwise, Clockwise, Flip, Space };

void Press(Game& g, Key k) {
    switch (k) {
        case Key::Tab:
            return g.LiftNextPiece(false);
        case Key::ShiftTab:
            return g.LiftNextPiece(true);
        case Key::Left:
            return g.MoveLiftedBy(-1, 0);
        case Key::Right:
            return g.MoveLiftedBy(1, 0);
        case Key::Up:
            return g.MoveLiftedBy(0, -1);
        case Key::Down:
            return g.MoveLiftedBy(0, 1);
        case Key::Anticlockwise:
            return g.TurnLifted(false);
        case Key::Clockwise:
            return g.TurnLifted(true);
        case Key::Flip:
            return g.FlipLifted();
        case Key::Space:
            return g.PutDownLifted();
    }
}

struct KeyCase {
    const char* name;
    Key key;
    Log log;
};

TEST_F(KeyboardTest, WithAPieceHeldEachKeyDoesWhatTheMouseDoes) {
    const KeyCase cases[] = {
        {"Left", Key::Left, {"wave 4", Outline(6, 60, 40, 0), Outline(6, 59, 40, 0)}},
        {"Right", Key::Right, {"wave 4", Outline(6, 60, 40, 0), Outline(6, 61, 40, 0)}},
        {"Up", Key::Up, {"wave 4", Outline(6, 60, 40, 0), Outline(6, 60, 39, 0)}},
        {"Down", Key::Down, {"wave 4", Outline(6, 60, 40, 0), Outline(6, 60, 41, 0)}},
        {"Anticlockwise", Key::Anticlockwise,
         {"wave 3", Outline(6, 60, 40, 0), Outline(6, 60, 40, 15)}},
        {"Clockwise", Key::Clockwise, {"wave 3", Outline(6, 60, 40, 0), Outline(6, 60, 40, 1)}},
        {"FlipIsForTheParallelogramOnly", Key::Flip, {}},
        {"SpacePutsItDown", Key::Space, {"wave 2", "piece 6 black/edge"}},
        {"TabPutsItDownAndLiftsTheNext", Key::Tab,
         {"wave 2", "piece 6 black/edge", "wave 1", "piece 7 silver/silver", "pieces black/edge",
          Outline(7, 116, 43, 14)}},
        {"ShiftTabLiftsThePrevious", Key::ShiftTab,
         {"wave 2", "piece 6 black/edge", "wave 1", "piece 5 silver/silver", "pieces black/edge",
          Outline(5, 113, 8, 12)}},
    };
    for (const KeyCase& c : cases) {
        Fresh();
        HoldSquareInTheMiddle();
        Press(game_, c.key);
        EXPECT_EQ(fx_.log, c.log) << c.name;
    }
}

TEST_F(KeyboardTest, WithNothingHeldOnlyTabLiftsAndOncePlayIsOverNoKeyActs) {
    const Key all[] = {Key::Tab,  Key::ShiftTab,      Key::Left,      Key::Right, Key::Up,
                       Key::Down, Key::Anticlockwise, Key::Clockwise, Key::Flip,  Key::Space};
    for (const Key k : all) {
        Fresh();
        Press(game_, k);
        const int lifted = k == Key::Tab ? 1 : k == Key::ShiftTab ? 7 : 0;
        EXPECT_EQ(game_.board().liftedPiece, lifted) << static_cast<int>(k);
        if (lifted == 0) {
            EXPECT_EQ(fx_.log, Log{}) << static_cast<int>(k);
        }
    }
    // Solved by the player, and laid out by the hints: every key and the wheel do nothing.
    for (const PlayState end : {PlayState::SolvedByPlayer, PlayState::LaidOutByHints}) {
        Fresh();
        game_.LiftNextPiece(false);
        Peer(game_).board.playState = end;
        fx_.log.clear();
        for (const Key k : all) Press(game_, k);
        game_.WheelTurn(240);
        EXPECT_EQ(fx_.log, Log{}) << static_cast<int>(end);
        EXPECT_EQ(At(1), startPlacements[1]);
    }
}

TEST_F(KeyboardTest, ARefusedPutDownByKeyIsTheSameAsByMouse) {
    HoldSquareInTheMiddle();
    Peer(game_).board.board.placement(6) = {8, 12, 0};  // across the large triangle
    game_.PutDownLifted();
    EXPECT_EQ(fx_.log, (Log{"wave 6", "refused 6"}));
    EXPECT_EQ(game_.board().liftedPiece, 6);
}

// Only what the player hears and sees beyond the outline's way there: the lifts, put-downs
// and the solve, with their drawings.
Log WithoutTheWay(const Log& log) {
    Log kept;
    for (const std::string& e : log)
        if (e.rfind("outline", 0) != 0 && e != "wave 3" && e != "wave 4") kept.push_back(e);
    return kept;
}

TEST_F(KeyboardTest, AFigureSolvedWithKeysOnlySoundsAndLooksAsWithTheMouse) {
    for (int p = 1; p <= kPieces; ++p) {
        game_.LiftNextPiece(false);
        ASSERT_EQ(game_.board().liftedPiece, p);
        const TPiecePos target = kHouse[p];
        while (At(p).x != target.x) game_.MoveLiftedBy(At(p).x < target.x ? 1 : -1, 0);
        while (At(p).y != target.y) game_.MoveLiftedBy(0, At(p).y < target.y ? 1 : -1);
        while (At(p).orientation != target.orientation) game_.TurnLifted(true);
        game_.PutDownLifted();
        ASSERT_EQ(game_.board().liftedPiece, 0) << "piece " << p;
    }
    EXPECT_EQ(game_.board().playState, PlayState::SolvedByPlayer);
    const Log byKeys = WithoutTheWay(fx_.log);

    // The same figure by mouse: lift at the anchor, drag there, turn in the turn zone, and a
    // press on a free spot to put it down.
    Fresh();
    const int c = kCell;
    for (int p = 1; p <= kPieces; ++p) {
        const TPiecePos target = kHouse[p];
        game_.boxMouseDown(Game::Button::Left, At(p).x * c, At(p).y * c);
        game_.boxMouseMove(true, target.x * c, target.y * c);
        if (At(p).orientation != target.orientation) {
            // A press in the turn zone, then the pointer carried round to the orientation.
            Px grip{};
            for (int r = 1; r < 120 && grip.x == 0; ++r)
                for (int a = 0; a < 16; ++a) {
                    const double t = a * std::numbers::pi / 8;
                    const Px q{target.x * c + static_cast<int>(std::lround(r * std::cos(t))),
                                       target.y * c - static_cast<int>(std::lround(r * std::sin(t)))};
                    if (GripAt(q.x, q.y, p, At(p), c) == kGripTurn) {
                        grip = q;
                        break;
                    }
                }
            ASSERT_NE(grip.x, 0) << "piece " << p;
            game_.boxMouseDown(Game::Button::Left, grip.x, grip.y);
            const int s0 = AngleStep(PointAngle(grip.x - target.x * c, grip.y - target.y * c));
            const double t = (s0 + At(p).orientation - target.orientation) * std::numbers::pi / 8;
            game_.boxMouseMove(true, target.x * c + static_cast<int>(std::lround(300 * std::cos(t))),
                               target.y * c - static_cast<int>(std::lround(300 * std::sin(t))));
        }
        ASSERT_EQ(At(p), target) << "piece " << p;
        game_.boxMouseDown(Game::Button::Left, 60 * c, 2 * c);  // a free spot at the top
        ASSERT_EQ(game_.board().liftedPiece, 0) << "piece " << p;
    }
    EXPECT_EQ(WithoutTheWay(fx_.log), byKeys);
    EXPECT_EQ(byKeys.back(), "pattern");
}

}  // namespace
}  // namespace zt
