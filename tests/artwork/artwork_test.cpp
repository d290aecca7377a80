// The drawn pictures: sizes and hot spots the windows rely on, and the properties a player
// would notice if they broke (blank or duplicate icons, a visible seam in the background,
// cursors that vanish on black or on silver).
#include <gtest/gtest.h>

#include <QBitmap>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "artwork/artwork.h"

namespace zt {
namespace {

constexpr int kIconCount = static_cast<int>(ToolButton::Zorbo) + 1;

QImage Argb(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128 ? 1 : 0;
    }
    return n;
}

bool IsGrey(QRgb c, int tolerance) {
    return std::abs(qRed(c) - qGreen(c)) <= tolerance &&
           std::abs(qGreen(c) - qBlue(c)) <= tolerance;
}

// --- toolbar icons -----------------------------------------------------------------------

class ToolButtonTest : public ::testing::TestWithParam<int> {
protected:
    ToolButton which() const { return static_cast<ToolButton>(GetParam()); }
};

TEST_P(ToolButtonTest, HasACrispTwentyPixelPictureThatIsNotEmpty) {
    const QIcon icon = ToolButtonIcon(which());
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(20, 20)));
    const QPixmap pm = icon.pixmap(QSize(20, 20));
    EXPECT_EQ(pm.size(), QSize(20, 20));
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), 1.0);
    // something to see, yet not a filled square
    const int opaque = OpaquePixels(Argb(pm));
    EXPECT_GT(opaque, 60);
    EXPECT_LT(opaque, 400);
}

TEST_P(ToolButtonTest, CarriesOwnDisabledLookExactlyForTheButtonsThatGetGreyed) {
    const QIcon icon = ToolButtonIcon(which());
    const bool greyed = which() == ToolButton::Load || which() == ToolButton::Save ||
                        which() == ToolButton::Stat || which() == ToolButton::Up ||
                        which() == ToolButton::Down || which() == ToolButton::Tip;
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled).contains(QSize(20, 20)), greyed);
    if (!greyed) return;
    const QImage normal = Argb(icon.pixmap(QSize(20, 20), QIcon::Normal));
    const QImage disabled = Argb(icon.pixmap(QSize(20, 20), QIcon::Disabled));
    EXPECT_NE(normal, disabled);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_TRUE(IsGrey(disabled.pixel(x, y), 1)) << x << "," << y;
        }
    }
    EXPECT_GT(OpaquePixels(disabled), 0);
}

INSTANTIATE_TEST_SUITE_P(AllIcons, ToolButtonTest, ::testing::Range(0, kIconCount));

TEST(ToolButtonsTest, EveryButtonShowsItsOwnPicture) {
    std::vector<QImage> pictures;
    for (int i = 0; i < kIconCount; ++i) {
        pictures.push_back(Argb(ToolButtonIcon(static_cast<ToolButton>(i)).pixmap(QSize(20, 20))));
    }
    for (int i = 0; i < kIconCount; ++i) {
        for (int j = i + 1; j < kIconCount; ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
    }
}

TEST(ToolButtonsTest, SoundButtonShowsOnAndOffDifferently) {
    const QIcon icon = ToolButtonIcon(ToolButton::Sound);
    const QImage on = Argb(icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::On));
    const QImage off = Argb(icon.pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off));
    EXPECT_NE(on, off);
    EXPECT_GT(OpaquePixels(on), 60);
    EXPECT_GT(OpaquePixels(off), 60);
}

TEST(ToolButtonsTest, CategoryPicturesAreBlackSilhouettes) {
    for (ToolButton which :
         {ToolButton::Humans, ToolButton::Anim, ToolButton::Tool, ToolButton::Build,
          ToolButton::Fig, ToolButton::Twin, ToolButton::Konv, ToolButton::ABC}) {
        const QImage img = Argb(ToolButtonIcon(which).pixmap(QSize(20, 20)));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 0) continue;
                ASSERT_LT(qRed(c) + qGreen(c) + qBlue(c), 3 * 40)
                    << static_cast<int>(which) << " at " << x << "," << y;
            }
        }
    }
}

