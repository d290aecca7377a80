// Start-up to the first painted main window, for timing from outside:
//   startup_probe game   the real main window (with the figure file beside this program)
//   startup_probe empty  an empty window with the same toolbar: the floor
// Right after the first paint of the main window (and its children) the probe prints the
// wall clock (nanoseconds since the epoch) and ends; bench/startup.sh takes the time from
// the launch to that moment, so ending the process is not counted.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/toolbar.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Once the paint of the window and its children has run.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL +
                                          now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    zt::ZtApplication app(argc, argv);
    FirstPaint probe;
    const bool game = argc > 1 && std::strcmp(argv[1], "game") == 0;
    std::unique_ptr<QWidget> window;
    if (game) {
        auto w = std::make_unique<zt::TMainform>(
            QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/"),
            zt::SettingsFilePath());
        if (!w->started()) return 1;
        window = std::move(w);
    } else {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 50, 600, 450);
        new zt::Toolbar(window.get());
    }
    window->installEventFilter(&probe);
    window->show();
    return app.exec();
}
