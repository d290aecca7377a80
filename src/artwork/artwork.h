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
// It holds a picture drawn afresh for each size at every ratio of kScreenRatios.
QIcon ToolButtonIcon(ToolButton which);

// Every picture below is drawn at `ratio` device pixels per pixel (the screen's device
// pixel ratio), never scaled up from a smaller one; sizes and hot spots are in pixels.
QPixmap StoneTile(qreal ratio = 1);     // 100 x 100, grey embossed stone, tiles seamlessly
QCursor TurnCursor(qreal ratio = 1);    // circular arrow, 32 x 32, hot spot 15, 15
QCursor MoveCursor(qreal ratio = 1);    // four arrows around a small cross, 32 x 32, hot spot 15, 15
QPixmap ProgramIcon(qreal ratio = 1);   // 32 x 32
QPixmap EnglishFlags(qreal ratio = 1);  // for "I speak english."
QPixmap GermanFlags(qreal ratio = 1);   // for "Ich spreche deutsch."
QPixmap OkGlyph(qreal ratio = 1);       // small pictures on dialog buttons
QPixmap CancelGlyph(qreal ratio = 1);
QImage SplashPicture();                 // 200 x 150: the title and a tangram

// The pointing hand of links: 32 x 32, hot spot at the fingertip, 9, 0.
QCursor HandCursor(qreal ratio = 1);
// The program icon drawn afresh at size x size device pixels (the desktop's icon sizes
// up to 256).
QPixmap ProgramIconOfSize(int size);
// The window icon: the program icon at the desktop's usual sizes, each drawn afresh.
QIcon WindowIcon();

// The device pixel ratios the pictures are designed for; others are drawn just as well.
inline constexpr qreal kScreenRatios[] = {1.0, 1.25, 1.5, 2.0};
// A transparent canvas of `size` pixels at `ratio`: its painter draws in pixels, the image
// holds size x ratio device pixels (rounded up).
QImage Canvas(QSize size, qreal ratio);

}  // namespace zt
