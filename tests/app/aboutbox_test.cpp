// The about box and its link label, driven as the player drives them: real widgets, real
// mouse events, modal loops run by exec(). The link label's open action is faked, so nothing
// is ever opened on the desktop.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/infodialog.h"
#include "app/language.h"
#include "app/messagedialogs.h"
#include "app/tonguedialog.h"
#include "app/urllabel.h"
#include "artwork/artwork.h"

namespace zt {
namespace {

// Drives the about box, its language button and its link labels through real widgets and events,
// then inspects the hand cursor and the program icon pixel by pixel. Since exec() and an open menu
// block the caller, the answering action is queued on a timer first and runs inside the nested
// loop. The box reads the global tongue when it is shown, and the fixture saves and restores that
// value. Clicks on links end in recording callbacks, whose vectors the tests compare. kTimedOut is
// the result a dialog returns when the guard had to end it.
constexpr int kTimedOut = 1001;

// Runs dlg.exec() and does `act` from inside its modal loop; a guard ends a hung loop.
int ExecWith(QDialog& dlg, const std::function<void()>& act) {
    // A QPointer turns null when its dialog is destroyed, so the guard can test it before touching
    // the dialog.
    QPointer<QDialog> d(&dlg);
    // exec() does not return until the dialog closes, so the action has to be queued beforehand.
    // The zero timer fires as soon as the modal loop handles events.
    QTimer::singleShot(0, &dlg, [act] { act(); });
    // The guard lives on the stack: once exec() returns it is destroyed, and it cannot fire into a
    // later dialog.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dlg, [d] {
        // done() hides the dialog and makes exec() return 1001, so a hang shows up as a wrong
        // result and not as a stuck test run.
        if (d && d->isVisible()) d->done(kTimedOut);
    });
    guard.start(5000);
    return dlg.exec();
}

// Does `act` on the first modal window other than `except` that comes up.
void WhenModalComesUp(QWidget* except, std::function<void(QWidget*)> act) {
    // The timer goes on the heap because this function returns before the awaited window exists.
    // It has no parent and disposes of itself below.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // The lambda holds its own copy of the counter, and being mutable it keeps the count from one
    // tick to the next.
    int rounds = 0;
    QObject::connect(timer, &QTimer::timeout, [timer, except, act, rounds]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        // Either a window was found or the patience is used up: 600 rounds of 5 ms are about 3
        // seconds. The count rises only on ticks that find nothing.
        if ((w != nullptr && w != except) || ++rounds > 600) {
            // Stopped before act runs, because act may spin the event loop and a further tick
            // would call it a second time.
            timer->stop();
            // deleteLater and not delete, as this code runs inside the timer's own signal.
            timer->deleteLater();
            // After giving up, act is not called at all; the caller has to notice that from what
            // act would have recorded.
            if (w != nullptr && w != except) act(w);
        }
    });
    timer->start();
}

// Looks the widget up by object name. A missing widget, or one that is neither label nor button,
// fails both casts and yields a marker such as "<no mail>", so the comparison fails with the name
// in its message instead of crashing.
QString TextOf(const QWidget& parent, const char* name) {
    const QWidget* w = parent.findChild<QWidget*>(name);
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return "<no " + QString(name) + ">";
}

// Holds a shown main window and the two dialogs that are given it. Members are destroyed in
// reverse order, so both dialogs are gone before main_; a QWidget deletes the children it still
// has, which must not happen to members. The callbacks handed to the box count placements and log
// its caption at each language change.
class AboutBoxTest : public ::testing::Test {
protected:
    AboutBoxTest()
        : tongueDlg_(&main_),
          box_(
              &main_, "/opt/zt/prog/", tongueDlg_,
              [this](QWidget& d) {
                  ++placements_;
                  placedWidget_ = &d;
                  // The real placement rule still runs after the bookkeeping, so tests can check
                  // actual positions.
                  PlaceOverMain(d, &main_);
              },
              [this] {
                  // what the main window would see: the box has its new texts already
                  applied_.push_back(box_.windowTitle());
              }) {
        // The language is a global shared by all tests in the process, so it is put back in the
        // destructor.
        savedTongue_ = tongue;
        main_.setGeometry(100, 50, 600, 450);
        main_.show();
    }
    ~AboutBoxTest() override { tongue = savedTongue_; }

