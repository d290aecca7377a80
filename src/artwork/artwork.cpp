// All pictures are vector drawings on QPainter, drawn at the device resolution they are shown
// at. Toolbar icons are designed on a 20 x 20 grid (pixel centres at .5, so one-pixel
// outlines land on whole pixels) and rendered at 20 and 40 pixels at every screen ratio; the
// cursors are cut to black and white at half coverage, since a cursor has only those two
// colours.
#include "artwork/artwork.h"

#include <QBitmap>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zt {
namespace {

constexpr double kPi = 3.14159265358979323846;

QPainterPath Poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

QPainterPath Rect(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return path;
}

// A flat shape with a little shading: lighter at the top, darker at the bottom, and a
// one-unit outline so the shape stays legible on any button face.
void Shade(QPainter& p, const QPainterPath& path, QColor top, QColor bottom, QColor line) {
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    if (line.isValid()) {
        p.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(path);
}

void Stroke(QPainter& p, const QPainterPath& path, QColor c, double width,
            Qt::PenCapStyle cap = Qt::RoundCap) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
}

// --- tangram geometry --------------------------------------------------------------------

using Figure = std::vector<QPolygonF>;

QPolygonF Tan(std::initializer_list<QPointF> pts) {
    return QPolygonF(QList<QPointF>(pts));
}

// The seven tans cut from a 4 x 4 square: the classic dissection, in the order large,
// large, small, square, small, parallelogram, medium.
Figure SquareOfTans() {
    return {
        Tan({{0, 0}, {4, 0}, {2, 2}}), Tan({{0, 0}, {2, 2}, {0, 4}}),
        Tan({{4, 0}, {4, 2}, {3, 1}}), Tan({{3, 1}, {4, 2}, {3, 3}, {2, 2}}),
        Tan({{2, 2}, {3, 3}, {1, 3}}), Tan({{0, 4}, {1, 3}, {3, 3}, {2, 4}}),
        Tan({{4, 2}, {4, 4}, {2, 4}}),
    };
}

// A sitting cat with its tail up, laid from all seven tans (same units as above).
Figure Cat() {
    return {
        Tan({{1, 2}, {1, 6}, {-1, 4}}),             // body, front half (large)
        Tan({{1, 6}, {-3, 6}, {-1, 4}}),            // body, back half (large)
        Tan({{-1, 2}, {0, 1}, {1, 2}, {0, 3}}),     // head (square)
        Tan({{0, 1}, {1, 2}, {1, 0}}),              // ear (small)
        Tan({{-1, 2}, {0, 1}, {-1, 0}}),            // ear (small)
        Tan({{1, 4}, {1, 6}, {3, 6}}),              // paws (medium)
        Tan({{-3, 6}, {-2, 5}, {-2, 3}, {-3, 4}}),  // tail (parallelogram)
    };
}

QRectF Bounds(const Figure& fig) {
    QRectF r;
    for (const QPolygonF& poly : fig) r = r.united(poly.boundingRect());
    return r;
}

// Maps a figure into box, keeping its proportions and centring it.
QTransform FitInto(const Figure& fig, const QRectF& box) {
    const QRectF b = Bounds(fig);
    const double s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t;
}

// One path for all pieces, so antialiasing leaves no light seams between touching tans.
void Silhouette(QPainter& p, const Figure& fig, const QRectF& box, QColor c = QColor(0, 0, 0)) {
    const QTransform t = FitInto(fig, box);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& poly : fig) path.addPolygon(t.map(poly));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// Coloured tans with a light edge at the top left and a dark seam, like lacquered wood.
void ColouredTans(QPainter& p, const Figure& fig, const QRectF& box, const QColor* colours,
                  double seam) {
    const QTransform t = FitInto(fig, box);
    for (size_t i = 0; i < fig.size(); ++i) {
        const QPolygonF poly = t.map(fig[i]);
        const QRectF r = poly.boundingRect();
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, colours[i].lighter(125));
        g.setColorAt(1, colours[i].darker(115));
        p.setBrush(g);
        p.setPen(QPen(colours[i].darker(200), seam, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolygon(poly);
    }
}

const QColor kTanColours[7] = {
    QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5), QColor(0xFD, 0xD8, 0x35),
    QColor(0x43, 0xA0, 0x47), QColor(0xFB, 0x8C, 0x00), QColor(0x8E, 0x24, 0xAA),
    QColor(0x00, 0xAC, 0xC1),
};

// --- toolbar icons, drawn on a 20 x 20 grid ----------------------------------------------

void DrawStar(QPainter& p, QPointF c, double outer, double inner) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -kPi / 2 + i * kPi / 5;
        star << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    path.closeSubpath();
    QRadialGradient g(c - QPointF(1, 1.5), outer);
    g.setColorAt(0, QColor(0xFF, 0xF5, 0xA0));
    g.setColorAt(1, QColor(0xF5, 0xA6, 0x00));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x9A, 0x5C, 0x00), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
}

void IconNewgame(QPainter& p) {
    Shade(p, Poly({{3.5, 1.5}, {11.5, 1.5}, {15.5, 5.5}, {15.5, 18.5}, {3.5, 18.5}}),
          QColor(255, 255, 255), QColor(0xE4, 0xE8, 0xEE), QColor(0x50, 0x58, 0x66));
    Shade(p, Poly({{11.5, 1.5}, {11.5, 5.5}, {15.5, 5.5}}), QColor(0xF4, 0xF4, 0xF4),
          QColor(0xC8, 0xCC, 0xD4), QColor(0x50, 0x58, 0x66));
    DrawStar(p, QPointF(13.5, 13.0), 6.2, 2.6);
}

