// Start-up to the first painted main window, for timing from outside:
//   startup_probe game   the real main window (with the figure file beside this program)
//   startup_probe empty  an empty window with the same toolbar: the floor
//   startup_probe session  the real main window, played for a while before it ends: every
//                          category, every dialog and the help shown, pieces dragged and
//                          turned, hints taken (for the peak memory of a running game)
// The clock stops when the first frame of the main window, with all its children, has been
// painted and handed to the screen: the probe handles the window's first expose itself,
// which paints and flushes at once, then prints the wall clock (nanoseconds since the
// epoch) and ends. bench/startup.sh takes the time from the launch to that moment.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/helpwindow.h"
#include "app/infodialog.h"
#include "app/mainwindow.h"
#include "app/toolbar.h"
#include "figures/selectdialog.h"
#include "figures/statdialog.h"

namespace {

class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, std::function<void()> then)
        : window_(window), then_(std::move(then)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Expose || done_ || o != window_.windowHandle() ||
            !window_.windowHandle()->isExposed())
            return false;
        done_ = true;
        o->event(e);  // paints the window and its children and flushes them
        if (then_) {
            QTimer::singleShot(0, qApp, [this] {
                then_();
                std::_Exit(0);
            });
            return true;
        }
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    QWidget& window_;
    std::function<void()> then_;
    bool done_ = false;
};

void Show(QWidget& w) {
    w.show();
    QApplication::processEvents();
    w.hide();
}

// A while of play, with every window the game has opened once.
void PlayAWhile(zt::TMainform& w) {
    for (int i = 0; i < zt::kCategories; ++i) {
        w.toolPanel().button(static_cast<zt::ToolButton>(zt::kFirstCategoryButton + i))->click();
        zt::Game& g = w.game();
        const int cell = g.cellW();
        for (int step = 0; step < 40; ++step) {  // carry the large triangle about
            g.boxMouseDown(zt::Game::Button::Left, 8 * cell, 8 * cell);
            g.boxMouseMove(true, (30 + step) * cell, 40 * cell);
            g.boxMouseDown(zt::Game::Button::Left, (30 + step) * cell, 40 * cell);
        }
        if (g.tipEnabled()) w.toolPanel().button(zt::ToolButton::Tip)->click();
        QApplication::processEvents();
    }
    Show(w.selectDlg());
    Show(w.statDlg());
    Show(w.infoDlg());
    zt::rules(w.help());
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    zt::ZtApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    std::unique_ptr<QWidget> window;
    std::function<void()> then;
    if (mode == "game" || mode == "session") {
        auto w = std::make_unique<zt::TMainform>(
            QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/"),
            zt::SettingsFilePath());
        if (!w->started()) return 1;
        // memory.sh names a saved game in the settings, so that switching categories asks
        // for no file name.
        if (mode == "session") then = [game = w.get()] { PlayAWhile(*game); };
        window = std::move(w);
    } else {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 50, 600, 450);
        new zt::Toolbar(window.get());
    }
    FirstFrame probe(*window, then);
    app.installEventFilter(&probe);
    window->show();
    return app.exec();
}
