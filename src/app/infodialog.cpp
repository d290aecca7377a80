#include "app/infodialog.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>
#include <utility>

#include "app/language.h"
#include "app/messagedialogs.h"
#include "app/tonguedialog.h"
#include "app/urllabel.h"
#include "artwork/artwork.h"

namespace zt {

namespace {

constexpr Text kCaption{"Info über ...", "Info about ..."};
constexpr Text kTongue{"Sprache", "Tongue"};
constexpr Text kHomepage{"Besuche meine homepage:", "Visit my homepage:"};
constexpr Text kTool{"Geschrieben in C++ mit Qt", "Written in C++ with Qt"};
// One entry for each label in maker_; the constructor and SetTexts both loop over exactly three,
// so the counts must change together.
constexpr Text kMaker[3] = {
    {"Zorbo Games", "Zorbo Games"},
    {"Ein Tangram-Spiel für Linux", "A tangram game for Linux"},
    {"Kostenlos zum Spielen", "Free to play"},
};
constexpr const char* kProgname = "Zorbo Tangram";
constexpr const char* kVersion = "Version  V2.2";

constexpr QSize kClient{309, 335};
// An upper limit for each axis, applied with boundedTo: the 20 x 14 lips keep their size, while a
// 32 x 32 glyph would be shown at 20 x 20.
constexpr QSize kMaxGlyph{20, 20};

QLabel* Line(QWidget* parent, const char* name, QRect box,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(box);
    label->setAlignment(align);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, QRect box, const QPixmap& glyph) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.deviceIndependentSize().toSize().boundedTo(kMaxGlyph));
    return button;
}


// Shades the polygon along the diagonal of its bounding box, from a lighter tone at the top left
// to a darker one at the bottom right. The mitred joins keep the corners of the outline pointed.
void Lacquered(QPainter& p, const QPolygonF& poly, QColor c) {
    const QRectF r = poly.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(115));
    p.setBrush(g);
    p.setPen(QPen(c.darker(200), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolygon(poly);
}

}  // namespace

