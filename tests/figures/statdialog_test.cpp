// The statistics dialog and its gauges as the player sees them: the controls where they
// belong, the texts and gauges of the moment of showing, the help strip's pixels, and the
// placement at every showing.
#include <gtest/gtest.h>

#include <QtMath>
#include <cmath>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <initializer_list>
#include <vector>

#include "figures/gauge.h"
#include "figures/statdialog.h"
#include "support/qtprint.h"

namespace zt {
namespace {

// Figure numbers start at 1, so the first value goes to t[1]. A value is the raw state byte: 8
// means solved, the hints used are added to it, and values below 8 are hints on an unsolved
// figure.
ProgressTable States(std::initializer_list<int> values) {
    ProgressTable t;
    int i = 1;
    for (int v : values) t[i++] = TFigureState{static_cast<std::uint8_t>(v)};
    return t;
}

// The colour expected in the unfilled part of a gauge. The dialog tests rely on the dialog setting
// it, while the bare gauge test sets it itself.
const QColor kGrey(160, 160, 160);

// The dialog gets its data and its position through two callbacks into this fixture, so a test
// changes source_ and then shows the dialog again. Its labels and gauges keep their values after
// hiding, which is why the tests can read them once ShowAndGrab has returned.
class StatDialogTest : public ::testing::Test {
protected:
    // Both callbacks capture this and read the members when they are called, not when the dialog
    // is built. A later Use therefore reaches the next showing without a new dialog.
    StatDialogTest()
        : dlg_(
              &main_, [this] { return source_; },
              [this](QWidget& d) {
                  // Counts the calls, so that a test can tell one placement per showing from a
                  // single placement at construction.
                  ++placements_;
                  // Placed before the window reaches the screen.
                  const QWindow* w = d.windowHandle();
                  // A widget that has no native window yet returns a null handle, which counts as
                  // not visible. The flag is sticky: one late placement in any showing leaves it
                  // set.
                  placedWhileVisible_ = placedWhileVisible_ || (w != nullptr && w->isVisible());
                  placedWidget_ = &d;
                  // With the main window at (100, 50) the dialog lands at (140, 80), the point the
                  // placement test expects. The size is passed through unchanged because the
                  // dialog's size is fixed.
                  d.setGeometry(QRect(main_.geometry().topLeft() + QPoint(40, 30), d.size()));
              }) {
        main_.setGeometry(100, 50, 600, 450);
        main_.show();
    }

    // Prepares the next showing without touching the dialog. The figure count is the length of the
    // list, so unsolved figures have to be listed as well, as 0 or a hint count, for the totals to
    // come out right.
    void Use(std::initializer_list<int> states, bool german, int group = 1,
             const char* saveFile = "") {
        source_.states = States(states);
        source_.figureCount = static_cast<int>(states.size());
        source_.group = group;
        source_.saveFile = saveFile;
        source_.german = german;
    }

    // One showing, as the player gets it; the picture is what the screen shows.
    QImage ShowAndGrab() {
        // Showing is what makes the dialog fetch the data and place itself. The wait lets the
        // window reach the screen before its picture is taken, and hiding it afterwards makes the
        // next call a fresh showing.
        dlg_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg_));
        QImage img = dlg_.grab().toImage();
        dlg_.hide();
        return img;
    }

    // The order of the members matters: dlg_ comes last, so what its callbacks use is built before
    // it and destroyed after it, and main_ outlives the dialog that was given its address.
    QWidget main_;
    StatsSource source_;
    int placements_ = 0;
    bool placedWhileVisible_ = false;
    QWidget* placedWidget_ = nullptr;
    TStatDlg dlg_;
};

