#include "app/application.h"

#include <QDir>
#include <QStandardPaths>
#include <exception>

#include "app/messagebox.h"
#include "app/settings.h"

namespace zt {

namespace {

void MessageBoxReport(const QString& text) {
    ShowError(nullptr, text);
}

// The static is built on first use, already set to the message box, so ReportError works even if
// SetErrorReporter was never called.
std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> report = MessageBoxReport;
    return report;
}

}  // namespace

ZtApplication::ZtApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Zorbo Tangram 2"));
    setApplicationVersion(QStringLiteral("2.2"));
}

bool ZtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
    // After an exception the event counts as not handled.
    return false;
}

void ZtApplication::SetErrorReporter(std::function<void(const QString&)> report) {
    Reporter() = report ? std::move(report) : MessageBoxReport;
}

void ZtApplication::ReportError(const QString& text) {
    Reporter()(text);
}

std::filesystem::path SettingsFilePath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(dir);
    return std::filesystem::path(dir.toStdString()) / std::string(kSettingsFileName);
}

}  // namespace zt
