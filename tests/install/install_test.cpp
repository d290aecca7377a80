// The game as a desktop program: installed into a temporary prefix by `cmake --install`,
// started from there through its launcher, and its desktop entry and AppStream metadata
// checked by the desktop's own validators when they are installed.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace zt {
namespace {

const QString kBuildDir = QStringLiteral(ZT_BUILD_DIR);
const QString kBuiltProgDir = QStringLiteral(ZT_BUILT_PROG_DIR);

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a run of the game left on its error channel, and whether it was still running when
// the test ended it.
struct GameRun {
    bool started = false;
    bool runningAfterWait = false;
    QString stderrText;
};

// Starts `program` as the desktop would, on the offscreen platform with a settings file of
// its own (English, so no language question comes up), waits, then ends it. Qt's painting
// log names every window that gets painted, so the log shows whether a message box came up.
GameRun StartGame(const QString& program, const QString& configHome, int waitMs) {
    QDir().mkpath(configHome);
    QFile ini(configHome + QStringLiteral("/ziroziza.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Zorbo Tangram 2]\ntongue=0\n");
    ini.close();

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(configHome);  // not the program folder: it must find that itself
    game.start(program, {});
    GameRun run;
    run.started = game.waitForStarted(5000);
    if (!run.started) return run;
    QTest::qWait(waitMs);
    run.runningAfterWait = game.state() == QProcess::Running;
    game.terminate();
    if (!game.waitForFinished(3000)) {
        game.kill();
        game.waitForFinished(3000);
    }
    run.stderrText = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

class InstalledGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(prefix_->isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(ZT_CMAKE_COMMAND),
                      {"--install", kBuildDir, "--prefix", prefix_->path()});
        ASSERT_TRUE(install.waitForFinished(60000));
        installLog_ = QString::fromLocal8Bit(install.readAll()).toStdString();
        installExit_ = install.exitCode();
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override { ASSERT_EQ(installExit_, 0) << installLog_; }

    static QString Installed(const QString& relative) { return prefix_->path() + "/" + relative; }
#ifdef ZT_TEST_GAMES_LAYOUT
    static QString ProgDir() { return Installed("lib/games/zorbo-tangram/"); }
    static QString Launcher() { return Installed("games/zorbo-tangram"); }
#else
    static QString ProgDir() { return Installed("lib/zorbo-tangram/"); }
    static QString Launcher() { return Installed("bin/zorbo-tangram"); }
#endif

    static std::unique_ptr<QTemporaryDir> prefix_;
    static std::string installLog_;
    static int installExit_;
};

std::unique_ptr<QTemporaryDir> InstalledGame::prefix_;
std::string InstalledGame::installLog_;
int InstalledGame::installExit_ = -1;

TEST_F(InstalledGame, PutsTheGameAndEveryFileItReadsIntoOneFolder) {
    QStringList expected = {"zorbo-tangram", "pelm.dat", "pelm.nam", "b0.bmp", "README.md"};
    for (int n = 1; n <= 6; ++n) expected << QStringLiteral("w%1.wav").arg(n);
    // the help files go along whenever the build put them beside the game
    for (const QString& help : {QStringLiteral("PELM2.HLP"), QStringLiteral("ZOGA.HLP")}) {
        if (QFileInfo::exists(kBuiltProgDir + "/" + help)) expected << help;
    }
    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        const QString built = kBuiltProgDir + "/" + name;
        const QString installed = ProgDir() + name;
        ASSERT_TRUE(QFileInfo::exists(installed));
        if (name == "zorbo-tangram") {
            EXPECT_TRUE(QFileInfo(installed).isExecutable());
            continue;  // the install strips the build's run path, so the bytes differ
        }
        const QByteArray bytes = Contents(installed);
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, Contents(built)) << "the same bytes as in the build";
    }
    // and nothing else: no test left-overs, no settings
    QStringList found = QDir(ProgDir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);
}

