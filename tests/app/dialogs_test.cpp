// The small dialogs and the splash, driven as the player drives them: real widgets, real
// key and mouse events, modal loops run by exec().
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/language.h"
#include "app/messagedialogs.h"
#include "app/splash.h"
#include "app/tonguedialog.h"

namespace zt {
namespace {

using namespace std::chrono_literals;

// Runs each small dialog and the splash through show() or a real modal loop and checks texts,
// layout, answers and placement. Parameterized tests get a dialog from Make by its Kind. Tests
// that need a modal loop go through RunModal, which queues the test's action, calls exec() and
// hands back either the dialog's own result or a code of its own. The language is the shared
// global tongue: tests set it before the showing or action that reads it, and the DialogsTest
// fixture puts the old value back. Splash tests add a temporary picture file and a recorder for
// failure messages.
enum class Kind { Solved, GiveUp, EndGame, Tongue };

// The strings also become the suffixes of the generated test names, so they have to stay unique
// and consist of letters, digits or underscores.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Solved:
            return "Solved";
        case Kind::GiveUp:
            return "GiveUp";
        case Kind::EndGame:
            return "EndGame";
        case Kind::Tongue:
            return "Tongue";
    }
    return "?";
}

// The caller owns the dialog. A test holds it in a local, so it is destroyed before the fixture's
// main_, which it was given. Each Kind returns inside the switch, so nullptr is left for a value
// outside the enum.
std::unique_ptr<QDialog> Make(Kind k, QWidget* main) {
    switch (k) {
        case Kind::Solved:
            return std::make_unique<TSolvedDlg>(main);
        case Kind::GiveUp:
            return std::make_unique<TGiveUpDlg>(main);
        case Kind::EndGame:
            return std::make_unique<TEndGameDlg>(main);
        case Kind::Tongue:
            return std::make_unique<TTongueDlg>(main);
    }
    return nullptr;
}

// Looks the control up by object name. The casts accept a null pointer, so a missing control, like
// one that is neither label nor button, ends in the "<no ...>" text. The comparison then fails
// with the name in its output instead of crashing.
QString TextOf(const QDialog& dlg, const char* name) {
    const QWidget* w = dlg.findChild<QWidget*>(name);
    if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return "<no " + QString(name) + ">";
}

// exec() returns these when the test, not the dialog, ended the modal loop.
constexpr int kStillOpen = 1000;
// Differs from kStillOpen, so a loop that hung until the guard fired cannot pass for a dialog that
// was meant to stay open.
constexpr int kTimedOut = 1001;

// Runs dlg.exec() and does `act` from inside its modal loop. With `closeIfOpen` a dialog
// still up after `act` is taken down with kStillOpen; a guard ends a hung loop either way.
int RunModal(QDialog& dlg, const std::function<void()>& act, bool closeIfOpen = true,
             std::chrono::milliseconds guardAfter = 5s) {
    // Both callbacks look at the dialog through this pointer, which turns null if the dialog is
    // destroyed while act runs.
    QPointer<QDialog> d(&dlg);
    // A zero timer fires once an event loop runs, so act starts inside exec(), when the dialog is
    // already shown and placed. If act closed the dialog, isVisible() is false and done() is
    // skipped, which keeps the dialog's own result. With a click on OK exec() returns the OK code;
    // with an ignored Escape it returns 1000.
    QTimer::singleShot(0, &dlg, [d, act, closeIfOpen] {
        if (act) act();
        if (closeIfOpen && d && d->isVisible()) d->done(kStillOpen);
    });
    // A local timer, so it is stopped and gone when this function returns and cannot fire into a
    // later run of the same dialog.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dlg, [d] {
        if (d && d->isVisible()) d->done(kTimedOut);
    });
    // Has to start before exec(), which blocks until the dialog is finished.
    guard.start(guardAfter);
    return dlg.exec();
}

// Counts the showings of the window it watches.
class ShowSpy : public QObject {
public:
    int shows = 0;
    // Returns false so that the watched window still receives the event; true would swallow it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
};

class DialogsTest : public ::testing::Test {
protected:
    // The position and size set here are what the placement tables are worked out from, so a
    // change to them changes the expected numbers there.
    void SetUp() override {
        savedTongue_ = tongue;
        main_.setGeometry(100, 50, 600, 450);
        main_.show();
    }
    // tongue is global and outlives the test, so without this a test that leaves German set would
    // change the texts seen by the next one.
    void TearDown() override { tongue = savedTongue_; }