QPixmap MakerLogo(qreal ratio) {
    QImage img = Canvas(QSize(100, 75), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient night(0, 0, 0, 75);
    night.setColorAt(0, QColor(0x10, 0x1A, 0x36));
    night.setColorAt(1, QColor(0x2C, 0x50, 0x8A));
    p.setPen(QPen(QColor(0x08, 0x0E, 0x20), 1));
    p.setBrush(night);
    p.drawRoundedRect(QRectF(0.5, 0.5, 99, 74), 7, 7);

    // three tans dancing over the name: a triangle, the square on its corner, the
    // parallelogram
    Lacquered(p, QPolygonF({{14, 26}, {30, 10}, {30, 26}}), QColor(0xE5, 0x39, 0x35));
    Lacquered(p, QPolygonF({{50, 6}, {59, 15}, {50, 24}, {41, 15}}), QColor(0xFD, 0xD8, 0x35));
    Lacquered(p, QPolygonF({{68, 26}, {76, 10}, {88, 10}, {80, 26}}), QColor(0x1E, 0x88, 0xE5));

    auto shadowed = [&p](const QRectF& box, const QString& text, const QBrush& brush) {
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(box.translated(1.5, 1.5), Qt::AlignCenter, text);
        p.setPen(QPen(brush, 1));
        p.drawText(box, Qt::AlignCenter, text);
    };
    QFont zorbo("DejaVu Sans");
    zorbo.setBold(true);
    zorbo.setPixelSize(24);
    p.setFont(zorbo);
    QLinearGradient gold(0, 32, 0, 54);
    gold.setColorAt(0, QColor(0xFF, 0xEC, 0x90));
    gold.setColorAt(1, QColor(0xF0, 0x90, 0x00));
    shadowed(QRectF(0, 28, 100, 28), QStringLiteral("Zorbo"), gold);

    QFont games("DejaVu Sans");
    games.setBold(true);
    games.setPixelSize(11);
    games.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(games);
    shadowed(QRectF(3, 55, 100, 14), QStringLiteral("GAMES"), QColor(0xD8, 0xE4, 0xF8));
    return QPixmap::fromImage(img);
}

QPixmap LipsGlyph(qreal ratio) {
    QImage img = Canvas(QSize(20, 14), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the upper lip with its bow, the fuller lower lip, and the dark line where they meet
    QPainterPath upper;
    upper.moveTo(1, 7);
    upper.cubicTo(4, 4, 6, 1.5, 8, 2.5);
    upper.quadTo(10, 3.6, 12, 2.5);
    upper.cubicTo(14, 1.5, 16, 4, 19, 7);
    upper.quadTo(10, 8.2, 1, 7);
    QPainterPath lower;
    lower.moveTo(1, 7);
    lower.quadTo(10, 8.2, 19, 7);
    lower.cubicTo(16, 12.5, 4, 12.5, 1, 7);
    QLinearGradient red(0, 1, 0, 12);
    red.setColorAt(0, QColor(0xF0, 0x40, 0x48));
    red.setColorAt(1, QColor(0xA8, 0x08, 0x18));
    p.setBrush(red);
    p.setPen(QPen(QColor(0x60, 0x00, 0x08), 0.8));
    p.drawPath(upper);
    p.drawPath(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(12.5, 9.6), 2.2, 0.9);  // a little shine on the lower lip
    return QPixmap::fromImage(img);
}

QPixmap MakerSign(qreal ratio) {
    QImage img = Canvas(QSize(12, 12), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Lacquered(p, QPolygonF({{1.5, 10.5}, {10.5, 1.5}, {10.5, 10.5}}), QColor(0xE5, 0x39, 0x35));
    return QPixmap::fromImage(img);
}

TInfoDialog::TInfoDialog(QWidget* main, const QString& progDir, TTongueDlg& tongueDlg,
                         std::function<void(QWidget&)> placeOverMain,
                         std::function<void()> applyLanguage)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      tongueDlg_(tongueDlg),
      placeOverMain_(std::move(placeOverMain)),
      applyLanguage_(std::move(applyLanguage)) {
    setObjectName(QStringLiteral("InfoDialog"));
    ApplyDialogLook(*this, kClient);

    Bevel(this, "Bevel1", QRect(4, 4, 301, 169));
    QLabel* image1 = Line(this, "Image1", QRect(8, 8, 101, 77));
    image1->setPixmap(MakerLogo(devicePixelRatioF()));

    progname_ = Line(this, "progname", QRect(112, 8, 189, 25));
    QFont bold = DialogFont();
    bold.setBold(true);
    bold.setPixelSize(19);
    progname_->setFont(bold);
    progname_->setText(QString::fromUtf8(kProgname));
    version_ = Line(this, "version", QRect(112, 32, 189, 13));
    version_->setText(QString::fromUtf8(kVersion));
    tool_ = Line(this, "tool", QRect(112, 48, 181, 13));

    QLabel* image4 = Line(this, "Image4", QRect(36, 96, 37, 37), Qt::AlignCenter);
    const QIcon icon = main ? main->windowIcon() : QIcon();
    image4->setPixmap(icon.isNull() ? ProgramIcon(devicePixelRatioF()) : icon.pixmap(QSize(32, 32), devicePixelRatioF()));
    QLabel* sign = Line(this, "Sign", QRect(100, 104, 13, 13));
    sign->setPixmap(MakerSign(devicePixelRatioF()));
    const char* makerNames[3] = {"maker1", "maker2", "maker3"};
    for (int i = 0; i < 3; ++i) {
        maker_[i] = Line(this, makerNames[i], QRect(116, 104 + 16 * i, 185, 13));
    }
    QLabel* mailCaption =
        Line(this, "mailCaption", QRect(40, 152, 70, 13), Qt::AlignRight | Qt::AlignTop);
    mailCaption->setText(QStringLiteral("E-Mail:"));
    // No maker's mailbox or web site: the links lead to what the program brings along.
    mail_ = new TUrlLabel(this);
    mail_->setObjectName(QStringLiteral("mail"));
    mail_->setGeometry(116, 152, 185, 13);
    mail_->setText(QStringLiteral("README.md"));
    mail_->SetURL(QUrl::fromLocalFile(progDir + QStringLiteral("README.md")).toString());

    Bevel(this, "Bevel2", QRect(4, 176, 301, 41));
    homepage_ = Line(this, "homepage", QRect(12, 180, 289, 13), Qt::AlignHCenter | Qt::AlignTop);
    home_ = new TUrlLabel(this);
    home_->setObjectName(QStringLiteral("home"));
    home_->setGeometry(8, 196, 293, 13);
    home_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    home_->setText(QUrl::fromLocalFile(progDir).toString());

    tongBtn_ = Button(this, "TongBtn", QRect(120, 304, 89, 27), LipsGlyph(devicePixelRatioF()));
    okBtn_ = Button(this, "OKBtn", QRect(216, 304, 89, 27), OkGlyph(devicePixelRatioF()));
    okBtn_->setText(QStringLiteral("OK"));
    okBtn_->setDefault(true);
    connect(tongBtn_, &QPushButton::clicked, this, &TInfoDialog::TongBtnClick);
    connect(okBtn_, &QPushButton::clicked, this, [this] { done(Result::OK); });
}

// The result of the language dialog is not looked at: if the language stayed the same, the same
// texts are simply written again. This box is renewed before the callback runs, so applyLanguage
// finds it already in the new language.
void TInfoDialog::TongBtnClick() {
    tongueDlg_.exec();
    SetTexts();
    if (applyLanguage_) applyLanguage_();
}

// Asks each Text for its string anew at every call, so a changed language takes effect here. A new
// label with two languages must be added here, or it stays as the constructor left it.
void TInfoDialog::SetTexts() {
    setWindowTitle(QString::fromUtf8(kCaption.get()));
    tongBtn_->setText(QString::fromUtf8(kTongue.get()));
    homepage_->setText(QString::fromUtf8(kHomepage.get()));
    tool_->setText(QString::fromUtf8(kTool.get()));
    for (int i = 0; i < 3; ++i) maker_[i]->setText(QString::fromUtf8(kMaker[i].get()));
}

void TInfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;  // the window system re-showing it is no new showing
    if (placeOverMain_) placeOverMain_(*this);
    // Repeated at each showing because the language may have changed while the box was hidden.
    SetTexts();
    // The box is reused, so the focus could otherwise still be on the control used last time.
    okBtn_->setFocus(Qt::OtherFocusReason);
}

}  // namespace zt
