#include "figures/figurechecks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numeric>
#include <sstream>

#include "board/board.h"
#include "board/hull.h"
#include "board/piececorners.h"
#include "board/tans.h"
#include "figures/figurefile.h"
#include "figures/piecegeometry.h"

namespace zt {

namespace {

constexpr int kAllPieces = (1 << kPieces) - 1;

// Lays the pieces in every order. Stamping adds cell codes, so the board after a set of
// pieces does not depend on the order they came in: each set needs to be explored once,
// which covers all 5040 orders with 128 boards.
class OrderCheck {
public:
    explicit OrderCheck(const TFigure& f) : figure_(f) {}

    std::optional<std::string> Run() {
        std::vector<int> order;
        return Explore(0, order);
    }

private:
    // Depth-first search in which bit p - 1 of `laid` stands for piece p, so 5 (binary 101) means
    // that pieces 1 and 3 are down. The board must hold exactly those pieces on entry, and it
    // holds them again on return.
    std::optional<std::string> Explore(int laid, std::vector<int>& order) {
        if (done_[static_cast<std::size_t>(laid)]) return std::nullopt;
        done_[static_cast<std::size_t>(laid)] = true;
        for (int p = 1; p <= kPieces; ++p) {
            if (laid & (1 << (p - 1))) continue;
            const TPiecePos pos = figure_[p];
            // Pushed before the fit test, so that Stuck finds the failing piece at the end of the
            // order. On failure nothing is popped.
            order.push_back(p);
            if (!board_.PieceFits(p, pos.x, pos.y, pos.orientation)) return Stuck(order);
            board_.placement(p) = pos;
            board_.StampPiece(p);
            const auto why = Explore(laid | (1 << (p - 1)), order);
            board_.UnstampPiece(p);
            if (why) return why;
            order.pop_back();
        }
        return std::nullopt;
    }

    static std::string Stuck(const std::vector<int>& order) {
        std::string s;
        for (const int p : order) s += " " + std::to_string(p);
        return "laid in the order" + s + ", piece " + std::to_string(order.back()) +
               " does not fit";
    }