void IconLoad(QPainter& p) {
    const QColor line(0x7A, 0x50, 0x00);
    Shade(p, Poly({{1.5, 3.5}, {6.5, 3.5}, {8.5, 5.5}, {15.5, 5.5}, {15.5, 16.5}, {1.5, 16.5}}),
          QColor(0xE8, 0xB0, 0x40), QColor(0xC0, 0x82, 0x18), line);
    Shade(p, Rect(4.5, 7.5, 14.5, 12.5), QColor(255, 255, 255), QColor(0xE0, 0xE0, 0xE0),
          QColor(0x90, 0x90, 0x90));
    Shade(p, Poly({{5.5, 9.5}, {19.5, 9.5}, {15.5, 16.5}, {1.5, 16.5}}), QColor(0xFF, 0xE2, 0x7A),
          QColor(0xF0, 0xB2, 0x30), line);
}

void IconSave(QPainter& p) {
    const QColor line(0x14, 0x2A, 0x5C);
    Shade(p, Poly({{2.5, 2.5}, {15.5, 2.5}, {17.5, 4.5}, {17.5, 17.5}, {2.5, 17.5}}),
          QColor(0x4A, 0x7E, 0xDB), QColor(0x24, 0x4C, 0xA0), line);
    // metal shutter with its slot
    Shade(p, Rect(5.5, 2.5, 14.5, 8.5), QColor(0xF0, 0xF0, 0xF0), QColor(0xA8, 0xAC, 0xB4), line);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x3A, 0x50));
    p.drawRect(QRectF(11, 4, 2, 3.5));
    // paper label
    Shade(p, Rect(4.5, 11.5, 15.5, 17.5), QColor(255, 255, 255), QColor(0xDD, 0xE2, 0xEA), line);
    p.setBrush(QColor(0x9A, 0xB0, 0xD8));
    p.drawRect(QRectF(6, 13, 8, 1));
    p.drawRect(QRectF(6, 15, 6, 1));
}

void IconStat(QPainter& p) {
    Shade(p, Rect(4.5, 9.5, 7.5, 17.5), QColor(0xFF, 0x70, 0x60), QColor(0xC8, 0x28, 0x20),
          QColor(0x70, 0x10, 0x10));
    Shade(p, Rect(9.5, 3.5, 12.5, 17.5), QColor(0x70, 0xE0, 0x70), QColor(0x20, 0x98, 0x30),
          QColor(0x10, 0x50, 0x18));
    Shade(p, Rect(14.5, 7.5, 17.5, 17.5), QColor(0x70, 0xB0, 0xFF), QColor(0x20, 0x60, 0xC8),
          QColor(0x10, 0x30, 0x70));
    QPainterPath axes;
    axes.moveTo(2.5, 1.5);
    axes.lineTo(2.5, 17.5);
    axes.lineTo(19.0, 17.5);
    Stroke(p, axes, QColor(0x30, 0x30, 0x30), 1, Qt::FlatCap);
}

void IconExit(QPainter& p) {
    // the dark doorway, the door swung open towards the viewer, an arrow walking out
    Shade(p, Rect(3.5, 1.5, 12.5, 18.5), QColor(0x40, 0x40, 0x48), QColor(0x18, 0x18, 0x20),
          QColor(0x10, 0x10, 0x10));
    Shade(p, Poly({{3.5, 1.5}, {8.5, 3.5}, {8.5, 19.5}, {3.5, 18.5}}), QColor(0xD8, 0x9A, 0x58),
          QColor(0x8E, 0x58, 0x26), QColor(0x4A, 0x2A, 0x0E));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD7, 0x40));
    p.drawEllipse(QPointF(7.3, 11), 0.9, 0.9);
    Shade(p,
          Poly({{9.5, 8.5},
                {13.5, 8.5},
                {13.5, 5.0},
                {18.5, 10.0},
                {13.5, 15.0},
                {13.5, 11.5},
                {9.5, 11.5}}),
          QColor(0x7C, 0xE0, 0x60), QColor(0x26, 0x9A, 0x20), QColor(0x10, 0x50, 0x10));
}

// A standing person in the angular style of the tans.
Figure Person() {
    return {
        Tan({{10, 0.5}, {12.6, 3.1}, {10, 5.7}, {7.4, 3.1}}),           // head
        Tan({{6, 6.5}, {14, 6.5}, {12.5, 12.5}, {7.5, 12.5}}),          // body
        Tan({{6, 6.5}, {7.7, 8.4}, {5.3, 13.2}, {3.5, 12.2}}),          // arm
        Tan({{14, 6.5}, {12.3, 8.4}, {14.7, 13.2}, {16.5, 12.2}}),      // arm
        Tan({{7.5, 12.5}, {9.6, 12.5}, {8.6, 19.5}, {5.8, 19.5}}),      // leg
        Tan({{12.5, 12.5}, {10.4, 12.5}, {11.4, 19.5}, {14.2, 19.5}}),  // leg
    };
}

Figure Teapot() {
    return {
        Tan({{0, 1}, {2, 1}, {0, 3}}),                      // body (large)
        Tan({{2, 1}, {2, 3}, {0, 3}}),                      // body (large)
        Tan({{0, 1}, {2, 1}, {1, 0}}),                      // lid (medium)
        Tan({{0.5, 3}, {1.5, 3}, {1.5, 3.5}, {0.5, 3.5}}),  // foot
        Tan({{2, 2.5}, {2, 1.5}, {3, 0.5}, {3, 1.5}}),      // spout (parallelogram)
        Tan({{0, 1}, {0, 2}, {-1, 2}}),                     // handle (small)
        Tan({{0, 2}, {0, 3}, {-1, 2}}),                     // handle (small)
    };
}

