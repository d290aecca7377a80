// Play's hot paths at a large window: one drag step and one turn step of a held piece,
// each from the call to the changed board picture, and again until the change is on the
// screen, against the floor of any repaint: one full copy of the board picture to the
// screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/boardview.h"
#include "play/game.h"
#include "support/house.h"

namespace zt {
namespace {

// Draws what play asks for into a real board widget, as the main window does.
class ViewEffects : public PlayEffects {
public:
    explicit ViewEffects(BoardView& v) : view_(v) {}
    void PlayWave(int) override {}
    void DrawPiece(int p, Colour f, Colour pen) override { view_.DrawPiece(p, f, pen); }
    void DrawPieces(Colour f, Colour pen) override { view_.DrawPieces(f, pen); }
    void DrawOutline(int p, Colour c) override { view_.DrawOutline(p, c); }
    void ShowRefused(int) override {}
    void SetBoardCursor(BoardCursor) override {}
    void ShowSolvedDialog() override {}
    void RepaintPattern() override {}

private:
    BoardView& view_;
};

// A figure file of one figure, the house.
class HouseFile : public FileStore {
public:
    bool ReadFigures(int, FigureTable& table) override {
        table.clear();
        return table.append(kHouse);
    }
    bool Exists(const std::string&) override { return false; }
    ReadOutcome Read(const std::string&, std::size_t, std::string&) override {
        return ReadOutcome::kMissing;
    }
    bool Write(const std::string&, std::string_view) override { return false; }
};

struct Table {
    HouseFile file;
    Game game{nullptr, nullptr, &file};
    BoardView view{game.board(), nullptr};
    ViewEffects fx{view};
    explicit Table(int cell) {
        game.SetEffects(&fx);
        game.StartCategory(0, 1);
        game.StartProgress("");
        game.SetCell(cell);
        view.Redraw();
    }
};

// A drag step moves the held large triangle by one cell.
void LiftLargeTriangle(Table& t, int cell) {
    t.game.boxMouseDown(Game::Button::Left, 8 * cell, 8 * cell);
}
void DragStep(Table& t, int cell, int& column) {
    column = column == 40 ? 41 : 40;
    t.game.boxMouseMove(true, (column - 32) * cell + cell / 2, 40 * cell);
}

// A turn step turns the square, carried to the middle and gripped in its turn zone on an
// edge, by one more 22.5 degrees.
void GripSquareToTurn(Table& t, int cell) {
    t.game.boxMouseDown(Game::Button::Left, 7 * cell, 42 * cell);
    t.game.boxMouseMove(true, 60 * cell, 40 * cell);
    t.game.boxMouseDown(Game::Button::Left, 65 * cell, 40 * cell);
}
void TurnStep(Table& t, int cell, int& step) {
    step = (step + 1) % 16;
    const double a = step * M_PI / 8;
    t.game.boxMouseMove(true, 60 * cell + static_cast<int>(200 * std::cos(a)),
                        40 * cell - static_cast<int>(200 * std::sin(a)));
}

void BM_DragStep(benchmark::State& state) {
    const int cell = static_cast<int>(state.range(0));
    Table t(cell);
    LiftLargeTriangle(t, cell);
    int column = 40;
    for (auto _ : state) DragStep(t, cell, column);
}
BENCHMARK(BM_DragStep)->Arg(12)->Arg(15)->Arg(31);

void BM_TurnStep(benchmark::State& state) {
    const int cell = static_cast<int>(state.range(0));
    Table t(cell);
    GripSquareToTurn(t, cell);
    int step = 0;
    for (auto _ : state) TurnStep(t, cell, step);
}
BENCHMARK(BM_TurnStep)->Arg(12)->Arg(15)->Arg(31);

// A board shown on the screen: cell 31 is what a 3840 x 2160 window gets at a device pixel
// ratio of 1, cell 15 at a ratio of 2 (QT_SCALE_FACTOR=2), where the screen has as many
// device pixels and the board picture about as many.
struct ShownTable : Table {
    explicit ShownTable(benchmark::State& state, int cell) : Table(cell) {
        view.resize(kColumns * cell + 1, kRows * cell + 1);
        view.show();
        QApplication::processEvents();
        state.SetLabel("ratio " + std::to_string(view.devicePixelRatioF()));
    }
};

void BM_DragStepToScreen(benchmark::State& state) {
    const int cell = static_cast<int>(state.range(0));
    ShownTable t(state, cell);
    LiftLargeTriangle(t, cell);
    QApplication::processEvents();
    int column = 40;
    for (auto _ : state) {
        DragStep(t, cell, column);
        QApplication::processEvents();  // the repaint of what changed
    }
}
BENCHMARK(BM_DragStepToScreen)->Arg(31)->Arg(15);

void BM_TurnStepToScreen(benchmark::State& state) {
    const int cell = static_cast<int>(state.range(0));
    ShownTable t(state, cell);
    GripSquareToTurn(t, cell);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        TurnStep(t, cell, step);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TurnStepToScreen)->Arg(31)->Arg(15);

// The floor: the whole board picture copied to the screen once.
void BM_FullBoardToScreen(benchmark::State& state) {
    ShownTable t(state, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t.view.update();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FullBoardToScreen)->Arg(31)->Arg(15);

}  // namespace
}  // namespace zt

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