    const TFigure& figure_;
    Board board_;
    std::array<bool, kAllPieces + 1> done_{};
};

// The bounds are inclusive: columns 30..89 are 60 wide. The start values are inverted so that the
// first covered cell replaces all four, and a maxC still at -1 means that no cell was covered.
struct CellBox {
    int minC = kColumns, minR = kRows, maxC = -1, maxR = -1;
    int width() const { return maxC - minC + 1; }
    int height() const { return maxR - minR + 1; }
};

Board Laid(const TFigure& f) {
    Board board;
    for (int p = 1; p <= kPieces; ++p) {
        board.placement(p) = f[p];
        board.StampPiece(p);
    }
    return board;
}

CellBox SilhouetteBox(const Board& board) {
    CellBox b;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (board.pieceLayer().cell(c, r) != 0)
                b.minC = std::min(b.minC, c), b.maxC = std::max(b.maxC, c),
                b.minR = std::min(b.minR, r), b.maxR = std::max(b.maxR, r);
    return b;
}

long long TwiceTotalArea(const std::vector<Polygon>& pieces) {
    long long a = 0;
    for (const Polygon& poly : pieces) a += std::llabs(TwiceSignedArea(poly));
    return a;
}

std::optional<std::string> CheckConvex(const TFigure& f) {
    const auto pieces = PieceOutlines(f);
    std::vector<GridPoint> corners;
    for (const Polygon& poly : pieces) corners.insert(corners.end(), poly.begin(), poly.end());
    // The pieces do not overlap, so they fill their hull exactly when the areas agree.
    if (std::llabs(TwiceSignedArea(ConvexHull(corners))) != TwiceTotalArea(pieces))
        return "the figure is not convex";
    return std::nullopt;
}

// The eight symmetries of the square grid.
GridPoint Transform(const GridPoint& p, int t) {
    const int x = (t & 4) ? p.y : p.x, y = (t & 4) ? p.x : p.y;
    return {(t & 1) ? -x : x, (t & 2) ? -y : y};
}

GridPoint MinCorner(const std::vector<Polygon>& polys) {
    GridPoint m{INT_MAX, INT_MAX};
    for (const Polygon& poly : polys)
        for (const GridPoint& p : poly) m.x = std::min(m.x, p.x), m.y = std::min(m.y, p.y);
    return m;
}

double OverlapArea(const std::vector<Polygon>& a, const std::vector<Polygon>& b) {
    double sum = 0;
    for (const Polygon& pa : a)
        for (const Polygon& pb : b) sum += ConvexOverlapArea(pa, pb);
    return sum;
}

// Whether some grid symmetry and shift lays part b exactly onto part a (the pieces of a
// part do not overlap, so the common area equals the part's area only then).
bool Congruent(const std::vector<Polygon>& a, const std::vector<Polygon>& b) {
    const double area = static_cast<double>(TwiceTotalArea(a)) / 2;
    if (TwiceTotalArea(a) != TwiceTotalArea(b)) return false;
    const GridPoint aMin = MinCorner(a);
    for (int t = 0; t < 8; ++t) {
        std::vector<Polygon> moved = b;
        for (Polygon& poly : moved)
            for (GridPoint& p : poly) p = Transform(p, t);
        const GridPoint bMin = MinCorner(moved);
        for (Polygon& poly : moved)
            for (GridPoint& p : poly) p = {p.x - bMin.x + aMin.x, p.y - bMin.y + aMin.y};
        if (std::abs(OverlapArea(a, moved) - area) < 1e-6 * area) return true;
    }
    return false;
}

std::optional<std::string> CheckTwins(const TFigure& f) {
    const auto pieces = PieceOutlines(f);
    // Parts: pieces joined by shared edges.
    std::array<int, kPieces> part{};
    std::iota(part.begin(), part.end(), 0);
    auto root = [&](int i) {
        while (part[static_cast<std::size_t>(i)] != i) i = part[static_cast<std::size_t>(i)];
        return i;
    };
    for (int i = 0; i < kPieces; ++i)
        for (int j = i + 1; j < kPieces; ++j)
            if (ContactOf(pieces[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(j)])
                    .sharedEdge)
                part[static_cast<std::size_t>(root(j))] = root(i);
    std::vector<Polygon> first, second;
    const int r0 = root(0);
    int roots = 0;
    for (int i = 0; i < kPieces; ++i) {
        if (root(i) == i) ++roots;
        (root(i) == r0 ? first : second).push_back(pieces[static_cast<std::size_t>(i)]);
    }
    if (roots != 2) return "a twin figure needs exactly two parts joined by edges";
    std::vector<GridPoint> touch;
    for (const Polygon& a : first)
        for (const Polygon& b : second)
            for (const GridPoint& p : ContactOf(a, b).points)
                if (std::find(touch.begin(), touch.end(), p) == touch.end()) touch.push_back(p);
    if (touch.size() != 1) return "the two parts must touch at exactly one point";
    if (!Congruent(first, second)) return "the two parts are not congruent";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckFigure(const TFigure& f) {
    // Must come first: the steps below stamp the pieces on a board and rely on their lying inside
    // the raster.
    if (!RecordIsPlayable(f))
        return "a piece leaves the raster, or pieces are stacked on each other";
    // The loop stops before the last piece, the parallelogram, which may use all 32 orientations;
    // the others must stay in 0..15.
    for (int p = 1; p < kPieces; ++p)
        if (f[p].orientation >= kOrientations / 2)
            return "piece " + std::to_string(p) + " is stored in orientation " +
                   std::to_string(f[p].orientation) +
                   ", which only a flip could reach, and only the parallelogram flips";
    if (auto why = OrderCheck(f).Run()) return why;
    const Board board = Laid(f);
    for (int r = 0; r < kRows; ++r)
        if (board.pieceLayer().cell(kColumns - 1, r) != 0)
            return "the silhouette reaches the last column";
    for (int c = 0; c < kColumns; ++c)
        if (board.pieceLayer().cell(c, kRows - 1) != 0)
            return "the silhouette reaches the last row";
    return std::nullopt;
}

std::optional<std::string> CheckCategoryShape(int category, const TFigure& f) {
    if (category == kConvexCategory) return CheckConvex(f);
    if (category == kTwinCategory) return CheckTwins(f);
    return std::nullopt;
}

std::vector<int> UnpinnedPieces(const TFigure& f) {
    const auto pieces = PieceOutlines(f);
    std::vector<int> out;
    for (int i = 0; i < kPieces; ++i) {
        bool pinned = false;
        for (int j = 0; j < kPieces && !pinned; ++j) {
            if (i == j) continue;
            const Contact c =
                ContactOf(pieces[static_cast<std::size_t>(i)], pieces[static_cast<std::size_t>(j)]);
            pinned = c.sharedCorner || c.sharedEdge;
        }
        if (!pinned) out.push_back(i + 1);
    }
    return out;
}

SilhouetteKey SilhouetteOf(const TFigure& f) {
    const Board board = Laid(f);
    const CellBox b = SilhouetteBox(board);
    // Stores 1 for a covered cell instead of its piece code, so different arrangements with the
    // same silhouette get equal keys. The size is needed too: full boxes of 2 x 3 and 3 x 2 both
    // give six ones. A turned figure generally gets another key.
    SilhouetteKey key;
    if (b.maxC < 0) return key;
    key.width = b.width();
    key.height = b.height();
    for (int r = b.minR; r <= b.maxR; ++r)
        for (int c = b.minC; c <= b.maxC; ++c)
            key.cells.push_back(board.pieceLayer().cell(c, r) != 0 ? 1 : 0);
    return key;
}

std::optional<std::string> CheckCentred(const TFigure& f) {
    const CellBox b = SilhouetteBox(Laid(f));
    // Twice the offset of the box's middle from the raster's middle (column 60, row 40).
    const int dx = b.minC + b.maxC - (kColumns - 1), dy = b.minR + b.maxR - (kRows - 1);
    // The offsets are doubled to keep half cells in integers. Columns 30..92 give 122 - 120 = 2,
    // one cell off, and pass; columns 30..93 give 3, one and a half cells off, and fail.
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return std::nullopt;
    std::ostringstream why;
    why << "the silhouette is not centred on the board (its middle is " << dx / 2.0 << ", "
        << dy / 2.0 << " cells off)";
    return why.str();
}

std::optional<std::string> CheckFitsTheFreeMiddle(const TFigure& f) {
    const CellBox b = SilhouetteBox(Laid(f));
    const int w = b.width(), h = b.height();
    // Either box will do: 92 x 60 passes by the second, while 77 x 61 is too wide for the first
    // and too tall for the second.
    if ((w <= 76 && h <= 76) || (w <= 92 && h <= 60)) return std::nullopt;
    return "the silhouette (" + std::to_string(w) + " x " + std::to_string(h) +
           " cells) is larger than the middle the start places leave free";
}

}  // namespace zt