    QWidget main_;  // a plain widget stands in for the main window
    TTongueDlg tongueDlg_;
    TInfoDialog box_;
    int placements_ = 0;
    QWidget* placedWidget_ = nullptr;
    std::vector<QString> applied_;

private:
    int savedTongue_ = kTongueUnchosen;
};

// --- texts ------------------------------------------------------------------------------

struct ShownText {
    // The object name by which TextOf finds the widget.
    const char* control;
    const char* de;
    const char* en;
};

// A row with equal texts, such as maker1, checks that switching the language leaves that control
// alone.
const std::vector<ShownText> kLanguageTexts = {
    {"TongBtn", "Sprache", "Tongue"},
    {"homepage", "Besuche meine homepage:", "Visit my homepage:"},
    {"tool", "Geschrieben in C++ mit Qt", "Written in C++ with Qt"},
    {"maker1", "Zorbo Games", "Zorbo Games"},
    {"maker2", "Ein Tangram-Spiel für Linux", "A tangram game for Linux"},
    {"maker3", "Kostenlos zum Spielen", "Free to play"},
};

const std::vector<std::pair<const char*, const char*>> kFixedTexts = {
    {"progname", "Zorbo Tangram"}, {"version", "Version  V2.2"},
    {"mailCaption", "E-Mail:"},    {"OKBtn", "OK"},
    {"mail", "README.md"},         {"home", "file:///opt/zt/prog/"},
};

// Uses EXPECT throughout, so one call reports every wrong control and not just the first. The
// strings are compared as UTF-8, which is what toStdString() delivers.
void ExpectTexts(const TInfoDialog& box, bool german) {
    EXPECT_EQ(box.windowTitle().toStdString(), german ? "Info über ..." : "Info about ...");
    for (const ShownText& t : kLanguageTexts) {
        EXPECT_EQ(TextOf(box, t.control).toStdString(), german ? t.de : t.en) << t.control;
    }
    for (const auto& [control, text] : kFixedTexts) {
        EXPECT_EQ(TextOf(box, control).toStdString(), text) << control;
    }
}

// One box through the language values in turn: each showing puts up the texts of the
// language current at that moment, German only for 1.
TEST_F(AboutBoxTest, EachShowingTakesTheCurrentLanguage) {
    // German comes round again after English to show that the texts switch back. The unchosen
    // value and the out-of-range 7 both have to give English.
    const struct {
        int tongue;
        bool german;
    } cases[] = {{kTongueGerman, true},
                 {kTongueEnglish, false},
                 {kTongueGerman, true},
                 {kTongueUnchosen, false},
                 {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tongue);
        // Set before show(), because that is the moment the box picks its texts.
        tongue = c.tongue;
        box_.show();
        ExpectTexts(box_, c.german);
        // Without hiding, the next show() would act on a visible window and would not be a new
        // showing.
        box_.hide();
    }
}

// --- layout -----------------------------------------------------------------------------