// The positions are in dialog coordinates, and the pixel tests below build on them. G1, for
// example, covers x 20 to 429 and y 44 to 61. Moving a control means adjusting those tests too.
TEST_F(StatDialogTest, ControlsSitWhereTheyBelong) {
    EXPECT_EQ(dlg_.size(), QSize(448, 316));
    // Equal minimum and maximum sizes mean that the player can't resize the dialog.
    EXPECT_EQ(dlg_.minimumSize(), dlg_.maximumSize());
    struct Place {
        const char* name;
        QRect box;
    };
    const Place places[] = {
        {"Bevel2", {8, 8, 433, 69}}, {"Bevel1", {8, 84, 433, 109}}, {"Bevel3", {8, 200, 433, 69}},
        {"G1", {20, 44, 410, 18}},   {"L2", {20, 100, 401, 49}},    {"pieBox", {20, 156, 417, 29}},
        {"G2", {20, 236, 410, 18}},  {"OkBtn", {368, 284, 75, 25}},
    };
    // The lookup goes by object name, so the names are part of what is tested. A missing control
    // stops the test before its null pointer is used.
    for (const Place& p : places) {
        const auto* w = dlg_.findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), p.box) << p.name;
    }
    // For these two labels just the position is fixed here. How far their text may reach to the
    // right is checked with the longest sentences further down.
    EXPECT_EQ(dlg_.L1()->pos(), QPoint(20, 20));
    EXPECT_EQ(dlg_.L3()->pos(), QPoint(20, 212));
    for (const QLabel* l : {dlg_.L1(), dlg_.L2(), dlg_.L3()}) EXPECT_TRUE(l->font().bold());
    EXPECT_TRUE(dlg_.L2()->wordWrap());
    EXPECT_EQ(dlg_.OkBtn()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dlg_.OkBtn()->isDefault());
}

// Three solved figures with 0, 1 and 2 hints give 7 + 6 + 5 = 18 points, and four figures allow 4
// x 7 = 28. Giving up the last one raises the solved count to 4 but adds no points. With nothing
// left unsolved, the points sentence also loses its "until now".
TEST_F(StatDialogTest, EveryShowingPlacesItAndPutsUpTheTextsOfThatMoment) {
    Use({8, 9, 10, 0}, false, 1, "/home/player/abc.pmg");
    ShowAndGrab();
    EXPECT_EQ(placements_, 1);
    EXPECT_EQ(placedWidget_, &dlg_);
    EXPECT_FALSE(placedWhileVisible_);
    EXPECT_EQ(dlg_.geometry().topLeft(), QPoint(140, 80));
    EXPECT_EQ(dlg_.windowTitle(),
              QStringLiteral("Tangram statistics for game abc - category: animals"));
    EXPECT_EQ(dlg_.L1()->text(),
              QStringLiteral("Until now 3 out of total 4 Tangrams were solved."));
    EXPECT_EQ(dlg_.L2()->text(),
              QStringLiteral("For one Tangram you didn't need any help. For 2 Tangrams you needed "
                             "little, for no Tangram some more and for no Tangram much help. You "
                             "dropped no Tangram."));
    EXPECT_EQ(dlg_.L3()->text(),
              QStringLiteral("Until now you've reached 18 out of 28 possible points."));

    // Between the showings the player gives up the last figure and switches to German.
    Use({8, 9, 10, 15}, true, 1, "/home/player/abc.pmg");
    ShowAndGrab();
    EXPECT_EQ(placements_, 2);
    EXPECT_EQ(dlg_.windowTitle(),
              QString::fromUtf8("Tangram Statistik für Spiel abc - Kategorie: Tiere"));
    EXPECT_EQ(dlg_.L1()->text(),
              QString::fromUtf8("Bisher wurden 4 von insgesamt 4 Tangrams gelöst."));
    EXPECT_EQ(dlg_.L2()->text(),
              QString::fromUtf8("Du hast für ein Tangram keine, für 2 Tangrama wenig, für kein "
                                "Tangram etwas mehr und für kein Tangram viel Hilfe benötigt. "
                                "Ein Tangram hast Du aufgegeben."));
    EXPECT_EQ(dlg_.L3()->text(),
              QString::fromUtf8("Du hast 18 von 28 möglichen Punkten erreicht."));
    // The statistics kept by the dialog must be those of the latest showing, not of the first.
    EXPECT_EQ(dlg_.statistics().solvedCount, 4);
}

