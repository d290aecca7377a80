// The game's message boxes. Their texts carry names from outside (file names, folders, what
// the system said), so they always show as plain text: markup in a name stays as typed and
// never loads anything.
#pragma once

#include <QString>

class QWidget;

namespace zt {

// The error kind with a single OK button.
void ShowError(QWidget* parent, const QString& text);

// The warning kind with Yes and No; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text);

}  // namespace zt