    QWidget main_;  // a plain widget stands in for the main window

private:
    int savedTongue_ = kTongueUnchosen;
};

// --- texts ------------------------------------------------------------------------------

struct ShownText {
    const char* control;
    const char* de;
    const char* en;
};

// One row per dialog. The caption is a single string because it is expected to be the same in each
// language, while the controls carry a German and an English text.
struct TextCase {
    Kind kind;
    const char* caption;
    std::vector<ShownText> texts;
};

// GoogleTest finds this overload by the namespace of its argument and prints the dialog's name for
// a failing row. Without it the row would appear as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << KindName(c.kind);
}

class DialogTexts : public DialogsTest, public ::testing::WithParamInterface<TextCase> {};

// One dialog object through the language values in turn: each showing puts up the texts of
// the language current at that moment, German only for 1.
TEST_P(DialogTexts, EachShowingTakesTheCurrentLanguage) {
    const TextCase& c = GetParam();
    auto dlg = Make(c.kind, &main_);
    // German comes first and again last, so the dialog must change away from German and back on
    // the same object. The value 2 is neither of the named languages and must give English, just
    // as the unchosen value does.
    for (int t : {kTongueGerman, kTongueEnglish, kTongueUnchosen, 2, kTongueGerman}) {
        SCOPED_TRACE(testing::Message() << "tongue " << t);
        tongue = t;
        dlg->show();
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(c.caption));
        for (const ShownText& s : c.texts) {
            // The texts are UTF-8 and hold letters such as the ö in "aufhören", so both the
            // expected text and the caption are decoded with fromUtf8.
            EXPECT_EQ(TextOf(*dlg, s.control), QString::fromUtf8(t == 1 ? s.de : s.en))
                << s.control;
        }
        // Hiding makes the next show() a new showing. On a window that is still visible show()
        // would do nothing, and the new language would not be picked up.
        dlg->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllDialogs, DialogTexts,
    ::testing::Values(
        TextCase{Kind::Solved,
                 "Zorbo Tangram",
                 {{"Label1", "Hurra, geschafft!", "Hurrah, you did it!"}, {"OKBtn", "OK", "OK"}}},
        TextCase{Kind::GiveUp,
                 "Zorbo Tangram",
                 {{"Label1", "Willst Du das Spiel wirklich von vorne beginnen?",
                   "Do you really want to start at the beginning?"},
                  {"OKBtn", "Ja", "Yes"},
                  {"CancelBtn", "Nein", "No"}}},
        TextCase{Kind::EndGame,
                 "Zorbo Tangram",
                 {{"Label1", "Willst Du wirklich schon aufhören?", "Do you really want to go?"},
                  {"OKBtn", "Ja", "Yes"},
                  {"CancelBtn", "Nein", "No"}}},
        TextCase{Kind::Tongue,
                 "Zorbo Tangram V2.2",
                 {{"EnglishBtn", "I speak english.", "I speak english."},
                  {"GermanBtn", "Ich spreche deutsch.", "Ich spreche deutsch."}}}),
    [](const auto& p) { return KindName(p.param.kind); });

// --- layout -----------------------------------------------------------------------------

struct Placed {
    // The object name given to the control, which findChild looks for; renaming a control in a
    // dialog breaks the row.
    const char* control;
    QRect box;
};

struct LayoutCase {
    Kind kind;
    QSize client;
    std::vector<Placed> controls;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << KindName(c.kind);
}

class DialogLayout : public DialogsTest, public ::testing::WithParamInterface<LayoutCase> {};

