// A monkey on the real main window: a long random sequence of presses, releases, drags,
// moves, resizes and toolbar clicks from a fixed seed, with the board's invariants checked
// after every single event.
//
// Longer local runs: ZT_MONKEY_EVENTS=<n> replaces the default of 20000 events, and
// ZT_MONKEY_SEED=<s> starts from another seed. A failure names the seed, the step and the
// last events before it, so the same run can be repeated exactly.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>

#include "app/application.h"
#include "app/sounds.h"
#include "app/toolbar.h"
#include "board/boardlayout.h"
#include "board/boardpainter.h"
#include "board/boardview.h"
#include "board/tans.h"
#include "play/pointer.h"
#include "support/mainwindowfixture.h"

namespace zt {
namespace {

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr long kDefaultEvents = 20000;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// The speaker stays silent; the game's sound requests are only counted.
class SilentOutput : public WaveOutput {
public:
    void stop() override {}
    void play(const QString&) override {}
    void beep() override {}
};

// What the run reached, so a run that never lifted or turned a piece shows up.
struct Coverage {
    long lifts = 0, putDowns = 0, moves = 0, turns = 0, solved = 0, givenUp = 0, setUps = 0;
    long tinyBoards = 0;  // events on a board of cell size 0
    int minCell = 1000, maxCell = 0;
};

class MonkeyTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // Category 0: three figures, category 3: two; the other six are empty.
        WriteFigures({{0, Shifted(0)},
                      {3, Shifted(1)},
                      {0, Shifted(-1)},
                      {3, Shifted(-2)},
                      {0, Shifted(2)}});
        // A saved game to switch categories into, so no switch asks for a file name. No
        // language yet: the language dialog at the start is answered by the watcher.
        const fs::path save = dir_ / "monkey.pmg";
        std::ofstream(save).close();
        WriteIni("save=" + save.string() + "\n");
        ZtApplication::SetErrorReporter([this](const QString& t) { errors_.push_back(t); });
        w_ = std::make_unique<TMainform>(progDir(), ini());
        w_->SetSoundOutput(std::make_unique<SilentOutput>());
        Start(*w_);
        w_->resize(800, 533);
        QApplication::processEvents();
    }
    void TearDown() override {
        w_.reset();
        ZtApplication::SetErrorReporter(nullptr);
    }

    Game& game() { return w_->game(); }
    BoardView& box() { return w_->box(); }
    int cell() { return game().cellW(); }

    // --- the events -------------------------------------------------------------------

