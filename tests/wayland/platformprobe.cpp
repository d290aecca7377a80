// The game's start exactly as main() makes it, for a test that runs it under Weston: once
// the windows stand it prints "ready <platform> <main window id> <pattern window id>"; a
// line "close" on its input closes the game with Yes, which writes the settings.
#include <unistd.h>

#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/messagedialogs.h"
#include "app/platformchoice.h"
#include "figures/patternwindow.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zt_platformprobe PROGDIR\n");
        return 2;
    }
    zt::ApplyPlatformChoice(argc, argv);
    zt::ZtApplication app(argc, argv);
    // The quit question is answered Yes; every other modal window (the splash) is closed.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) return;
        if (auto* end = qobject_cast<zt::TEndGameDlg*>(w))
            end->done(zt::Result::Yes);
        else
            w->close();
    });
    answer.start(10);
    zt::TMainform w(QString::fromLocal8Bit(argv[1]), zt::SettingsFilePath());
    if (!w.started()) return 1;
    QObject::connect(
        &w, &zt::TMainform::closed, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    w.show();
    QTimer ready;
    int polls = 0;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        // A little after the first activation, so the window manager has placed both.
        if (w.windowTitle().isEmpty() || !w.patternWindow().isVisible() || ++polls < 30) return;
        ready.stop();
        std::printf("ready %s %llu %llu\n", qPrintable(QGuiApplication::platformName()),
                    static_cast<unsigned long long>(w.winId()),
                    static_cast<unsigned long long>(w.patternWindow().winId()));
        std::fflush(stdout);
    });
    ready.start(10);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0 || std::string(line).rfind("close", 0) == 0) {
            input.setEnabled(false);
            w.close();
        }
    });
    return app.exec();
}