// Size, minimum and maximum must all be equal, which means the player cannot resize the dialog.
// The geometry of a control is relative to its parent widget, so moving a control into another
// container changes the numbers even if it looks the same on screen.
TEST_P(DialogLayout, ControlsSitWhereTheFormPutsThem) {
    const LayoutCase& c = GetParam();
    auto dlg = Make(c.kind, &main_);
    dlg->show();
    EXPECT_EQ(dlg->size(), c.client);
    EXPECT_EQ(dlg->minimumSize(), c.client);
    EXPECT_EQ(dlg->maximumSize(), c.client);
    for (const Placed& p : c.controls) {
        const QWidget* w = dlg->findChild<QWidget*>(p.control);
        ASSERT_NE(w, nullptr) << p.control;
        EXPECT_EQ(w->geometry(), p.box) << p.control;
    }
    const auto* bevel = dlg->findChild<QFrame*>("Bevel1");
    ASSERT_NE(bevel, nullptr);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
    // The shadow has no visible effect on a frame without a shape, so both are checked.
    EXPECT_NE(bevel->frameShape(), QFrame::NoFrame);
    const QLabel* icon = dlg->findChild<QLabel*>(c.kind == Kind::Tongue ? "Image4" : "Image1");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    // pixelSize() gives -1 for a font whose size was set in points, so this also demands that the
    // size is set in pixels, independent of the screen's resolution.
    EXPECT_EQ(dlg->font().pixelSize(), 11);
}

// Boxes are x, y, width, height. In the solved dialog the only button is centred: (261 - 77) / 2 =
// 92. The two question dialogs share their button boxes and differ in the box of the message.
INSTANTIATE_TEST_SUITE_P(AllDialogs, DialogLayout,
                         ::testing::Values(LayoutCase{Kind::Solved,
                                                      {261, 103},
                                                      {{"Bevel1", {8, 8, 245, 49}},
                                                       {"Image1", {16, 16, 32, 32}},
                                                       {"Label1", {60, 28, 181, 17}},
                                                       {"OKBtn", {92, 68, 77, 27}}}},
                                           LayoutCase{Kind::GiveUp,
                                                      {261, 103},
                                                      {{"Bevel1", {8, 8, 245, 49}},
                                                       {"Image1", {16, 16, 32, 32}},
                                                       {"Label1", {56, 20, 189, 26}},
                                                       {"OKBtn", {40, 68, 77, 27}},
                                                       {"CancelBtn", {136, 68, 77, 27}}}},
                                           LayoutCase{Kind::EndGame,
                                                      {261, 103},
                                                      {{"Bevel1", {8, 8, 245, 49}},
                                                       {"Image1", {16, 16, 32, 32}},
                                                       {"Label1", {72, 20, 153, 29}},
                                                       {"OKBtn", {40, 68, 77, 27}},
                                                       {"CancelBtn", {136, 68, 77, 27}}}},
                                           LayoutCase{Kind::Tongue,
                                                      {320, 91},
                                                      {{"Bevel1", {8, 8, 305, 77}},
                                                       {"Image4", {28, 28, 37, 37}},
                                                       {"EnglishBtn", {84, 16, 221, 27}},
                                                       {"GermanBtn", {84, 48, 221, 27}}}}),
                         [](const auto& p) { return KindName(p.param.kind); });

// A bold button font is taken as the sign that the whole window is bold: expected for Solved, not
// for the two questions, where just the label is. The language dialog is left out because it has
// no Label1 among its controls.
TEST_F(DialogsTest, TheMessageIsBoldAndWrappedAndOnlyTheSolvedWindowIsBoldThroughout) {
    for (Kind k : {Kind::Solved, Kind::GiveUp, Kind::EndGame}) {
        SCOPED_TRACE(KindName(k));
        auto dlg = Make(k, &main_);
        const auto* label = dlg->findChild<QLabel*>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->wordWrap());
        // Tested as a bit, since the alignment value can carry a vertical flag as well.
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(dlg->findChild<QPushButton*>("OKBtn")->font().bold(), k == Kind::Solved);
    }
}

// --- keys, buttons and the close box ----------------------------------------------------

enum class Act { Enter, Escape, CloseBox, Click };

