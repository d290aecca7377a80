// The board picture at the device pixel ratios of common screens: every piece in every
// orientation is drawn in device pixels with the board's own colours only, its fill stays
// inside its edge with no gap between them, the edge and the outline are one board pixel
// wide, the outline undoes itself, and the box each drawing reports covers what changed.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>
#include <tuple>

#include "board/boardpainter.h"
#include "board/boardview.h"
#include "board/figuresetup.h"
#include "support/qtprint.h"

namespace zt {
namespace {

struct RatioCase {
    qreal ratio;
    int pen;  // device pixels in one board pixel, rounded
};
constexpr RatioCase kRatios[] = {{1, 1}, {1.25, 1}, {1.5, 2}, {2, 2}};
// Small and large cells; the slanted sides meet the pixel grid differently at each.
constexpr int kCells[] = {3, 7, 12};

using Param = std::tuple<RatioCase, int>;  // ratio, piece

class PieceAtRatio : public ::testing::TestWithParam<Param> {
protected:
    static QRgb Rgb(Colour c) { return ToQColor(c).rgb(); }
};

// The pixels of `img` inside `region` that are reached from the region's border through
// silver pixels, stepping to the four neighbours: what lies outside the piece.
std::vector<bool> Outside(const QImage& img, const QRect& region) {
    const int w = region.width(), h = region.height();
    std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
    std::deque<QPoint> todo;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const auto i = static_cast<std::size_t>(y * w + x);
        if (seen[i] || img.pixel(region.left() + x, region.top() + y) !=
                           ToQColor(Colour::Silver).rgb())
            return;
        seen[i] = true;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop_front();
        visit(p.x() + 1, p.y()), visit(p.x() - 1, p.y()), visit(p.x(), p.y() + 1),
            visit(p.x(), p.y() - 1);
    }
    return seen;
}

// Whether two pictures of one size agree everywhere but in `box`.
bool SameOutside(const QImage& a, const QImage& b, const QRect& box) {
    const auto bytes = [](int pixels) { return static_cast<std::size_t>(pixels) * sizeof(QRgb); };
    for (int y = 0; y < a.height(); ++y) {
        const uchar *la = a.constScanLine(y), *lb = b.constScanLine(y);
        if (y < box.top() || y > box.bottom()) {
            if (std::memcmp(la, lb, bytes(a.width())) != 0) return false;
        } else if (std::memcmp(la, lb, bytes(box.left())) != 0 ||
                   std::memcmp(la + bytes(box.right() + 1), lb + bytes(box.right() + 1),
                               bytes(a.width() - box.right() - 1)) != 0) {
            return false;
        }
    }
    return true;
}

TEST_P(PieceAtRatio, FillsInsideItsEdgeWithBoardColoursAndAnOutlineOfTheSamePixels) {
    const auto [rc, p] = GetParam();
    const QRgb silver = Rgb(Colour::Silver), black = Rgb(Colour::Black), edge = Rgb(Colour::Edge);
    for (const int cell : kCells) {
        BoardState s;
        BoardPicture picture;
        picture.Resize(cell, rc.ratio);
        const QImage blank = picture.image().copy();
        for (int o = 0; o < 32; ++o) {
            SCOPED_TRACE(testing::Message() << "cell " << cell << " orientation " << o);
            s.board.placement(p) = {60, 40, static_cast<std::uint8_t>(o)};

            const QRect outlineBox = picture.DrawOutline(s, p, Colour::Outline);
            EXPECT_TRUE(SameOutside(picture.image(), blank, outlineBox)) << "outline beyond its box";
            const QRect region = outlineBox.adjusted(-1, -1, 1, 1);
            ASSERT_TRUE(blank.rect().contains(region));
            const QImage outlined = picture.image().copy(region);
            EXPECT_EQ(picture.DrawOutline(s, p, Colour::Outline), outlineBox);
            ASSERT_EQ(picture.image(), blank) << "the outline drawn twice must undo itself";

            const QRect pieceBox = picture.DrawPiece(s, p, Colour::Black, Colour::Edge);
            const QImage& drawn = picture.image();
            ASSERT_EQ(pieceBox, outlineBox);
            // One device pixel of silver around the box, so the border is outside the piece.
            const std::vector<bool> outside = Outside(drawn, region);
            int leaks = 0, gaps = 0, foreign = 0, outlineMismatch = 0, changedOutside = 0;
            auto isOutside = [&](int x, int y) {
                return outside[static_cast<std::size_t>((y - region.top()) * region.width() +
                                                        (x - region.left()))];
            };
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x) {
                    const QRgb px = drawn.pixel(x, y);
                    if (px != silver && px != black && px != edge) ++foreign;
                    if (px == silver && !isOutside(x, y)) ++gaps;
                    if (px == black && ((x > region.left() && isOutside(x - 1, y)) ||
                                        (x < region.right() && isOutside(x + 1, y)) ||
                                        (y > region.top() && isOutside(x, y - 1)) ||
                                        (y < region.bottom() && isOutside(x, y + 1))))
                        ++leaks;
                    // The outline lies on the edge; with a pen of several pixels every pixel
                    // of the edge is XOR-ed exactly once.
                    const bool outlinedHere =
                        outlined.pixel(x - region.left(), y - region.top()) != silver;
                    if (outlinedHere ? px != edge : px == edge && rc.pen > 1) ++outlineMismatch;
                    if ((outlinedHere || px != silver) && !(outlineBox.contains(x, y) &&
                                                            pieceBox.contains(x, y)))
                        ++changedOutside;
                }
            EXPECT_EQ(leaks, 0) << "fill pixels touching the outside";
            EXPECT_EQ(gaps, 0) << "silver pixels between fill and edge";
            EXPECT_EQ(foreign, 0) << "pixels in no colour of the board";
            EXPECT_EQ(outlineMismatch, 0) << "outline pixels that are not the edge's";
            EXPECT_EQ(changedOutside, 0) << "changed pixels outside the reported box";

            // Along every row the edge is met first, and it is one board pixel wide.
            int thinRows = 0;
            for (int y = region.top(); y <= region.bottom(); ++y) {
                int x = region.left();
                while (x <= region.right() && drawn.pixel(x, y) == silver) ++x;
                if (x > region.right()) continue;
                int run = 0;
                while (x + run <= region.right() && drawn.pixel(x + run, y) == edge) ++run;
                if (run < rc.pen) ++thinRows;
            }
            EXPECT_EQ(thinRows, 0) << "rows where the edge is thinner than one board pixel";

            EXPECT_TRUE(SameOutside(drawn, blank, pieceBox)) << "piece beyond its box";
            picture.DrawPiece(s, p, Colour::Silver, Colour::Silver);  // as lifting erases it
            ASSERT_EQ(picture.image(), blank) << "erasing must leave the blank board";
        }
    }
}