Figure Sailboat() {
    return {
        Tan({{10.6, 1}, {10.6, 12.6}, {18, 12.6}}),               // mainsail
        Tan({{9.4, 3.5}, {9.4, 12.6}, {3, 12.6}}),                // jib
        Tan({{1, 13.8}, {19, 13.8}, {15.6, 18.5}, {4.4, 18.5}}),  // hull
    };
}

Figure UpArrow() {
    return {
        Tan({{-2, 2}, {2, 2}, {0, 0}}),
        Tan({{-0.75, 2}, {0.75, 2}, {0.75, 4.5}, {-0.75, 4.5}}),
    };
}

void IconTwin(QPainter& p) {
    // two equal houses, the second one's eave on the first one's corner
    const Figure one = {
        Tan({{0, 1.5}, {3, 1.5}, {1.5, 0}}),
        Tan({{0, 1.5}, {3, 1.5}, {3, 4.5}, {0, 4.5}}),
    };
    Figure both = one;
    for (QPolygonF poly : one) both.push_back(poly.translated(3, 3));
    Silhouette(p, both, QRectF(1, 1, 18, 18));
}

// Cuts the joints between touching tans clean through to the button face, so the pieces
// read as a set rather than as one blot; edges on the outline stay.
void CutJoints(QPainter& p, const Figure& fig, const QTransform& t, double width) {
    std::vector<QPolygonF> mapped;
    for (const QPolygonF& poly : fig) mapped.push_back(t.map(poly));
    auto covered = [&mapped](QPointF q) {
        return std::any_of(mapped.begin(), mapped.end(), [q](const QPolygonF& poly) {
            return poly.containsPoint(q, Qt::OddEvenFill);
        });
    };
    QPainterPath joints;
    for (const QPolygonF& poly : mapped) {
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            const QPointF n(-d.y() / len * 0.4, d.x() / len * 0.4), m = (a + b) / 2;
            if (!covered(m + n) || !covered(m - n)) continue;
            joints.moveTo(a);
            joints.lineTo(b);
        }
    }
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(joints);
    p.restore();
}

void IconKonv(QPainter& p) {
    // the seven tans laid as the square they are cut from
    const Figure tans = SquareOfTans();
    const QRectF box(2, 2, 16, 16);
    Silhouette(p, tans, box);
    CutJoints(p, tans, FitInto(tans, box), 1.0);
}

void IconABC(QPainter& p) {
    QPainterPath a = Poly({{1.5, 18.5},
                           {7.5, 1.5},
                           {12.5, 1.5},
                           {18.5, 18.5},
                           {14.0, 18.5},
                           {12.8, 14.5},
                           {7.2, 14.5},
                           {6.0, 18.5}});
    a.addPath(Poly({{8.3, 11.0}, {11.7, 11.0}, {10.0, 5.6}}));
    a.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawPath(a);
}

void IconSelect(QPainter& p) {
    const QColor line(0x50, 0x58, 0x66);
    const std::array<QPointF, 4> corners = {QPointF(1.5, 1.5), QPointF(10.5, 1.5),
                                            QPointF(1.5, 10.5), QPointF(10.5, 10.5)};
    for (size_t i = 0; i < corners.size(); ++i) {
        const QPointF c = corners[i];
        Shade(p, Rect(c.x(), c.y(), c.x() + 8, c.y() + 8), QColor(255, 255, 255),
              QColor(0xDC, 0xE0, 0xE8), i == 0 ? QColor(0x20, 0x60, 0xD0) : line);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        const double x = c.x() + 1.5, y = c.y() + 1.5;  // inner 5 x 5 area
        switch (i) {
            case 0:
                p.drawPolygon(Tan({{x, y + 5}, {x + 5, y + 5}, {x + 2.5, y}}));
                break;
            case 1:
                p.drawPolygon(
                    Tan({{x + 2.5, y}, {x + 5, y + 2.5}, {x + 2.5, y + 5}, {x, y + 2.5}}));
                break;
            case 2:
                p.drawPolygon(Tan({{x, y}, {x + 5, y + 5}, {x, y + 5}}));
                break;
            default:
                p.drawPolygon(Tan({{x, y + 5}, {x + 1.5, y}, {x + 5, y}, {x + 3.5, y + 5}}));
                break;
        }
    }
}

void IconArrow(QPainter& p, bool right) {
    QPainterPath arrow = Poly(
        {{2.5, 7.5}, {9.5, 7.5}, {9.5, 2.5}, {17.5, 10.0}, {9.5, 17.5}, {9.5, 12.5}, {2.5, 12.5}});
    if (!right) arrow = QTransform(-1, 0, 0, 1, 20, 0).map(arrow);
    Shade(p, arrow, QColor(0x80, 0xC4, 0xFF), QColor(0x1C, 0x5C, 0xC0), QColor(0x0C, 0x30, 0x70));
}

