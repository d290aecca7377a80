// Program entry: the main window first (it reads the settings and the figures), then the
// event loop until the main window closes.
#include <QDir>
#include <QStandardPaths>

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/settings.h"

int main(int argc, char** argv) {
    zt::ZtApplication app(argc, argv);
    const QString progDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(configDir);
    const QString iniPath =
        configDir + QLatin1Char('/') + QString::fromUtf8(zt::kSettingsFileName.data(),
                                                         static_cast<int>(zt::kSettingsFileName.size()));
    zt::TMainform mainform(progDir, iniPath.toStdString());
    if (!mainform.started()) return 1;
    mainform.show();
    return app.exec();
}
