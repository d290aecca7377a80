#include "board/boardview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace zt {

BoardView::BoardView(const BoardState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);  // the cursor follows the zone under the pointer
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::Redraw() {
    const qreal ratio = devicePixelRatioF();
    if (picture_.cell() != state_.cell || picture_.ratio() != ratio)
        picture_.Resize(state_.cell, ratio);
    picture_.Paint(state_);
    update();
}

void BoardView::DrawPiece(int p, Colour fill, Colour pen) {
    update(picture_.ToBoardPixels(picture_.DrawPiece(state_, p, fill, pen)));
}

void BoardView::DrawPieces(Colour fill, Colour pen) {
    update(picture_.ToBoardPixels(picture_.DrawPieces(state_, fill, pen)));
}

void BoardView::DrawOutline(int p, Colour colour) {
    // Only the outline's box goes to the screen: a full repaint of a large board costs
    // far more than the drawing itself.
    update(picture_.ToBoardPixels(picture_.DrawOutline(state_, p, colour)));
}

void BoardView::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another pixel ratio: drawn afresh there, sharp again.
    if (picture_.ratio() != devicePixelRatioF()) {
        picture_.Resize(state_.cell, devicePixelRatioF());
        picture_.Paint(state_);
    }
    QPainter p(this);
    const QRect r = event->rect();
    const qreal ratio = picture_.ratio();
    if (ratio == std::floor(ratio)) {
        // Board pixels fall on whole device pixels: a plain copy of the box.
        p.drawImage(r, picture_.image(),
                    QRect(r.topLeft() * ratio, r.size() * ratio));
    } else {
        // Otherwise the whole picture, one device pixel on one, cut to the box by the clip.
        p.setClipRect(r);
        p.drawImage(QPoint(0, 0), picture_.image());
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved((event->buttons() & Qt::LeftButton) != 0, event->position().toPoint());
}

}  // namespace zt
