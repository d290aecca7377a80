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

const QColor& PieceFill(PlayState state) {
    switch (state) {
        case PlayState::SolvedByPlayer: return boardcolor::kLime;
        case PlayState::LaidOutByHints: return boardcolor::kRed;
        case PlayState::Playing: break;
    }
    return boardcolor::kBlack;
}

void BoardPicture::Resize(int cell) {
    cell_ = cell;
    image_ = QImage(kColumns * cell + 1, kRows * cell + 1, QImage::Format_RGB32);
    image_.fill(boardcolor::kSilver);
}

void BoardPicture::DrawPiece(const BoardState& s, int p, const QColor& fill, const QColor& pen) {
    QPainter g(&image_);
    g.setPen(QPen(pen, 1));
    g.setBrush(fill);
    g.drawPolygon(CornerPoints(s, p, cell_));
}

void BoardPicture::DrawPieces(const BoardState& s, const QColor& fill, const QColor& pen) {
    for (int p = 1; p <= kPieces; ++p)
        if (p != s.liftedPiece) DrawPiece(s, p, fill, pen);
}

void BoardPicture::DrawOutline(const BoardState& s, int p, const QColor& color) {
    QPainter g(&image_);
    g.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    g.setPen(QPen(color, 1));
    g.setBrush(Qt::NoBrush);
    QPolygon line = CornerPoints(s, p, cell_);
    line << line.front();
    g.drawPolyline(line);
}

void BoardPicture::Paint(const BoardState& s) {
    image_.fill(boardcolor::kSilver);
    DrawPieces(s, PieceFill(s.playState), boardcolor::kEdge);
    if (s.liftedPiece != 0) DrawOutline(s, s.liftedPiece, boardcolor::kOutline);
}

}  // namespace zt
