#include "board/boardpainter.h"

#include <QPainter>
#include <QPolygon>
#include <cstdlib>

#include "board/piececorners.h"

namespace zt {

namespace {

QPolygon CornerPoints(const BoardState& s, int p, int cell) {
    QPolygon poly;
    for (const GridPoint& c : PlacedCorners(p, s.board.placement(p)))
        poly << QPoint(c.x * cell, c.y * cell);
    return poly;
}

// The pixels a polygon's fill and edge can touch (the box includes its right and bottom
// corners).
QRect Touched(const QPolygon& corners) {
    return corners.boundingRect();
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

void BoardPicture::Resize(int cell) {
    cell_ = cell;
    image_ = QImage(kColumns * cell + 1, kRows * cell + 1, QImage::Format_RGB32);
    image_.fill(ToQColor(Colour::Silver));
}

QRect BoardPicture::DrawPiece(const BoardState& s, int p, Colour fill, Colour pen) {
    const QPolygon corners = CornerPoints(s, p, cell_);
    {
        QPainter g(&image_);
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
    const QPolygon corners = CornerPoints(s, p, cell_);
    ForEachEdgePixel(corners, [bits](QRgb& px) { px ^= bits; });
    return Touched(corners);
}

template <typename Op>
void BoardPicture::ForEachEdgePixel(const QPolygon& corners, Op op) {
    const int w = image_.width(), h = image_.height();
    for (int i = 0; i < corners.size(); ++i) {
        // Bresenham from one corner up to but not including the next: each corner belongs to
        // exactly one of the two edges that meet there.
        const QPoint from = corners[i], to = corners[(i + 1) % corners.size()];
        const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
        const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
        int x = from.x(), y = from.y(), err = dx + dy;
        while (x != to.x() || y != to.y()) {
            if (x >= 0 && y >= 0 && x < w && y < h)
                op(reinterpret_cast<QRgb*>(image_.scanLine(y))[x]);
            const int e2 = 2 * err;
            if (e2 >= dy) err += dy, x += sx;
            if (e2 <= dx) err += dx, y += sy;
        }
    }
}

void BoardPicture::Paint(const BoardState& s) {
    image_.fill(ToQColor(Colour::Silver));
    DrawPieces(s, PieceFill(s.playState), Colour::Edge);
    if (s.liftedPiece != 0) DrawOutline(s, s.liftedPiece, Colour::Outline);
}

}  // namespace zt
