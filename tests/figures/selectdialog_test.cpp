// The figure chooser as the player meets it: real clicks on thumbnails, the scroll bar and
// the jump buttons, the look of solved and unsolved thumbnails and of the faces, and the
// texts in both languages.
#include <gtest/gtest.h>

#include <QDir>
#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "figures/chooser.h"
#include "figures/figuresource.h"
#include "figures/selectdialog.h"
#include "support/qtprint.h"
#include "support/tooltips.h"

namespace zt {
namespace {

// The figures of every category's source, one after the other, repeated up to `count`.
FigureTable ShippedFigures(int count) {
    // Reads the real source files, so the thumbnails hold true silhouettes. Directory order is
    // unspecified: which figure gets which number can differ between machines, and tests may rely
    // only on the count and on rough pixel numbers.
    FigureTable table;
    const char* sourceDir = ZT_TEST_SOURCE_DIR;
    std::vector<TFigure> all;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(sourceDir) / "data/figures")) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The loop's reference to the figures member keeps the whole temporary parse result alive
        // until the loop ends. Parse errors are not looked at here.
        for (const SourceFigure& f : ParseFigureSource(text.str()).figures) all.push_back(f.figure);
    }
    // Wraps around when count exceeds the supply: with 30 figures, n = 30 takes the first again.
    // The empty test prevents a modulo by zero and leaves the table empty.
    for (int n = 0; n < count && !all.empty(); ++n)
        table.append(all[static_cast<std::size_t>(n) % all.size()]);
    return table;
}

struct Chooser {
    explicit Chooser(int count, int lvl = 1) : figures(ShippedFigures(count)), level(lvl) {}

    FigureTable figures;
    ProgressTable states;
    int level;
    bool german = false;
    std::function<std::optional<FigureName>(int)> name;
    int placed = 0;
    TSelectDlg dlg{nullptr,
                   [this] {
                       return ChooserSource{&figures, &states, level, german, name};
                   },
                   [this](QWidget& d) {
                       ++placed;
                       d.move(40, 30);
                   }};

    void Show() {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    // The centre of thumbnail k on the box.
    static QPoint Thumb(int k) {
        const ThumbOrigin o = ThumbnailOrigin(k);
        return {o.x + 60, o.y + 50};
    }
    // The tooltip the pointer resting at box pixel `at` brings up, as the player reads it.
    QString TipAt(QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, dlg.box()->mapToGlobal(at));
        QCoreApplication::sendEvent(dlg.box(), &help);
        return QToolTip::isVisible() ? ShownText(QToolTip::text()) : QString();
    }
};

class SelectDialog : public ::testing::Test {};

// Pixels of the figure area of thumbnail k (below the number line) with colour c.
int CountIn(const QImage& img, int k, QColor c) {
    const ThumbOrigin o = ThumbnailOrigin(k);
    int n = 0;
    // Both loops stop one pixel inside the frame, and the rows start below the number, so neither
    // the black border nor the digits are counted as figure pixels.
    for (int y = o.y + kThumbFigureTop; y < o.y + kThumbFrameHeight - 1; ++y)
        for (int x = o.x + 1; x < o.x + kThumbFrameWidth - 1; ++x) n += img.pixelColor(x, y) == c;
    return n;
}

TEST_F(SelectDialog, HasTheControlsAtTheirPlaces) {
    Chooser c(40);
    EXPECT_EQ(c.dlg.size(), QSize(437, 376));
    // The bevel is found by its object name, which must therefore stay as it is. It ends at x 429
    // and y 337, and the scroll bar at 428 and 336, one pixel inside it.
    EXPECT_EQ(c.dlg.findChild<QWidget*>("Bevel1")->geometry(), QRect(8, 8, 421, 329));
    EXPECT_EQ(c.dlg.box()->geometry(), QRect(20, 20, 385, 313));
    EXPECT_EQ(c.dlg.Scroll()->geometry(), QRect(412, 9, 16, 327));
    EXPECT_EQ(c.dlg.PrevBtn()->geometry(), QRect(296, 344, 25, 25));
    EXPECT_EQ(c.dlg.NextBtn()->geometry(), QRect(324, 344, 25, 25));
    EXPECT_EQ(c.dlg.CancelBtn()->geometry(), QRect(356, 344, 75, 25));
    EXPECT_EQ(c.dlg.Scroll()->orientation(), Qt::Vertical);
    EXPECT_FALSE(c.dlg.PrevBtn()->icon().isNull());
    EXPECT_FALSE(c.dlg.NextBtn()->icon().isNull());
}