void IconTip(QPainter& p) {
    // rays
    p.setPen(QPen(QColor(0xE0, 0x9A, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double a : {-150.0, -120.0, -90.0, -60.0, -30.0}) {
        const double r = a * kPi / 180;
        p.drawLine(QPointF(10 + 7.4 * std::cos(r), 7.5 + 7.4 * std::sin(r)),
                   QPointF(10 + 9.2 * std::cos(r), 7.5 + 9.2 * std::sin(r)));
    }
    QPainterPath glass;
    glass.moveTo(7.5, 14.0);
    glass.cubicTo(7.5, 11.5, 4.5, 10.5, 4.5, 7.5);
    glass.cubicTo(4.5, 4.2, 7.0, 2.0, 10.0, 2.0);
    glass.cubicTo(13.0, 2.0, 15.5, 4.2, 15.5, 7.5);
    glass.cubicTo(15.5, 10.5, 12.5, 11.5, 12.5, 14.0);
    glass.closeSubpath();
    QRadialGradient g(QPointF(8.5, 6), 8);
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xE0));
    g.setColorAt(0.5, QColor(0xFF, 0xE8, 0x50));
    g.setColorAt(1, QColor(0xF0, 0xB0, 0x00));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x90, 0x68, 0x00), 1));
    p.drawPath(glass);
    Shade(p, Rect(7.5, 14.5, 12.5, 17.5), QColor(0xE8, 0xE8, 0xE8), QColor(0x90, 0x94, 0x9C),
          QColor(0x40, 0x44, 0x4C));
    p.setPen(QPen(QColor(0x60, 0x64, 0x6C), 1));
    p.drawLine(QPointF(8, 16), QPointF(12, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x44, 0x4C));
    p.drawRect(QRectF(9, 17.5, 2, 1.5));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(7.8, 6.2), 1.3, 1.8);
}

void IconSound(QPainter& p, bool on) {
    const QColor line(0x20, 0x24, 0x2C);
    Shade(p, Rect(1.5, 7.5, 4.5, 12.5), QColor(0x9A, 0xA0, 0xAC), QColor(0x50, 0x56, 0x62), line);
    Shade(p, Poly({{4.5, 7.5}, {9.5, 2.5}, {9.5, 17.5}, {4.5, 12.5}}), QColor(0x9A, 0xA0, 0xAC),
          QColor(0x50, 0x56, 0x62), line);
    if (on) {
        const QColor wave(0x1C, 0x5C, 0xC0);
        for (double r : {3.5, 6.5}) {
            QPainterPath arc;
            arc.arcMoveTo(QRectF(10 - r, 10 - r, 2 * r, 2 * r), 50);
            arc.arcTo(QRectF(10 - r, 10 - r, 2 * r, 2 * r), 50, -100);
            Stroke(p, arc, wave, 1.6);
        }
    } else {
        QPainterPath cross;
        cross.moveTo(12.5, 7);
        cross.lineTo(18.5, 13);
        cross.moveTo(18.5, 7);
        cross.lineTo(12.5, 13);
        Stroke(p, cross, QColor(0x70, 0x00, 0x00), 3.4);
        Stroke(p, cross, QColor(0xF0, 0x30, 0x30), 1.8);
    }
}

void IconRules(QPainter& p) {
    // pages seen at the bottom edge, then the cover and its spine
    Shade(p, Rect(5.5, 3.5, 16.5, 18.5), QColor(0xF8, 0xF8, 0xF0), QColor(0xD8, 0xD4, 0xC8),
          QColor(0x60, 0x50, 0x40));
    Shade(p, Rect(3.5, 1.5, 15.5, 16.5), QColor(0xE0, 0x50, 0x40), QColor(0xA0, 0x20, 0x18),
          QColor(0x50, 0x10, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x14, 0x0C));
    p.drawRect(QRectF(4, 2, 2, 14));
    QPainterPath q;
    q.moveTo(8.3, 6.2);
    q.cubicTo(8.3, 3.6, 13.2, 3.6, 13.2, 6.3);
    q.cubicTo(13.2, 8.4, 10.7, 8.4, 10.7, 10.8);
    Stroke(p, q, QColor(0xFF, 0xF0, 0xC0), 2.0, Qt::FlatCap);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF0, 0xC0));
    p.drawRect(QRectF(9.7, 12, 2, 2));
}

void IconInfo(QPainter& p) {
    QRadialGradient g(QPointF(7.5, 6.5), 12);
    g.setColorAt(0, QColor(0x8C, 0xC8, 0xFF));
    g.setColorAt(1, QColor(0x18, 0x54, 0xB8));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x0C, 0x30, 0x70), 1));
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(9, 4, 2, 2));
    p.drawRect(QRectF(9, 8, 2, 7));
    p.drawRect(QRectF(8, 8, 1, 1));
    p.drawRect(QRectF(8, 14, 4, 1));
}

