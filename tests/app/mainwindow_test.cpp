// The main window as the player meets it: the first start, the settings it reads and
// writes, closing, the board and the toolbar. Modal windows are answered by a watcher that
// records which ones came up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHelpEvent>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/application.h"
#include "app/helpwindow.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/messagedialogs.h"
#include "app/tonguedialog.h"
#include "app/toolbar.h"
#include "board/boardlayout.h"
#include "board/boardview.h"
#include "board/figuresetup.h"
#include "figures/chooser.h"
#include "figures/figurefile.h"
#include "figures/patternwindow.h"
#include "figures/selectdialog.h"
#include "support/mainwindowfixture.h"
#include "support/qtprint.h"
#include "support/tooltips.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Three figures of category 0 and two of category 7.
class MainWindowTest : public MainWindowFixture {
protected:
    // The order matters: a figure's level is its place among those of its own category. Category 0
    // gets Shifted(0), Shifted(-1) and Shifted(2) as levels 1 to 3, and category 7 gets Shifted(1)
    // and Shifted(-2) as levels 1 and 2. Tests below rely on these counts.
    void SetUp() override {
        WriteFigures({{0, Shifted(0)},
                      {7, Shifted(1)},
                      {0, Shifted(-1)},
                      {0, Shifted(2)},
                      {7, Shifted(-2)}});
    }
};

TEST_F(MainWindowTest, FirstStartShowsDefaultsSplashThenLanguageDialog) {
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    ASSERT_TRUE(w.started());
    Start(w);
    EXPECT_EQ(modal.seen, (std::vector<std::string>{"zt::TSplash", "zt::TTongueDlg"}));
    EXPECT_EQ(w.pos(), QPoint(100, 50));
    EXPECT_EQ(w.frameGeometry().size(), QSize(600, 450));  // the stored size is the outer one
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zorbo Tangram"));
    EXPECT_TRUE(w.toolPanel().button(ToolButton::Humans)->isChecked());
    EXPECT_TRUE(w.toolPanel().button(ToolButton::Sound)->isChecked());
    EXPECT_TRUE(w.toolPanel().button(ToolButton::Tip)->isEnabled());
    EXPECT_EQ(w.toolPanel().button(ToolButton::Twin)->toolTip(),
              QStringLiteral("Category: twin Tangrams"));
    EXPECT_EQ(w.toolPanel().button(ToolButton::Exit)->toolTip(), QStringLiteral("I have enough!"));
    EXPECT_EQ(Peer(w.game()).level, 1);
    EXPECT_EQ(Peer(w.game()).board.currentFigure, Shifted(0));
    EXPECT_EQ(w.patternWindow().pos(), QPoint(500, 50));
    EXPECT_TRUE(w.patternWindow().isVisible());
    EXPECT_EQ(w.patternWindow().caption(), QStringLiteral("humans - 1"));
    EXPECT_EQ(tongue, kTongueUnchosen);
}

TEST_F(MainWindowTest, ToolbarButtonsSitAtTheirPlacesAndCategoriesAreExclusive) {
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    // Humans at 132 and ABC at 300 are the first and last of the eight category buttons. The 168
    // pixels between them are seven steps of 24, one less than the button width of 25.
    const std::pair<ToolButton, QRect> places[] = {
        {ToolButton::Newgame, {4, 4, 25, 25}},  {ToolButton::Exit, {100, 4, 25, 25}},
        {ToolButton::Humans, {132, 4, 25, 25}}, {ToolButton::ABC, {300, 4, 25, 25}},
        {ToolButton::Select, {332, 4, 25, 25}}, {ToolButton::Tip, {404, 4, 25, 25}},
        {ToolButton::Sound, {436, 4, 25, 25}},  {ToolButton::Zorbo, {509, 4, 30, 25}}};
    for (auto [b, r] : places) EXPECT_EQ(w.toolPanel().button(b)->geometry(), r);
    // 4 pixels above the buttons, 25 for the buttons and 4 below give 33.
    EXPECT_EQ(w.toolPanel().height(), 33);
    w.toolPanel().SetCategory(5);
    // Each isChecked() adds 0 or 1. A sum of 1 together with category() == 5 shows that the button
    // checked at the start was released.
    int down = 0;
    for (int i = 0; i < 8; ++i)
        down +=
            w.toolPanel().button(static_cast<ToolButton>(kFirstCategoryButton + i))->isChecked();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(w.toolPanel().category(), 5);
    QTest::mouseClick(w.toolPanel().button(ToolButton::Sound), Qt::LeftButton);
    EXPECT_FALSE(w.toolPanel().soundOn());
}