    // A mouse event straight through the application object, as the window system would
    // deliver it, so an exception escaping a handler is caught and reported there.
    void SendMouse(QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                   Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(to.mapToGlobal(at)), button, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&to, &e);
    }
    void BoardPress(Qt::MouseButton b, QPoint at) {
        held_ |= b;
        SendMouse(box(), QEvent::MouseButtonPress, at, b, held_);
        pointer_ = at;
    }
    void BoardRelease(Qt::MouseButton b, QPoint at) {
        held_ &= ~Qt::MouseButtons(b);
        SendMouse(box(), QEvent::MouseButtonRelease, at, b, held_);
        pointer_ = at;
    }
    void BoardMove(QPoint at) {
        SendMouse(box(), QEvent::MouseMove, at, Qt::NoButton, held_);
        pointer_ = at;
    }
    // A click on a toolbar button; a button held on the board is let go first.
    void Click(ToolButton b) {
        if (held_ != Qt::NoButton) BoardRelease(Qt::LeftButton, pointer_);
        QToolButton& button = *w_->toolPanel().button(b);
        const QPoint mid = button.rect().center();
        SendMouse(button, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
        SendMouse(button, QEvent::MouseButtonRelease, mid, Qt::LeftButton, Qt::NoButton);
    }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A pixel around a piece's anchor: mostly the lifted piece, else any; near enough to
    // land in the move zone often, far enough to reach the turn zone and beyond.
    QPoint NearPiece() {
        const int lifted = game().board().liftedPiece;
        const int p = lifted != 0 && Uniform(0, 1) == 0 ? lifted : Uniform(1, kPieces);
        const TPiecePos at = game().board().board.placement(p);
        const int reach = (Uniform(0, 2) < 2 ? gripRadius[pieceKind[p]] + 1 : 10) * cell() + 1;
        return {at.x * cell() + Uniform(-reach, reach), at.y * cell() + Uniform(-reach, reach)};
    }
    // Any pixel of the board, or a little beyond it.
    QPoint Anywhere(int beyond) {
        return {Uniform(-beyond, box().width() + beyond),
                Uniform(-beyond, box().height() + beyond)};
    }
    // Window sizes from below one cell (cell size 0) to large ones.
    QSize AnySize() {
        switch (Uniform(0, 7)) {
            case 0:
                return {Uniform(40, 260), Uniform(40, 200)};  // cell size 0 or 1
            case 1:
                return {Uniform(1200, 2000), Uniform(900, 1400)};
            default:
                return {Uniform(250, 1150), Uniform(200, 800)};
        }
    }

    enum class Act {
        PressNearPiece,
        PressAnywhere,
        ReleaseLeft,
        MoveNearPiece,
        MoveStep,
        MoveFar,
        RightClick,
        MiddleClick,
        Resize,
        Hint,
        NextFigure,
        PreviousFigure,
        Category,
        Sound,
    };
    // The mix: mostly the board's mouse, now and then the window and the toolbar. While the
    // left button is held, small moves dominate, so that pieces really get dragged and turned.
    static constexpr std::array<double, 14> kIdleWeights{24, 6, 2,   6,   6,   2,   4,
                                                         1,  2, 1.2, 1.2, 1.2, 1.2, 0.5};
    static constexpr std::array<double, 14> kHeldWeights{3,   1,   8,   6,   40,  3,   3,
                                                         0.5, 1.5, 0.5, 0.5, 0.5, 0.5, 0.3};

    // Performs one random event and says what it was.
    std::string Perform() {
        const auto& weights = held_ & Qt::LeftButton ? kHeldWeights : kIdleWeights;
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        const auto act = static_cast<Act>(pick(rng_));
        auto say = [](const char* what, QPoint p) {
            return std::string(what) + " (" + std::to_string(p.x()) + ", " + std::to_string(p.y()) +
                   ")";
        };
        switch (act) {
            case Act::PressNearPiece:
            case Act::PressAnywhere: {
                const QPoint p = act == Act::PressNearPiece ? NearPiece() : Anywhere(12);
                if (held_ & Qt::LeftButton) BoardRelease(Qt::LeftButton, pointer_);
                BoardPress(Qt::LeftButton, p);
                return say("left press", p);
            }
            case Act::ReleaseLeft: {
                const QPoint p = Uniform(0, 2) == 0 ? Anywhere(12) : pointer_;
                BoardRelease(Qt::LeftButton, p);
                return say("left release", p);
            }
            case Act::MoveNearPiece:
            case Act::MoveStep:
            case Act::MoveFar: {
                const int step = 3 * cell() + 2;
                const QPoint p = act == Act::MoveNearPiece ? NearPiece()
                                 : act == Act::MoveStep
                                     ? pointer_ + QPoint(Uniform(-step, step), Uniform(-step, step))
                                     : Anywhere(300);  // the board keeps the mouse during a drag
                BoardMove(p);
                return say(held_ & Qt::LeftButton ? "move, left held" : "move", p);
            }
            case Act::RightClick:
            case Act::MiddleClick: {
                const Qt::MouseButton b =
                    act == Act::RightClick ? Qt::RightButton : Qt::MiddleButton;
                const QPoint p = Uniform(0, 1) == 0 ? NearPiece() : Anywhere(12);
                BoardPress(b, p);
                BoardRelease(b, p);
                return say(b == Qt::RightButton ? "right click" : "middle click", p);
            }
            case Act::Resize: {
                const QSize s = AnySize();
                w_->resize(s);
                return "resize to " + std::to_string(s.width()) + " x " +
                       std::to_string(s.height());
            }
            case Act::Hint:
                Click(ToolButton::Tip);
                return "hint";
            case Act::NextFigure:
                Click(ToolButton::Up);
                return "next figure";
            case Act::PreviousFigure:
                Click(ToolButton::Down);
                return "previous figure";
            case Act::Category: {
                // Half of the time one of the two categories with figures.
                const int g = Uniform(0, 1) == 0 ? 3 * Uniform(0, 1) : Uniform(0, 7);
                Click(static_cast<ToolButton>(kFirstCategoryButton + g));
                return "category " + std::to_string(g);
            }
            case Act::Sound:
                Click(ToolButton::Sound);
                return "sound toggle";
        }
        return "nothing";
    }

    // --- the invariants ---------------------------------------------------------------

    // Every broken invariant, one line each; empty when all hold.
    std::string Broken() {
        std::string broken;
        auto fail = [&broken](const std::string& what) { broken += what + "\n"; };
        const BoardState& s = game().board();
        const Board& b = s.board;

        if (!errors_.empty())
            fail("error reported at the event loop: " + errors_.back().toStdString());
        for (std::size_t i = modalsChecked_; i < modal_.seen.size(); ++i)
            if (modal_.seen[i] != "zt::TSolvedDlg") fail("unexpected window " + modal_.seen[i]);
        modalsChecked_ = modal_.seen.size();

        if (s.liftedPiece > kPieces) fail("liftedPiece " + std::to_string(s.liftedPiece));
        if (s.playState != PlayState::Playing && s.playState != PlayState::SolvedByPlayer &&
            s.playState != PlayState::LaidOutByHints)
            fail("playState " + std::to_string(static_cast<int>(s.playState)));
        if (s.playState != PlayState::Playing && s.liftedPiece != 0)
            fail("piece " + std::to_string(s.liftedPiece) + " lifted while not playing");

        bool allInside = true;
        for (int p = 1; p <= kPieces; ++p) {
            const TPiecePos at = b.placement(p);
            if (!b.PieceInside(p, at.x, at.y, at.orientation)) {
                allInside = false;
                fail("piece " + std::to_string(p) + " at (" + std::to_string(at.x) + ", " +
                     std::to_string(at.y) + ", " + std::to_string(at.orientation) +
                     ") leaves the raster");
            }
        }
        if (allInside) {
            Board fresh;
            for (int p = 1; p <= kPieces; ++p) {
                fresh.placement(p) = b.placement(p);
                if (p != s.liftedPiece) fresh.StampPiece(p);
            }
            if (!(fresh.pieceLayer() == b.pieceLayer()))
                fail("pieces layer differs from the stamps of the pieces not lifted in " +
                     std::to_string(DifferingCells(fresh.pieceLayer(), b.pieceLayer())) + " cells");
        }

        if (box().picture().cell() != cell())
            fail("picture cell " + std::to_string(box().picture().cell()) + ", cellW " +
                 std::to_string(cell()));
        const int laidOut = LayOutBoard(w_->width(), w_->height(), Toolbar::kHeight).cell;
        if (cell() != laidOut)
            fail("cellW " + std::to_string(cell()) + " for a window whose board has cells of " +
                 std::to_string(laidOut));
        BoardPicture fresh;
        fresh.Resize(cell());
        fresh.Paint(s);
        if (box().picture().image() != fresh.image())
            fail("board picture differs from a fresh paint in " +
                 std::to_string(DifferingPixels(fresh.image(), box().picture().image())) +
                 " pixels");
        return broken;
    }

    static long DifferingCells(const TCellGrid& a, const TCellGrid& b) {
        long n = 0;
        for (int i = 0; i < TCellGrid::kCells; ++i)
            n += a.cells()[static_cast<std::size_t>(i)] != b.cells()[static_cast<std::size_t>(i)];
        return n;
    }
    static long DifferingPixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return -1;
        long n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // What changed on the board since the last event.
    void Count(const BoardState& before, const BoardState& after) {
        const int p = after.liftedPiece;
        if (p != 0 && p != before.liftedPiece) ++coverage_.lifts;
        if (before.liftedPiece != 0 && before.liftedPiece != p &&
            after.board.placement(before.liftedPiece) == before.board.placement(before.liftedPiece))
            ++coverage_.putDowns;
        if (p != 0 && p == before.liftedPiece) {
            const TPiecePos a = before.board.placement(p), z = after.board.placement(p);
            coverage_.moves += a.x != z.x || a.y != z.y;
            coverage_.turns += a.orientation != z.orientation;
        }
        if (before.playState != after.playState) {
            coverage_.solved += after.playState == PlayState::SolvedByPlayer;
            coverage_.givenUp += after.playState == PlayState::LaidOutByHints;
        }
        coverage_.setUps += !(before.currentFigure == after.currentFigure);
        coverage_.tinyBoards += cell() == 0;
        coverage_.minCell = std::min(coverage_.minCell, cell());
        coverage_.maxCell = std::max(coverage_.maxCell, cell());
    }

    std::string Recent() const {
        std::string s;
        for (const auto& r : recent_) s += "  " + r + "\n";
        return s;
    }

    std::mt19937 rng_;
    Qt::MouseButtons held_ = Qt::NoButton;
    QPoint pointer_;
    std::deque<std::string> recent_;
    Coverage coverage_;
    std::size_t modalsChecked_ = 0;
    ModalWatcher modal_;
    std::vector<QString> errors_;
    std::unique_ptr<TMainform> w_;
};