struct AnswerCase {
    const char* name;
    Kind kind;
    Act act;
    // Not read for the other acts, whose rows leave it empty.
    const char* button;  // for Act::Click
    int startTongue;
    int expectedResult;  // kStillOpen: the act left the dialog up
    int expectedTongue;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogAnswers : public DialogsTest, public ::testing::WithParamInterface<AnswerCase> {};

// Drives one act and checks four things: the code exec() returns, the language afterwards, which
// button had the focus on opening, and that this button is the default one.
TEST_P(DialogAnswers, GiveTheResultTheCallerReads) {
    const AnswerCase& c = GetParam();
    tongue = c.startTongue;
    auto dlg = Make(c.kind, &main_);
    QString focused;
    bool focusedIsDefault = false;
    const int result = RunModal(*dlg, [&] {
        // Focus is read before the act, while the dialog is up. A failing ASSERT here leaves just
        // the lambda; RunModal then still closes the dialog, and the checks below run with an
        // empty name.
        QWidget* f = dlg->focusWidget();
        ASSERT_NE(f, nullptr);
        focused = f->objectName();
        if (auto* b = qobject_cast<QPushButton*>(f)) focusedIsDefault = b->isDefault();
        switch (c.act) {
            case Act::Enter:
                // The key goes to the focused button, as it would from the keyboard. Being the
                // default button it answers Return with a click; Escape is not handled by a button
                // and travels up to the dialog.
                QTest::keyClick(f, Qt::Key_Return);
                break;
            case Act::Escape:
                QTest::keyClick(f, Qt::Key_Escape);
                break;
            case Act::CloseBox:
                dlg->close();
                break;
            case Act::Click:
                QTest::mouseClick(dlg->findChild<QPushButton*>(c.button), Qt::LeftButton);
                break;
        }
    });
    EXPECT_EQ(result, c.expectedResult);
    EXPECT_EQ(tongue, c.expectedTongue);
    EXPECT_EQ(focused, c.kind == Kind::Tongue ? "EnglishBtn" : "OKBtn");
    EXPECT_TRUE(focusedIsDefault);
}

constexpr int kUnchosen = kTongueUnchosen;

// "No" is expected to answer Cancel, the same as Escape and the close box, so callers need to tell
// only Yes from the rest. For the language dialog, TongueEnterFromGerman starts with 1, Return
// presses the focused English button, and the result is OK with tongue 0. Closing the box gives
// Cancel and leaves tongue as it was.
INSTANTIATE_TEST_SUITE_P(
    AllDialogs, DialogAnswers,
    ::testing::Values(
        AnswerCase{"SolvedEnter", Kind::Solved, Act::Enter, "", kUnchosen, Result::OK, kUnchosen},
        AnswerCase{"SolvedClickOK", Kind::Solved, Act::Click, "OKBtn", 1, Result::OK, 1},
        AnswerCase{"SolvedEscapeLeavesItUp", Kind::Solved, Act::Escape, "", 0, kStillOpen, 0},
        AnswerCase{"SolvedCloseBox", Kind::Solved, Act::CloseBox, "", 0, Result::Cancel, 0},
        AnswerCase{"GiveUpEnter", Kind::GiveUp, Act::Enter, "", 0, Result::Yes, 0},
        AnswerCase{"GiveUpClickYes", Kind::GiveUp, Act::Click, "OKBtn", 1, Result::Yes, 1},
        AnswerCase{"GiveUpClickNo", Kind::GiveUp, Act::Click, "CancelBtn", 1, Result::Cancel, 1},
        AnswerCase{"GiveUpEscape", Kind::GiveUp, Act::Escape, "", 0, Result::Cancel, 0},
        AnswerCase{"GiveUpCloseBox", Kind::GiveUp, Act::CloseBox, "", 0, Result::Cancel, 0},
        AnswerCase{"EndGameEnter", Kind::EndGame, Act::Enter, "", 1, Result::Yes, 1},
        AnswerCase{"EndGameClickYes", Kind::EndGame, Act::Click, "OKBtn", 0, Result::Yes, 0},
        AnswerCase{"EndGameClickNo", Kind::EndGame, Act::Click, "CancelBtn", 0, Result::Cancel, 0},
        AnswerCase{"EndGameEscape", Kind::EndGame, Act::Escape, "", 1, Result::Cancel, 1},
        AnswerCase{"EndGameCloseBox", Kind::EndGame, Act::CloseBox, "", 1, Result::Cancel, 1},
        // Enter chooses English, whatever was chosen before.
        AnswerCase{"TongueEnter", Kind::Tongue, Act::Enter, "", kUnchosen, Result::OK, 0},
        AnswerCase{"TongueEnterFromGerman", Kind::Tongue, Act::Enter, "", 1, Result::OK, 0},
        AnswerCase{"TongueClickEnglish", Kind::Tongue, Act::Click, "EnglishBtn", 1, Result::OK, 0},
        AnswerCase{"TongueClickGerman", Kind::Tongue, Act::Click, "GermanBtn", kUnchosen,
                   Result::OK, 1},
        AnswerCase{"TongueEscapeDoesNothing", Kind::Tongue, Act::Escape, "", kUnchosen, kStillOpen,
                   kUnchosen},
        AnswerCase{"TongueCloseBoxChoosesNothing", Kind::Tongue, Act::CloseBox, "", kUnchosen,
                   Result::Cancel, kUnchosen},
        AnswerCase{"TongueCloseBoxKeepsGerman", Kind::Tongue, Act::CloseBox, "", 1, Result::Cancel,
                   1}),
    [](const auto& p) { return std::string(p.param.name); });

// The same object is run twice. The first answer must not stick: a Cancel left over from close()
// would fail the second check, which expects Yes.
TEST_F(DialogsTest, TheDialogsComeBackAfterAnAnswerAndAnswerAgain) {
    TEndGameDlg dlg(&main_);
    EXPECT_EQ(RunModal(dlg, [&] { dlg.close(); }), Result::Cancel);
    EXPECT_EQ(RunModal(dlg, [&] { QTest::keyClick(dlg.focusWidget(), Qt::Key_Return); }),
              Result::Yes);
}

// --- placement --------------------------------------------------------------------------

struct PlacementCase {
    Kind kind;
    QPoint overFirst;  // main window's client at 100, 50, 600 x 450
    QPoint overMoved;  // main window's client at -300, 700, 200 x 300
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << KindName(c.kind);
}

// The other placement test has a PlacementCase of its own; the unnamed namespaces keep the two
// types apart in one test program.
class DialogPlacement : public DialogsTest, public ::testing::WithParamInterface<PlacementCase> {};

// The offscreen platform frames every decorated window with 2 pixels on each side, so outer
// sizes differ from client sizes as they do under a window manager.
TEST_P(DialogPlacement, FollowsTheMainWindowAtEveryShowing) {
    const PlacementCase& c = GetParam();
    // Client 100, 50, 600 x 450 with 2 pixels around it gives 98, 48, 604 x 454. Under a platform
    // with other frames the table would be wrong, so the test stops here rather than report
    // misplaced dialogs.
    ASSERT_EQ(main_.frameGeometry(), QRect(98, 48, 604, 454)) << "the frames the table assumes";
    auto dlg = Make(c.kind, &main_);
    QPoint seen;
    // Read from inside the loop, when the dialog has its final place, and as the outer corner,
    // because the table holds outer positions.
    RunModal(*dlg, [&] { seen = dlg->frameGeometry().topLeft(); });
    EXPECT_EQ(seen, c.overFirst);

    // Moved while the dialog is hidden and then shown again as the same object, so a position
    // worked out once at construction would fail the second check.
    main_.setGeometry(-300, 700, 200, 300);
    RunModal(*dlg, [&] { seen = dlg->frameGeometry().topLeft(); });
    EXPECT_EQ(seen, c.overMoved);
}

// In the first row 98 is the main window's outer left and 502 its outer bottom, 48 + 454. The 339
// is 604 - 265, and the 557 is the client height 450 plus the dialog's outer height 107. So left
// is 98 + 169 = 267 and top is 502 - 278 = 224. When the main window is narrower, -61 / 2 is -30,
// towards zero, which gives -332.
INSTANTIATE_TEST_SUITE_P(
    AllDialogs, DialogPlacement,
    ::testing::Values(
        // Outer 265 x 107: 98 + 339 / 2, 502 - 557 / 2;  -302 + (-61) / 2, 1002 - 407 / 2
        PlacementCase{Kind::Solved, {267, 224}, {-332, 799}},
        PlacementCase{Kind::GiveUp, {267, 224}, {-332, 799}},
        PlacementCase{Kind::EndGame, {267, 224}, {-332, 799}},
        // Outer 324 x 95: 98 + 280 / 2, 502 - 545 / 2;  -302 + (-120) / 2, 1002 - 395 / 2
        PlacementCase{Kind::Tongue, {238, 230}, {-362, 805}}),
    [](const auto& p) { return KindName(p.param.kind); });

// --- splash -----------------------------------------------------------------------------

class SplashWindowTest : public DialogsTest {
protected:
    // A 200 x 150 picture whose top-left pixel is red, saved as b0.bmp.
    QString WritePicture() {
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // One marked corner is enough to notice a picture that arrives flipped or shifted.
        picture.setPixel(0, 0, qRgb(255, 0, 0));
        const QString path = dir_.filePath("b0.bmp");
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    // The same path WritePicture uses, but nothing is written. It is missing because each test has
    // a fresh fixture and with it a fresh folder.
    QString MissingPicture() const { return dir_.filePath("b0.bmp"); }

    TSplash::FailureReport Recorder() {
        // The callback keeps a pointer to the fixture, so the splash holding it must not outlive
        // the test. Test bodies keep the splash in a local, which satisfies that.
        return [this](QWidget*, const QString& text) { reports_.push_back(text); };
    }

    QTemporaryDir dir_;
    std::vector<QString> reports_;
};

TEST_F(SplashWindowTest, IsABorderlessStayOnTopPictureCentredOnTheScreen) {
    TSplash splash(WritePicture(), &main_, Recorder());
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.size(), QSize(200, 150));
    // The picture control is one pixel wider and higher than the 200 x 150 window. As contents are
    // not scaled, the picture keeps its own size in it.
    EXPECT_EQ(splash.Image1()->geometry(), QRect(0, 0, 201, 151));
    EXPECT_FALSE(splash.Image1()->hasScaledContents());
    const QImage shown = splash.Image1()->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(200, 150));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));

    QPoint seen;
    // The position is read during a showing. Without a border pos() is also the corner of the
    // visible window; on an 800 x 800 screen at 0, 0 it would be 300, 325.
    RunModal(splash, [&] { seen = splash.pos(); });
    const QRect screen = main_.screen()->geometry();
    EXPECT_EQ(seen, QPoint(screen.x() + (screen.width() - 200) / 2,
                           screen.y() + (screen.height() - 150) / 2));
}