// G1 measures solved figures against all figures, G2 points against seven per figure. Given-up
// figures fill G1 but add nothing to G2, so three of them show 100% and 0%. An empty category has
// a maximum of 0 in both gauges and must read 0%.
TEST_F(StatDialogTest, GaugesShowSolvedFiguresAndPoints) {
    struct Case {
        std::initializer_list<int> states;
        int solved, points, maximum;
        const char *g1, *g2;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0, 21, "0%", "0%"},
        {{8, 9, 10, 0}, 3, 18, 28, "75%", "64%"},  // 64.3%
        {{8, 8}, 2, 14, 14, "100%", "100%"},
        {{15, 15, 15}, 3, 0, 21, "100%", "0%"},  // all given up
        {{}, 0, 0, 0, "0%", "0%"},               // an empty category
    };
    for (const Case& c : cases) {
        Use(c.states, false);
        ShowAndGrab();
        const int count = static_cast<int>(c.states.size());
        EXPECT_EQ(dlg_.G1()->maximum(), count);
        EXPECT_EQ(dlg_.G1()->progress(), c.solved);
        EXPECT_EQ(dlg_.G1()->text(), QString::fromUtf8(c.g1)) << count;
        EXPECT_EQ(dlg_.G2()->maximum(), c.maximum);
        EXPECT_EQ(dlg_.G2()->progress(), c.points);
        EXPECT_EQ(dlg_.G2()->text(), QString::fromUtf8(c.g2)) << count;
    }
}