TEST_F(MainWindowTest, StoredSettingsAreReadWithTheirCorrections) {
    WriteIni(
        "left=30\ntop=0x28\nwid=700\nhig=500\ntongue=2\nsound=0\nlevel=99\ngroup=12\n"
        "pleft=$100\nptop=77\n");
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    EXPECT_EQ(modal.seen, (std::vector<std::string>{"zt::TSplash"}));  // no language dialog
    EXPECT_EQ(w.pos(), QPoint(30, 40));
    EXPECT_EQ(w.frameGeometry().size(), QSize(700, 500));
    EXPECT_TRUE(w.toolPanel().button(ToolButton::ABC)->isChecked());
    EXPECT_FALSE(w.toolPanel().soundOn());
    EXPECT_EQ(Peer(w.game()).group, 7);
    EXPECT_EQ(Peer(w.game()).level, 2);  // lowered to the last figure of the category
    EXPECT_EQ(w.patternWindow().pos(), QPoint(256, 77));
    EXPECT_EQ(w.patternWindow().caption(), QStringLiteral("letters and numbers - 2"));
    EXPECT_EQ(w.toolPanel().button(ToolButton::Up)->toolTip(),
              QStringLiteral("I take the next Tangram."));
}

TEST_F(MainWindowTest, ALevelBelowOneAndANegativeGroupStartAtTheFirstFigure) {
    WriteIni("level=-5\ngroup=-1\ntongue=1\n");
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    EXPECT_EQ(Peer(w.game()).group, 0);
    EXPECT_EQ(Peer(w.game()).level, 1);
    EXPECT_EQ(w.patternWindow().caption(), QStringLiteral("Menschen - 1"));
    EXPECT_EQ(w.toolPanel().button(ToolButton::Twin)->toolTip(),
              QStringLiteral("Kategorie: Zwillingstangrams"));
}

TEST_F(MainWindowTest, ClosingWithYesWritesTheSettingsAndTheNextStartComesBack) {
    {
        ModalWatcher modal;
        modal.answers["zt::TTongueDlg"] = [](QWidget* d) {
            static_cast<TTongueDlg*>(d)->GermanBtn()->click();
        };
        modal.answers["zt::TEndGameDlg"] = AnswerYes;
        TMainform w(progDir(), ini());
        Start(w);
        EXPECT_EQ(tongue, kTongueGerman);
        w.move(120, 60);
        w.resize(QSize(640, 480) - (w.frameGeometry().size() - w.size()));
        w.patternWindow().move(700, 90);
        Peer(w.game()).level = 3;
        EXPECT_TRUE(w.close());
        EXPECT_EQ(modal.seen.back(), "zt::TEndGameDlg");
    }
    // Written in two batches: the main window's keys at close, then the pattern window's.
    EXPECT_EQ(IniText(),
              "[Zorbo Tangram 2]\nsound=1\nleft=120\ntop=60\nwid=640\nhig=480\nlevel=3\n"
              "group=0\ntongue=1\nsave=\npleft=700\nptop=90\n");
    tongue = kTongueUnchosen;
    ModalWatcher modal;
    TMainform again(progDir(), ini());
    Start(again);
    EXPECT_EQ(modal.seen, (std::vector<std::string>{"zt::TSplash"}));
    EXPECT_EQ(tongue, kTongueGerman);
    EXPECT_EQ(again.pos(), QPoint(120, 60));
    EXPECT_EQ(again.frameGeometry().size(), QSize(640, 480));
    EXPECT_EQ(Peer(again.game()).level, 3);
    EXPECT_EQ(again.patternWindow().pos(), QPoint(700, 90));
    EXPECT_EQ(again.patternWindow().caption(), QStringLiteral("Menschen - 3"));
}

TEST_F(MainWindowTest, AnsweringNoKeepsTheProgramRunningAndWritesNothing) {
    ModalWatcher modal;  // closes TEndGameDlg: the same as its Cancel
    auto w = std::make_unique<TMainform>(progDir(), ini());
    Start(*w);
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(modal.seen.back(), "zt::TEndGameDlg");
    // No settings file was written before the start, so its absence shows that neither the start
    // nor the refused close created one.
    EXPECT_FALSE(fs::exists(ini()));
    modal.answers["zt::TEndGameDlg"] = [](QWidget* d) {
        static_cast<TEndGameDlg*>(d)->CancelBtn()->click();
    };
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(fs::exists(ini()));
}