TEST_F(InstalledGame, PutsALauncherOnThePathThatRunsTheInstalledGame) {
    const QString launcher = Launcher();
    ASSERT_TRUE(QFileInfo(launcher).isExecutable());
#ifdef ZT_TEST_GAMES_LAYOUT
    // a relative link, so the package's files work wherever they are unpacked
    EXPECT_EQ(std::filesystem::read_symlink(launcher.toStdString()).string(),
              "../lib/games/zorbo-tangram/zorbo-tangram");
#else
    const QString script = QString::fromUtf8(Contents(launcher));
    EXPECT_TRUE(script.startsWith("#!/bin/sh\n")) << script.toStdString();
    EXPECT_TRUE(script.contains("exec \"" + ProgDir() + "zorbo-tangram\" \"$@\""))
        << script.toStdString();
#endif
}

TEST_F(InstalledGame, StartsFromTheLauncherAndFindsItsData) {
    QTemporaryDir config;
    const GameRun run = StartGame(Launcher(), config.path() + "/config", 1500);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.runningAfterWait) << run.stderrText.toStdString();
    EXPECT_FALSE(run.stderrText.contains("pelm.dat")) << run.stderrText.toStdString();
    EXPECT_FALSE(run.stderrText.contains("QMessageBox")) << "an error message came up";
    EXPECT_TRUE(run.stderrText.contains("name=\"Mainform\"")) << "the main window was painted";
}

// The check above can tell: the same program without its folder shows the error message.
TEST_F(InstalledGame, WithoutItsDataFolderTheGameShowsTheErrorInstead) {
    QTemporaryDir elsewhere;
    const QString lonely = elsewhere.path() + "/zorbo-tangram";
    ASSERT_TRUE(QFile::copy(ProgDir() + "zorbo-tangram", lonely));
    const GameRun run = StartGame(lonely, elsewhere.path() + "/config", 1500);
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stderrText.contains("QMessageBox")) << run.stderrText.left(2000).toStdString();
    EXPECT_FALSE(run.stderrText.contains("name=\"Mainform\""));
}

TEST_F(InstalledGame, InstallsTheIconAtEveryThemeSize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QString file =
            Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/zorbo-tangram.png").arg(size));
        QImage icon;
        ASSERT_TRUE(icon.load(file));
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

TEST_F(InstalledGame, TheDesktopEntryStartsTheLauncherWithTheInstalledIcon) {
    const QString entry =
        QString::fromUtf8(Contents(Installed("share/applications/zorbo-tangram.desktop")));
    ASSERT_FALSE(entry.isEmpty());
    const QStringList lines = entry.split('\n');
    for (const char* line : {"Exec=zorbo-tangram", "Icon=zorbo-tangram", "Type=Application",
                             "Categories=Game;LogicGame;", "GenericName=Tangram puzzle"}) {
        EXPECT_TRUE(lines.contains(line)) << line;
    }
    for (const char* key : {"Name[de]=", "Comment[de]=", "Name=", "Comment="}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(key);
        })) << key;
    }
    EXPECT_TRUE(QFileInfo::exists(Installed("share/metainfo/zorbo-tangram.metainfo.xml")));
}

TEST_F(InstalledGame, InstallsTheManualPage) {
    const QByteArray page = Contents(Installed("share/man/man6/zorbo-tangram.6"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.startsWith(".TH ZORBO-TANGRAM 6 ")) << page.left(80).toStdString();
}

// What a short run of the launcher printed and returned.
struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the launcher with no display of any kind: --help and friends must not need one.
Answer RunWithoutDisplay(const QString& program, const QStringList& args) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    run.setProcessEnvironment(env);
    run.start(program, args);
    Answer a;
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished(3000);
        return a;
    }
    a.exitCode = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    a.out = QString::fromLocal8Bit(run.readAllStandardOutput());
    a.err = QString::fromLocal8Bit(run.readAllStandardError());
    return a;
}

