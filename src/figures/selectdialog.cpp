#include "figures/selectdialog.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>
#include <array>
#include <utility>

#include "artwork/silhouette.h"
#include "board/piececorners.h"
#include "figures/chooser.h"
#include "figures/dialoglook.h"
#include "figures/nametip.h"

namespace zt {

namespace {

// German beside English, so both are read together.
struct Words {
    const char* de;
    const char* en;
    QString get(bool german) const { return QString::fromUtf8(german ? de : en); }
};

constexpr Words kCaption{"Tangram wählen", "Select Tangram"};
constexpr Words kCancel{"Abbruch", "Cancel"};
constexpr Words kPrevHint{"Welches vorhergehende Tangrams hab ich noch nicht geschafft?",
                          "Which previous Tangram I havn't solved yet?"};
constexpr Words kNextHint{"Welches folgende Tangram hab ich noch nicht geschafft?",
                          "Which following Tangram I havn't solved yet?"};
constexpr Words kBoxHint{"Ein Mausklick und schon gehts mit diesem Tangram los.",
                         "A mouselick and the Tangram is selected."};

const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kSolvedGrey(0x7F, 0x7F, 0x7F);

// Face 0 (seven hints, given up) to face 7 (no hint).
const std::array<QColor, kFaceCount> kFaceFill{
    QColor(255, 0, 0),    QColor(255, 121, 30), QColor(255, 195, 63), QColor(255, 230, 52),
    QColor(250, 255, 52), QColor(226, 255, 52), QColor(177, 255, 51), QColor(0, 255, 0)};

// How far the mouth's middle lies below its corners, in pixels: the frowns curve up, the
// three middle faces keep a straight mouth, the smiles grow broader towards face 7.
constexpr std::array<double, kFaceCount> kMouthCurve{-2.2, -1.2, 0, 0, 0, 1.3, 2.0, 2.6};

// The same face as the game's other dialogs: the system sans-serif at 11 pixels.
void DrawFace(QPainter& p, int i, QPointF at) {
    // The painter is shared by all faces of the strip, so the shift and the drawing settings must
    // be undone at the end.
    p.save();
    p.translate(at);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = kFaceFill[static_cast<std::size_t>(i)];
    // A light spot at the upper left makes the faces round rather than flat discs.
    QRadialGradient ball(QPointF(5.5, 4.5), 10.5);
    ball.setColorAt(0, fill.lighter(135));
    ball.setColorAt(0.45, fill);
    ball.setColorAt(1, fill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(ball);
    p.drawEllipse(QRectF(0.5, 0.5, 14, 14));
    // Eyes on whole pixels stay sharp at this size.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(4, 4, 2, 3);
    p.drawRect(9, 4, 2, 3);
    p.setRenderHint(QPainter::Antialiasing);
    const double curve = kMouthCurve[static_cast<std::size_t>(i)];
    // The corners move against the bend to keep the mouth inside the face: a frown starts low at
    // 11.5, a smile high at 9.0.
    const double corner = curve < 0 ? 11.5 : curve > 0 ? 9.0 : 10.5;
    QPainterPath mouth;
    mouth.moveTo(4.0, corner);
    // A quadratic curve passes halfway to its control point, hence the factor 2: face 7 has its
    // control at 9.0 + 5.2, and the middle of its mouth lies at 11.6, exactly the 2.6 of the table
    // below the corners.
    mouth.quadTo(7.5, corner + 2 * curve, 11.0, corner);
    if (i == kFaceCount - 1) {
        // The clean solve grins with an open mouth.
        mouth.quadTo(7.5, corner + 0.8 * curve, 4.0, corner);
        p.setBrush(Qt::black);
    } else {
        // The black brush from the eyes is still set and would fill the bend of the mouth.
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(QPen(Qt::black, 1.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mouth);
    p.restore();
}

// An arrow towards a small black figure: black is how a figure not solved yet is drawn.
QIcon JumpIcon(bool forward) {
    constexpr int kSize = 20;
    QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.addPolygon(
        QPolygonF({QPointF(19.5, 8.0), QPointF(14.5, 8.0), QPointF(14.5, 4.0), QPointF(8.5, 10.0),
                   QPointF(14.5, 16.0), QPointF(14.5, 12.0), QPointF(19.5, 12.0)}));
    arrow.closeSubpath();
    // A little black tangram house: a square under a triangle.
    QPainterPath tan;
    // The square starts at y = 10.0 and the triangle ends at 10.5; under the default odd-even rule
    // that overlapping strip would stay unpainted.
    tan.setFillRule(Qt::WindingFill);
    tan.addRect(QRectF(1.0, 10.0, 6.0, 6.0));
    tan.addPolygon(QPolygonF({QPointF(0.0, 10.5), QPointF(4.0, 5.5), QPointF(8.0, 10.5)}));
    tan.closeSubpath();
    if (forward) {
        // Maps x to 20 - x, so the arrow's tip moves from 8.5 to 11.5 and points right. Only the
        // shapes are mirrored; the shading runs from top to bottom and suits both directions.
        const QTransform mirror(-1, 0, 0, 1, kSize, 0);
        arrow = mirror.map(arrow);
        tan = mirror.map(tan);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(tan);
    QLinearGradient shade(0, 4, 0, 16);
    shade.setColorAt(0, QColor(0x80, 0xC4, 0xFF));
    shade.setColorAt(1, QColor(0x1C, 0x5C, 0xC0));
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x0C, 0x30, 0x70), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(arrow);
    // Painting has to be finished before the image is converted and its pixels are read.
    p.end();
    QIcon icon(QPixmap::fromImage(img));
    // The disabled look: the same shapes, light grey and half transparent.
    QImage grey(img.size(), QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const QColor c = img.pixelColor(x, y);
            // Squeezes the greys into 140..225, so black becomes 140 and white 225. Halving the
            // alpha leaves the transparent ground transparent.
            const int v = 140 + qGray(c.rgb()) / 3;
            grey.setPixelColor(x, y, QColor(v, v, v, c.alpha() / 2));
        }
    icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    return icon;
}

// The thumbnail area: it paints, takes presses and shows tooltips through its dialog.
class PaintBox : public QWidget {
public:
    PaintBox(QWidget* parent, std::function<void(QPainter&)> paint,
             std::function<void(QPoint)> press, std::function<bool(const QHelpEvent&)> help)
        : QWidget(parent),
          paint_(std::move(paint)),
          press_(std::move(press)),
          help_(std::move(help)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && help_(*static_cast<QHelpEvent*>(event)))
            return true;
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        paint_(g);
    }
    void mousePressEvent(QMouseEvent* event) override { press_(event->position().toPoint()); }

private:
    std::function<void(QPainter&)> paint_;
    std::function<void(QPoint)> press_;
    std::function<bool(const QHelpEvent&)> help_;
};

}  // namespace

QImage ProgressFaces(qreal ratio) {
    QImage strip(QSize(kFaceCount * kFaceSize, kFaceSize) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    strip.fill(kSilver);
    QPainter p(&strip);
    for (int i = 0; i < kFaceCount; ++i) DrawFace(p, i, QPointF(kFaceSize * i, 0));
    return strip;
}

TSelectDlg::TSelectDlg(QWidget* main, std::function<ChooserSource()> source,
                       std::function<void(QWidget&)> placeOverMain, const QPixmap& cancelGlyph)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      source_(std::move(source)),
      placeOverMain_(std::move(placeOverMain)),
      faces_(ProgressFaces()) {
    setFixedSize(kClientWidth, kClientHeight);
    setFont(DialogFont(false));

    bevel1_ = Bevel(this, "Bevel1", QRect(8, 8, 421, 329));

    box_ = new PaintBox(
        this, [this](QPainter& g) { boxPaint(g); },
        [this](QPoint at) { boxMouseDown(at.x(), at.y()); },
        [this](const QHelpEvent& e) { return boxHelp(e); });
    box_->setObjectName("box");
    box_->setGeometry(20, 20, 385, 313);

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName("Scroll");
    scroll_->setGeometry(412, 9, 16, 327);
    scroll_->setRange(1, 1);
    scroll_->setSingleStep(kScrollSmallChange);
    scroll_->setPageStep(kScrollLargeChange);
    // Redrawn at once, so the thumbnails follow a dragged scroll box.
    connect(scroll_, &QScrollBar::valueChanged, box_, [this] { box_->repaint(); });

    prevBtn_ = new QToolButton(this);
    prevBtn_->setObjectName("PrevBtn");
    prevBtn_->setGeometry(296, 344, 25, 25);
    prevBtn_->setIcon(JumpIcon(false));
    prevBtn_->setIconSize(QSize(20, 20));
    connect(prevBtn_, &QToolButton::clicked, this, [this] { PrevBtnClick(); });

    nextBtn_ = new QToolButton(this);
    nextBtn_->setObjectName("NextBtn");
    nextBtn_->setGeometry(324, 344, 25, 25);
    nextBtn_->setIcon(JumpIcon(true));
    nextBtn_->setIconSize(QSize(20, 20));
    connect(nextBtn_, &QToolButton::clicked, this, [this] { NextBtnClick(); });

    cancelBtn_ = new QPushButton(this);
    cancelBtn_->setObjectName("CancelBtn");
    cancelBtn_->setGeometry(356, 344, 75, 25);
    cancelBtn_->setIcon(QIcon(cancelGlyph));
    cancelBtn_->setIconSize(QSize(14, 14));
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);         // Qt's own centring on the parent; the rule below wins
    if (event->spontaneous()) return;  // the window system re-showing it is no new showing
    FormActivate();
}

// Brings the reused dialog up to date with the source. It runs at each showing that the program
// itself starts, so a change of category, language or progress since the last one is picked up
// here.
void TSelectDlg::FormActivate() {
    if (placeOverMain_) placeOverMain_(*this);
    const ChooserSource s = source_();
    SetTexts(s.german);
    // Reset before the user can act, so closing the dialog in any way other than a pick reports 0
    // and not the figure of an earlier showing.
    picked_ = 0;
    const int count = s.figures ? s.figures->figureCount() : 0;
    // The range must come before the value: setValue clamps to the current range, and that of a
    // smaller category would cut the new position short.
    scroll_->setRange(1, ScrollMax(count));
    scroll_->setValue(PagePosition(s.level, count));
    // A single page leaves nothing to scroll.
    scroll_->setEnabled(count > kThumbnails);
    cancelBtn_->setFocus(Qt::OtherFocusReason);
    // The scroll bar signals only a changed value, so a showing that opens at the same position
    // needs this request to draw new figures or progress.
    box_->update();
}

void TSelectDlg::SetTexts(bool german) {
    setWindowTitle(kCaption.get(german));
    cancelBtn_->setText(kCancel.get(german));
    prevBtn_->setToolTip(kPrevHint.get(german));
    nextBtn_->setToolTip(kNextHint.get(german));
    box_->setToolTip(kBoxHint.get(german));
}

QImage TSelectDlg::RenderBox(qreal ratio) const {
    QImage img(box_->size() * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(palette().color(QPalette::Window));
    QPainter g(&img);
    boxPaint(g);
    return img;
}

void TSelectDlg::boxPaint(QPainter& g) const {
    const ChooserSource s = source_();
    if (s.figures == nullptr || s.states == nullptr) return;
    const int count = s.figures->figureCount();
    const QFont numberFont = DialogFont(true);
    // The faces drawn afresh for a screen of another ratio, never a scaled-up picture.
    const qreal ratio = g.device()->devicePixelRatio();
    if (faces_.devicePixelRatio() != ratio) faces_ = ProgressFaces(ratio);
    for (int k = 0; k < kThumbnails; ++k) {
        const std::optional<int> n = ThumbnailFigure(scroll_->value(), k, count);
        if (!n) continue;
        const ThumbOrigin o = ThumbnailOrigin(k);
        const TFigureState state = (*s.states)[*n];

        g.save();
        AlignPensToDevicePixels(g);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(kSilver);
        // 120 x 95 pixels, the outline included.
        g.drawRect(o.x, o.y, kThumbFrameWidth - 1, kThumbFrameHeight - 1);
        g.restore();

        g.setFont(numberFont);
        g.drawText(QRect(o.x + 3, o.y + 1, 60, 14), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(*n));

        if (const std::optional<int> face = FaceOf(state)) {
            g.drawImage(QPoint(o.x + kFaceLeft, o.y + kFaceTop), faces_,
                        QRectF(kFaceSize * *face * ratio, 0, kFaceSize * ratio, kFaceSize * ratio));
        }

        g.setRenderHint(QPainter::Antialiasing, false);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(state.solved() ? kSolvedGrey : QColor(Qt::black));
        g.save();
        AlignPensToDevicePixels(g);
        const TFigure& f = s.figures->figure(*n);
        for (int p = 1; p <= kPieces; ++p) {
            QPolygon poly;
            for (const GridPoint& c : PlacedCorners(p, f[p]))
                poly << QPoint(o.x + c.x, o.y + kThumbFigureTop + c.y);
            g.drawPolygon(poly);
        }
        g.restore();
    }
}

// Looks the press up with the same scroll value that boxPaint used, so it finds the figure seen
// under the mouse. A press that hits none leaves the dialog open.
void TSelectDlg::boxMouseDown(int X, int Y) {
    const ChooserSource s = source_();
    const int count = s.figures ? s.figures->figureCount() : 0;
    const std::optional<int> n = PickAt(scroll_->value(), X, Y, count);
    if (!n) return;
    // Stored before done(), which ends exec() and lets the caller ask for the result.
    picked_ = *n;
    done(QDialog::Accepted);
}

bool TSelectDlg::boxHelp(const QHelpEvent& event) const {
    const ChooserSource s = source_();
    if (!s.name || s.figures == nullptr) return false;
    const std::optional<int> k = FrameAt(event.pos().x(), event.pos().y());
    if (!k) return false;
    const std::optional<int> n = ThumbnailFigure(scroll_->value(), *k, s.figures->figureCount());
    if (!n) return false;
    const QString tip = NameToolTip(s.name(*n), s.german);
    if (tip.isEmpty()) return false;
    // Gone as soon as the pointer leaves the frame, so it never names a neighbour.
    const ThumbOrigin o = ThumbnailOrigin(*k);
    QToolTip::showText(event.globalPos(), tip, box_,
                       QRect(o.x, o.y, kThumbFrameWidth, kThumbFrameHeight));
    return true;
}

// Moves only the scroll bar; the redraw follows from its valueChanged signal. If the search
// returns the present position, nothing is signalled and the page stays as it is.
void TSelectDlg::PrevBtnClick() {
    const ChooserSource s = source_();
    if (s.states == nullptr) return;
    scroll_->setValue(PrevSearch(scroll_->value(), *s.states));
}

void TSelectDlg::NextBtnClick() {
    const ChooserSource s = source_();
    if (s.figures == nullptr || s.states == nullptr) return;
    // Unlike the backward search, this one needs the figure count as its upper end. setValue then
    // keeps the result within the scroll range.
    scroll_->setValue(NextSearch(scroll_->value(), s.figures->figureCount(), *s.states));
}

}  // namespace zt