TEST_F(MonkeyTest, RandomPlayOnTheMainWindowKeepsEveryInvariant) {
    const auto seed = static_cast<std::uint32_t>(EnvNumber("ZT_MONKEY_SEED", kDefaultSeed));
    const long events = EnvNumber("ZT_MONKEY_EVENTS", kDefaultEvents);
    rng_.seed(seed);
    std::cout << "[ monkey   ] seed " << seed << ", " << events << " events" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    modalsChecked_ = modal_.seen.size();  // the splash and the language dialog at the start
    ASSERT_EQ(Broken(), "") << "before the first event";

    const auto started = std::chrono::steady_clock::now();
    for (long step = 1; step <= events; ++step) {
        const BoardState before = game().board();
        recent_.push_back(std::to_string(step) + ": " + Perform());
        if (recent_.size() > 16) recent_.pop_front();
        QApplication::processEvents();
        const std::string broken = Broken();
        ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step << ", the last events:\n"
                              << Recent();
        Count(before, game().board());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::cout << "[ monkey   ] " << events << " events in " << seconds << " s: " << coverage_.lifts
              << " lifts, " << coverage_.putDowns << " put-downs, " << coverage_.moves << " moves, "
              << coverage_.turns << " turns and flips, " << coverage_.setUps << " set-ups, "
              << coverage_.solved << " solved, " << coverage_.givenUp << " given up; cell sizes "
              << coverage_.minCell << ".." << coverage_.maxCell << ", " << coverage_.tinyBoards
              << " events on cell size 0" << std::endl;
    if (events >= kDefaultEvents) {
        // A run of the default length that never played is no test of play.
        EXPECT_GT(coverage_.lifts, events / 100);
        EXPECT_GT(coverage_.putDowns, events / 200);
        EXPECT_GT(coverage_.moves, events / 100);
        EXPECT_GT(coverage_.turns, events / 200);
        EXPECT_GT(coverage_.givenUp, 0);
        EXPECT_GT(coverage_.tinyBoards, 0);
        EXPECT_GE(coverage_.maxCell, 10);
    }
}

}  // namespace
}  // namespace zt
