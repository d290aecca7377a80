// The game played natively on Wayland, in this process, under the test's Weston: the
// pattern window stays with the main window, the caption is there from the start, and a
// round ends with the settings written as usual except the places, which the program
// cannot know there and writes back as it read them.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include "app/toolbar.h"
#include "board/boardview.h"
#include "figures/patternwindow.h"
#include "support/mainwindowfixture.h"
#include "support/qtprint.h"
#include "wayland/weston.h"

namespace zt {
namespace {

void SendMouse(QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(to.mapToGlobal(at)), button, buttons, {});
    QApplication::sendEvent(&to, &e);
}

class NativeWaylandTest : public MainWindowFixture {
protected:
    void SetUp() override {
        if (!Weston().running()) GTEST_SKIP() << "no Weston to test on: " << Weston().failure;
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
        WriteFigures({{0, Shifted(0)}, {0, Shifted(-1)}, {0, Shifted(2)}});
        std::ofstream(dir_ / "round.pmg").close();
        WriteIni(
            "left=130\ntop=70\nwid=640\nhig=480\npleft=820\nptop=90\ntongue=0\nsound=0\n"
            "save=" +
            (dir_ / "round.pmg").string() + "\n");
    }
};

TEST_F(NativeWaylandTest, ARoundKeepsTheStoredPlacesAndWritesEverythingElse) {
    ModalWatcher modal;
    modal.answers["zt::TEndGameDlg"] = AnswerYes;
    QSize outer;  // the size is written as elsewhere: the window with its decorations
    {
        TMainform w(progDir(), ini());
        ASSERT_TRUE(w.started());
        EXPECT_EQ(w.windowTitle(),
                  QStringLiteral("Zorbo Tangram - Game round.pmg"));  // before show
        w.show();
        // The first activation has run once the splash came and went.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !modal.seen.empty() && QApplication::activeModalWidget() == nullptr; },
            5000));
        EXPECT_EQ(modal.seen, (std::vector<std::string>{"zt::TSplash"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.patternWindow().isVisible(); }, 2000));
        ASSERT_NE(w.patternWindow().windowHandle(), nullptr);
        EXPECT_EQ(w.patternWindow().windowHandle()->transientParent(), w.windowHandle());
        EXPECT_TRUE(w.patternWindow().windowFlags().testFlag(Qt::Tool));
        w.resize(800, 533);  // cells of 6 pixels
        QApplication::processEvents();
        ASSERT_EQ(Peer(w.game()).cellW, 6);

        // Lift the square at cells 2..11 x 37..46, drag it ten cells right, put it down.
        const QPoint square(7 * 6 + 3, 42 * 6 + 3), dragged = square + QPoint(60, 0);
        SendMouse(w.box(), QEvent::MouseButtonPress, square, Qt::LeftButton, Qt::LeftButton);
        const int lifted = Peer(w.game()).board.liftedPiece;
        ASSERT_NE(lifted, 0);
        const int fromX = w.game().board().board.placement(lifted).x;
        SendMouse(w.box(), QEvent::MouseMove, dragged, Qt::NoButton, Qt::LeftButton);
        SendMouse(w.box(), QEvent::MouseButtonRelease, dragged, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(w.game().board().board.placement(lifted).x, fromX + 10);
        SendMouse(w.box(), QEvent::MouseButtonPress, QPoint(60 * 6, 20 * 6), Qt::LeftButton,
                  Qt::LeftButton);
        SendMouse(w.box(), QEvent::MouseButtonRelease, QPoint(60 * 6, 20 * 6), Qt::LeftButton,
                  Qt::NoButton);
        EXPECT_EQ(w.game().board().liftedPiece, 0);

        w.toolPanel().button(ToolButton::Tip)->click();
        EXPECT_EQ(w.game().currentState().hints(), 1);
        w.toolPanel().button(ToolButton::Up)->click();
        EXPECT_EQ(w.game().level(), 2);
        EXPECT_EQ(w.patternWindow().caption(), QStringLiteral("humans - 2"));

        // Wherever the compositor put the windows, the program was told other places.
        w.patternWindow().move(300, 400);
        outer = w.frameGeometry().size();
        EXPECT_GE(outer.width(), 800);
        EXPECT_TRUE(w.close());
        EXPECT_EQ(modal.seen.back(), "zt::TEndGameDlg");
    }
    EXPECT_EQ(IniText(),
              "[Zorbo Tangram 2]\nleft=130\ntop=70\nwid=" + std::to_string(outer.width()) +
                  "\nhig=" + std::to_string(outer.height()) +
                  "\npleft=820\nptop=90\ntongue=0\nsound=0\nsave=" + (dir_ / "round.pmg").string() +
                  "\nlevel=2\ngroup=0\n");
}

}  // namespace
}  // namespace zt