void IconZorbo(QPainter& p) {
    // a pinwheel of four coloured tans
    const QColor colours[4] = {kTanColours[0], kTanColours[2], kTanColours[3], kTanColours[1]};
    for (int k = 0; k < 4; ++k) {
        QTransform t;
        t.translate(10, 10);
        t.rotate(90.0 * k);
        const QPolygonF tri = t.map(Tan({{0, 0}, {0, -8.5}, {6.0, -2.5}}));
        QLinearGradient g(tri.boundingRect().topLeft(), tri.boundingRect().bottomRight());
        g.setColorAt(0, colours[k].lighter(130));
        g.setColorAt(1, colours[k].darker(110));
        p.setBrush(g);
        p.setPen(QPen(colours[k].darker(220), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolygon(tri);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(10, 10), 1.1, 1.1);
}

void DrawIcon(QPainter& p, ToolButton which, bool soundOn) {
    const QRectF box(1, 1, 18, 18);
    switch (which) {
        case ToolButton::Newgame:
            IconNewgame(p);
            break;
        case ToolButton::Load:
            IconLoad(p);
            break;
        case ToolButton::Save:
            IconSave(p);
            break;
        case ToolButton::Stat:
            IconStat(p);
            break;
        case ToolButton::Exit:
            IconExit(p);
            break;
        case ToolButton::Humans:
            Silhouette(p, Person(), box);
            break;
        case ToolButton::Anim:
            Silhouette(p, Cat(), box);
            break;
        case ToolButton::Tool:
            Silhouette(p, Teapot(), QRectF(1, 2, 18, 16));
            break;
        case ToolButton::Build:
            Silhouette(p, Sailboat(), box);
            break;
        case ToolButton::Fig:
            Silhouette(p, UpArrow(), box);
            break;
        case ToolButton::Twin:
            IconTwin(p);
            break;
        case ToolButton::Konv:
            IconKonv(p);
            break;
        case ToolButton::ABC:
            IconABC(p);
            break;
        case ToolButton::Select:
            IconSelect(p);
            break;
        case ToolButton::Up:
            IconArrow(p, true);
            break;
        case ToolButton::Down:
            IconArrow(p, false);
            break;
        case ToolButton::Tip:
            IconTip(p);
            break;
        case ToolButton::Sound:
            IconSound(p, soundOn);
            break;
        case ToolButton::Rules:
            IconRules(p);
            break;
        case ToolButton::Info:
            IconInfo(p);
            break;
        case ToolButton::Zorbo:
            IconZorbo(p);
            break;
    }
}

QImage IconImage(ToolButton which, int size, qreal ratio, bool soundOn) {
    QImage img = Canvas(QSize(size, size), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 20.0, size / 20.0);
    DrawIcon(p, which, soundOn);
    return img;
}

// The greyed look of an unavailable button: the picture flattened to light greys, so the
// shape can still be recognised but clearly does not invite a click.
QImage Greyed(const QImage& src) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int lum = (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
            const int v = 150 + lum * 85 / 255;
            line[x] = qRgba(v, v, v, qAlpha(c) * 3 / 4);
        }
    }
    return img;
}

constexpr int kIconSizes[] = {20, 40};

bool HasDisabledLook(ToolButton which) {
    switch (which) {
        case ToolButton::Load:
        case ToolButton::Save:
        case ToolButton::Stat:
        case ToolButton::Up:
        case ToolButton::Down:
        case ToolButton::Tip:
            return true;
        default:
            return false;
    }
}

// --- stone tile --------------------------------------------------------------------------

constexpr int kTile = 100;  // in pixels; the noise below is periodic in it

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ x * 0x85EBCA77u ^ y * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// A lattice index wrapped into 0..period-1; indices stay within a period of it, and a
// division per lookup would cost more than all the rest of the tile.
int Wrap(int i, int period) {
    return i < 0 ? i + period : i >= period ? i - period : i;
}

// Value noise whose lattice wraps with the tile, so the texture repeats without a seam.
// The lattice values are hashed once, not four times per pixel.
class PeriodicNoise {
public:
    PeriodicNoise(int cells, uint32_t seed) : cells_(cells) {
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                value_.push_back(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) /
                                 4294967296.0);
    }

    double At(double x, double y) const {
        const double fx = x * cells_ / kTile, fy = y * cells_ / kTile;
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const double tx = fx - ix, ty = fy - iy;
        const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
        const double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
        return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
    }

private:
    double Lattice(int x, int y) const {
        return value_[static_cast<std::size_t>(Wrap(y, cells_) * cells_ + Wrap(x, cells_))];
    }

    int cells_;
    std::vector<double> value_;
};

struct Stone {
    double joint;  // 0 on the joint between two stones, growing towards a stone's middle
    uint32_t id;   // which stone, for its own shade
};

// One random point per cell, wrapping with the tile; the distances to the nearest and
// second nearest point give the stones (F2 - F1 is small along the joints).
class StonePoints {
public:
    StonePoints(int cells, uint32_t seed)
        : cells_(cells), size_(static_cast<double>(kTile) / cells) {
        // Hashed once per cell, not once per pixel and neighbour.
        for (int y = 0; y < cells; ++y)
            for (int x = 0; x < cells; ++x)
                hash_.push_back(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed));
    }

    Stone At(double x, double y) const {
        const int cx = static_cast<int>(std::floor(x / size_));
        const int cy = static_cast<int>(std::floor(y / size_));
        double f1 = 1e9, f2 = 1e9;
        uint32_t id = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int gx = cx + dx, gy = cy + dy;
                const int wx = Wrap(gx, cells_), wy = Wrap(gy, cells_);
                const uint32_t h = hash_[static_cast<std::size_t>(wy * cells_ + wx)];
                const double px = (gx + (h & 0xFFFF) / 65536.0) * size_;
                const double py = (gy + (h >> 16) / 65536.0) * size_;
                // Squared distances order the points the same way and cost no square root.
                const double d = (x - px) * (x - px) + (y - py) * (y - py);
                if (d < f1) {
                    f2 = f1;
                    f1 = d;
                    id = h;
                } else if (d < f2) {
                    f2 = d;
                }
            }
        }
        return {(std::sqrt(f2) - std::sqrt(f1)) / size_, id};
    }

private:
    int cells_;
    double size_;
    std::vector<uint32_t> hash_;
};

struct StoneField {
    std::vector<double> height;
    std::vector<double> tone;  // each stone a little lighter or darker than its neighbours
};

// The field sampled at n x n points over the tile, n device pixels to its 100 pixels.
StoneField StoneHeights(int n) {
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    StoneField f{std::vector<double>(cells), std::vector<double>(cells)};
    const StonePoints stones(5, 15);
    const PeriodicNoise fine(10, 11), finer(20, 12), finest(50, 13);
    const double step = static_cast<double>(kTile) / n;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double x = i * step, y = j * step;
            const double grain =
                0.50 * fine.At(x, y) + 0.30 * finer.At(x, y) + 0.20 * finest.At(x, y);
            const Stone stone = stones.At(x, y);
            const double joint = std::min(1.0, stone.joint * 6.0);
            f.height[static_cast<std::size_t>(j * n + i)] = 1.4 * std::sqrt(joint) + 1.2 * grain;
            f.tone[static_cast<std::size_t>(j * n + i)] = (stone.id >> 24) / 255.0 - 0.5;
        }
    }
    return f;
}

