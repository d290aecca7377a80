#include "board/boardview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zt {

BoardView::BoardView(const BoardState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);  // the cursor follows the zone under the pointer
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::SetCell(int cell) {
    picture_.Resize(cell);
    Redraw();
}

void BoardView::Redraw() {
    picture_.Paint(state_);
    update();
}

void BoardView::DrawPiece(int p, Colour fill, Colour pen) {
    picture_.DrawPiece(state_, p, fill, pen);
    update();
}

void BoardView::DrawPieces(Colour fill, Colour pen) {
    picture_.DrawPieces(state_, fill, pen);
    update();
}

void BoardView::DrawOutline(int p, Colour colour) {
    picture_.DrawOutline(state_, p, colour);
    update();
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), picture_.image(), event->rect());
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved((event->buttons() & Qt::LeftButton) != 0, event->position().toPoint());
}

}  // namespace zt
