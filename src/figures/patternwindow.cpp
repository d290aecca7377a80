#include "figures/patternwindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QShowEvent>

#include "board/piececorners.h"
#include "figures/patterncaption.h"

namespace zt {

namespace {

void DrawSilhouette(QPainter& g, const PatternView& v, QSize size) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(192, 192, 192));
    g.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (v.figure == nullptr) return;
    // Black fill and black edges: the pieces merge into one shape without inner lines.
    g.setBrush(Qt::black);
    for (int p = 1; p <= kPieces; ++p) {
        QPolygon poly;
        for (const GridPoint& c : PlacedCorners(p, (*v.figure)[p]))
            poly << QPoint(2 * c.x, 2 * c.y);
        g.drawPolygon(poly);
    }
}

}  // namespace

TPatForm::TPatForm(std::function<PatternView()> source, QPoint topLeft,
                   std::function<void(QPoint)> onDestroy)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      source_(std::move(source)),
      onDestroy_(std::move(onDestroy)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kClientWidth, kClientHeight);
    move(topLeft);
    placedAt_ = topLeft;
    UpdateCaption(source_());
}

TPatForm::~TPatForm() {
    if (onDestroy_) onDestroy_(playerMoved_ ? pos() : placedAt_);
}

void TPatForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) shownAt_.start();
}

void TPatForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Some window managers report the first placement of a tool window a few pixels off;
    // only a move the player makes later is taken as the window's new place.
    if (!event->spontaneous())
        placedAt_ = pos();
    else if (shownAt_.isValid() && shownAt_.elapsed() > kPlacementSettleMs)
        playerMoved_ = true;
}

QImage TPatForm::Render() const {
    QImage img(kClientWidth, kClientHeight, QImage::Format_RGB32);
    QPainter g(&img);
    DrawSilhouette(g, source_(), img.size());
    return img;
}

void TPatForm::closeEvent(QCloseEvent* event) {
    // The player can move the window but not close it; it lives as long as the game.
    event->ignore();
}

void TPatForm::paintEvent(QPaintEvent*) {
    const PatternView v = source_();
    QPainter g(this);
    DrawSilhouette(g, v, size());
    UpdateCaption(v);
}

void TPatForm::Refresh() {
    UpdateCaption(source_());
    update();
}

void TPatForm::UpdateCaption(const PatternView& v) {
    const QString c = QString::fromStdString(PatternCaption(v.group, v.level, v.state, v.german));
    if (c != windowTitle()) setWindowTitle(c);
}

}  // namespace zt
