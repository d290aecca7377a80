// The board's hot paths: the fit test under the pointer, stamping a piece in and out, and
// setting a whole figure up.
#include <benchmark/benchmark.h>

#include "board/figuresetup.h"
#include "support/house.h"

namespace zt {
namespace {

// A board with six house pieces laid; the large triangle (4 units) is tested.
Board HouseWithout(int p) {
    Board b;
    for (int q = 1; q <= kPieces; ++q) {
        if (q == p) continue;
        b.placement(q) = kHouse[q];
        b.StampPiece(q);
    }
    return b;
}

void BM_PieceFitsAtItsPlace(benchmark::State& state) {
    const Board b = HouseWithout(4);
    const TPiecePos s = kHouse[4];
    for (auto _ : state) benchmark::DoNotOptimize(b.PieceFits(4, s.x, s.y, s.orientation));
}
BENCHMARK(BM_PieceFitsAtItsPlace);

// Refused early: the first unit already collides.
void BM_PieceFitsRefused(benchmark::State& state) {
    const Board b = HouseWithout(4);
    const TPiecePos s = kHouse[5];
    for (auto _ : state) benchmark::DoNotOptimize(b.PieceFits(4, s.x, s.y, s.orientation));
}
BENCHMARK(BM_PieceFitsRefused);

void BM_StampAndUnstampLargeTriangle(benchmark::State& state) {
    Board b = HouseWithout(4);
    b.placement(4) = kHouse[4];
    for (auto _ : state) {
        b.StampPiece(4);
        b.UnstampPiece(4);
        benchmark::DoNotOptimize(b.pieceLayer().cells().data());
    }
}
BENCHMARK(BM_StampAndUnstampLargeTriangle);

void BM_SetUpFigure(benchmark::State& state) {
    BoardState s;
    const TFigureState progress{static_cast<std::uint8_t>(state.range(0))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(SetUpFigure(s, kHouse, progress));
        benchmark::DoNotOptimize(s.board.pieceLayer().cells().data());
    }
}
BENCHMARK(BM_SetUpFigure)->Arg(0)->Arg(7);

}  // namespace
}  // namespace zt

BENCHMARK_MAIN();
