#include "app/tonguedialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "app/language.h"
#include "app/messagedialogs.h"
#include "artwork/artwork.h"

namespace zt {

namespace {

// Each button speaks its own language, so these are the same whatever `tongue` is.
constexpr const char* kCaption = "Zorbo Tangram V2.2";
constexpr const char* kEnglish = "I speak english.";
constexpr const char* kGerman = "Ich spreche deutsch.";

constexpr QSize kClient{320, 91};
constexpr QSize kMaxFlags{64, 21};

QPushButton* FlagButton(QWidget* parent, const char* name, QRect box, const QPixmap& flags) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(box);
    button->setIcon(QIcon(flags));
    button->setIconSize(flags.deviceIndependentSize().toSize().boundedTo(kMaxFlags));
    return button;
}

}  // namespace

TTongueDlg::TTongueDlg(QWidget* main)
    : QDialog(main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(kCaption));
    ApplyDialogLook(*this, kClient);
    Bevel(this, "Bevel1", QRect(8, 8, 305, 77));

    auto* image4 = new QLabel(this);
    image4->setObjectName("Image4");
    image4->setGeometry(28, 28, 37, 37);
    image4->setAlignment(Qt::AlignCenter);
    image4->setPixmap(ProgramIcon(devicePixelRatioF()));

    // Created in tab order: English first.
    englishBtn_ = FlagButton(this, "EnglishBtn", QRect(84, 16, 221, 27), EnglishFlags(devicePixelRatioF()));
    germanBtn_ = FlagButton(this, "GermanBtn", QRect(84, 48, 221, 27), GermanFlags(devicePixelRatioF()));
    englishBtn_->setDefault(true);
    connect(englishBtn_, &QPushButton::clicked, this, &TTongueDlg::EnglishBtnClick);
    connect(germanBtn_, &QPushButton::clicked, this, &TTongueDlg::GermanBtnClick);
}

void TTongueDlg::EnglishBtnClick() {
    // Set before done(), which emits finished(): a slot connected to that signal already sees the
    // new language.
    tongue = kTongueEnglish;
    done(Result::OK);
}

void TTongueDlg::GermanBtnClick() {
    tongue = kTongueGerman;
    done(Result::OK);
}

void TTongueDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring from minimised;
    // position and focus then stay as they were.
    if (event->spontaneous()) return;
    PlaceOverMain(*this, parentWidget());
    englishBtn_->setText(QString::fromUtf8(kEnglish));
    germanBtn_->setText(QString::fromUtf8(kGerman));
    englishBtn_->setFocus(Qt::OtherFocusReason);
}

void TTongueDlg::keyPressEvent(QKeyEvent* event) {
    // QDialog would turn this key into reject() and so close without a choice.
    if (event->matches(QKeySequence::Cancel)) {
        // Swallowed here rather than in reject(): the close box goes through reject() too.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zt
