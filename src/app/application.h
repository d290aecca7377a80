// The application object: it catches every error an event handler lets escape, once, at
// the event loop, shows it to the player and lets the program go on.
#pragma once

#include <QApplication>
#include <filesystem>
#include <functional>

namespace zt {

class ZtApplication : public QApplication {
public:
    ZtApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Where caught errors go; by default (and after nullptr) a critical message box.
    static void SetErrorReporter(std::function<void(const QString&)> report);
    static void ReportError(const QString& text);
};

// The settings file "ziroziza.ini" in the user's configuration folder (XDG_CONFIG_HOME,
// else ~/.config), which is created when missing.
std::filesystem::path SettingsFilePath();

}  // namespace zt