// --- background tile ---------------------------------------------------------------------

double Grey(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y));
}

// Correlation of two lines of the tile, columns when vertical, rows otherwise.
double Correlation(const QImage& img, int a, int b, bool vertical) {
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const int n = vertical ? img.height() : img.width();
    for (int i = 0; i < n; ++i) {
        const double u = vertical ? Grey(img, a, i) : Grey(img, i, a);
        const double v = vertical ? Grey(img, b, i) : Grey(img, i, b);
        sa += u;
        sb += v;
        saa += u * u;
        sbb += v * v;
        sab += u * v;
    }
    const double cov = sab / n - sa * sb / n / n;
    return cov / std::sqrt((saa / n - sa * sa / n / n) * (sbb / n - sb * sb / n / n));
}

TEST(StoneTileTest, IsACalmMidGreySquareOfAHundredPixels) {
    const QImage tile = StoneTile().toImage();
    ASSERT_EQ(tile.size(), QSize(100, 100));
    double sum = 0, sum2 = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_TRUE(IsGrey(tile.pixel(x, y), 8)) << x << "," << y;
            const double g = Grey(tile, x, y);
            sum += g;
            sum2 += g * g;
        }
    }
    const double mean = sum / 10000, sd = std::sqrt(sum2 / 10000 - mean * mean);
    // darker than the silver board, far lighter than the black frames, textured but quiet
    EXPECT_GT(mean, 105);
    EXPECT_LT(mean, 160);
    EXPECT_GT(sd, 5);
    EXPECT_LT(sd, 25);
}

TEST(StoneTileTest, IsTheSameAtEveryCall) {
    EXPECT_EQ(StoneTile().toImage(), StoneTile().toImage());
}

TEST(StoneTileTest, JoinsWithoutASeamWhenTiled) {
    const QImage tile = StoneTile().toImage();
    for (bool vertical : {true, false}) {
        double adjacent = 0, far = 0;
        for (int i = 0; i < 99; ++i) adjacent += Correlation(tile, i, i + 1, vertical);
        for (int i = 0; i < 50; ++i) far += std::abs(Correlation(tile, i, i + 50, vertical));
        adjacent /= 99;
        far /= 50;
        // neighbouring lines are alike, distant ones are not: only then does the seam test
        // below tell anything
        ASSERT_GT(adjacent, far + 0.3) << vertical;
        // the last line meets the first like any two neighbours inside the tile
        EXPECT_GT(Correlation(tile, 99, 0, vertical), adjacent - 0.2) << vertical;
    }
}

// --- cursors -----------------------------------------------------------------------------

std::vector<bool> Black(const QBitmap& bm) {
    const QImage img = bm.toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<bool> bits(img.width() * img.height());
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x)
            bits[y * img.width() + x] = qGray(img.pixel(x, y)) < 128;
    }
    return bits;
}

class CursorTest : public ::testing::TestWithParam<bool> {
protected:
    QCursor cursor() const { return GetParam() ? TurnCursor() : MoveCursor(); }
};

TEST_P(CursorTest, IsThirtyTwoSquareWithTheHotSpotAtFifteen) {
    const QCursor c = cursor();
    EXPECT_EQ(c.shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(c.bitmap().size(), QSize(32, 32));
    EXPECT_EQ(c.mask().size(), QSize(32, 32));
}

TEST_P(CursorTest, IsBlackOutlinedInWhiteSoItShowsOnBlackAndOnSilver) {
    const QCursor c = cursor();
    const std::vector<bool> black = Black(c.bitmap()), shown = Black(c.mask());
    int blackCount = 0, whiteCount = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int i = y * 32 + x;
            if (!black[i]) {
                whiteCount += shown[i] ? 1 : 0;
                continue;
            }
            ++blackCount;
            ASSERT_TRUE(shown[i]) << x << "," << y;
            // no black pixel touches the transparent part or the edge of the cursor
            ASSERT_TRUE(x > 0 && y > 0 && x < 31 && y < 31) << x << "," << y;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    ASSERT_TRUE(shown[(y + dy) * 32 + x + dx]) << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(blackCount, 60);
    EXPECT_GT(whiteCount, 60);
    // the hot spot itself is marked
    EXPECT_TRUE(black[15 * 32 + 15]);
}

INSTANTIATE_TEST_SUITE_P(TurnAndMove, CursorTest, ::testing::Bool());

TEST(CursorsTest, TurnAndMoveLookDifferent) {
    EXPECT_NE(Black(TurnCursor().bitmap()), Black(MoveCursor().bitmap()));
}

// --- program icon, flags, glyphs, splash -------------------------------------------------

// How many of twelve hue sectors the clearly coloured pixels of a picture fall into.
int HueSectors(const QImage& img) {
    std::set<int> sectors;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            if (c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 100) {
                sectors.insert(c.hsvHue() / 30);
            }
        }
    }
    return static_cast<int>(sectors.size());
}

