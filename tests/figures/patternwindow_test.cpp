// The pattern window: size, position kept through its destruction, the silhouette at two
// pixels per cell, and the caption and the name's tooltip computed at each paint.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "board/figuresetup.h"
#include "figures/patternwindow.h"
#include "support/qtprint.h"
#include "support/tooltips.h"

namespace zt {
namespace {

int BlackPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(Qt::black);
    return n;
}

TEST(PatternWindow, DrawsTheFigureAtTwoPixelsPerCellAndWritesItsPositionWhenDestroyed) {
    TFigure figure = startPlacements;
    PatternView view{&figure, 0, 1, TFigureState{}, false, std::nullopt};
    QPoint written(-1, -1);
    {
        TPatForm w([&] { return view; }, QPoint(500, 50), [&](QPoint p) { written = p; });
        EXPECT_EQ(w.size(), QSize(241, 160));
        EXPECT_EQ(w.caption(), QStringLiteral("humans - 1"));
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        const QImage img = w.Render();
        // Piece 4 at the top left spans grid points 2..22: pixels 4..44.
        EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::black));
        EXPECT_EQ(img.pixelColor(120, 80), QColor(192, 192, 192));
        // About 2 x 2 pixels per covered cell: the pieces cover about 900 cells.
        const int black = BlackPixels(img);
        EXPECT_GT(black, 4 * 842);
        EXPECT_LT(black, 4 * 1100);

        view.state = TFigureState{15};
        view.german = true;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.repaint();
        EXPECT_EQ(w.caption(), QStringLiteral("Menschen - 1 - aufgegeben"));
        w.move(321, 123);
        view.figure = nullptr;
        EXPECT_EQ(BlackPixels(w.Render()), 2 * 241 + 2 * 158);  // only the frame
    }
    EXPECT_EQ(written, QPoint(321, 123));
}

TEST(PatternWindow, ItsTooltipIsTheFigureNameInTheLanguageShownAndNoneWithoutAName) {
    TFigure figure = startPlacements;
    PatternView view{&figure, 1, 1, TFigureState{}, false, FigureName{"Katze", "cat"}};
    TPatForm w([&] { return view; }, QPoint(500, 50), nullptr);
    EXPECT_EQ(ShownText(w.toolTip()), QStringLiteral("cat"));  // from its creation on

    struct Step {
        bool german;
        std::optional<FigureName> name;
        const char* shown;  // empty: no tooltip at all
    };
    const Step steps[] = {
        {true, FigureName{"Katze", "cat"}, "Katze"},                 // the language switched
        {true, FigureName{"<b>Hund</b>", "<i>dog"}, "<b>Hund</b>"},  // the next figure
        {false, FigureName{"<b>Hund</b>", "<i>dog"}, "<i>dog"},
        {false, std::nullopt, ""},
        {true, FigureName{"Vogel", "bird"}, "Vogel"},
    };
    for (const Step& s : steps) {
        view.german = s.german;
        view.name = s.name;
        w.Refresh();
        EXPECT_EQ(ShownText(w.toolTip()), QString::fromUtf8(s.shown));
        EXPECT_EQ(w.toolTip().isEmpty(), !s.name);
    }

    // A paint takes it up as well, and the pointer resting on the window shows it.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    view.name = FigureName{"Tom &amp; Jerry", "Tom and Jerry"};
    w.repaint();
    EXPECT_EQ(ShownText(w.toolTip()), QStringLiteral("Tom &amp; Jerry"));
    const QPoint at(100, 80);
    QHelpEvent help(QEvent::ToolTip, at, w.mapToGlobal(at));
    QCoreApplication::sendEvent(&w, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(ShownText(QToolTip::text()), QStringLiteral("Tom &amp; Jerry"));
    QToolTip::hideText();
}

TEST(PatternWindow, ShowsTheNameWhileThePointerRestsOnItAndAnotherWindowIsActive) {
    TFigure figure = startPlacements;
    const PatternView view{&figure, 1, 1, TFigureState{}, false, FigureName{"Katze", "cat"}};
    TPatForm w([&] { return view; }, QPoint(400, 50), nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget main;
    main.setGeometry(20, 20, 300, 200);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_FALSE(w.isActiveWindow());
    QTest::mouseMove(&w, QPoint(100, 80));
    QTest::mouseMove(&w, QPoint(101, 81));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(ShownText(QToolTip::text()), QStringLiteral("cat"));
    QToolTip::hideText();
}

TEST(PatternWindow, RendersInDevicePixelsWithAFrameOneWindowPixelWide) {
    TFigure figure = startPlacements;
    PatternView view{&figure, 0, 1, TFigureState{}, false, std::nullopt};
    TPatForm w([&] { return view; }, QPoint(500, 50), nullptr);
    const QImage one = w.Render(1), two = w.Render(2);
    EXPECT_EQ(two.size(), QSize(482, 320));
    EXPECT_EQ(two.devicePixelRatio(), 2);
    // Drawn afresh, not scaled up: the slanted sides fall between the doubled pixels.
    QImage doubled = one.scaled(one.size() * 2);
    doubled.setDevicePixelRatio(2);
    EXPECT_NE(two, doubled);
    // The same shape: four device pixels for each window pixel, give or take the sides.
    EXPECT_NEAR(BlackPixels(two), 4 * BlackPixels(one), 0.02 * 4 * BlackPixels(one));
    // The frame keeps its weight, two device pixels, and nothing is blended.
    EXPECT_EQ(two.pixelColor(1, 200), QColor(Qt::black));
    for (const QPoint corner : {QPoint(0, 0), QPoint(481, 0), QPoint(0, 319), QPoint(481, 319)})
        EXPECT_EQ(two.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
    EXPECT_EQ(two.pixelColor(2, 200), QColor(192, 192, 192));
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x) {
            const QRgb c = two.pixel(x, y);
            ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(192, 192, 192)) << x << "," << y;
        }
}

}  // namespace
}  // namespace zt
