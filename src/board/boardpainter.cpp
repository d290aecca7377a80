#include "board/boardpainter.h"

#include <QPainter>
#include <QPolygon>

#include "board/tans.h"

namespace zt {

namespace {

QPolygon CornerPoints(const BoardState& s, int p, int cell) {
    const TPiecePos pos = s.board.placement(p);
    const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
    const auto o = static_cast<std::size_t>(pos.orientation);
    QPolygon poly;
    for (int i = 0; i < cornerCount[k]; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        poly << QPoint((pos.x + cornerX[k][ii][o]) * cell, (pos.y + cornerY[k][ii][o]) * cell);
    }
    return poly;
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

void BoardPicture::DrawPiece(const BoardState& s, int p, Colour fill, Colour pen) {
    QPainter g(&image_);
    g.setPen(QPen(ToQColor(pen), 1));
    g.setBrush(ToQColor(fill));
    g.drawPolygon(CornerPoints(s, p, cell_));
}

void BoardPicture::DrawPieces(const BoardState& s, Colour fill, Colour pen) {
    for (int p = 1; p <= kPieces; ++p)
        if (p != s.liftedPiece) DrawPiece(s, p, fill, pen);
}

void BoardPicture::DrawOutline(const BoardState& s, int p, Colour colour) {
    QPainter g(&image_);
    g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    g.setPen(QPen(ToQColor(colour), 1));
    g.setBrush(Qt::NoBrush);
    QPolygon line = CornerPoints(s, p, cell_);
    line << line.front();
    g.drawPolyline(line);
}

void BoardPicture::Paint(const BoardState& s) {
    image_.fill(ToQColor(Colour::Silver));
    DrawPieces(s, PieceFill(s.playState), Colour::Edge);
    if (s.liftedPiece != 0) DrawOutline(s, s.liftedPiece, Colour::Outline);
}

}  // namespace zt