TEST_F(AboutBoxTest, ControlsSitWhereTheFormPutsThem) {
    // Each box is x, y, width, height. OKBtn, for example, ends at 216 + 89 = 305 across and 304 +
    // 27 = 331 down, which leaves a margin of 4 in the 309 by 335 window.
    const struct {
        const char* name;
        QRect box;
    } controls[] = {
        {"Bevel1", {4, 4, 301, 169}},       {"Image1", {8, 8, 101, 77}},
        {"progname", {112, 8, 189, 25}},    {"version", {112, 32, 189, 13}},
        {"tool", {112, 48, 181, 13}},       {"Image4", {36, 96, 37, 37}},
        {"Sign", {100, 104, 13, 13}},       {"maker1", {116, 104, 185, 13}},
        {"maker2", {116, 120, 185, 13}},    {"maker3", {116, 136, 185, 13}},
        {"mailCaption", {40, 152, 70, 13}}, {"mail", {116, 152, 185, 13}},
        {"Bevel2", {4, 176, 301, 41}},      {"homepage", {12, 180, 289, 13}},
        {"home", {8, 196, 293, 13}},        {"TongBtn", {120, 304, 89, 27}},
        {"OKBtn", {216, 304, 89, 27}},
    };
    box_.show();
    EXPECT_EQ(box_.size(), QSize(309, 335));
    // Equal minimum and maximum sizes leave the window no room to be resized.
    EXPECT_EQ(box_.minimumSize(), box_.maximumSize()) << "the size is fixed";
    for (const auto& c : controls) {
        const QWidget* w = box_.findChild<QWidget*>(c.name);
        // An ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.box) << c.name;
    }
    const auto* mailCaption = box_.findChild<QLabel*>("mailCaption");
    // The alignment may carry a vertical flag as well, so only the wanted bit is tested.
    EXPECT_TRUE(mailCaption->alignment() & Qt::AlignRight);
    EXPECT_TRUE(box_.homepage()->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(box_.HomeLink()->alignment() & Qt::AlignHCenter);
}

TEST_F(AboutBoxTest, ShowsTheNameInBoldNineteenPixelsAndEverythingElseInTheDialogFont) {
    EXPECT_TRUE(box_.progname()->font().bold());
    // pixelSize() is -1 for a font sized in points, so this also shows that the size was set in
    // pixels.
    EXPECT_EQ(box_.progname()->font().pixelSize(), 19);
    EXPECT_EQ(box_.font().pixelSize(), DialogFont().pixelSize());
    EXPECT_EQ(box_.version()->font().pixelSize(), 11);
    EXPECT_FALSE(box_.version()->font().bold());
}

TEST_F(AboutBoxTest, CarriesTheLogoTheIconAndTheLips) {
    struct Picture {
        const char* name;
        QSize size;
    };
    // These are picture sizes, slightly smaller than the labels in the layout test: the 100 by 75
    // picture sits in a label of 101 by 77.
    for (const Picture& p :
         {Picture{"Image1", {100, 75}}, Picture{"Image4", {32, 32}}, Picture{"Sign", {12, 12}}}) {
        const auto* label = box_.findChild<QLabel*>(p.name);
        ASSERT_NE(label, nullptr) << p.name;
        EXPECT_EQ(label->pixmap().size(), p.size) << p.name;
    }
    EXPECT_FALSE(box_.TongBtn()->icon().isNull());
    // the lips are red: more red than green or blue in the middle of the mouth
    const QImage lips = LipsGlyph().toImage();
    const QColor mid = lips.pixelColor(10, 9);
    // Opacity is checked first, because the colour of a transparent pixel would say nothing.
    EXPECT_GT(mid.alpha(), 200);
    EXPECT_GT(mid.red(), 2 * mid.green());
    EXPECT_GT(mid.red(), 2 * mid.blue());
}

// --- showing, closing, the language button ----------------------------------------------

TEST_F(AboutBoxTest, IsPlacedOverTheMainWindowAtEveryShowing) {
    QPoint last;
    for (int i = 1; i <= 3; ++i) {
        // Shifts the window by (40, 10) each round: 140,60, then 180,70, then 220,80. The box has
        // to shift by the same amount.
        main_.move(100 + 40 * i, 50 + 10 * i);
        box_.show();
        EXPECT_EQ(placements_, i);
        EXPECT_EQ(placedWidget_, &box_);
        // it sits where the rule puts it, and it followed the main window there
        const QPoint at = box_.pos();
        // Applying the rule again must not move the box, which holds only if the showing had
        // already put it in the right place.
        PlaceOverMain(box_, &main_);
        EXPECT_EQ(box_.pos(), at) << "showing " << i;
        // The first round has no earlier position to compare with.
        if (i > 1) {
            EXPECT_EQ(at - last, QPoint(40, 10)) << "showing " << i;
        }
        last = at;
        box_.hide();
    }
    const int result = ExecWith(box_, [&] { box_.OKBtn()->click(); });
    EXPECT_EQ(result, Result::OK) << "OK closes it with OK";
    EXPECT_EQ(placements_, 4) << "exec is a showing too";
}

TEST_F(AboutBoxTest, TheLanguageButtonChangesTheBoxAtOnceThenTheMainWindow) {
    // The last case closes the tongue dialog without a choice. The language then stays as it was,
    // yet the apply callback is still expected to run once.
    const struct {
        int before;
        const char* button;  // nullptr: the tongue dialog is closed by its close box
        int after;
    } cases[] = {{kTongueEnglish, "GermanBtn", kTongueGerman},
                 {kTongueGerman, "EnglishBtn", kTongueEnglish},
                 {kTongueUnchosen, "GermanBtn", kTongueGerman},
                 {kTongueGerman, nullptr, kTongueGerman}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "close box");
        tongue = c.before;
        // All cases share one box, so the log of the previous case must go.
        applied_.clear();
        std::string seen;
        const int result = ExecWith(box_, [&] {
            ExpectTexts(box_, c.before == kTongueGerman);
            // Armed before the click below, which blocks in the tongue dialog's own loop. The box
            // itself is modal at this time and has to be excluded, or it would be taken for the
            // awaited window.
            WhenModalComesUp(&box_, [&](QWidget* w) {
                // Kept for the check after the loop; it stays empty if no second dialog ever
                // appeared.
                seen = w->metaObject()->className();
                if (c.button)
                    w->findChild<QPushButton*>(c.button)->click();
                else
                    w->close();
            });
            box_.TongBtn()->click();  // returns once the tongue dialog is answered
            ExpectTexts(box_, c.after == kTongueGerman);
            box_.OKBtn()->click();
        });
        EXPECT_EQ(result, Result::OK);
        EXPECT_EQ(seen, "zt::TTongueDlg");
        EXPECT_EQ(tongue, c.after);
        // applyLanguage ran once, after the box had its new caption
        ASSERT_EQ(applied_.size(), 1u);
        // The callback logged the caption while it ran, so a new caption here proves that the box
        // was retranslated first.
        EXPECT_EQ(applied_[0].toStdString(),
                  c.after == kTongueGerman ? "Info über ..." : "Info about ...");
    }
}