// --- cursors -----------------------------------------------------------------------------

constexpr int kCursor = 32;

// Draws the black part of a cursor with a painter, then grows it by one pixel for the white
// outline that keeps it visible on dark and light ground alike. The platform takes the
// bitmap and the hot spot in device pixels.
template <typename Draw>
QCursor TwoColourCursor(Draw draw, qreal ratio, QPoint hotSpot = QPoint(15, 15)) {
    const int n = qCeil(kCursor * ratio - 1e-9);
    const int grow = std::max(1, qRound(ratio));
    QImage shape(n, n, QImage::Format_RGB32);
    shape.fill(Qt::white);
    {
        // antialiased, then cut at half coverage: rounder curves than aliased drawing
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        draw(p);
    }
    QImage bits(n, n, QImage::Format_Mono);
    QImage mask(n, n, QImage::Format_Mono);
    const QList<QRgb> table = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    bits.setColorTable(table);
    mask.setColorTable(table);
    bits.fill(0);
    mask.fill(0);
    auto black = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < n && y < n && qRed(shape.pixel(x, y)) < 128;
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (black(x, y)) bits.setPixel(x, y, 1);
            bool near = false;
            for (int dy = -grow; dy <= grow && !near; ++dy) {
                for (int dx = -grow; dx <= grow && !near; ++dx) near = black(x + dx, y + dy);
            }
            if (near) mask.setPixel(x, y, 1);
        }
    }
    QBitmap b = QBitmap::fromImage(bits), m = QBitmap::fromImage(mask);
    b.setDevicePixelRatio(ratio);
    m.setDevicePixelRatio(ratio);
    // the device pixel under the middle of the hot spot's pixel
    auto device = [ratio](int v) { return static_cast<int>(std::floor((v + 0.5) * ratio)); };
    return QCursor(b, m, device(hotSpot.x()), device(hotSpot.y()));
}

// --- flags -------------------------------------------------------------------------------

constexpr int kFlagH = 13;  // inner height: thirteen one-pixel stripes of the US flag

void FlagUsa(QPainter& p, int x0, int y0) {
    const int w = 25;
    for (int i = 0; i < 13; ++i) {
        p.fillRect(x0, y0 + i, w, 1, i % 2 == 0 ? QColor(0xC8, 0x10, 0x2E) : QColor(255, 255, 255));
    }
    p.fillRect(x0, y0, 11, 7, QColor(0x1A, 0x2C, 0x6C));
    for (int y = 1; y < 7; y += 2) {
        for (int x = 1; x < 11; x += 2) p.fillRect(x0 + x, y0 + y, 1, 1, QColor(0xE8, 0xE8, 0xF4));
    }
}

void FlagUk(QPainter& p, int x0, int y0) {
    const int w = 26;
    const QRectF r(x0, y0, w, kFlagH);
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    p.setPen(QPen(QColor(255, 255, 255), 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(tl, br);
    p.drawLine(tr, bl);
    // the red diagonals sit off-centre, each on the clockwise side of the white one
    const QPointF c = r.center();
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.1, Qt::SolidLine, Qt::FlatCap));
    const double dx = 0.35 * w / kFlagH, dy = 0.35 * kFlagH / w * 2.0;
    p.drawLine(tl + QPointF(dx, -dy), c + QPointF(dx, -dy));
    p.drawLine(c + QPointF(-dx, dy), br + QPointF(-dx, dy));
    p.drawLine(tr + QPointF(dx, dy), c + QPointF(dx, dy));
    p.drawLine(c + QPointF(-dx, -dy), bl + QPointF(-dx, -dy));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(x0 + 10, y0, 6, kFlagH), QColor(255, 255, 255));
    p.fillRect(QRect(x0, y0 + 4, w, 5), QColor(255, 255, 255));
    p.fillRect(QRect(x0 + 11, y0, 4, kFlagH), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(QRect(x0, y0 + 5, w, 3), QColor(0xC8, 0x10, 0x2E));
    p.restore();
}

void FlagStripes(QPainter& p, int x0, int y0, int w, QColor a, QColor b, QColor c) {
    p.fillRect(x0, y0, w, 4, a);
    p.fillRect(x0, y0 + 4, w, 5, b);
    p.fillRect(x0, y0 + 9, w, 4, c);
}

void FlagSwiss(QPainter& p, int x0, int y0) {
    p.fillRect(x0, y0, kFlagH, kFlagH, QColor(0xDA, 0x29, 0x1C));
    p.fillRect(x0 + 5, y0 + 2, 3, 9, QColor(255, 255, 255));
    p.fillRect(x0 + 2, y0 + 5, 9, 3, QColor(255, 255, 255));
}

