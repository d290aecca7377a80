// The board's hot paths: the fit test under the pointer, stamping a piece in and out,
// setting a whole figure up, the solution check and a category switch, each beside its
// floor: reading both layers once, reading the figure file once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "play/solutioncheck.h"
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

BoardState SolvedBoard() {
    BoardState s;
    SetUpFigure(s, kHouse, TFigureState{});
    s.board.pieceLayer() = s.board.targetLayer();
    return s;
}

void BM_CheckSolvedFullBoard(benchmark::State& state) {
    const BoardState s = SolvedBoard();
    for (auto _ : state) benchmark::DoNotOptimize(PiecesMatchTarget(s));
}
BENCHMARK(BM_CheckSolvedFullBoard);

// The floor: every byte of both layers read once.
void BM_ScanBothLayers(benchmark::State& state) {
    const BoardState s = SolvedBoard();
    for (auto _ : state) {
        const auto& a = s.board.pieceLayer().cells();
        const auto& b = s.board.targetLayer().cells();
        benchmark::DoNotOptimize(std::accumulate(a.begin(), a.end(), 0u) +
                                 std::accumulate(b.begin(), b.end(), 0u));
    }
}
BENCHMARK(BM_ScanBothLayers);

// A category switch as far as the figures go: the whole figure file read for the category
// (the last, so every record is looked at), and its first figure set up.
const std::filesystem::path kFigureFile = std::filesystem::path(ZT_PROG_DIR) / "pelm.dat";

void BM_CategorySwitch(benchmark::State& state) {
    auto table = std::make_unique<FigureTable>();
    BoardState s;
    for (auto _ : state) {
        if (!LoadFigureFile(kFigureFile, kCategories - 1, *table)) state.SkipWithError("no file");
        SetUpFigure(s, table->figure(1), TFigureState{});
        benchmark::DoNotOptimize(s.board.pieceLayer().cells().data());
    }
    state.counters["figures"] = table->figureCount();
}
BENCHMARK(BM_CategorySwitch);

// The floor: the figure file read once into memory.
void BM_ReadFigureFileOnce(benchmark::State& state) {
    std::vector<char> bytes(std::filesystem::file_size(kFigureFile));
    for (auto _ : state) {
        std::ifstream in(kFigureFile, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFigureFileOnce);

}  // namespace
}  // namespace zt

BENCHMARK_MAIN();