TEST_F(MainWindowTest, MaximisedAtCloseKeepsTheStoredGeometry) {
    WriteIni("left=11\ntop=12\nwid=613\nhig=414\ntongue=0\n");
    ModalWatcher modal;
    modal.answers["zt::TEndGameDlg"] = AnswerYes;
    {
        TMainform w(progDir(), ini());
        Start(w);
        w.showMaximized();
        // Lets the change to the maximised state arrive before the window is closed.
        QTest::qWait(20);
        EXPECT_TRUE(w.close());
    }
    const std::string text = IniText();
    // The odd numbers are not the defaults, so finding them unchanged shows that the maximised
    // size did not replace them.
    EXPECT_NE(text.find("left=11\ntop=12\nwid=613\nhig=414\n"), std::string::npos) << text;
    EXPECT_NE(text.find("sound=1"), std::string::npos);
    // The file above had no pleft, so the default of 500 shows that the pattern window's values
    // were still written.
    EXPECT_NE(text.find("pleft=500"), std::string::npos);
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
    // The settings "folder" is a regular file: no write can succeed.
    std::ofstream(dir_ / "blocker") << "x";
    const fs::path blocked = dir_ / "blocker" / "ziroziza.ini";
    // Declared outside the inner block, so it still answers and records a message that comes while
    // the window is being destroyed.
    ModalWatcher modal;
    modal.answers["zt::TEndGameDlg"] = AnswerYes;
    {
        TMainform w(progDir(), blocked);
        Start(w);
        EXPECT_TRUE(w.close());
        // Stops the test here if no message came, since back() on an empty vector is undefined.
        ASSERT_FALSE(modal.messages.empty());
        EXPECT_TRUE(modal.messages.back().contains(QStringLiteral("ziroziza.ini")));
    }
    // The pattern window's own write fails as well, and says so.
    EXPECT_EQ(modal.messages.size(), 2u);
}

TEST_F(MainWindowTest, AMissingFigureFileEndsTheStartWithItsMessage) {
    fs::remove(dir_ / "prog" / "pelm.dat");
    // German is set in the file and in the global, so the expected message does not depend on
    // whether the settings are read before the figure file.
    WriteIni("tongue=1\n");
    tongue = kTongueGerman;
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    // A failed start does not throw: the constructor reports the error and started() stays false,
    // which callers must check before going on.
    EXPECT_FALSE(w.started());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].toStdString(),
              "Datei pelm.dat konnte nicht gefunden werden. Programm wird abgebrochen.");
}

TEST_F(MainWindowTest, ThePatternWindowAndTheChooserNameEachFigureByItsLineInTheNamesFile) {
    // A line per record of the figure file: 0/1, 7/1, 0/2, 0/3, 7/2.
    std::ofstream(dir_ / "prog" / "pelm.nam", std::ios::binary)
        << "Eins\tone\nSieben\tseven\nZwei\ttwo\n<b>Drei</b>\t<b>three</b>\nAcht\teight\n";
    WriteIni("tongue=0\ngroup=7\nlevel=2\n");
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    TPatForm& pattern = w.patternWindow();
    EXPECT_EQ(ShownText(pattern.toolTip()), QStringLiteral("eight"));
    w.toolPanel().button(ToolButton::Humans)->click();  // the save question is closed
    ASSERT_EQ(w.game().group(), 0);
    EXPECT_EQ(ShownText(pattern.toolTip()), QStringLiteral("two"));
    w.toolPanel().button(ToolButton::Up)->click();
    EXPECT_EQ(ShownText(pattern.toolTip()), QStringLiteral("<b>three</b>"));
    tongue = kTongueGerman;  // as the about box switches it
    w.ApplyLanguage();
    pattern.Refresh();
    EXPECT_EQ(ShownText(pattern.toolTip()), QStringLiteral("<b>Drei</b>"));

    TSelectDlg& chooser = w.selectDlg();
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    for (const auto& [k, shown] : {std::pair{0, "Eins"}, std::pair{2, "<b>Drei</b>"}}) {
        const ThumbOrigin o = ThumbnailOrigin(k);
        const QPoint at(o.x + 60, o.y + 50);
        QHelpEvent help(QEvent::ToolTip, at, chooser.box()->mapToGlobal(at));
        QCoreApplication::sendEvent(chooser.box(), &help);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(ShownText(QToolTip::text()), QString::fromUtf8(shown));
    }
    QToolTip::hideText();
    chooser.hide();
}