// --- the link label ---------------------------------------------------------------------

class UrlLabelTest : public ::testing::Test {
protected:
    UrlLabelTest() {
        window_.resize(300, 60);
        // Created with window_ as parent, which then owns the label; nothing here deletes it.
        label_ = new TUrlLabel(&window_);
        // The label is 200 wide and 16 high, so the label coordinates (250, 8) used further down
        // lie to its right, outside it.
        label_->setGeometry(10, 10, 200, 16);
        // Replaces the real action, so a click only adds its target to opened_.
        label_->SetOpenAction([this](const QString& target) { opened_.push_back(target); });
        window_.show();
    }
    QWidget window_;
    TUrlLabel* label_;
    std::vector<QString> opened_;
};

TEST_F(UrlLabelTest, LooksLikeALinkWithAPointingHand) {
    EXPECT_EQ(label_->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label_->ActiveColor(), QColor(0x80, 0x00, 0x80));
    EXPECT_TRUE(label_->font().underline());
    EXPECT_EQ(label_->font().pixelSize(), 11);
    EXPECT_EQ(label_->URL(), QString());
    EXPECT_EQ(label_->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(label_->cursor().hotSpot(), HandCursor().hotSpot());
    // the properties are reachable by name, as the form designer would set them
    EXPECT_TRUE(label_->setProperty("URL", QStringLiteral("file:///tmp/")));
    EXPECT_EQ(label_->URL(), "file:///tmp/");
    // setProperty() returns true only for a property the class declares. An unknown name would
    // become a dynamic property and return false.
    EXPECT_TRUE(label_->setProperty("ActiveColor", QColor(Qt::red)));
    EXPECT_EQ(label_->ActiveColor(), QColor(Qt::red));
}

// One click: the URL and caption the label is given, and the target expected to be opened.
struct TargetCase {
    const char* url;
    const char* caption;
    const char* opened;  // nullptr: nothing is opened
};

// GoogleTest finds this by argument lookup and uses it to print a failing case. The opened field
// is left out, as it may be null.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << "url '" << c.url << "', caption '" << c.caption << "'";
}

// Joins the label fixture with a parameter, so each case gets a fresh label and an empty log.
class UrlLabelTargets : public UrlLabelTest, public ::testing::WithParamInterface<TargetCase> {};

// A real click: press and release of the left button on the label.
TEST_P(UrlLabelTargets, AClickOpensTheUrlOrElseTheCaptionTrimmed) {
    const TargetCase& c = GetParam();
    label_->SetURL(QString::fromUtf8(c.url));
    label_->setText(QString::fromUtf8(c.caption));
    QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(5, 8));
    if (c.opened == nullptr) {
        // The message after << is evaluated only if the check fails, and then the vector has an
        // element for front() to return.
        EXPECT_TRUE(opened_.empty()) << opened_.front().toStdString();
        EXPECT_EQ(label_->Target(), QString());
    } else {
        ASSERT_EQ(opened_.size(), 1u);
        EXPECT_EQ(opened_[0].toStdString(), c.opened);
    }
}

