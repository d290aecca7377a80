#include "app/urllabel.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QUrl>

#include "app/messagedialogs.h"
#include "artwork/artwork.h"

namespace zt {

namespace {

void OpenWithDesktop(const QString& target) {
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

void SetTextColour(QLabel& label, const QColor& colour) {
    // Works on a copy of the palette and sets it back, so the other colour roles keep their
    // values.
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, colour);
    label.setPalette(pal);
}

}  // namespace

TUrlLabel::TUrlLabel(QWidget* parent)
    : QLabel(parent),
      open_(OpenWithDesktop),
      copyAction_(new QAction(QStringLiteral("Copy"), this)) {
    QFont font = DialogFont();
    font.setUnderline(true);
    setFont(font);
    SetTextColour(*this, QColor(0x00, 0x00, 0xFF));
    setCursor(HandCursor(devicePixelRatioF()));
    // The label opens links itself, by the rule in Target(); rich text stays off so a caption
    // is shown as it is.
    setTextFormat(Qt::PlainText);
    setOpenExternalLinks(false);
    connect(copyAction_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
}

// open_ is never left empty, so Click() can call it without a test; calling an empty std::function
// throws.
void TUrlLabel::SetOpenAction(OpenAction open) {
    open_ = open ? std::move(open) : OpenAction(OpenWithDesktop);
}

QString TUrlLabel::Target() const {
    // A URL of blanks counts as none: with the caption " README.md " the target is then
    // "README.md".
    const QString url = url_.trimmed();
    return url.isEmpty() ? text().trimmed() : url;
}

void TUrlLabel::Click() {
    const QString target = Target();
    if (!target.isEmpty()) open_(target);
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    // Without the pressed_ test, a second left press before the release would save the active
    // colour as the one to come back to.
    if (event->button() == Qt::LeftButton && !pressed_) {
        pressed_ = true;
        idleColor_ = palette().color(QPalette::WindowText);
        SetTextColour(*this, activeColor_);
    }
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        // Qt sends the release to the label that got the press even when the pointer has left it,
        // so the colour is restored in either case, and before the open action runs.
        pressed_ = false;
        SetTextColour(*this, idleColor_);
        // A click is a press and a release on the label, as with a button.
        if (rect().contains(event->position().toPoint())) Click();
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The menu ends with this call, but the action belongs to the label and is there for the next
    // menu.
    menu.addAction(copyAction_);
    menu.exec(event->globalPos());
    event->accept();
}

}  // namespace zt