// Lays flags side by side, each with a thin dark frame, a soft shadow and a faint sheen.
template <typename Draw>
QPixmap FlagRow(qreal ratio, std::initializer_list<int> widths, Draw draw) {
    const int gap = 4;
    int total = 0;
    for (int w : widths) total += w + 2 + gap;
    total = total - gap + 1;
    QImage img = Canvas(QSize(total, kFlagH + 3), ratio);
    QPainter p(&img);
    int x = 0, i = 0;
    for (int w : widths) {
        p.fillRect(x + 1, 1, w + 2, kFlagH + 2, QColor(0, 0, 0, 60));
        p.fillRect(x, 0, w + 2, kFlagH + 2, QColor(0x30, 0x30, 0x30));
        draw(p, i, x + 1, 1);
        QLinearGradient sheen(0, 1, 0, 1 + kFlagH);
        sheen.setColorAt(0, QColor(255, 255, 255, 70));
        sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
        sheen.setColorAt(1, QColor(0, 0, 0, 40));
        p.fillRect(x + 1, 1, w, kFlagH, sheen);
        x += w + 2 + gap;
        ++i;
    }
    return QPixmap::fromImage(img);
}

// --- dialog glyphs -----------------------------------------------------------------------

QPixmap Glyph(qreal ratio, const QPainterPath& path, QColor light, QColor dark) {
    QImage img = Canvas(QSize(14, 14), ratio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Stroke(p, path, dark, 4.2);
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, light.lighter(130));
    g.setColorAt(1, light);
    p.setPen(QPen(QBrush(g), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return QPixmap::fromImage(img);
}

}  // namespace

QImage Canvas(QSize size, qreal ratio) {
    QImage img(qCeil(size.width() * ratio - 1e-9), qCeil(size.height() * ratio - 1e-9),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::transparent);
    return img;
}

QIcon ToolButtonIcon(ToolButton which) {
    QIcon icon;
    for (qreal ratio : kScreenRatios) {
        for (int size : kIconSizes) {
            if (which == ToolButton::Sound) {
                const QImage on = IconImage(which, size, ratio, true);
                const QImage off = IconImage(which, size, ratio, false);
                icon.addPixmap(QPixmap::fromImage(on), QIcon::Normal, QIcon::On);
                icon.addPixmap(QPixmap::fromImage(off), QIcon::Normal, QIcon::Off);
                continue;
            }
            const QImage img = IconImage(which, size, ratio, false);
            icon.addPixmap(QPixmap::fromImage(img), QIcon::Normal);
            if (HasDisabledLook(which)) {
                icon.addPixmap(QPixmap::fromImage(Greyed(img)), QIcon::Disabled);
            }
        }
    }
    return icon;
}

QPixmap StoneTile(qreal ratio) {
    const int n = qCeil(kTile * ratio - 1e-9);
    const StoneField field = StoneHeights(n);
    const std::vector<double>& h = field.height;
    auto at = [&](int x, int y) {
        return h[static_cast<std::size_t>(((y + n) % n) * n + (x + n) % n)];
    };
    QImage img(n, n, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    const PeriodicNoise shade(5, 21);
    const double lx = -0.55, ly = -0.55, lz = 0.63;  // light from the upper left
    const double perPixel = 0.5 * n / kTile;         // slopes per pixel, not per device pixel
    for (int y = 0; y < n; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < n; ++x) {
            const double gx = (at(x + 1, y) - at(x - 1, y)) * perPixel;
            const double gy = (at(x, y + 1) - at(x, y - 1)) * perPixel;
            const double nx = -gx * 1.6, ny = -gy * 1.6, nz = 1.0;
            const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double light = (nx * lx + ny * ly + nz * lz) / len;  // lz when flat
            const double tone = shade.At(x * kTile / static_cast<double>(n),
                                         y * kTile / static_cast<double>(n)) -
                                0.5 + field.tone[static_cast<std::size_t>(y * n + x)];
            int v = static_cast<int>(std::lround(134 + 70 * (light - lz) + 10 * tone));
            v = std::clamp(v, 0, 255);
            line[x] = qRgb(v, v, std::min(255, v + 4));
        }
    }
    return QPixmap::fromImage(img);
}

QCursor TurnCursor(qreal ratio) {
    return TwoColourCursor([](QPainter& p) {
        // three quarters of a circle around the hot spot, running clockwise from the right
        // and ending at the top in an arrow head that points along the circle
        const QPointF c(15.5, 15.5);
        const double r = 9;
        const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
        QPainterPath arc;
        arc.arcMoveTo(circle, 10);
        arc.arcTo(circle, 10, -280);
        p.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const QPointF end(c.x() - 1.5, c.y() - r);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(Tan({end + QPointF(6.5, 0), end + QPointF(0, -5), end + QPointF(0, 5)}));
        p.drawRect(QRectF(14, 14, 3, 3));
    }, ratio);
}

QCursor MoveCursor(qreal ratio) {
    return TwoColourCursor([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // the small cross on the hot spot
        p.drawRect(13, 15, 5, 1);
        p.drawRect(15, 13, 1, 5);
        // four arrows pointing to the corners
        const QTransform base = p.transform();
        for (int k = 0; k < 4; ++k) {
            QTransform t;
            t.translate(15.5, 15.5);
            t.rotate(45 + 90 * k);
            p.setTransform(t * base);
            p.drawPolygon(Tan({{5.0, -1.0},
                               {9.0, -1.0},
                               {9.0, -3.6},
                               {14.0, 0.0},
                               {9.0, 3.6},
                               {9.0, 1.0},
                               {5.0, 1.0}}));
        }
    }, ratio);
}

QCursor HandCursor(qreal ratio) {
    return TwoColourCursor(
        [](QPainter& p) {
            // a black hand with the index finger up; white seams part the fingers
            QPainterPath hand;
            hand.setFillRule(Qt::WindingFill);
            hand.addRoundedRect(QRectF(7, 0.5, 5, 18), 2.5, 2.5);    // index finger
            hand.addRoundedRect(QRectF(12, 8, 5, 12), 2.5, 2.5);     // middle finger
            hand.addRoundedRect(QRectF(17, 9, 5, 12), 2.5, 2.5);     // ring finger
            hand.addRoundedRect(QRectF(22, 11, 4.5, 11), 2.2, 2.2);  // little finger
            hand.addRoundedRect(QRectF(7, 15, 19.5, 12), 4, 4);      // palm
            hand.addRect(QRectF(9.5, 24, 15, 6.5));                  // wrist
            QPainterPath thumb;
            thumb.moveTo(3.2, 15.5);
            thumb.lineTo(9, 23.5);
            QPainterPathStroker stroker;
            stroker.setWidth(4.6);
            stroker.setCapStyle(Qt::RoundCap);
            hand.addPath(stroker.createStroke(thumb));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawPath(hand.simplified());
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(12, 10, 12, 17);
            p.drawLine(17, 11, 17, 17);
            p.drawLine(22, 13, 22, 17);
            p.drawLine(10, 27, 24, 27);  // the cuff
        },
        ratio, QPoint(9, 0));
}

QPixmap ProgramIcon(qreal ratio) {
    QPixmap icon = ProgramIconOfSize(qCeil(32 * ratio - 1e-9));
    icon.setDevicePixelRatio(ratio);
    return icon;
}

QIcon WindowIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 40, 48, 64, 128, 256}) icon.addPixmap(ProgramIconOfSize(size));
    return icon;
}

