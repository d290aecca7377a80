// The sound effects reach a real sound server: a PulseAudio server of the test's own with a
// null sink takes the game's sound, and a recording of the sink's monitor shows whether
// anything was heard. Without any server the game must go on all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace zt {
namespace {

const QString kSoundCheck = QStringLiteral(ZT_SOUNDCHECK_PATH);
const QString kProgDir = QStringLiteral(ZT_BUILT_PROG_DIR);

// What the null sink's monitor recorded: signed 16-bit samples.
struct Recording {
    qint64 samples = 0;
    qint64 loudSamples = 0;  // above a quiet hiss
    int peak = 0;
};

Recording Measure(const QByteArray& raw) {
    Recording r;
    r.samples = raw.size() / 2;
    for (qint64 i = 0; i < r.samples; ++i) {
        std::int16_t s;
        std::memcpy(&s, raw.constData() + 2 * i, 2);
        const int level = std::abs(static_cast<int>(s));
        r.peak = std::max(r.peak, level);
        if (level > 256) ++r.loudSamples;
    }
    return r;
}

// The client side: never start a server of its own, talk only to the one named.
QProcessEnvironment ClientEnvironment(const QString& home, const QString& server) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("PULSE_SERVER", server);
    env.insert("PULSE_CLIENTCONFIG", home + "/client.conf");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

struct CheckRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

CheckRun PlayThroughTheGamesPlayer(const QProcessEnvironment& env, int wave, bool soundOn,
                                   int timeoutMs) {
    QProcess check;
    check.setProcessEnvironment(env);
    check.start(kSoundCheck, {kProgDir, QString::number(wave), soundOn ? "on" : "off"});
    CheckRun run;
    run.finished = check.waitForFinished(timeoutMs);
    if (!run.finished) {
        check.kill();
        check.waitForFinished(3000);
    }
    run.exitCode = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
    run.out = QString::fromLocal8Bit(check.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(check.readAllStandardError());
    return run;
}

class NullSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"pulseaudio", "parec", "pactl"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                skipReason_ =
                    std::string(tool) + " is not installed (pulseaudio, pulseaudio-utils)";
                return;
            }
        }
        // PULSE_SERVER is a list split at blanks: a folder name without any
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zt-sound-XXXXXX");
        const QString runtime = dir_->path() + "/runtime";
        const QString home = dir_->path() + "/home";
        QDir().mkpath(runtime);
        QDir().mkpath(home);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        WriteFile(home + "/client.conf", "autospawn = no\n");
        WriteFile(dir_->path() + "/server.pa",
                  "load-module module-null-sink sink_name=nul\n"
                  "load-module module-native-protocol-unix\n"
                  "set-default-sink nul\n");
        socket_ = runtime + "/pulse/native";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("HOME", home);
        env.remove("PULSE_SERVER");
        server_ = std::make_unique<QProcess>();
        server_->setProcessEnvironment(env);
        server_->setProcessChannelMode(QProcess::MergedChannels);
        server_->start("pulseaudio", {"-n", "-F", dir_->path() + "/server.pa",
                                      "--exit-idle-time=-1", "--daemonize=no",
                                      "--log-target=stderr"});
        // Ready when pactl gets an answer through the server's socket.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000 && server_->state() != QProcess::NotRunning) {
            QProcess info;
            info.setProcessEnvironment(Client());
            info.start("pactl", {"info"});
            if (info.waitForFinished(3000) && info.exitCode() == 0) return;
            QTest::qWait(100);
        }
        skipReason_ = "the PulseAudio server did not start: " +
                      QString::fromLocal8Bit(server_->readAll()).left(1500).toStdString();
    }

    static void TearDownTestSuite() {
        if (server_) {
            server_->terminate();
            if (!server_->waitForFinished(5000)) server_->kill();
            server_->waitForFinished(3000);
        }
        server_.reset();
        dir_.reset();
    }

    void SetUp() override {
        if (!skipReason_.empty()) GTEST_SKIP() << "skipped: " << skipReason_;
    }

    static QProcessEnvironment Client() {
        return ClientEnvironment(dir_->path() + "/home", "unix:" + socket_);
    }

    // Records the sink while the game's player plays `wave`.
    static Recording Listen(int wave, bool soundOn, CheckRun& run) {
        QProcess parec;
        parec.setProcessEnvironment(Client());
        parec.start("parec", {"-d", "nul.monitor", "--raw", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=20"});
        EXPECT_TRUE(parec.waitForStarted(5000));
        QTest::qWait(300);  // the recording stream is connected
        run = PlayThroughTheGamesPlayer(Client(), wave, soundOn, 15000);
        QTest::qWait(300);
        parec.terminate();
        parec.waitForFinished(3000);
        return Measure(parec.readAllStandardOutput());
    }

    static void WriteFile(const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    static std::unique_ptr<QTemporaryDir> dir_;
    static std::unique_ptr<QProcess> server_;
    static QString socket_;
    static std::string skipReason_;
};

std::unique_ptr<QTemporaryDir> NullSinkTest::dir_;
std::unique_ptr<QProcess> NullSinkTest::server_;
QString NullSinkTest::socket_;
std::string NullSinkTest::skipReason_;

TEST_F(NullSinkTest, TheSolvedSoundArrivesAtTheSink) {
    CheckRun run;
    const Recording heard = Listen(5, true, run);
    ASSERT_TRUE(run.finished) << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("beep")) << run.out.toStdString();
    std::printf("[ sink     ] %lld samples recorded, %lld loud, peak %d\n",
                static_cast<long long>(heard.samples), static_cast<long long>(heard.loudSamples),
                heard.peak);
    ASSERT_GT(heard.samples, 0) << "the monitor recorded nothing at all";
    EXPECT_GT(heard.peak, 4000);
    // w5 lasts a second; most of it is well above the hiss
    EXPECT_GT(heard.loudSamples, 44100 / 4);
}

// The short effects, the ticks too, arrive whole: about as many loud samples as the wave
// file holds (the sink resamples nothing: both run at 44100 Hz). The long solved sound has
// its own test above.
TEST_F(NullSinkTest, EveryShortEffectArrivesWhole) {
    for (int w : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(w);
        QFile file(kProgDir + QStringLiteral("/w%1.wav").arg(w));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const Recording inFile = Measure(file.readAll().mid(44));
        CheckRun run;
        const Recording heard = Listen(w, true, run);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        std::printf("[ sink     ] w%d: %lld of %lld loud samples arrived, peak %d\n", w,
                    static_cast<long long>(heard.loudSamples),
                    static_cast<long long>(inFile.loudSamples), heard.peak);
        EXPECT_GE(heard.loudSamples, inFile.loudSamples * 9 / 10);
        EXPECT_GT(heard.peak, 8000);
    }
}

// The recording above can tell: with the sound switch off the sink hears only silence.
TEST_F(NullSinkTest, WithTheSoundSwitchOffTheSinkStaysSilent) {
    CheckRun run;
    const Recording heard = Listen(5, false, run);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_GT(heard.samples, 44100) << "the monitor was recording all along";
    EXPECT_EQ(heard.peak, 0);
}

// No sound server anywhere: the player plays nothing (or the default beep), and neither
// hangs nor crashes.
TEST(NoSoundServer, ThePlayerGoesOnWithoutHangingOrCrashing) {
    QTemporaryDir home(QDir::tempPath() + "/zt-nosound-XXXXXX");
    QFile conf(home.path() + "/client.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    const QProcessEnvironment env =
        ClientEnvironment(home.path(), "unix:" + home.path() + "/no-such-server");
    QElapsedTimer took;
    took.start();
    const CheckRun run = PlayThroughTheGamesPlayer(env, 5, true, 20000);
    ASSERT_TRUE(run.finished) << "hung: " << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << "crashed: " << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("status ")) << run.out.toStdString();
    EXPECT_LT(took.elapsed(), 10000);
}

}  // namespace
}  // namespace zt
