// Program entry: the main window first (it reads the settings and the figures), then the
// event loop until the main window closes.
#include <iostream>

#include "app/application.h"
#include "app/commandline.h"
#include "app/mainwindow.h"
#include "app/platformchoice.h"

int main(int argc, char** argv) {
    // --help, --version and unknown options are answered before Qt needs a display.
    if (const auto status = zt::AnswerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    // Through XWayland the game places its windows and keeps the pattern window on top;
    // natively on Wayland it could do neither. Qt reads the choice in the constructor.
    zt::ApplyPlatformChoice(argc, argv);
    zt::ZtApplication app(argc, argv);
    const QString progDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    zt::TMainform mainform(progDir, zt::SettingsFilePath());
    if (!mainform.started()) return 1;
    // exit(), not quit(): quit() would ask every window to close first, and the pattern
    // window refuses to close while the game runs.
    QObject::connect(
        &mainform, &zt::TMainform::closed, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    mainform.show();
    return app.exec();
}
