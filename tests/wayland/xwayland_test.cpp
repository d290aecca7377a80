// Without the player's word the game picks XWayland in a Wayland session that has it, and
// there the windows go where the settings say: the game is started as a child under the
// test's Weston and looked at through the X server.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/qtprint.h"
#include "wayland/weston.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// What one X tool prints about a window.
QString XTool(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(
        QString::fromLatin1(tool),
        QStringList{QStringLiteral("-display"), QString::fromStdString(Weston().display)} + args);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int Number(const QString& text, const QString& label) {
    const QRegularExpression re(QRegularExpression::escape(label) +
                                QStringLiteral(R"(\s*(-?\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -100000;
}

class XWaylandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Weston().running()) GTEST_SKIP() << "no Weston to test on: " << Weston().failure;
        dir_ = fs::temp_directory_path() / ("zt-xwayland-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "ziroziza.ini")
            << "[Zorbo Tangram 2]\nleft=130\ntop=70\nwid=640\nhig=480\npleft=820\nptop=90\n"
               "tongue=0\nsound=0\n";
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    std::string IniText() const {
        std::ifstream in(dir_ / "ziroziza.ini");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

TEST_F(XWaylandTest, WithoutAChosenPlatformTheGameRunsOnXcbAtTheStoredPlaces) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Weston().display));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromStdString(Weston().socket));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(Weston().runtimeDir));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir_.string()));
    // As a Wayland desktop says it; Qt itself would then take Wayland.
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // Under the sanitizers: the X keyboard library hands strndup a name without its NUL,
    // which strndup allows but the strict string check does not.
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(ZT_PLATFORMPROBE_PATH),
               {QStringLiteral(ZT_TEST_PROG_DIR) + QLatin1Char('/')});
    ASSERT_TRUE(game.waitForStarted(5000));
    ASSERT_TRUE(game.waitForReadyRead(15000)) << game.readAllStandardError().toStdString();
    const QStringList ready =
        QString::fromLatin1(game.readLine()).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(ready.size(), 4) << ready.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ready[1], QStringLiteral("xcb"));

    // Both windows are X windows, on the screen.
    const QString mainInfo = XTool("xwininfo", {QStringLiteral("-id"), ready[2]});
    const QString patternInfo = XTool("xwininfo", {QStringLiteral("-id"), ready[3]});
    EXPECT_TRUE(mainInfo.contains(QStringLiteral("IsViewable"))) << mainInfo.toStdString();
    EXPECT_TRUE(patternInfo.contains(QStringLiteral("IsViewable"))) << patternInfo.toStdString();
    // The main window's frame starts at the stored place: the client area lies just inside
    // it, below the title bar.
    const int dx = Number(mainInfo, QStringLiteral("Absolute upper-left X:")) - 130;
    const int dy = Number(mainInfo, QStringLiteral("Absolute upper-left Y:")) - 70;
    EXPECT_TRUE(dx >= 0 && dx <= 16 && dy >= 0 && dy <= 48)
        << "client area " << dx << ", " << dy << " from the stored place";
    // The pattern window asks for its stored place and is a utility window that X keeps
    // with the game's windows.
    const QString hints = XTool("xprop", {QStringLiteral("-id"), ready[3]});
    EXPECT_TRUE(hints.contains(QStringLiteral("user specified location: 820, 90")))
        << hints.toStdString();
    EXPECT_TRUE(hints.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")));
    EXPECT_TRUE(hints.contains(QStringLiteral("WM_TRANSIENT_FOR")));

    game.write("close\n");
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    // Read back as placed: what X reported at the close is what the game was given.
    EXPECT_EQ(IniText(),
              "[Zorbo Tangram 2]\nleft=130\ntop=70\nwid=640\nhig=480\npleft=820\nptop=90\n"
              "tongue=0\nsound=0\nlevel=1\ngroup=0\nsave=\n");
}

}  // namespace
}  // namespace zt
