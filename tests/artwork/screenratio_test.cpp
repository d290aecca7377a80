// The drawn pictures at the device pixel ratios of today's screens: each holds the device
// pixels it is shown at, is drawn afresh there (not the one-ratio picture scaled up), and
// keeps its size in pixels; cursors keep their hot spot and white outline.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtMath>
#include <functional>
#include <string>
#include <vector>

#include "artwork/artwork.h"

namespace zt {
namespace {

struct Picture {
    const char* name;
    std::function<QPixmap(qreal)> draw;
    QSize size;  // in pixels
};

std::vector<Picture> Pictures() {
    return {
    {"stone", [](qreal r) { return StoneTile(r); }, {100, 100}},
    {"program icon", [](qreal r) { return ProgramIcon(r); }, {32, 32}},
    {"english flags", [](qreal r) { return EnglishFlags(r); }, EnglishFlags(1).size()},
    {"german flags", [](qreal r) { return GermanFlags(r); }, GermanFlags(1).size()},
    {"ok", [](qreal r) { return OkGlyph(r); }, {14, 14}},
    {"cancel", [](qreal r) { return CancelGlyph(r); }, {14, 14}},
    {"new game button",
     [](qreal r) { return ToolButtonIcon(ToolButton::Newgame).pixmap(QSize(20, 20), r); },
     {20, 20}},
    {"hint button",
     [](qreal r) { return ToolButtonIcon(ToolButton::Tip).pixmap(QSize(20, 20), r); },
     {20, 20}},
    {"greyed hint button",
     [](qreal r) {
         return ToolButtonIcon(ToolButton::Tip).pixmap(QSize(20, 20), r, QIcon::Disabled);
     },
     {20, 20}},
    };
}

QImage Argb(const QPixmap& pm) {
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    img.setDevicePixelRatio(1);
    return img;
}

// The share of pixels that differ by more than a trace in any channel.
double Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q)) >
                         24
                     ? 1
                     : 0;
        }
    }
    return static_cast<double>(n) / (a.width() * a.height());
}

TEST(ScreenRatioTest, EveryPictureHoldsTheDevicePixelsItIsShownAt) {
    for (const Picture& p : Pictures()) {
        for (qreal ratio : kScreenRatios) {
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(ratio));
            const QPixmap pm = p.draw(ratio);
            EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), ratio);
            EXPECT_EQ(pm.size(), QSize(qCeil(p.size.width() * ratio - 1e-9),
                                       qCeil(p.size.height() * ratio - 1e-9)));
            EXPECT_NEAR(pm.deviceIndependentSize().width(), p.size.width(), 0.5);
            EXPECT_NEAR(pm.deviceIndependentSize().height(), p.size.height(), 0.5);
        }
    }
}

TEST(ScreenRatioTest, AtTwiceTheRatioEveryPictureIsDrawnAfreshNotScaledUp) {
    for (const Picture& p : Pictures()) {
        SCOPED_TRACE(p.name);
        // made of whole-pixel stripes only, so doubled it is exactly what drawing gives
        if (std::string(p.name) == "german flags") continue;
        const QImage one = Argb(p.draw(1)), two = Argb(p.draw(2));
        ASSERT_EQ(two.size(), one.size() * 2);
        // edges and fine lines fall on other device pixels than a doubled picture has them
        EXPECT_GT(Differing(two, one.scaled(two.size(), Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation)),
                  0.02);
        EXPECT_GT(Differing(two, one.scaled(two.size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation)),
                  0.02);
        // and yet it is the same picture: reduced again it is close to the one-ratio one
        EXPECT_LT(Differing(one, two.scaled(one.size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation)),
                  0.25);
    }
}

TEST(ScreenRatioTest, TheStoneStillTilesWithoutASeam) {
    for (qreal ratio : kScreenRatios) {
        SCOPED_TRACE(ratio);
        const QImage tile = Argb(StoneTile(ratio));
        const int n = tile.width();
        // the step from the last column to the first is like any step inside the tile
        auto step = [&](int a, int b) {
            double sum = 0;
            for (int y = 0; y < n; ++y) sum += std::abs(qGray(tile.pixel(a, y)) - qGray(tile.pixel(b, y)));
            return sum / n;
        };
        double inside = 0;
        for (int x = 0; x + 1 < n; ++x) inside += step(x, x + 1);
        inside /= n - 1;
        EXPECT_LT(step(n - 1, 0), 2 * inside + 1);
    }
}

TEST(ScreenRatioTest, CursorsKeepTheirHotSpotSizeAndOutline) {
    struct Case {
        const char* name;
        std::function<QCursor(qreal)> make;
        QPoint hotSpot;  // in pixels
    };
    const Case cases[] = {
        {"turn", [](qreal r) { return TurnCursor(r); }, {15, 15}},
        {"move", [](qreal r) { return MoveCursor(r); }, {15, 15}},
        {"hand", [](qreal r) { return HandCursor(r); }, {9, 0}},
    };
    for (const Case& c : cases) {
        const QImage oneBits = c.make(1).bitmap().toImage().convertToFormat(QImage::Format_RGB32);
        int blackAtOne = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) blackAtOne += qGray(oneBits.pixel(x, y)) < 128;
        for (qreal ratio : kScreenRatios) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ratio));
            const QCursor cursor = c.make(ratio);
            const int n = qCeil(32 * ratio - 1e-9);
            ASSERT_EQ(cursor.bitmap().size(), QSize(n, n));
            ASSERT_EQ(cursor.mask().size(), QSize(n, n));
            // the platforms take the hot spot in device pixels: the middle of its pixel
            EXPECT_EQ(cursor.hotSpot(), QPoint(static_cast<int>((c.hotSpot.x() + 0.5) * ratio),
                                               static_cast<int>((c.hotSpot.y() + 0.5) * ratio)));
            const QImage bits = cursor.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage mask = cursor.mask().toImage().convertToFormat(QImage::Format_RGB32);
            int black = 0;
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    if (qGray(bits.pixel(x, y)) >= 128) continue;
                    ++black;
                    // every black pixel is ringed by shown pixels
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            ASSERT_LT(qGray(mask.pixel(std::clamp(x + dx, 0, n - 1),
                                                       std::clamp(y + dy, 0, n - 1))),
                                      128)
                                << x << "," << y;
                }
            }
            // the same shape, its area grown with the square of the ratio
            EXPECT_NEAR(black, blackAtOne * ratio * ratio, 0.25 * blackAtOne * ratio * ratio);
        }
    }
}

}  // namespace
}  // namespace zt
