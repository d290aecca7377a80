#include "artwork/silhouette.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "board/piececorners.h"

namespace zt {

void AlignPensToDevicePixels(QPainter& g) {
    const qreal ratio = g.device()->devicePixelRatio();
    if (ratio == 1) return;
    const qreal half = std::max<qreal>(1, std::round(ratio)) / (2 * ratio);
    g.translate(half, half);
}

void PaintSilhouette(QPainter& g, const TFigure* figure, QSize size) {
    g.save();
    // The whole field first: at a fractional or doubled ratio the frame's pen alone would
    // leave the outermost corner pixels unpainted.
    g.fillRect(QRect(QPoint(0, 0), size), QColor(192, 192, 192));
    AlignPensToDevicePixels(g);
    g.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    g.setBrush(QColor(192, 192, 192));
    g.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (figure == nullptr) return g.restore();
    // Black fill and black edges: the pieces merge into one shape without inner lines.
    g.setBrush(Qt::black);
    for (int p = 1; p <= kPieces; ++p) {
        QPolygon poly;
        for (const GridPoint& c : PlacedCorners(p, (*figure)[p]))
            poly << QPoint(kSilhouetteCell * c.x, kSilhouetteCell * c.y);
        g.drawPolygon(poly);
    }
    g.restore();
}

}  // namespace zt
