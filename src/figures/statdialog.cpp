/*
 * Builds the dialog's widgets once, at fixed pixel positions, and fills them anew at every
 * showing. A showing leads through showEvent to FormActivate, which places the dialog, asks the
 * source for the progress, has ComputeStatistics turn it into stats_ and hands the results to
 * gauges and labels. The strip takes a later path: FormActivate only requests a repaint, and
 * pieBoxPaint reads stats_ when Qt paints the box.
 */
#include "figures/statdialog.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <array>
#include <functional>
#include <utility>

#include "figures/dialoglook.h"
#include "figures/gauge.h"

namespace zt {

namespace {

struct Rgb {
    int r, g, b;
    QColor colour() const { return QColor(r, g, b); }
};

constexpr Rgb kSolvedBar{0, 128, 255};
constexpr Rgb kPointsBar{0, 255, 0};
constexpr Rgb kGaugeBack{160, 160, 160};

// By hint count 0..7: green through yellow and orange to red.
constexpr std::array<Rgb, kHintCounts> kStripColours{{
    {0, 255, 0},
    {160, 252, 0},
    {228, 252, 0},
    {225, 228, 0},
    {255, 193, 0},
    {255, 195, 63},
    {255, 121, 30},
    {255, 0, 0},
}};

constexpr const char* kOk = "OK";
constexpr QSize kMaxGlyph{20, 20};

// The classic 8 point dialog font is 11 pixels high; pixels, because the layout is in
// pixels and must not burst at another screen resolution.
// A plain area that leaves its painting to its owner.
class PaintBox : public QWidget {
public:
    PaintBox(QWidget* parent, std::function<void(QWidget&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    // Qt allows a QPainter on a widget only while its paint event runs, so the owner's function
    // must open its painter inside this call.
    void paintEvent(QPaintEvent*) override { paint_(*this); }

private:
    std::function<void(QWidget&)> paint_;
};

QLabel* Label(QWidget* parent, const char* name, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(at);
    label->setFont(DialogFont(true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

TGauge* Gauge(QWidget* parent, const char* name, QRect box, Rgb bar) {
    auto* gauge = new TGauge(parent);
    gauge->setObjectName(name);
    gauge->setGeometry(box);
    gauge->setBarColor(bar.colour());
    gauge->setBackColor(kGaugeBack.colour());
    gauge->setFont(DialogFont(true));
    // An empty range until the first showing; FormActivate sets the real one.
    gauge->setMaximum(0);
    return gauge;
}

}  // namespace

// `source` must be callable, since FormActivate calls it untested; `placeOverMain` may be empty.
// Both are kept and called at later showings, so whatever they capture must live as long as the
// dialog.
TStatDlg::TStatDlg(QWidget* main, std::function<StatsSource()> source,
                   std::function<void(QWidget&)> placeOverMain, const QPixmap& okGlyph)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      source_(std::move(source)),
      placeOverMain_(std::move(placeOverMain)) {
    ApplyDialogLook(*this, QSize(kClientWidth, kClientHeight));

    // Frames first, so that what lies in them is drawn over them.
    Bevel(this, "Bevel2", QRect(8, 8, 433, 69));
    Bevel(this, "Bevel1", QRect(8, 84, 433, 109));
    Bevel(this, "Bevel3", QRect(8, 200, 433, 69));

    l1_ = Label(this, "L1", QPoint(20, 20));
    g1_ = Gauge(this, "G1", QRect(20, 44, 410, 18), kSolvedBar);

    l2_ = Label(this, "L2", QPoint(20, 100));
    // The help text is several clauses long, so this label wraps within a fixed box, while L1 and
    // L3 are resized to their text at each showing.
    l2_->setFixedSize(401, 49);
    l2_->setWordWrap(true);
    pieBox_ = new PaintBox(this, [this](QWidget& box) { pieBoxPaint(box); });
    pieBox_->setObjectName("pieBox");
    pieBox_->setGeometry(20, 156, 417, 29);

    l3_ = Label(this, "L3", QPoint(20, 212));
    g2_ = Gauge(this, "G2", QRect(20, 236, 410, 18), kPointsBar);

    okBtn_ = new QPushButton(QString::fromUtf8(kOk), this);
    okBtn_->setObjectName("OkBtn");
    okBtn_->setGeometry(368, 284, 75, 25);
    if (!okGlyph.isNull()) {
        okBtn_->setIcon(QIcon(okGlyph));
        // boundedTo takes the smaller value in each direction: a 32x16 picture gets an icon size
        // of 20x16, a 12x12 one keeps its own.
        okBtn_->setIconSize(okGlyph.size().boundedTo(kMaxGlyph));
    }
    okBtn_->setDefault(true);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
}

void TStatDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // the window system re-showing it is no new showing
    FormActivate();
}

// Runs before the dialog becomes visible, because Qt sends a non-spontaneous show event ahead of
// the showing.
void TStatDlg::FormActivate() {
    if (placeOverMain_) placeOverMain_(*this);
    const StatsSource src = source_();
    stats_ = ComputeStatistics(src.states, src.figureCount, src.group, src.saveFile, src.german);

    // The maximum goes first, so that the new progress never meets the range of the last showing.
    g1_->setMaximum(stats_.figureCount);
    g1_->setProgress(stats_.solvedCount);
    g2_->setMaximum(stats_.maximum);
    g2_->setProgress(stats_.points);

    setWindowTitle(QString::fromStdString(stats_.caption));
    l1_->setText(QString::fromStdString(stats_.solvedText));
    l1_->adjustSize();
    l2_->setText(QString::fromStdString(stats_.helpText));
    l3_->setText(QString::fromStdString(stats_.pointsText));
    l3_->adjustSize();
    pieBox_->update();
    okBtn_->setFocus(Qt::OtherFocusReason);
}

// Draws in the box's own coordinates, so the strip starts at its left edge. Before the first
// showing stats_ has no segments and nothing is painted.
void TStatDlg::pieBoxPaint(QWidget& box) {
    QPainter g(&box);
    for (const StripSegment& s : stats_.StripSegments()) {
        // For the last hint count, end can even lie left of start: its end is fixed at the strip's
        // width, while rounding may have pushed its start past that.
        if (s.end <= s.start) continue;  // a share too small for a whole pixel
        const Rgb c = kStripColours[static_cast<std::size_t>(s.hints)];
        g.fillRect(s.start, 0, s.end - s.start, kStripHeight, c.colour());
    }
}

}  // namespace zt