TEST_F(SelectDialog, AClickOnAThumbnailPicksItsFigureAndAccepts) {
    Chooser c(40, 10);
    // exec() blocks, so the click is queued first; the zero timer fires once the dialog's own
    // event loop runs.
    QTimer::singleShot(0, &c.dlg, [&] {
        EXPECT_EQ(c.dlg.Scroll()->value(), 10);
        QTest::mouseClick(c.dlg.box(), Qt::LeftButton, {}, Chooser::Thumb(7));
    });
    EXPECT_EQ(c.dlg.exec(), QDialog::Accepted);
    // The page opens with figure 10 in cell 0, so cell 7 holds 10 + 7 = 17.
    EXPECT_EQ(c.dlg.pickedLevel(), 17);  // the middle of the bottom row
    EXPECT_FALSE(c.dlg.isVisible());
    EXPECT_EQ(c.placed, 1);

    // Any button picks; the next showing opens on the level it is given.
    c.level = 40;
    QTimer::singleShot(
        0, &c.dlg, [&] { QTest::mouseClick(c.dlg.box(), Qt::RightButton, {}, Chooser::Thumb(0)); });
    EXPECT_EQ(c.dlg.exec(), QDialog::Accepted);
    // Level 40 cannot be at the top of a full page: the last page starts at 40 - 9 + 1 = 32, and
    // cell 0 picks that figure.
    EXPECT_EQ(c.dlg.pickedLevel(), 32);
    EXPECT_EQ(c.placed, 2);
}

TEST_F(SelectDialog, CancelEscapeAndTheCloseBoxRejectWithoutAPick) {
    Chooser c(40, 5);
    const std::vector<std::function<void()>> ways{
        [&] { QTest::mouseClick(c.dlg.CancelBtn(), Qt::LeftButton); },
        [&] { QTest::keyClick(&c.dlg, Qt::Key_Escape); },
        [&] { c.dlg.close(); },
    };
    // The same dialog is run three times, once for each way out. A picked level of 0 stands for no
    // pick.
    for (std::size_t i = 0; i < ways.size(); ++i) {
        QTimer::singleShot(0, &c.dlg, ways[i]);
        EXPECT_EQ(c.dlg.exec(), QDialog::Rejected) << i;
        EXPECT_EQ(c.dlg.pickedLevel(), 0) << i;
    }
    EXPECT_EQ(c.placed, 3);
    // The position set by the placing callback must survive the showing.
    EXPECT_EQ(c.dlg.pos(), QPoint(40, 30));
}