TEST_F(InstalledGame, AnswersHelpAndVersionWithoutADisplay) {
    const Answer help = RunWithoutDisplay(Launcher(), {"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: zorbo-tangram")) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const Answer version = RunWithoutDisplay(Launcher(), {"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_TRUE(version.out.startsWith("Zorbo Tangram 2 " ZT_PROJECT_VERSION "\n"))
        << version.out.toStdString();
}

TEST_F(InstalledGame, RefusesAnUnknownOptionWithOneLineAndStatusTwo) {
    const Answer bad = RunWithoutDisplay(Launcher(), {"--no-such-option"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    EXPECT_EQ(bad.err.count('\n'), 1) << bad.err.toStdString();
    EXPECT_TRUE(bad.err.contains("--no-such-option")) << bad.err.toStdString();
}

// Qt's own options still reach Qt: without a display the game starts only because
// -platform offscreen is given on its command line.
TEST_F(InstalledGame, QtsOwnPlatformOptionStillWorks) {
    QTemporaryDir config;
    const QString configHome = config.path() + "/config";
    QDir().mkpath(configHome);
    QFile ini(configHome + "/ziroziza.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Zorbo Tangram 2]\ntongue=0\nsound=0\n");
    ini.close();
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("XDG_CONFIG_HOME", configHome);
    game.setProcessEnvironment(env);
    game.start(Launcher(), {"-platform", "offscreen", "-reverse"});
    ASSERT_TRUE(game.waitForStarted(5000));
    QTest::qWait(1500);
    EXPECT_EQ(game.state(), QProcess::Running)
        << QString::fromLocal8Bit(game.readAllStandardError()).toStdString();
    game.kill();
    game.waitForFinished(3000);
}

TEST_F(InstalledGame, TheMetadataNamesThisReleaseAndSpeaksGermanToo) {
    const QString meta =
        QString::fromUtf8(Contents(Installed("share/metainfo/zorbo-tangram.metainfo.xml")));
    EXPECT_TRUE(meta.contains("<release version=\"" ZT_PROJECT_VERSION "\""))
        << "the newest release";
    EXPECT_TRUE(meta.contains("<content_rating type=\"oars-1.1\""));
    EXPECT_TRUE(
        meta.contains("<launchable type=\"desktop-id\">zorbo-tangram.desktop</launchable>"));
    EXPECT_TRUE(meta.contains("<keyword xml:lang=\"de\">"));
    EXPECT_TRUE(meta.contains("Zorbo Games"));
}

struct Validator {
    const char* tool;
    QStringList args;
    const char* file;
};

// The id is not in reverse-DNS form because the maker has no domain of their own; the
// validator is told to take that as a remark, and fails on anything else it would warn about.
class DesktopValidation : public InstalledGame, public ::testing::WithParamInterface<int> {};

TEST_P(DesktopValidation, PassesTheDesktopsOwnValidator) {
    const Validator validators[] = {
        {"desktop-file-validate", {}, "share/applications/zorbo-tangram.desktop"},
        {"appstreamcli",
         {"validate", "--no-net", "--override=cid-desktopapp-is-not-rdns=info"},
         "share/metainfo/zorbo-tangram.metainfo.xml"},
    };
    const Validator& v = validators[GetParam()];
    const QString tool = QStandardPaths::findExecutable(v.tool);
    if (tool.isEmpty()) {
        GTEST_SKIP() << v.tool << " is not installed (desktop-file-utils, appstream)";
    }
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(tool, QStringList(v.args) << Installed(v.file));
    ASSERT_TRUE(check.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(check.readAll());
    EXPECT_EQ(check.exitCode(), 0) << out.toStdString();
    EXPECT_FALSE(out.contains("W:") || out.contains("E:") || out.contains("warning"))
        << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DesktopFileAndAppStream, DesktopValidation, ::testing::Values(0, 1));

}  // namespace
}  // namespace zt