// The fill width is rounded down: 410 x 3 / 4 = 307.5 gives 307 columns, so x 326 is the last blue
// one and 327 the first grey. For G2, 410 x 18 / 28 = 263.6 gives 263, with the edge between 282
// and 283. The y values are the top and bottom rows of each gauge.
TEST_F(StatDialogTest, GaugesDrawTheirColoursOnTheDialog) {
    Use({8, 9, 10, 0}, false);  // G1 3 of 4: 307 pixels; G2 18 of 28: 263 pixels
    const QImage img = ShowAndGrab();
    struct Pixel {
        int x, y;
        QColor colour;
    };
    const Pixel pixels[] = {
        {20, 44, QColor(0, 128, 255)},
        {326, 61, QColor(0, 128, 255)},
        {327, 44, kGrey},
        {429, 61, kGrey},
        {20, 236, QColor(0, 255, 0)},
        {282, 253, QColor(0, 255, 0)},
        {283, 236, kGrey},
        {429, 253, kGrey},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// Rounding down keeps 100% for the full count: 999 of 1000 gives 99% and 409 of 410 pixels.
// Progress above the maximum counts as the maximum and negative progress as 0, so 5 of 0 shows 0%.
TEST(Gauge, PercentRoundsDownAndProgressStaysWithinTheMaximum) {
    struct Case {
        int maximum, progress;
        int percent;
        const char* text;
        int barWidth;  // of 410 pixels
    };
    const Case cases[] = {
        {0, 0, 0, "0%", 0},       {0, 5, 0, "0%", 0},          {3, 1, 33, "33%", 136},
        {3, 2, 66, "66%", 273},   {1000, 999, 99, "99%", 409}, {4, 4, 100, "100%", 410},
        {4, 9, 100, "100%", 410}, {4, -2, 0, "0%", 0},         {7000, 7000, 100, "100%", 410},
    };
    TGauge g;
    g.resize(410, 18);
    for (const Case& c : cases) {
        // The maximum is set first so that the progress is measured against this case's maximum
        // and not against the one left by the case before.
        g.setMaximum(c.maximum);
        g.setProgress(c.progress);
        EXPECT_EQ(g.percent(), c.percent) << c.maximum << " " << c.progress;
        EXPECT_EQ(g.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(g.barWidth(), c.barWidth);
    }
    // Lowering the maximum below the current progress must pull the progress down with it, from 8
    // to 5.
    g.setMaximum(10);
    g.setProgress(8);
    g.setMaximum(5);
    EXPECT_EQ(g.progress(), 5);
}

// One of four fills 410 / 4 = 102.5, rounded down to 102 columns, so 101 is the last coloured one.
// The outermost pixels already carry the fill colours, which shows that no frame is drawn.
TEST(Gauge, FillsWithoutBorderAndWritesItsPercentageInBlack) {
    TGauge g;
    g.resize(410, 18);
    g.setBarColor(QColor(0, 128, 255));
    g.setBackColor(kGrey);
    g.setMaximum(4);
    g.setProgress(1);
    const QImage img = g.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 128, 255));
    EXPECT_EQ(img.pixelColor(101, 17), QColor(0, 128, 255));
    EXPECT_EQ(img.pixelColor(102, 0), kGrey);
    EXPECT_EQ(img.pixelColor(409, 17), kGrey);
    // "25%" in black, centred: the dark pixels' bounding box sits around the middle.
    QRect dark;
    // Neither fill colour passes the test for dark, as the bar has blue 255 and the grey has 160
    // in each channel. The pixels found therefore belong to the text. Uniting with the initially
    // null rectangle simply yields the first pixel.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 410; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 80 && c.green() < 80 && c.blue() < 80) dark |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(dark.isEmpty());
    // The limits leave room for different fonts, yet the width still has to be that of a short
    // text. The centre is compared with the middle of the 410 x 18 gauge, (205, 9).
    EXPECT_GT(dark.width(), 12);
    EXPECT_LT(dark.width(), 40);
    EXPECT_NEAR(dark.center().x(), 205, 3);
    EXPECT_NEAR(dark.center().y(), 9, 2);
}

// The fifth figure has hints but isn't solved, so it takes no share. The first three shares are
// 102 columns each and the last one runs on to column 409.
TEST_F(StatDialogTest, StripShowsTheShareOfEachHintCountInItsColour) {
    // One each of 0, 1, 3 and 7 hints: 0..101, 102..203, 204..305, 306..409.
    Use({8, 9, 11, 15, 3}, false);
    const QImage img = ShowAndGrab();
    // This point lies below pieBox, which ends at y 184, and still inside Bevel1, so it shows the
    // plain dialog colour.
    const QColor background = img.pixelColor(20, 190);
    const QPoint strip(20, 156);
    struct Column {
        int x;
        QColor colour;
    };
    const Column columns[] = {
        {0, QColor(0, 255, 0)},     {101, QColor(0, 255, 0)},   {102, QColor(160, 252, 0)},
        {203, QColor(160, 252, 0)}, {204, QColor(225, 228, 0)}, {305, QColor(225, 228, 0)},
        {306, QColor(255, 0, 0)},   {409, QColor(255, 0, 0)},   {410, background},
    };
    // Rows 0 and 16 are the first and last of the strip and row 17 must be blank, although pieBox
    // itself is 29 pixels high. Column 410 is the first one past the strip.
    for (const Column& c : columns) {
        EXPECT_EQ(img.pixelColor(strip + QPoint(c.x, 0)), c.colour) << c.x;
        EXPECT_EQ(img.pixelColor(strip + QPoint(c.x, 16)), c.colour) << c.x;
        EXPECT_EQ(img.pixelColor(strip + QPoint(c.x, 17)), background) << c.x;
    }
}

TEST_F(StatDialogTest, StripIsSharpAtEveryScreenRatio) {
    // As above: 0..101, 102..203, 204..305, 306..409 in four colours, drawn on a screen of
    // 1.25 to 2 device pixels per pixel.
    Use({8, 9, 11, 15, 3}, false);
    dlg_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg_));
    auto* strip = dlg_.findChild<QWidget*>("pieBox");
    ASSERT_NE(strip, nullptr);
    const QColor colours[4] = {{0, 255, 0}, {160, 252, 0}, {225, 228, 0}, {255, 0, 0}};
    for (qreal ratio : {1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage img(qCeil(strip->width() * ratio), qCeil(strip->height() * ratio),
                   QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        img.fill(Qt::white);
        strip->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        const int rows = qFloor(17 * ratio);  // the strip is 17 pixels high
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // each device pixel is one segment's colour or the background, no blend
                const double at = x / ratio;
                const int segment = static_cast<int>(at) / 102;
                if (at >= 410) {
                    ASSERT_EQ(c, QColor(Qt::white)) << x << "," << y;
                } else if (std::fmod(at + 1.0 / ratio, 102) > 2.0 / ratio &&
                           std::fmod(at, 102) > 1.0 / ratio) {
                    ASSERT_EQ(c, colours[std::min(segment, 3)]) << x << "," << y;
                } else {
                    // within a device pixel of a boundary: one of the two neighbours
                    ASSERT_TRUE(c == colours[std::min(segment, 3)] ||
                                c == colours[std::max(0, std::min(segment, 3) - 1)] ||
                                c == colours[std::min(segment + 1, 3)] || c == QColor(Qt::white))
                        << x << "," << y;
                }
            }
        }
    }
    dlg_.hide();
}

