/*
 * Sets up the shared font, size, text colours and group frames of dialogs; ApplyDialogLook takes
 * its font from DialogFont, and a frame from Bevel belongs to its Qt parent.
 */
#include "figures/dialoglook.h"

#include <QFontDatabase>
#include <QFrame>
#include <QPalette>
#include <QWidget>

namespace zt {

QFont DialogFont(bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void ApplyDialogLook(QWidget& dialog, QSize client) {
    dialog.setFixedSize(client);
    dialog.setFont(DialogFont());
    // Starts from the dialog's own palette, so roles other than these two keep their colours.
    QPalette black = dialog.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::ButtonText, Qt::black);
    dialog.setPalette(black);
}

QFrame* Bevel(QWidget* parent, const char* name, QRect box) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(box);
    return bevel;
}

}  // namespace zt
