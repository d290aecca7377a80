// Placeholder pictures until the drawn artwork lands.
#include "app/artwork.h"

#include <QPainter>

namespace zt {

static QPixmap Filled(int w, int h, Qt::GlobalColor c) {
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

QIcon ToolButtonIcon(ToolIcon) { return QIcon(Filled(20, 20, Qt::darkGray)); }
QPixmap StoneTile() { return Filled(100, 100, Qt::gray); }
QCursor TurnCursor() { return QCursor(Qt::SizeAllCursor); }
QCursor MoveCursor() { return QCursor(Qt::SizeAllCursor); }
QPixmap ProgramIcon() { return Filled(32, 32, Qt::black); }
QPixmap EnglishFlags() { return Filled(40, 20, Qt::blue); }
QPixmap GermanFlags() { return Filled(40, 20, Qt::red); }
QPixmap OkGlyph() { return Filled(12, 12, Qt::green); }
QPixmap CancelGlyph() { return Filled(12, 12, Qt::red); }
QImage SplashPicture() {
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

}  // namespace zt
