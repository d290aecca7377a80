// Start-up to the first painted main window, for timing from outside:
//   startup_probe game   the real main window (with the figure file beside this program)
//   startup_probe empty  an empty window with the same toolbar: the floor
// The process ends as soon as the main window has painted once. bench/startup.sh runs both
// repeatedly and prints the medians.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstring>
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
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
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