TEST_F(StatDialogTest, StripColoursByHintCountAndBlankWhenNothingIsSolved) {
    // Indexed by hint count; the last entry is the colour for given-up figures.
    const QColor colours[8] = {{0, 255, 0},   {160, 252, 0},  {228, 252, 0},  {225, 228, 0},
                               {255, 193, 0}, {255, 195, 63}, {255, 121, 30}, {255, 0, 0}};
    // A single solved figure owns the whole strip, so its first column, 20, and its last, 429,
    // must have the same colour.
    for (int h = 0; h < 8; ++h) {
        Use({8 + h}, false);
        const QImage img = ShowAndGrab();
        EXPECT_EQ(img.pixelColor(20, 156), colours[h]) << h;
        EXPECT_EQ(img.pixelColor(429, 172), colours[h]) << h;
    }
    // State 7 is seven hints without the solved bit, so nothing is solved and no strip may appear.
    // The loop samples every eighth column over the full width of pieBox.
    Use({7, 0}, false);
    const QImage img = ShowAndGrab();
    const QColor background = img.pixelColor(20, 190);
    for (int x = 0; x < 417; x += 8) EXPECT_EQ(img.pixelColor(20 + x, 164), background) << x;
}

// Twelve figures per hint count give 12, 24, 24, 24 and 12 in the help sentence, 96 of 97 solved
// and 336 of 679 points.
TEST_F(StatDialogTest, LongestSentencesFitTheirPlaces) {
    // The longest cases: two-digit counts in every piece.
    std::vector<int> many;
    for (int h = 0; h < 8; ++h)
        for (int k = 0; k < 12; ++k) many.push_back(8 + h);
    // One unsolved figure keeps the wording for an unfinished category, with its additional "until
    // now".
    many.push_back(0);
    for (bool german : {false, true}) {
        // The source is filled by hand because Use takes an initializer list, which can't be built
        // in a loop.
        source_.states = ProgressTable();
        for (std::size_t i = 0; i < many.size(); ++i)
            source_.states[static_cast<int>(i) + 1] =
                TFigureState{static_cast<std::uint8_t>(many[i])};
        source_.figureCount = static_cast<int>(many.size());
        source_.german = german;
        ShowAndGrab();
        EXPECT_LE(dlg_.L1()->geometry().right(), 430) << dlg_.L1()->text().toStdString();
        EXPECT_LE(dlg_.L3()->geometry().right(), 430) << dlg_.L3()->text().toStdString();
        // L2 wraps inside a fixed box of 401 x 49 pixels, so its limit is the wrapped height and
        // not the right edge.
        EXPECT_LE(dlg_.L2()->heightForWidth(401), 49) << dlg_.L2()->text().toStdString();
    }
}

// exec() blocks in its own event loop, so the click and the key press are queued beforehand and
// delivered once that loop runs. Return works through the default button. Showings by exec() must
// be placed too, hence the count of 2.
TEST_F(StatDialogTest, OkClosesTheDialog) {
    Use({8}, false);
    QTimer::singleShot(0, &dlg_, [this] { QTest::mouseClick(dlg_.OkBtn(), Qt::LeftButton); });
    EXPECT_EQ(dlg_.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &dlg_, [this] { QTest::keyClick(&dlg_, Qt::Key_Return); });
    EXPECT_EQ(dlg_.exec(), QDialog::Accepted);
    EXPECT_EQ(placements_, 2);
}

// Pictures to look at: a category well under way, in both languages.
TEST_F(StatDialogTest, GrabsPicturesInBothLanguages) {
    for (bool german : {false, true}) {
        Use({8, 8, 8, 8, 8, 9, 9, 10, 11, 12, 13, 14, 15, 15, 0, 0, 3, 5, 0, 0}, german, 1,
            "/home/player/Sunday.pmg");
        const QImage img = ShowAndGrab();
        const QString path = german ? "/tmp/stat_de.png" : "/tmp/stat_en.png";
        EXPECT_TRUE(img.save(path));
    }
    // No figure is solved here, so this picture shows empty gauges and no strip.
    Use({0, 0, 0, 0, 0}, false, 6);
    EXPECT_TRUE(ShowAndGrab().save("/tmp/stat_none_en.png"));
}

}  // namespace
}  // namespace zt
