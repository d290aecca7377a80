#include "app/messagedialogs.h"

#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "app/centerovermain.h"
#include "artwork/artwork.h"

namespace zt {

namespace {

// The texts need static storage: TMessageDlg keeps references to its message and OK caption, not
// copies.
constexpr Text kSolved{"Hurra, geschafft!", "Hurrah, you did it!"};
constexpr Text kGiveUp{"Willst Du das Spiel wirklich von vorne beginnen?",
                       "Do you really want to start at the beginning?"};
constexpr Text kEndGame{"Willst Du wirklich schon aufhören?", "Do you really want to go?"};
constexpr Text kOk{"OK", "OK"};
constexpr Text kYes{"Ja", "Yes"};
constexpr Text kNo{"Nein", "No"};
constexpr const char* kCaption = "Zorbo Tangram";

constexpr QSize kClient{261, 103};
constexpr QSize kButton{77, 27};
// The row ends at 68 + 27 = 95, which leaves 8 of the 103 pixels below it, the same margin the
// bevel has at the sides.
constexpr int kButtonTop = 68;
constexpr QSize kMaxGlyph{20, 20};

// A widget has no window handle before its native window exists; the zero margins returned then
// mean "not known yet" to PlaceOverMain.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

void PlaceOverMain(QWidget& dialog, const QWidget* main) {
    if (main == nullptr) return;
    const QRect outer = main->frameGeometry();
    QMargins frame = FrameOf(dialog);
    // A frameless dialog really has zero margins, so it must not borrow the main window's frame.
    if (frame.isNull() && !dialog.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Until the window manager has framed the dialog once, its frame is unknown; the main
        // window's frame is the best guess and keeps the first showing from jumping.
        frame = FrameOf(*main);
    }
    // With margins of 1 left, 30 top, 1 right and 1 bottom, 261 x 103 becomes 263 x 134.
    const QSize size = dialog.size().grownBy(frame);
    const WindowPos pos = CenterOverMain({outer.x(), outer.y(), outer.width(), outer.height()},
                                         main->height(), size.width(), size.height());
    // Placed by its client rectangle: Qt and the window manager agree on where a client goes,
    // while a frame position is read differently before and after the first showing.
    dialog.setGeometry(
        QRect(QPoint(pos.left + frame.left(), pos.top + frame.top()), dialog.size()));
}

TMessageDlg::TMessageDlg(QWidget* main, QRect labelBox, const Text& message, int okLeft,
                         int okResult, const Text& okCaption)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      message_(message),
      okCaption_(okCaption) {
    setWindowTitle(QString::fromUtf8(kCaption));
    ApplyDialogLook(*this, kClient);
    Bevel(this, "Bevel1", QRect(8, 8, 245, 49));

    auto* image1 = new QLabel(this);
    image1->setObjectName("Image1");
    image1->setGeometry(16, 16, 32, 32);
    image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1->setPixmap(ProgramIcon(devicePixelRatioF()));

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(labelBox);
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setWordWrap(true);
    QFont bold = DialogFont();
    bold.setBold(true);
    label1_->setFont(bold);

    okBtn_ = AddButton("OKBtn", okLeft, OkGlyph(devicePixelRatioF()));
    okBtn_->setDefault(true);
    connect(okBtn_, &QPushButton::clicked, this, [this, okResult] { done(okResult); });
}

QPushButton* TMessageDlg::AddButton(const char* name, int left, const QPixmap& glyph) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setGeometry(QRect(QPoint(left, kButtonTop), kButton));
    button->setIcon(QIcon(glyph));
    button->setIconSize(glyph.deviceIndependentSize().toSize().boundedTo(kMaxGlyph));
    return button;
}

void TMessageDlg::SetTexts() {
    label1_->setText(QString::fromUtf8(message_.get()));
    okBtn_->setText(QString::fromUtf8(okCaption_.get()));
}

void TMessageDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);         // Qt's own centring on the parent; the rule below wins
    if (event->spontaneous()) return;  // the window system re-showing it is no new showing
    PlaceOverMain(*this, parentWidget());
    SetTexts();
    // The dialog is reused, so the focus may still be on the button pressed last time, and Enter
    // would then press that one.
    okBtn_->setFocus(Qt::OtherFocusReason);
}

// The single button is centred: (261 - 77) / 2 = 92.
TSolvedDlg::TSolvedDlg(QWidget* main)
    : TMessageDlg(main, QRect(60, 28, 181, 17), kSolved, 92, Result::OK, kOk) {
    QFont bold = DialogFont();
    bold.setBold(true);
    // Reaches OKBtn by font inheritance; Label1 already has a bold font of its own.
    setFont(bold);
}

void TSolvedDlg::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();  // no cancel button here, so Escape answers nothing
        return;
    }
    TMessageDlg::keyPressEvent(event);
}

TQuestionDlg::TQuestionDlg(QWidget* main, QRect labelBox, const Text& question)
    : TMessageDlg(main, labelBox, question, 40, Result::Yes, kYes),
      cancelBtn_(AddButton("CancelBtn", 136, CancelGlyph(devicePixelRatioF()))) {
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
}

void TQuestionDlg::SetTexts() {
    TMessageDlg::SetTexts();
    cancelBtn_->setText(QString::fromUtf8(kNo.get()));
}

TGiveUpDlg::TGiveUpDlg(QWidget* main) : TQuestionDlg(main, QRect(56, 20, 189, 26), kGiveUp) {}

TEndGameDlg::TEndGameDlg(QWidget* main) : TQuestionDlg(main, QRect(72, 20, 153, 29), kEndGame) {}

}  // namespace zt
