// Qt's own texts (the buttons of message boxes and file dialogs, the context menus of text
// fields) in the game's language: Qt's German translation while German is chosen.
//
//   ApplyQtLanguage(German());   // inside ApplyLanguage, after every language change
#pragma once

#include <QString>

namespace zt {

// Installs Qt's German translation "qtbase_de" from Qt's translations folder when `german`,
// removes it otherwise. Calling it again with the same choice changes nothing. Without the
// translation file Qt's texts simply stay English.
void ApplyQtLanguage(bool german);

// The same with the translation looked for in `folder`; true when Qt's German texts are in
// effect afterwards.
bool ApplyQtLanguage(bool german, const QString& folder);

}  // namespace zt