// Trimming affects the ends only: the blank inside "a b" survives. A URL of blanks or a tab counts
// as empty and lets the caption step in; if that is blank too, nothing opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlLabelTargets,
    ::testing::Values(TargetCase{"file:///usr/share/doc/", "Docs", "file:///usr/share/doc/"},
                      TargetCase{"  file:///tmp/a b  ", "Docs", "file:///tmp/a b"},
                      TargetCase{"", "README.md", "README.md"},
                      TargetCase{"   ", "  file:///tmp/readme ", "file:///tmp/readme"},
                      TargetCase{"\t", "README.md", "README.md"}, TargetCase{"", "", nullptr},
                      TargetCase{"  ", "   ", nullptr}));

TEST_F(UrlLabelTest, OnlyAPressAndReleaseOfTheLeftButtonOnTheLabelIsAClick) {
    label_->setText("README.md");
    QTest::mouseClick(label_, Qt::RightButton, {}, QPoint(5, 8));
    QTest::mouseClick(label_, Qt::MiddleButton, {}, QPoint(5, 8));
    EXPECT_TRUE(opened_.empty());
    // pressed on the label, released beside it: the player changed their mind
    QTest::mousePress(label_, Qt::LeftButton, {}, QPoint(5, 8));
    // QTest sends the release straight to the label, though x = 250 is beyond its width of 200.
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(250, 8));
    EXPECT_TRUE(opened_.empty());
    // A proper click at the end shows that the label does respond, so the empty log before was no
    // accident, and that the abandoned press left nothing behind.
    QTest::mouseClick(label_, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(UrlLabelTest, IsInTheActiveColourOnlyWhileTheLeftButtonIsHeld) {
    // The second case sets its own idle colour, so a label that always went back to blue would
    // fail.
    const struct {
        QColor idle;    // invalid: the default blue
        QColor active;  // invalid: the default purple
    } cases[] = {{{}, {}}, {QColor(Qt::darkGreen), QColor(Qt::red)}};
    for (const auto& c : cases) {
        if (c.idle.isValid()) {
            QPalette pal = label_->palette();
            pal.setColor(QPalette::WindowText, c.idle);
            label_->setPalette(pal);
        }
        if (c.active.isValid()) label_->SetActiveColor(c.active);
        const QColor idle = c.idle.isValid() ? c.idle : QColor(0, 0, 255);
        const QColor active = c.active.isValid() ? c.active : QColor(0x80, 0x00, 0x80);
        // Reads the palette anew at each call, so it gives the colour of that moment.
        auto colour = [&] { return label_->palette().color(QPalette::WindowText); };

        QTest::mousePress(label_, Qt::RightButton, {}, QPoint(5, 8));
        EXPECT_EQ(colour(), idle) << "the right button changes nothing";
        QTest::mouseRelease(label_, Qt::RightButton, {}, QPoint(5, 8));
        QTest::mousePress(label_, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(colour(), active);
        QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(colour(), idle);
        // released beside the label, the old colour comes back just the same
        QTest::mousePress(label_, Qt::LeftButton, {}, QPoint(5, 8));
        EXPECT_EQ(colour(), active);
        // Outside both to the right and below; the label must still end the pressed state.
        QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(250, 40));
        EXPECT_EQ(colour(), idle);
    }
}

TEST_F(UrlLabelTest, TheContextMenuHasOnlyCopyAndItCopiesTheCaption) {
    label_->setText("  README.md ");
    // Differs from the caption, so the clipboard shows which of the two was copied.
    label_->SetURL("file:///somewhere/else");
    // A known old content, so that text left over from earlier cannot pass for a copy.
    QGuiApplication::clipboard()->setText("before");
    QStringList items;
    bool popupSeen = false;
    // Queued in advance, because sending the event below blocks while the menu is open.
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        popupSeen = true;
        for (QAction* a : menu->actions()) items << a->text();
        // Down selects the first entry and Return triggers it, which also closes the menu.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Captures nothing, so it may fire even after this test has ended.
    QTimer::singleShot(3000, [] {  // a guard, should the menu not have been answered
        if (QWidget* w = QApplication::activePopupWidget()) w->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 8),
                            label_->mapToGlobal(QPoint(5, 8)));
    QApplication::sendEvent(label_, &event);  // returns when the menu has closed
    // Everything after this depends on the menu having been seen, so the test stops here if it was
    // not.
    ASSERT_TRUE(popupSeen);
    EXPECT_EQ(items, QStringList{"Copy"});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "  README.md ") << "the caption, as it is";
    EXPECT_TRUE(opened_.empty()) << "copying opens nothing";
}

