#include "board/boardpainter.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "board/piececorners.h"

namespace zt {

namespace {

// The picture's pixels as an image of its own device pixels: the fill is drawn there, so a
// corner lands on a whole device pixel at every ratio.
QImage DeviceView(QImage& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                  image.format());
}

}  // namespace

Colour PieceFill(PlayState state) {
    switch (state) {
        case PlayState::SolvedByPlayer:
            return Colour::Lime;
        case PlayState::LaidOutByHints:
            return Colour::Red;
        case PlayState::Playing:
            break;
    }
    return Colour::Black;
}

QColor ToQColor(Colour c) {
    switch (c) {
        case Colour::Silver:
            return {192, 192, 192};
        case Colour::Black:
            return {0, 0, 0};
        case Colour::Lime:
            return {0, 255, 0};
        case Colour::Red:
            return {255, 0, 0};
        case Colour::Edge:
            return {127, 127, 127};
        case Colour::Outline:
            return {255, 255, 0};
    }
    return {};
}

void BoardPicture::Resize(int cell, qreal ratio) {
    cell_ = cell;
    ratio_ = ratio > 0 ? ratio : 1;
    pen_ = std::max(1, static_cast<int>(std::lround(ratio_)));
    const int w = kColumns * cell + 1, h = kRows * cell + 1;
    image_ = QImage(static_cast<int>(std::ceil(w * ratio_)), static_cast<int>(std::ceil(h * ratio_)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(ToQColor(Colour::Silver));
}

QPolygon BoardPicture::DeviceCorners(const BoardState& s, int p) const {
    QPolygon poly;
    const double scale = cell_ * ratio_;
    for (const GridPoint& c : PlacedCorners(p, s.board.placement(p)))
        poly << QPoint(static_cast<int>(std::lround(c.x * scale)),
                       static_cast<int>(std::lround(c.y * scale)));
    return poly;
}

// The pixels a polygon's fill and edge can touch: the box of its corners and the pen's
// reach to the right and below.
QRect BoardPicture::Touched(const QPolygon& corners) const {
    return corners.boundingRect().adjusted(0, 0, pen_ - 1, pen_ - 1);
}

QRect BoardPicture::ToBoardPixels(const QRect& device) const {
    if (device.isEmpty()) return {};
    const int left = static_cast<int>(std::floor(device.left() / ratio_));
    const int top = static_cast<int>(std::floor(device.top() / ratio_));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio_));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio_));
    return QRect(left, top, right - left, bottom - top);
}

QRect BoardPicture::DrawPiece(const BoardState& s, int p, Colour fill, Colour pen) {
    const QPolygon corners = DeviceCorners(s, p);
    {
        QImage device = DeviceView(image_);
        QPainter g(&device);
        // The fill covers a pixel when the pixel's top left corner lies inside, as the edge
        // below puts a pixel's top left on the line: shifted by half a pixel, no fill pixel
        // shows outside the edge on a slanted side.
        g.translate(0.5, 0.5);
        g.setPen(Qt::NoPen);
        g.setBrush(ToQColor(fill));
        g.drawPolygon(corners);
    }
    // The edge with the same lines as the lifted piece's outline, so a piece put down covers
    // every pixel its outline had.
    const QRgb edge = ToQColor(pen).rgb();
    ForEachEdgePixel(corners, [edge](QRgb& px) { px = edge; });
    return Touched(corners);
}

QRect BoardPicture::DrawPieces(const BoardState& s, Colour fill, Colour pen) {
    QRect changed;
    for (int p = 1; p <= kPieces; ++p)
        if (p != s.liftedPiece) changed |= DrawPiece(s, p, fill, pen);
    return changed;
}

QRect BoardPicture::DrawOutline(const BoardState& s, int p, Colour colour) {
    // XOR straight into the pixels: drawing the same outline again restores the picture bit
    // for bit, and it is far quicker than the painter's raster operations on every drag step.
    const QRgb bits = ToQColor(colour).rgb() & 0x00FFFFFFu;
    const QPolygon corners = DeviceCorners(s, p);
    ForEachEdgePixel(corners, [bits](QRgb& px) { px ^= bits; });
    return Touched(corners);
}

template <typename Op>
void BoardPicture::ForEachEdgePixel(const QPolygon& corners, Op op) {
    const int w = image_.width(), h = image_.height();
    uchar* const bits = image_.bits();  // once: scanLine() checks for sharing at every call
    const qsizetype stride = image_.bytesPerLine();
    auto pixels = [bits, stride](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    if (pen_ == 1) {
        for (int i = 0; i < corners.size(); ++i) {
            // Bresenham from one corner up to but not including the next: each corner belongs
            // to exactly one of the two sides that meet there.
            const QPoint from = corners[i], to = corners[(i + 1) % corners.size()];
            const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
            const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
            int x = from.x(), y = from.y(), err = dx + dy;
            while (x != to.x() || y != to.y()) {
                if (x >= 0 && y >= 0 && x < w && y < h)
                    op(pixels(y)[x]);
                const int e2 = 2 * err;
                if (e2 >= dy) err += dy, x += sx;
                if (e2 <= dx) err += dx, y += sy;
            }
        }
        return;
    }
    // A wider pen reaches a pixel from several pixels of the line, and XOR must touch it once
    // only. Every piece is convex: the sides going down form one chain, the others the
    // second, and in each row the pen's reach from one chain is a single run of pixels. So
    // each row holds at most two runs, gathered first and then touched once.
    const QRect box = Touched(corners);
    const int top = box.top();
    const auto rows = static_cast<std::size_t>(box.height());
    for (std::vector<Span>* chain : {&down_, &up_}) chain->assign(rows, Span{INT_MAX, INT_MIN});
    for (int i = 0; i < corners.size(); ++i) {
        const QPoint from = corners[i], to = corners[(i + 1) % corners.size()];
        Span* const chain = (to.y() > from.y() ? down_ : up_).data() - top;
        const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
        int x = from.x(), y = from.y(), err = dx + dy;
        for (;;) {
            // the pen's square with its top left on the line's pixel
            for (Span *r = chain + y, *last = r + pen_; r != last; ++r) {
                r->x0 = std::min(r->x0, x);
                r->x1 = std::max(r->x1, x + pen_ - 1);
            }
            if (x == to.x() && y == to.y()) break;
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
    }
    for (int row = std::max(top, 0); row <= std::min(box.bottom(), h - 1); ++row) {
        Span a = down_[static_cast<std::size_t>(row - top)];
        Span b = up_[static_cast<std::size_t>(row - top)];
        if (b.x0 < a.x0) std::swap(a, b);
        QRgb* line = pixels(row);
        const int a1 = std::min(a.x1, w - 1);
        for (int x = std::max(a.x0, 0); x <= a1; ++x) op(line[x]);
        const int b1 = std::min(b.x1, w - 1);
        for (int x = std::max({b.x0, a.x1 + 1, 0}); x <= b1; ++x) op(line[x]);
    }
}

void BoardPicture::Paint(const BoardState& s) {
    image_.fill(ToQColor(Colour::Silver));
    DrawPieces(s, PieceFill(s.playState), Colour::Edge);
    if (s.liftedPiece != 0) DrawOutline(s, s.liftedPiece, Colour::Outline);
}

}  // namespace zt