TEST_F(MainWindowTest, TheBoardFollowsTheWindowSizeAndShowsTheBlackPieces) {
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    // The toolbar takes 33 of the 533 pixels and leaves 800 x 500. Cells of 6 pixels give 121 * 6
    // + 1 = 727 by 81 * 6 + 1 = 487, and centring puts the board at x 37 and y 33 + 7 = 40.
    w.resize(800, 533);  // the client area
    QApplication::processEvents();
    EXPECT_EQ(w.box().geometry(), QRect(37, 40, 727, 487));
    const QImage& board = w.box().picture().image();
    ASSERT_EQ(board.size(), QSize(727, 487));
    // The square starts at the left edge, middle (cells 2..11 x 37..46); the middle is free.
    EXPECT_EQ(board.pixelColor(7 * 6, 42 * 6), QColor(Qt::black));
    // Cell (60, 40) is the centre of the 121 x 81 cells, and shows the bare grey background.
    EXPECT_EQ(board.pixelColor(60 * 6, 40 * 6), QColor(192, 192, 192));
    // Only 67 pixels of height remain under the toolbar, too few for 81 cells of even one pixel.
    // The cell size is 0, and 0 * 121 + 1 leaves a single pixel.
    w.resize(100, 100);
    QApplication::processEvents();
    EXPECT_EQ(w.box().size(), QSize(1, 1));  // a cell size of 0 collapses the board
    // Grabbing forces a paint, so drawing is exercised with the collapsed board too.
    const QImage grabbed = w.grab().toImage();
    EXPECT_FALSE(grabbed.isNull());
}

TEST_F(MainWindowTest, TheExitButtonAsksBeforeClosing) {
    ModalWatcher modal;
    TMainform w(progDir(), ini());
    Start(w);
    QTest::mouseClick(w.toolPanel().button(ToolButton::Exit), Qt::LeftButton);
    EXPECT_EQ(modal.seen.back(), "zt::TEndGameDlg");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, TheHelpButtonsOpenTheirTopicsAndClosingTheGameClosesTheHelp) {
    WriteIni("tongue=1\n");
    ModalWatcher modal;
    modal.answers["zt::TEndGameDlg"] = AnswerYes;
    TMainform w(progDir(), ini());
    Start(w);
    w.toolPanel().button(ToolButton::Zorbo)->click();
    ASSERT_NE(w.help().window(), nullptr);
    // A QPointer turns null when its window is deleted, so the check below holds whether the old
    // help is deleted or only hidden.
    const QPointer<QWidget> games = w.help().window();
    EXPECT_EQ(w.help().currentFile(), QStringLiteral("ZOGA.HLP"));
    EXPECT_EQ(w.help().currentTopic(), QStringLiteral("Zorbo_Games_d"));
    w.toolPanel().button(ToolButton::Rules)->click();
    QApplication::processEvents();
    EXPECT_TRUE(games.isNull() || !games->isVisible());  // the games help closed first
    EXPECT_EQ(w.help().currentFile(), QStringLiteral("PELM2.HLP"));
    EXPECT_EQ(w.help().currentTopic(), QStringLiteral("Das_Spiel"));
    // Taken before the close, so that it keeps watching this very window.
    const QPointer<QWidget> rulesWindow = w.help().window();
    EXPECT_TRUE(w.close());
    QApplication::processEvents();
    EXPECT_TRUE(rulesWindow.isNull() || !rulesWindow->isVisible());
}

TEST(Application, TheSettingsFileLivesInTheConfigFolder) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("zt-xdg-" + std::to_string(::getpid()));
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "conf").string()));
    EXPECT_EQ(SettingsFilePath(), dir / "conf" / "ziroziza.ini");
    // The test never creates this folder itself, so SettingsFilePath() must have done it.
    EXPECT_TRUE(fs::is_directory(dir / "conf"));
    qputenv("XDG_CONFIG_HOME", old);
    fs::remove_all(dir);
}

TEST(Application, AnErrorInAnEventHandlerIsReportedAndTheLoopGoesOn) {
    std::vector<QString> reported;
    ZtApplication::SetErrorReporter([&](const QString& t) { reported.push_back(t); });
    QObject target;
    // The timer fires only once the event loop runs, inside qWait() below, so the exception is
    // thrown during event delivery and not in the test body.
    QTimer::singleShot(0, &target,
                       [] { throw InvariantError("board cell (200, 0) out of range"); });
    QTest::qWait(20);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QStringLiteral("board cell (200, 0) out of range"));
    // The reporter refers to the local vector and must not be called after the test has returned.
    ZtApplication::SetErrorReporter(nullptr);
}

}  // namespace
}  // namespace zt
