#include "board/boardview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "board/piececorners.h"

namespace zt {

BoardView::BoardView(const BoardState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);  // the cursor follows the zone under the pointer
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);  // the keyboard plays on the board
    blink_.setInterval(kBlinkMs);
    connect(&blink_, &QTimer::timeout, this, &BoardView::Blink);
}

void BoardView::ShowRefused(int p) {
    refused_ = p;
    phase_ = 1;
    RefreshBlink();
    blink_.start();
}

void BoardView::RefreshBlink() {
    // Where the red outline was drawn last and where it goes now: the piece may have moved
    // in between.
    const QRect now = RefusedOutline().boundingRect().adjusted(-3, -3, 3, 3);
    update(blinkDrawn_.united(now));
    blinkDrawn_ = now;
}

void BoardView::Blink() {
    RefreshBlink();
    // Two blinks, or sooner over when the piece was put down or another one lifted.
    if (++phase_ > 4 || state_.liftedPiece != refused_) {
        blink_.stop();
        refused_ = 0;
        phase_ = 0;
        update(blinkDrawn_);
        blinkDrawn_ = QRect();
    }
}

QPolygon BoardView::RefusedOutline() const {
    QPolygon poly;
    if (refused_ == 0) return poly;
    for (const GridPoint& c : PlacedCorners(refused_, state_.board.placement(refused_)))
        poly << QPoint(c.x * state_.cell, c.y * state_.cell);
    return poly;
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
    if (refused_ != 0) RefreshBlink();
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
    if (refused_ != 0 && phase_ % 2 == 1 && state_.liftedPiece == refused_) {
        p.setClipRect(r);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(RefusedOutline());
    }
}

void BoardView::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved((event->buttons() & Qt::LeftButton) != 0, event->position().toPoint());
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyed(event->key(), event->modifiers());
}

void BoardView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    Q_EMIT wheeled(delta.y() != 0 ? delta.y() : delta.x());
    event->accept();
}

bool BoardView::focusNextPrevChild(bool) {
    return false;
}

}  // namespace zt