QPixmap ProgramIconOfSize(int size) {
    // designed at 32 pixels; larger sizes are drawn afresh, never scaled up
    const double s = size / 32.0;
    QImage img = Canvas(QSize(size, size), 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    ColouredTans(p, SquareOfTans(), QRectF(1.5 * s, 1.5 * s, 29 * s, 29 * s), kTanColours,
                 std::max(0.7, s));
    return QPixmap::fromImage(img);
}

QPixmap EnglishFlags(qreal ratio) {
    return FlagRow(ratio, {25, 26}, [](QPainter& p, int i, int x, int y) {
        if (i == 0)
            FlagUsa(p, x, y);
        else
            FlagUk(p, x, y);
    });
}

QPixmap GermanFlags(qreal ratio) {
    return FlagRow(ratio, {20, 22, kFlagH}, [](QPainter& p, int i, int x, int y) {
        const QColor red(0xC8, 0x10, 0x2E), white(255, 255, 255);
        if (i == 0)
            FlagStripes(p, x, y, 20, red, white, red);
        else if (i == 1)
            FlagStripes(p, x, y, 22, QColor(0, 0, 0), QColor(0xDD, 0x00, 0x00),
                        QColor(0xFF, 0xCE, 0x00));
        else
            FlagSwiss(p, x, y);
    });
}

QPixmap OkGlyph(qreal ratio) {
    QPainterPath check;
    check.moveTo(2.8, 7.6);
    check.lineTo(5.8, 10.8);
    check.lineTo(11.4, 3.2);
    return Glyph(ratio, check, QColor(0x2E, 0xB8, 0x2E), QColor(0x0C, 0x50, 0x0C));
}

QPixmap CancelGlyph(qreal ratio) {
    QPainterPath cross;
    cross.moveTo(3.2, 3.2);
    cross.lineTo(10.8, 10.8);
    cross.moveTo(10.8, 3.2);
    cross.lineTo(3.2, 10.8);
    return Glyph(ratio, cross, QColor(0xE0, 0x28, 0x28), QColor(0x60, 0x08, 0x08));
}

QImage SplashPicture() {
    QImage img(200, 150, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(0x10, 0x1A, 0x36));
    sky.setColorAt(1, QColor(0x2C, 0x50, 0x8A));
    p.fillRect(img.rect(), sky);
    // a soft light behind the cat, and the floor it sits on
    QRadialGradient glow(QPointF(62, 96), 62);
    glow.setColorAt(0, QColor(255, 255, 255, 60));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(64, 140), 50, 4);
    ColouredTans(p, Cat(), QRectF(12, 44, 100, 96), kTanColours, 1.2);

    auto shadowed = [&p](const QRectF& box, const QString& text, const QBrush& brush,
                         double offset) {
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(box.translated(offset, offset), Qt::AlignCenter, text);
        p.setPen(QPen(brush, 1));
        p.drawText(box, Qt::AlignCenter, text);
    };
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(21);
    p.setFont(title);
    shadowed(QRectF(0, 6, 200, 30), "Zorbo Tangram", QColor(255, 255, 255), 1.5);
    QLinearGradient rule(20, 0, 180, 0);
    rule.setColorAt(0, QColor(0xFF, 0xC8, 0x40, 0));
    rule.setColorAt(0.5, QColor(0xFF, 0xC8, 0x40, 230));
    rule.setColorAt(1, QColor(0xFF, 0xC8, 0x40, 0));
    p.fillRect(QRectF(20, 36, 160, 1.5), rule);

    QFont two("DejaVu Sans");
    two.setBold(true);
    two.setPixelSize(70);
    p.setFont(two);
    const QRectF twoBox(112, 40, 80, 80);
    QLinearGradient gold(0, twoBox.top() + 14, 0, twoBox.bottom() - 14);
    gold.setColorAt(0, QColor(0xFF, 0xEC, 0x90));
    gold.setColorAt(1, QColor(0xF0, 0x90, 0x00));
    shadowed(twoBox, "2", gold, 2.5);

    QFont small("DejaVu Sans");
    small.setBold(true);
    small.setPixelSize(12);
    p.setFont(small);
    shadowed(QRectF(112, 116, 80, 20), "V2.2", QColor(0xD8, 0xE4, 0xF8), 1);
    return img;
}

}  // namespace zt
