// A horizontal bar from 0 to a maximum with its percentage written across it in black:
// the bar in its colour from the left, the rest in the background colour, no border.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace zt {

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    int maximum() const { return maximum_; }
    // A negative maximum counts as 0; the progress is cut back to a lower maximum.
    void setMaximum(int maximum);

    int progress() const { return progress_; }
    // Kept within 0..maximum.
    void setProgress(int progress);

    QColor barColor() const { return barColor_; }
    void setBarColor(QColor colour);
    QColor backColor() const { return backColor_; }
    void setBackColor(QColor colour);

    // progress * 100 / maximum rounded down, so 100% means full and nothing less; 0 when
    // the maximum is 0.
    int percent() const;
    // The percentage as shown, "42%".
    QString text() const;
    // The width of the bar in pixels, rounded down like the percentage.
    int barWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int progress_ = 0;
    QColor barColor_ = Qt::black;
    QColor backColor_ = Qt::white;
};

}  // namespace zt
