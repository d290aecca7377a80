// The one look every dialog of the game shares: a fixed size, the small sans font standing
// in for the classic 11-pixel dialog font, black texts, and sunken frames around groups.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QFrame;
class QWidget;

namespace zt {

QFont DialogFont(bool bold = false);

// Fixed client size, the dialog font and black texts.
void ApplyDialogLook(QWidget& dialog, QSize client);

// A sunken frame around a group of controls.
QFrame* Bevel(QWidget* parent, const char* name, QRect box);

}  // namespace zt
