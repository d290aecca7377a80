#include "figures/patternwindow.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QShowEvent>

#include "artwork/silhouette.h"
#include "figures/nametip.h"
#include "figures/patterncaption.h"

namespace zt {

TPatForm::TPatForm(std::function<PatternView()> source, QPoint topLeft,
                   std::function<void(QPoint)> onDestroy)
    : QWidget(nullptr,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      source_(std::move(source)),
      onDestroy_(std::move(onDestroy)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The player works in the main window, so this one is hardly ever active; Qt shows the
    // figure's name over an inactive window only with this.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(kClientWidth, kClientHeight);
    move(topLeft);
    placedAt_ = topLeft;
    UpdateTexts(source_());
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

QImage TPatForm::Render(qreal ratio) const {
    // In device pixels, as the window shows it on a screen of that ratio.
    QImage img(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    QPainter g(&img);
    PaintSilhouette(g, source_().figure, QSize(kClientWidth, kClientHeight));
    return img;
}

void TPatForm::closeEvent(QCloseEvent* event) {
    // The player can move the window but not close it; it lives as long as the game.
    event->ignore();
}

void TPatForm::paintEvent(QPaintEvent*) {
    const PatternView v = source_();
    QPainter g(this);
    PaintSilhouette(g, v.figure, size());
    UpdateTexts(v);
}

void TPatForm::Refresh() {
    UpdateTexts(source_());
    update();
}

void TPatForm::UpdateTexts(const PatternView& v) {
    const QString c = QString::fromStdString(PatternCaption(v.group, v.level, v.state, v.german));
    if (c != windowTitle()) setWindowTitle(c);
    const QString tip = NameToolTip(v.name, v.german);
    if (tip != toolTip()) setToolTip(tip);
}

}  // namespace zt