std::string ParamName(const testing::TestParamInfo<Param>& info) {
    const auto [rc, p] = info.param;
    return "ratio" + std::to_string(static_cast<int>(std::lround(rc.ratio * 100))) + "_piece" +
           std::to_string(p);
}

INSTANTIATE_TEST_SUITE_P(AllPiecesAllTurns, PieceAtRatio,
                         testing::Combine(testing::ValuesIn(kRatios), testing::Range(1, kPieces + 1)),
                         ParamName);

class BoardAtRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(BoardAtRatio, IsDrawnInDevicePixelsWhileTheBoardKeepsItsSize) {
    const RatioCase rc = GetParam();
    BoardPicture picture;
    picture.Resize(6, rc.ratio);
    const QImage& img = picture.image();
    EXPECT_EQ(img.devicePixelRatio(), rc.ratio);
    EXPECT_EQ(img.size(), QSize(static_cast<int>(std::ceil((121 * 6 + 1) * rc.ratio)),
                                static_cast<int>(std::ceil((81 * 6 + 1) * rc.ratio))));
}

TEST_P(BoardAtRatio, AFullBoardHoldsOnlyItsOwnColours) {
    const RatioCase rc = GetParam();
    BoardState s;
    SetUpFigure(s, startPlacements, TFigureState{});
    s.liftedPiece = 5;
    BoardPicture picture;
    picture.Resize(9, rc.ratio);
    std::set<QRgb> allowed;
    for (const Colour c : {Colour::Silver, Colour::Black, Colour::Edge})
        allowed.insert(ToQColor(c).rgb());
    const QRgb xorBits = ToQColor(Colour::Outline).rgb() & 0x00FFFFFFu;
    for (const QRgb c : std::set<QRgb>(allowed)) allowed.insert(c ^ xorBits);
    picture.Paint(s);
    std::set<QRgb> seen;
    const QImage& img = picture.image();
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        seen.insert(line, line + img.width());
    }
    for (const QRgb c : seen) EXPECT_TRUE(allowed.count(c)) << QColor(c).name().toStdString();
}

TEST_P(BoardAtRatio, TheBoardPixelBoxOfAChangeCoversEveryChangedDevicePixel) {
    const RatioCase rc = GetParam();
    BoardPicture picture;
    picture.Resize(5, rc.ratio);
    // Boxes starting and ending on every phase of the device grid.
    for (int left = 0; left < 9; ++left)
        for (int width = 1; width < 9; ++width) {
            const QRect device(left, 2 * left + 1, width, width + 3);
            const QRect board = picture.ToBoardPixels(device);
            const QRectF covered(board.left() * rc.ratio, board.top() * rc.ratio,
                                 board.width() * rc.ratio, board.height() * rc.ratio);
            EXPECT_TRUE(covered.contains(QRectF(device))) << left << " " << width;
            // And no more than the board pixels it touches.
            EXPECT_LT(board.width(), width / rc.ratio + 2);
        }
}

std::string RatioName(const testing::TestParamInfo<RatioCase>& info) {
    return "ratio" + std::to_string(static_cast<int>(std::lround(info.param.ratio * 100)));
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, BoardAtRatio, testing::ValuesIn(kRatios), RatioName);

}  // namespace
}  // namespace zt