QRect ScrollPart(QScrollBar* bar, QStyle::SubControl part) {
    // QScrollBar keeps its own method for filling this option protected, so the fields are copied
    // by hand. Range, value and page step decide where the slider and the track parts lie, so the
    // rectangle holds only for the current value and must be asked for again after each move.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

TEST_F(SelectDialog, TheScrollArrowsMoveByFourAndTheTrackByNine) {
    Chooser c(40);
    c.Show();
    QScrollBar* bar = c.dlg.Scroll();
    EXPECT_EQ(bar->minimum(), 1);
    // 40 figures with nine to a page give 40 - 9 + 1 = 32 as the last first figure.
    EXPECT_EQ(bar->maximum(), 32);
    EXPECT_TRUE(bar->isEnabled());
    const QRect down = ScrollPart(bar, QStyle::SC_ScrollBarAddLine);
    ASSERT_TRUE(down.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
    EXPECT_EQ(bar->value(), 5);
    // Asked for only now, because the arrow click has moved the slider and with it the free track
    // below.
    const QRect track = ScrollPart(bar, QStyle::SC_ScrollBarAddPage);
    ASSERT_TRUE(track.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, track.center());
    EXPECT_EQ(bar->value(), 14);
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      ScrollPart(bar, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(bar->value(), 10);

    // The page follows: a click now picks from the new page.
    QTest::mouseClick(c.dlg.box(), Qt::LeftButton, {}, Chooser::Thumb(4));
    // Two arrow clicks and one page have led from 1 over 5 and 14 back to 10, so cell 4 holds
    // figure 14.
    EXPECT_EQ(c.dlg.pickedLevel(), 14);
}

TEST_F(SelectDialog, PrevAndNextJumpToAnUnsolvedFigure) {
    Chooser c(40, 20);
    // Figures 12 to 19 and 21 are solved and 22 is given up, which the jump treats as done too.
    // That leaves 11, 20 and 23 as the places to stop.
    for (int n = 12; n <= 19; ++n) c.states[n] = TFigureState{8};
    c.states[21] = TFigureState{8};
    c.states[22] = TFigureState{15};
    c.Show();
    QScrollBar* bar = c.dlg.Scroll();
    QTest::mouseClick(c.dlg.PrevBtn(), Qt::LeftButton);
    // The search starts from the first figure on the page, not from the level: from 20 it passes
    // 19 to 12 and stops at 11.
    EXPECT_EQ(bar->value(), 11);
    QTest::mouseClick(c.dlg.NextBtn(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 20);
    QTest::mouseClick(c.dlg.NextBtn(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 23);
    // Figure 33 is unsolved, but the bar ends at 32, so the jump has no room to move.
    bar->setValue(32);
    QTest::mouseClick(c.dlg.NextBtn(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 32);  // the last page
    // The table changes while the dialog is open, and the next click must already see it. With 1
    // to 19 all solved, the button finds nothing and leaves the bar alone.
    for (int n = 1; n <= 11; ++n) c.states[n] = TFigureState{8};
    bar->setValue(20);
    QTest::mouseClick(c.dlg.PrevBtn(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 20);  // everything before it solved
}

TEST_F(SelectDialog, SolvedThumbnailsAreGreyUnsolvedOnesBlack) {
    Chooser c(40);
    // The page starts at figure 1, so cell k shows figure k + 1. States 8 and 15 count as finished
    // and turn grey; state 2 means hints only and stays black like an untouched figure.
    c.states[2] = TFigureState{8};
    c.states[3] = TFigureState{15};
    c.states[4] = TFigureState{2};
    c.Show();
    const QImage img = c.dlg.box()->grab().toImage();
    const QColor grey(0x7F, 0x7F, 0x7F), black(Qt::black);
    for (int k : {1, 2}) {  // figures 2 and 3
        // Some black may remain in a finished thumbnail, so the test asks for a clear majority of
        // grey instead of none.
        EXPECT_GT(CountIn(img, k, grey), 300) << k;
        EXPECT_LT(CountIn(img, k, black), CountIn(img, k, grey) / 2) << k;
    }
    for (int k : {0, 3}) {  // figures 1 and 4
        EXPECT_EQ(CountIn(img, k, grey), 0) << k;
        EXPECT_GT(CountIn(img, k, black), 300) << k;
    }
    // Frames: silver inside, black border.
    EXPECT_EQ(img.pixelColor(60, 2), QColor(0xC0, 0xC0, 0xC0));
    // The first frame covers x 0 to 119 and y 0 to 94. These three points lie on its top, right
    // and bottom edges, and the gap begins at x 120 and y 95.
    EXPECT_EQ(img.pixelColor(60, 0), black);
    EXPECT_EQ(img.pixelColor(119, 50), black);
    EXPECT_EQ(img.pixelColor(60, 94), black);
    // The gap between thumbnails stays the dialog's own colour.
    const QColor window = c.dlg.palette().color(QPalette::Window);
    EXPECT_EQ(img.pixelColor(120, 50), window);
    EXPECT_EQ(img.pixelColor(60, 95), window);
    // Images of different formats never compare equal, so the grab is converted before it is held
    // against the dialog's own rendering.
    EXPECT_EQ(c.dlg.RenderBox(), img.convertToFormat(QImage::Format_RGB32));
}

TEST_F(SelectDialog, ThumbnailsAndFacesAreDrawnInDevicePixelsOnAHighDensityScreen) {
    Chooser c(40);
    c.states[2] = TFigureState{8};
    const QImage one = c.dlg.RenderBox(1), two = c.dlg.RenderBox(2);
    EXPECT_EQ(two.size(), one.size() * 2);
    EXPECT_EQ(two.devicePixelRatio(), 2);
    QImage doubled = one.scaled(one.size() * 2);
    doubled.setDevicePixelRatio(2);
    EXPECT_NE(two, doubled);
    // The face of figure 2 is the strip's face drawn at two device pixels a pixel.
    const QImage strip = ProgressFaces(2);
    EXPECT_EQ(strip.size(), QSize(8 * 30, 30));
    EXPECT_NE(strip, ProgressFaces(1).scaled(8 * 30, 30));
    const ThumbOrigin o = ThumbnailOrigin(1);
    EXPECT_EQ(two.copy(2 * (o.x + 103), 2 * (o.y + 2), 30, 30), strip.copy(30 * 7, 0, 30, 30));
    // Frames one dialog pixel wide: two device pixels.
    EXPECT_EQ(two.pixelColor(120, 0), QColor(Qt::black));
    EXPECT_EQ(two.pixelColor(120, 1), QColor(Qt::black));
    EXPECT_EQ(two.pixelColor(120, 2), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(SelectDialog, TouchedFiguresShowTheirFaceAndUntouchedOnesNone) {
    Chooser c(40);
    // Pairs of state and face. The face is 7 less the low three bits of the state: 15 gives 7 - 7
    // = 0, while 2 and 10 both give 5, so solving alone does not change the face.
    const std::vector<std::pair<std::uint8_t, int>> cases{{8, 7}, {15, 0}, {2, 5}, {10, 5}, {4, 3}};
    for (std::size_t i = 0; i < cases.size(); ++i)
        c.states[static_cast<int>(i) + 2] = TFigureState{cases[i].first};
    const QImage img = c.dlg.RenderBox();
    const QImage strip = ProgressFaces();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Figure i + 2 sits in cell i + 1, because figure 1 is left untouched for the check at the
        // end.
        const ThumbOrigin o = ThumbnailOrigin(static_cast<int>(i) + 1);
        const QImage shown = img.copy(o.x + 103, o.y + 2, 15, 15);
        EXPECT_EQ(shown, strip.copy(15 * cases[i].second, 0, 15, 15)) << i;
    }
    // Figure 1 is untouched: silver where a face would be.
    const QImage none = img.copy(103, 2, 15, 15);
    // ASSERT stops at the first wrong pixel, where EXPECT could report all 225.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(none.pixelColor(x, y), QColor(0xC0, 0xC0, 0xC0)) << x << "," << y;
}

TEST(ProgressFaces, HaveTheirFillOutlineAndExpression) {
    const QImage strip = ProgressFaces();
    // Eight faces of 15 x 15 pixels side by side, so face i starts at x = 15 * i.
    ASSERT_EQ(strip.size(), QSize(120, 15));
    // The fills run from red for face 0 to green for face 7.
    const std::array<QColor, 8> fill{
        QColor(255, 0, 0),    QColor(255, 121, 30), QColor(255, 195, 63), QColor(255, 230, 52),
        QColor(250, 255, 52), QColor(226, 255, 52), QColor(177, 255, 51), QColor(0, 255, 0)};
    EXPECT_EQ(strip.pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));  // silver ground
    // The darkest row of a column in the lower half: where the mouth crosses it.
    auto mouthRow = [&](int x) {
        // 256 is above the highest grey value, so the first row is taken at once; on a tie the
        // upper row wins. The rows end at 13 to keep the outline at the bottom out of the search.
        int best = 0, darkest = 256;
        for (int y = 8; y <= 13; ++y) {
            const int g = qGray(strip.pixel(x, y));
            if (g < darkest) darkest = g, best = y;
        }
        return best;
    };
    for (int i = 0; i < 8; ++i) {
        const int x0 = 15 * i;
        EXPECT_EQ(strip.pixelColor(x0 + 12, 7), fill[static_cast<std::size_t>(i)]) << i;
        // A limit of 60 instead of exact black accepts an outline with smoothed edges.
        EXPECT_LT(qGray(strip.pixel(x0 + 7, 0)), 60) << "outline, face " << i;
        EXPECT_LT(qGray(strip.pixel(x0 + 14, 7)), 60) << "outline, face " << i;
        EXPECT_EQ(strip.pixelColor(x0 + 4, 5), QColor(Qt::black)) << "eye, face " << i;
        EXPECT_EQ(strip.pixelColor(x0 + 10, 5), QColor(Qt::black)) << "eye, face " << i;
        // Compares the mouth at the centre column with the mouth below the left eye. Rows count
        // downwards, so a smaller row in the middle is a frown and a larger one a smile.
        const int middle = mouthRow(x0 + 7), corner = mouthRow(x0 + 4);
        if (i <= 1)
            EXPECT_LT(middle, corner) << "frown, face " << i;
        else if (i <= 4)
            EXPECT_EQ(middle, corner) << "straight, face " << i;
        else
            EXPECT_GT(middle, corner) << "smile, face " << i;
    }
}

TEST_F(SelectDialog, PutsUpItsTextsInTheLanguageOfEachShowing) {
    Chooser c(40);
    struct Texts {
        bool german;
        const char *caption, *cancel, *prev, *next, *box;
    };
    // English comes twice, around German, so that switching back is tested as well. The texts must
    // match exactly, umlauts included.
    const Texts cases[] = {
        {false, "Select Tangram", "Cancel", "Which previous Tangram I havn't solved yet?",
         "Which following Tangram I havn't solved yet?",
         "A mouselick and the Tangram is selected."},
        {true, "Tangram wählen", "Abbruch",
         "Welches vorhergehende Tangrams hab ich noch nicht geschafft?",
         "Welches folgende Tangram hab ich noch nicht geschafft?",
         "Ein Mausklick und schon gehts mit diesem Tangram los."},
        {false, "Select Tangram", "Cancel", "Which previous Tangram I havn't solved yet?",
         "Which following Tangram I havn't solved yet?",
         "A mouselick and the Tangram is selected."},
    };
    for (const Texts& t : cases) {
        // The language is set before the showing, and the dialog is hidden after each round so
        // that the next Show is a new showing of the same window.
        c.german = t.german;
        c.Show();
        EXPECT_EQ(c.dlg.windowTitle(), QString::fromUtf8(t.caption));
        EXPECT_EQ(c.dlg.CancelBtn()->text(), QString::fromUtf8(t.cancel));
        EXPECT_EQ(c.dlg.PrevBtn()->toolTip(), QString::fromUtf8(t.prev));
        EXPECT_EQ(c.dlg.NextBtn()->toolTip(), QString::fromUtf8(t.next));
        EXPECT_EQ(c.dlg.box()->toolTip(), QString::fromUtf8(t.box));
        c.dlg.hide();
    }
}

TEST_F(SelectDialog, APointerRestingOnAThumbnailShowsItsFigureNameAndElsewhereTheBoxHint) {
    Chooser c(40, 10);  // the page of figures 10 to 18
    c.name = [](int n) -> std::optional<FigureName> {
        if (n == 13) return std::nullopt;
        if (n == 11) return FigureName{"<b>Hund</b>", "<i>dog</i>"};
        return FigureName{"Figur " + std::to_string(n), "figure " + std::to_string(n)};
    };
    const QString hint = QStringLiteral("A mouselick and the Tangram is selected.");
    struct Case {
        bool german;
        QPoint at;
        QString shown;
    };
    const Case cases[] = {
        {false, Chooser::Thumb(0), "figure 10"},
        {false, Chooser::Thumb(7), "figure 17"},
        {true, Chooser::Thumb(7), "Figur 17"},
        {true, QPoint(0, 0), "Figur 10"},  // the frame's corners
        {true, QPoint(119, 94), "Figur 10"},
        {false, QPoint(120, 94), hint},    // the gap to the right, which still picks figure 10
        {false, QPoint(60, 100), hint},    // the gap below
        {false, QPoint(382, 50), hint},    // beyond the last column
        {false, Chooser::Thumb(3), hint},  // figure 13 has no name
        {false, Chooser::Thumb(1), "<i>dog</i>"},
        {true, Chooser::Thumb(1), "<b>Hund</b>"},
    };
    bool shownGerman = true;
    for (const Case& k : cases) {
        if (k.german != shownGerman) {
            c.dlg.hide();
            c.german = shownGerman = k.german;
            c.Show();
            ASSERT_EQ(c.dlg.Scroll()->value(), 10);
        }
        EXPECT_EQ(c.TipAt(k.at), k.shown) << k.at.x() << "," << k.at.y();
    }

    // Scrolled on, a thumbnail names the figure it shows now.
    c.dlg.Scroll()->setValue(20);
    EXPECT_EQ(c.TipAt(Chooser::Thumb(8)), QStringLiteral("Figur 28"));
    QToolTip::hideText();
}

TEST_F(SelectDialog, AnEmptyCellOrAChooserWithoutNamesShowsOnlyTheBoxHint) {
    const QString hint = QStringLiteral("A mouselick and the Tangram is selected.");
    Chooser c(5, 1);
    c.name = [](int n) {
        return std::optional(FigureName{"Figur", "figure " + std::to_string(n)});
    };
    c.Show();
    EXPECT_EQ(c.TipAt(Chooser::Thumb(4)), QStringLiteral("figure 5"));
    EXPECT_EQ(c.TipAt(Chooser::Thumb(5)), hint);  // no sixth figure
    c.dlg.hide();
    c.name = nullptr;
    c.Show();
    EXPECT_EQ(c.TipAt(Chooser::Thumb(0)), hint);
    QToolTip::hideText();
}

TEST_F(SelectDialog, AShortCategoryShowsWhatItHasOnOnePage) {
    Chooser c(5, 4);
    c.states[1] = TFigureState{8};
    c.Show();
    QScrollBar* bar = c.dlg.Scroll();
    // Although level 4 was asked for, five figures fit on one page, so the page starts at 1 and
    // the bar has nowhere to go.
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_FALSE(bar->isEnabled());
    const QImage img = c.dlg.RenderBox();
    EXPECT_GT(CountIn(img, 4, QColor(Qt::black)), 300);
    EXPECT_EQ(CountIn(img, 5, QColor(Qt::black)), 0);  // no sixth figure, no frame
    QTest::mouseClick(c.dlg.NextBtn(), Qt::LeftButton);
    QTest::mouseClick(c.dlg.PrevBtn(), Qt::LeftButton);
    EXPECT_EQ(bar->value(), 1);
    // Cell 8 would be figure 9, beyond the five there are.
    QTest::mouseClick(c.dlg.box(), Qt::LeftButton, {}, Chooser::Thumb(8));
    EXPECT_TRUE(c.dlg.isVisible());  // an empty cell picks nothing
    QTest::mouseClick(c.dlg.box(), Qt::LeftButton, {}, Chooser::Thumb(4));
    EXPECT_EQ(c.dlg.pickedLevel(), 5);
    // The result is set even though the dialog was shown without exec().
    EXPECT_EQ(c.dlg.result(), QDialog::Accepted);
}

TEST_F(SelectDialog, AnEmptyCategoryShowsNothingToPick) {
    // With no figures the level is 0 as well. The first cell then stays blank, and a click on it
    // neither closes the dialog nor picks a level.
    Chooser c(0, 0);
    c.Show();
    const QImage img = c.dlg.RenderBox();
    EXPECT_EQ(CountIn(img, 0, QColor(Qt::black)), 0);
    QTest::mouseClick(c.dlg.box(), Qt::LeftButton, {}, Chooser::Thumb(0));
    EXPECT_TRUE(c.dlg.isVisible());
    EXPECT_EQ(c.dlg.pickedLevel(), 0);
}

// Pictures to look at: a page with every kind of progress, the German last page, and a
// short category.
TEST_F(SelectDialog, GrabsToPictures) {
    // Only saving is checked here; the pictures are for the eye. The names are fixed, so each run
    // replaces the pictures of the one before.
    const QString dir = QDir::tempPath();
    {
        Chooser c(40, 1);
        // Mixes untouched, hinted, solved and given-up figures on one page. Figures count from 1
        // and the array from 0, hence n - 1.
        const std::uint8_t mix[] = {8, 0, 2, 15, 9, 0, 12, 1, 8};
        for (int n = 1; n <= 9; ++n) c.states[n] = TFigureState{mix[n - 1]};
        c.Show();
        EXPECT_TRUE(c.dlg.grab().save(dir + "/chooser_en.png"));
        QImage faces = ProgressFaces();
        // Enlarged eight times, to 960 x 120, so that single pixels can be seen.
        EXPECT_TRUE(faces.scaled(faces.size() * 8).save(dir + "/chooser_faces.png"));
    }
    {
        Chooser c(40, 40);
        c.german = true;
        // The values lie between 9 and 14, all solved with different faces: 36 gives 8 + 1 = 9 and
        // 34 gives 8 + 6 = 14. The page shows 32 to 40, where figure 35 has hints only and the
        // other odd ones are untouched.
        for (int n = 30; n <= 40; n += 2)
            c.states[n] = TFigureState{static_cast<std::uint8_t>(8 + n % 7)};
        c.states[35] = TFigureState{3};
        c.Show();
        EXPECT_TRUE(c.dlg.grab().save(dir + "/chooser_de.png"));
    }
    {
        Chooser c(5, 1);
        c.states[2] = TFigureState{8};
        c.Show();
        EXPECT_TRUE(c.dlg.grab().save(dir + "/chooser_small.png"));
    }
}

}  // namespace
}  // namespace zt
