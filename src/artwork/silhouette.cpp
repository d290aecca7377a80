#include "artwork/silhouette.h"

#include <QPainter>
#include <QPolygon>

#include "board/piececorners.h"

namespace zt {

void PaintSilhouette(QPainter& g, const TFigure* figure, QSize size) {
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(192, 192, 192));
    g.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (figure == nullptr) return;
    // Black fill and black edges: the pieces merge into one shape without inner lines.
    g.setBrush(Qt::black);
    for (int p = 1; p <= kPieces; ++p) {
        QPolygon poly;
        for (const GridPoint& c : PlacedCorners(p, (*figure)[p]))
            poly << QPoint(kSilhouetteCell * c.x, kSilhouetteCell * c.y);
        g.drawPolygon(poly);
    }
}

}  // namespace zt