TEST(ProgramIconTest, IsAColourfulThirtyTwoPixelPicture) {
    const QPixmap icon = ProgramIcon();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_GE(HueSectors(Argb(icon)), 5);
    EXPECT_GT(OpaquePixels(Argb(icon)), 700);
}

bool HasPixel(const QImage& img, bool (*test)(QRgb)) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (test(img.pixel(x, y))) return true;
        }
    }
    return false;
}

TEST(FlagsTest, FitOnTheLanguageButtons) {
    for (const QPixmap& flags : {EnglishFlags(), GermanFlags()}) {
        EXPECT_GE(flags.height(), 13);
        EXPECT_LE(flags.height(), 18);
        EXPECT_GE(flags.width(), 40);
        EXPECT_LE(flags.width(), 100);  // leaves room for the caption on a 221 pixel button
    }
}

TEST(FlagsTest, ShowTheColoursOfTheirCountries) {
    const QImage english = Argb(EnglishFlags()), german = Argb(GermanFlags());
    auto navy = [](QRgb c) { return qBlue(c) > 90 && qRed(c) < 60 && qGreen(c) < 70; };
    auto gold = [](QRgb c) { return qRed(c) > 220 && qGreen(c) > 170 && qBlue(c) < 60; };
    auto red = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 70; };
    EXPECT_TRUE(HasPixel(english, navy));
    EXPECT_TRUE(HasPixel(english, red));
    EXPECT_FALSE(HasPixel(english, gold));
    EXPECT_TRUE(HasPixel(german, gold));
    EXPECT_TRUE(HasPixel(german, red));
    EXPECT_FALSE(HasPixel(german, navy));
}

// The hue that most clearly coloured pixels of a glyph have, in degrees.
int MainHue(const QPixmap& pm) {
    const QImage img = Argb(pm);
    std::vector<int> count(12);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(img.pixel(x, y));
            if (c.alpha() > 200 && c.hsvSaturation() > 120) ++count[c.hsvHue() / 30];
        }
    }
    return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin()) * 30;
}

TEST(GlyphTest, OkIsAGreenTickAndCancelARedCross) {
    const QPixmap ok = OkGlyph(), cancel = CancelGlyph();
    EXPECT_EQ(ok.size(), QSize(14, 14));
    EXPECT_EQ(cancel.size(), QSize(14, 14));
    EXPECT_EQ(MainHue(ok) / 60, 2);  // 90..150 degrees: green
    EXPECT_TRUE(MainHue(cancel) < 30 || MainHue(cancel) >= 330);
    EXPECT_GT(OpaquePixels(Argb(ok)), 20);
    EXPECT_GT(OpaquePixels(Argb(cancel)), 20);
}

TEST(SplashPictureTest, IsTwoHundredByHundredFiftyAndFullOfColour) {
    const QImage splash = SplashPicture();
    ASSERT_EQ(splash.size(), QSize(200, 150));
    // the seven tans in their colours
    EXPECT_GE(HueSectors(splash), 5);
    // light title lettering in the top strip
    int light = 0;
    for (int y = 0; y < 38; ++y) {
        for (int x = 0; x < 200; ++x) light += qGray(splash.pixel(x, y)) > 220 ? 1 : 0;
    }
    EXPECT_GT(light, 200);
}

}  // namespace
}  // namespace zt