// The splash has not been shown here, so the timer is running since construction. It repeats, so a
// tick that passes before the showing does not use it up.
TEST_F(SplashWindowTest, TheTimerRunsFromCreationEveryThreeSeconds) {
    TSplash splash(WritePicture(), &main_, Recorder());
    EXPECT_TRUE(splash.Timer1()->isActive());
    EXPECT_FALSE(splash.Timer1()->isSingleShot());
    EXPECT_EQ(splash.Timer1()->interval(), 3000);
}

struct ClickCase {
    const char* name;
    bool onPicture;
    Qt::MouseButton button;
    int expectedResult;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashClicks : public SplashWindowTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SplashClicks, ALeftClickAnywhereClosesIt) {
    const ClickCase& c = GetParam();
    TSplash splash(WritePicture(), &main_, Recorder());
    const int result = RunModal(splash, [&] {
        // Image1 covers the window, so a player's click lands on the picture; the second case
        // delivers the event straight to the window itself. The cast gives both branches one
        // pointer type.
        QWidget* target = c.onPicture ? static_cast<QWidget*>(splash.Image1()) : &splash;
        QTest::mouseClick(target, c.button, {}, QPoint(100, 75));
    });
    EXPECT_EQ(result, c.expectedResult);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplashClicks,
    ::testing::Values(ClickCase{"OnPicture", true, Qt::LeftButton, Result::Cancel},
                      ClickCase{"OnWindow", false, Qt::LeftButton, Result::Cancel},
                      ClickCase{"RightButtonIsNoClick", true, Qt::RightButton, kStillOpen}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SplashWindowTest, ClosesItselfAtTheFirstTickAfterItWasShown) {
    TSplash splash(WritePicture(), &main_, Recorder(), 100ms);
    QElapsedTimer up;
    up.start();
    // With no act and closeIfOpen off, just the splash's own timer or the guard can end the loop.
    // Cancel therefore proves the tick closed it; the guard would have given kTimedOut.
    EXPECT_EQ(RunModal(splash, {}, false), Result::Cancel);
    EXPECT_LT(up.elapsed(), 1000);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashWindowTest, ATickDeliveredWhileHiddenLeavesNothingBehind) {
    TSplash splash(WritePicture(), &main_, Recorder());
    // Calls the timer's handler directly instead of waiting 3 seconds. Two ticks while hidden must
    // not leave a close behind that hits the later showing.
    splash.Timer1Timer();
    splash.Timer1Timer();
    EXPECT_FALSE(splash.isVisible());
    bool upAfterShowing = false;
    const int result = RunModal(splash, [&] {
        upAfterShowing = splash.isVisible();
        // Processes events for 50 ms, so a close still waiting in the queue would be delivered now
        // and seen by the next line. The regular tick is 3000 ms away and does not interfere.
        QTest::qWait(50);
        upAfterShowing = upAfterShowing && splash.isVisible();
        QTest::mouseClick(splash.Image1(), Qt::LeftButton);
    });
    EXPECT_TRUE(upAfterShowing);
    EXPECT_EQ(result, Result::Cancel);
}

TEST_F(SplashWindowTest, ATickThatFellDueWhileTheProgramWasBusyClosesItAtOnce) {
    TSplash splash(WritePicture(), &main_, Recorder(), 300ms);
    // The 300 ms interval is over before the modal loop starts, so the tick is already due when
    // exec() begins handling events.
    std::this_thread::sleep_for(400ms);  // busy start-up: no events processed
    ShowSpy spy;
    splash.installEventFilter(&spy);
    QElapsedTimer up;
    up.start();
    EXPECT_EQ(RunModal(splash, {}, false), Result::Cancel);
    // The clock starts after the sleep. Waiting for a full new interval would take 300 ms, so
    // staying under 150 shows that the overdue tick did the closing.
    EXPECT_LT(up.elapsed(), 150);
    // Exactly one showing: the splash did come up, and was not put up again after the tick.
    EXPECT_EQ(spy.shows, 1);
}

struct FailureCase {
    const char* name;
    const char* fileContent;  // nullptr: no file at all
    int tongueValue;
    const char* phrase;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashFailures : public SplashWindowTest,
                       public ::testing::WithParamInterface<FailureCase> {};

// A picture that cannot be loaded must give one message and still leave a working splash: no
// pixmap, a running timer, and a window that closes on a click.
TEST_P(SplashFailures, ReportsThePictureByNameAndShowsWithoutIt) {
    const FailureCase& c = GetParam();
    tongue = c.tongueValue;
    const QString path = MissingPicture();
    if (c.fileContent != nullptr) {
        // Lives just in this block, so its destructor closes and writes out the file before the
        // splash tries to read it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.fileContent);
    }
    TSplash splash(path, &main_, Recorder());
    // Stops on a wrong count, because the lines below index the first report.
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_TRUE(reports_[0].contains("\"b0.bmp\"")) << reports_[0].toStdString();
    EXPECT_FALSE(reports_[0].contains(dir_.path())) << "the file-name part only";
    EXPECT_TRUE(reports_[0].contains(QString::fromUtf8(c.phrase))) << reports_[0].toStdString();
    EXPECT_TRUE(splash.Image1()->pixmap().isNull());
    EXPECT_TRUE(splash.Timer1()->isActive());
    EXPECT_EQ(RunModal(splash, [&] { QTest::mouseClick(&splash, Qt::LeftButton); }),
              Result::Cancel);
}

// The last two rows start with "BM", the signature of a bitmap file, so the file exists and looks
// right at first but cannot be decoded. It must give the same message as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplashFailures,
    ::testing::Values(
        FailureCase{"MissingEnglish", nullptr, 0, "Cannot load the picture"},
        FailureCase{"MissingGerman", nullptr, 1, "kann nicht geladen werden"},
        FailureCase{"MissingUnchosenIsEnglish", nullptr, -1, "Cannot load the picture"},
        FailureCase{"NotAPictureEnglish", "BM no bitmap here", 0, "Cannot load the picture"},
        FailureCase{"NotAPictureGerman", "BM no bitmap here", 1, "kann nicht geladen werden"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SplashWindowTest, TheStandardReportIsACriticalMessageBox) {
    tongue = kTongueEnglish;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    // Scheduled before the splash exists: the box runs its own modal loop in the constructor.
    QTimer::singleShot(0, [&] {
        // Runs in the box's own loop, since that is the first event loop after the timer was set.
        // If no box is up, icon keeps NoIcon and the check below fails.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            icon = box->icon();
            text = box->text();
            box->accept();
        }
    });
    // Takes down a box the first callback did not accept; otherwise the constructor would block
    // and the test would never end.
    QTimer::singleShot(5000, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    TSplash splash(MissingPicture(), &main_);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(text.contains("\"b0.bmp\"")) << text.toStdString();
    EXPECT_TRUE(splash.Image1()->pixmap().isNull());
}

}  // namespace
}  // namespace zt
