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

void BoardView::Redraw() {
    if (picture_.cell() != state_.cell) picture_.Resize(state_.cell);
    picture_.Paint(state_);
    update();
}

void BoardView::DrawPiece(int p, Colour fill, Colour pen) {
    update(picture_.DrawPiece(state_, p, fill, pen));
}

void BoardView::DrawPieces(Colour fill, Colour pen) {
    update(picture_.DrawPieces(state_, fill, pen));
}

void BoardView::DrawOutline(int p, Colour colour) {
    // Only the outline's box goes to the screen: a full repaint of a large board costs
    // far more than the drawing itself.
    update(picture_.DrawOutline(state_, p, colour));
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
