#include "app/messagebox.h"

#include <QMessageBox>

namespace zt {

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
         QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QStringLiteral("Zorbo Tangram"), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Above the pattern window, which stays on top of everything else.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

}  // namespace

void ShowError(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return Show(parent, QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

}  // namespace zt
