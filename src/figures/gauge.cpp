/*
 * Draws a percentage bar from a progress value that the setters keep within 0..maximum, each
 * setter also scheduling a repaint.
 */
#include "figures/gauge.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace zt {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to erase the background first; paintEvent must therefore cover the whole
    // widget, which its two adjoining rectangles do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::setMaximum(int maximum) {
    maximum_ = std::max(maximum, 0);
    progress_ = std::min(progress_, maximum_);
    update();
}

void TGauge::setProgress(int progress) {
    progress_ = std::clamp(progress, 0, maximum_);
    update();
}

void TGauge::setBarColor(QColor colour) {
    barColor_ = colour;
    update();
}

void TGauge::setBackColor(QColor colour) {
    backColor_ = colour;
    update();
}

int TGauge::percent() const {
    if (maximum_ == 0) return 0;
    // Widened to 64 bits because the product can exceed an int: 30,000,000 * 100 already does. A
    // progress of 1 out of 3 gives 33.
    return static_cast<int>(std::int64_t{progress_} * 100 / maximum_);
}

QString TGauge::text() const {
    return QString::number(percent()) + QLatin1Char('%');
}

int TGauge::barWidth() const {
    if (maximum_ == 0) return 0;
    return static_cast<int>(std::int64_t{progress_} * width() / maximum_);
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const int bar = barWidth();
    g.fillRect(0, 0, bar, height(), barColor_);
    g.fillRect(bar, 0, width() - bar, height(), backColor_);
    g.setPen(Qt::black);
    g.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace zt