TEST_F(AboutBoxTest, TheLinksLeadToTheProgramFolder) {
    // The caption is just "README.md", so this target must come from the URL, with the folder in
    // front.
    EXPECT_EQ(box_.MailLink()->Target(), "file:///opt/zt/prog/README.md");
    EXPECT_EQ(box_.HomeLink()->URL(), QString()) << "the caption is the target";
    EXPECT_EQ(box_.HomeLink()->Target(), "file:///opt/zt/prog/");
    std::vector<QString> opened;
    // Both labels get a recording action before the first click, and one vector keeps the order of
    // the clicks.
    box_.HomeLink()->SetOpenAction([&](const QString& t) { opened.push_back(t); });
    box_.MailLink()->SetOpenAction([&](const QString& t) { opened.push_back(t); });
    box_.show();
    QTest::mouseClick(box_.HomeLink(), Qt::LeftButton, {}, box_.HomeLink()->rect().center());
    QTest::mouseClick(box_.MailLink(), Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(opened,
              (std::vector<QString>{"file:///opt/zt/prog/", "file:///opt/zt/prog/README.md"}));
}

// --- the pictures the box and the desktop use --------------------------------------------

TEST(HandCursorTest, IsAThirtyTwoSquareHandWithTheHotSpotAtTheFingertip) {
    const QCursor hand = HandCursor();
    // A cursor of a standard shape has no bitmap or mask of its own to examine.
    ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
    const QImage bits = hand.bitmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage mask = hand.mask().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bits.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    EXPECT_EQ(hand.hotSpot(), QPoint(9, 0));
    // A pixel is black only if the mask shows it and its colour bit is black; one that is shown
    // but not black is white.
    auto black = [&](int x, int y) {
        return qRed(mask.pixel(x, y)) < 128 && qRed(bits.pixel(x, y)) < 128;
    };
    auto shown = [&](int x, int y) { return qRed(mask.pixel(x, y)) < 128; };
    // Qt's bitmaps: colour 1 is black; in the mask black means "shown"
    EXPECT_TRUE(shown(9, 0)) << "the hot spot is on the hand's outline";
    EXPECT_TRUE(black(9, 3)) << "the finger";
    EXPECT_TRUE(black(16, 20)) << "the palm";
    EXPECT_FALSE(shown(0, 31));
    EXPECT_FALSE(shown(31, 0));
    EXPECT_FALSE(shown(20, 3)) << "nothing beside the raised finger";
    int blacks = 0, whites = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Transparent pixels count neither as black nor as white.
            if (!shown(x, y)) continue;
            black(x, y) ? ++blacks : ++whites;
        }
    }
    // The limits apply to 32 * 32 = 1024 pixels in all.
    EXPECT_GT(blacks, 250);
    EXPECT_GT(whites, 60) << "a white outline and seams";
}

TEST(ProgramIconSizesTest, IsDrawnAfreshAtEveryDesktopSize) {
    const QImage at32 = ProgramIconOfSize(32).toImage();
    EXPECT_EQ(at32, ProgramIcon().toImage()) << "the game's own icon is the 32 pixel one";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage img = ProgramIconOfSize(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 4)), 255);
        if (size < 32) continue;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "transparent corner";
        // Scaled down to 32 pixels, a large icon looks like the 32 pixel one.
        const QImage down = img.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage ref = at32.convertToFormat(QImage::Format_ARGB32);
        long diff = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                diff += std::abs(qRed(down.pixel(x, y)) - qRed(ref.pixel(x, y))) +
                        std::abs(qGreen(down.pixel(x, y)) - qGreen(ref.pixel(x, y)));
            }
        }
        EXPECT_LT(diff / (32 * 32), 25) << "mean difference per pixel";
    }
    // a 256 pixel icon has hard edges: most pixels are fully opaque or fully clear
    const QImage big = ProgramIconOfSize(256).toImage().convertToFormat(QImage::Format_ARGB32);
    int partial = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int a = qAlpha(big.pixel(x, y));
            if (a > 0 && a < 255) ++partial;
        }
    }
    EXPECT_LT(partial, 256 * 8) << "only the rim is antialiased";
}

}  // namespace
}  // namespace zt
