// Every picture the game shows is drawn here, in code: toolbar icons, the stone tile,
// the cursors, the program icon, the flags of the language dialog, the dialog button
// glyphs and the splash picture. Nothing is loaded from disk, so nothing can be missing.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "artwork/toolbutton.h"

namespace zt {

// The button picture. Load, Save, Stat, Up, Down and Tip carry a greyed disabled look;
// Sound carries a distinct picture for its down (on) and up (off) state.
QIcon ToolButtonIcon(ToolButton which);

QPixmap StoneTile();     // 100 x 100, grey embossed stone, tiles seamlessly
QCursor TurnCursor();    // circular arrow, 32 x 32, hot spot 15, 15
QCursor MoveCursor();    // four arrows around a small cross, 32 x 32, hot spot 15, 15
QPixmap ProgramIcon();   // 32 x 32
QPixmap EnglishFlags();  // for "I speak english."
QPixmap GermanFlags();   // for "Ich spreche deutsch."
QPixmap OkGlyph();       // small pictures on dialog buttons
QPixmap CancelGlyph();
QImage SplashPicture();  // 200 x 150: the title and a tangram

// The pointing hand of links: 32 x 32, hot spot at the fingertip, 9, 0.
QCursor HandCursor();
// The program icon drawn afresh at size x size (the desktop's icon sizes up to 256);
// ProgramIcon() is ProgramIcon(32).
QPixmap ProgramIcon(int size);

}  // namespace zt
