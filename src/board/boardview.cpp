#include "board/boardview.h"

#include <QPaintEvent>
#include <QPainter>

namespace zt {

BoardView::BoardView(const BoardState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setCursor(Qt::PointingHandCursor);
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

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), picture_.image(), event->rect());
}

}  // namespace zt
