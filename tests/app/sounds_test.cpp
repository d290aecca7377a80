// The sound effects: what PlayWave asks of the speaker, the real Qt Multimedia output (this
// machine has no audio device, so nothing waits for a sound to end), and the six wave files
// the build synthesises.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/sounds.h"
#include "support/qtprint.h"

namespace zt {
namespace {

// --- the player against a recording output --------------------------------------------

class RecordingOutput : public WaveOutput {
public:
    explicit RecordingOutput(std::vector<QString>& log) : log_(log) {}
    void stop() override { log_.push_back("stop"); }
    void play(const QString& path) override { log_.push_back("play " + path); }
    void beep() override { log_.push_back("beep"); }

private:
    std::vector<QString>& log_;
};

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        progDir_ = dir_.path() + "/";
        // The recording output never opens them; they only have to exist.
        for (int n = 1; n <= 6; ++n) {
            QFile f(Wave(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("RIFF");
        }
        player_ = std::make_unique<SoundPlayer>(
            progDir_, [this] { return soundOn_; }, std::make_unique<RecordingOutput>(log_));
    }

    QString Wave(int n) const { return progDir_ + "w" + QString::number(n) + ".wav"; }
    QString Play(int n) const { return "play " + Wave(n); }

    QTemporaryDir dir_;
    QString progDir_;
    bool soundOn_ = true;
    std::vector<QString> log_;
    std::unique_ptr<SoundPlayer> player_;
};

TEST_F(SoundPlayerTest, EveryNumberStopsTheOldSoundThenStartsItsOwnFile) {
    for (int n = 1; n <= 6; ++n) {
        log_.clear();
        player_->PlayWave(n);
        EXPECT_EQ(log_, (std::vector<QString>{"stop", Play(n)})) << n;
    }
}

TEST_F(SoundPlayerTest, TheFileIsWAndTheNumberInDecimalInTheProgramFolder) {
    const struct {
        int number;
        const char* name;
    } cases[] = {{5, "w5.wav"}, {1, "w1.wav"}, {12, "w12.wav"}, {-3, "w-3.wav"}};
    for (const auto& c : cases) EXPECT_EQ(player_->WavePath(c.number), progDir_ + c.name);
    player_->PlayWave(5);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[1], "play " + dir_.path() + "/w5.wav");
}

TEST_F(SoundPlayerTest, NumberZeroOrTheSwitchUpSilencesWhatPlaysAndStartsNothing) {
    const struct {
        int number;
        bool on;
    } cases[] = {{0, true}, {0, false}, {5, false}, {1, false}, {7, false}};
    for (const auto& c : cases) {
        soundOn_ = true;
        player_->PlayWave(2);
        log_.clear();
        soundOn_ = c.on;
        player_->PlayWave(c.number);
        EXPECT_EQ(log_, (std::vector<QString>{"stop"})) << c.number << " on=" << c.on;
    }
}

TEST_F(SoundPlayerTest, AMissingOrUnplayableFileGivesTheDefaultSound) {
    // Not a file at all: a folder under the wave's name.
    ASSERT_TRUE(QFile::remove(Wave(6)));
    ASSERT_TRUE(QDir(progDir_).mkdir("w6.wav"));
    ASSERT_TRUE(QFile::remove(Wave(3)));
    for (int n : {3, 6, 7, -1}) {
        log_.clear();
        player_->PlayWave(n);
        EXPECT_EQ(log_, (std::vector<QString>{"stop", "beep"})) << n;
    }
}

TEST_F(SoundPlayerTest, QuickMovesCutEachOtherAndTheSwitchIsReadAtEveryCall) {
    // Lift, drag at once, switch off while dragging, switch on, put down, solve.
    player_->PlayWave(1);
    player_->PlayWave(4);
    player_->PlayWave(4);
    soundOn_ = false;
    player_->PlayWave(4);
    soundOn_ = true;
    player_->PlayWave(2);
    player_->PlayWave(5);
    EXPECT_EQ(log_, (std::vector<QString>{"stop", Play(1), "stop", Play(4), "stop", Play(4), "stop",
                                          "stop", Play(2), "stop", Play(5)}));
}

// --- the synthesised files ------------------------------------------------------------------

struct WaveFile {
    bool riff = false;  // "RIFF" size "WAVE", sizes consistent with the file
    int format = 0, channels = 0, rate = 0, bits = 0, blockAlign = 0, byteRate = 0;
    std::vector<std::int16_t> samples;

    double Ms() const { return rate == 0 ? 0.0 : 1000.0 * samples.size() / rate; }
    // Where the effect sounds, between the silence before and after it.
    std::size_t FirstSounding() const {
        std::size_t i = 0;
        while (i < samples.size() && std::abs(samples[i]) <= kSilence) ++i;
        return i;
    }
    std::size_t EndOfSounding() const {
        std::size_t i = samples.size();
        while (i > 0 && std::abs(samples[i - 1]) <= kSilence) --i;
        return i;
    }
    double SoundingMs() const {
        return rate == 0 ? 0.0 : 1000.0 * (EndOfSounding() - FirstSounding()) / rate;
    }
    double SilenceMsBefore() const { return rate == 0 ? 0.0 : 1000.0 * FirstSounding() / rate; }
    double SilenceMsAfter() const {
        return rate == 0 ? 0.0 : 1000.0 * (samples.size() - EndOfSounding()) / rate;
    }
    static constexpr int kSilence = 0;
    double PeakDbfs() const {
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return 20.0 * std::log10(peak / 32768.0);
    }
    // A rough pitch: sign changes per second of sound, halved.
    double CrossingHz() const {
        int crossings = 0;
        for (std::size_t i = FirstSounding() + 1; i < EndOfSounding(); ++i)
            crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
        return crossings / 2.0 / (SoundingMs() / 1000.0);
    }
};

std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// Reads the chunks of a RIFF/WAVE file, as a player would, skipping chunks it does not know.
WaveFile ReadWave(const QString& path) {
    WaveFile w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return w;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
    w.riff = Le(b, 4, 4) + 8 == static_cast<std::uint32_t>(b.size());
    qsizetype at = 12;
    bool data = false;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = Le(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > b.size()) {
            w.riff = false;
            break;
        }
        if (id == "fmt " && size >= 16) {
            w.format = static_cast<int>(Le(b, body, 2));
            w.channels = static_cast<int>(Le(b, body + 2, 2));
            w.rate = static_cast<int>(Le(b, body + 4, 4));
            w.byteRate = static_cast<int>(Le(b, body + 8, 4));
            w.blockAlign = static_cast<int>(Le(b, body + 12, 2));
            w.bits = static_cast<int>(Le(b, body + 14, 2));
        } else if (id == "data") {
            data = true;
            for (qsizetype i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(Le(b, body + i, 2)));
        }
        at = body + size + (size & 1);
    }
    w.riff = w.riff && data;
    return w;
}

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the tool once into a fresh folder shared by the tests below.
class WaveFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        exitCode_ = QProcess::execute(ZT_MKWAVES_PATH, {dir_->path()});
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(exitCode_, 0) << ZT_MKWAVES_PATH; }

    static QString Path(int n) { return dir_->filePath("w" + QString::number(n) + ".wav"); }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline int exitCode_ = -1;
};

TEST_F(WaveFilesTest, AreSixteenBitMonoPcmOfTheRightLengthAndPitch) {
    const struct {
        int number;
        double minMs, maxMs;  // how long it may sound
        double minHz, maxHz;  // its rough pitch
    } cases[] = {
        {1, 50, 250, 300, 1000},    // lift: a rising pop
        {2, 50, 250, 300, 1000},    // put down: a wooden knock
        {3, 10, 60, 2000, 4000},    // turn tick: tiny and high
        {4, 10, 60, 800, 1600},     // move tick: tiny and lower
        {5, 600, 2000, 400, 1500},  // solved: the arpeggio
        {6, 120, 400, 60, 300},     // refused: a low buzz
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const WaveFile w = ReadWave(Path(c.number));
        EXPECT_TRUE(w.riff);
        EXPECT_EQ(w.format, 1);  // PCM
        EXPECT_EQ(w.channels, 1);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.blockAlign, 2);
        EXPECT_EQ(w.byteRate, w.rate * 2);
        EXPECT_GE(w.SoundingMs(), c.minMs);
        EXPECT_LE(w.SoundingMs(), c.maxMs);
        // Silence around it: a sound server drops the first and the last few dozen
        // milliseconds of Qt's short effects, and they must not be the effect's.
        EXPECT_GE(w.SilenceMsBefore(), 35);
        EXPECT_GE(w.SilenceMsAfter(), 140);
        EXPECT_GE(w.CrossingHz(), c.minHz);
        EXPECT_LE(w.CrossingHz(), c.maxHz);
    }
}

TEST_F(WaveFilesTest, StartAndEndOnSilenceAtAModerateLevel) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const WaveFile w = ReadWave(Path(n));
        ASSERT_GT(w.samples.size(), 100u);
        // a step at either end would click
        EXPECT_LE(std::abs(w.samples.front()), 160);
        EXPECT_LE(std::abs(w.samples.back()), 160);
        EXPECT_GE(w.PeakDbfs(), -7.5);
        EXPECT_LE(w.PeakDbfs(), -4.5);
    }
}

TEST_F(WaveFilesTest, TheBuildLeftTheSameBytesInTheProgramFolder) {
    // Same bytes as a fresh run: the build step ran, and the tool is deterministic.
    for (int n = 1; n <= 6; ++n) {
        const QString built = QDir(ZT_BUILT_PROG_DIR).filePath("w" + QString::number(n) + ".wav");
        const QByteArray bytes = Bytes(built);
        EXPECT_FALSE(bytes.isEmpty()) << built.toStdString();
        EXPECT_TRUE(bytes == Bytes(Path(n))) << built.toStdString();
    }
}

TEST_F(WaveFilesTest, AllSixSoundDifferent) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = a + 1; b <= 6; ++b) EXPECT_NE(Bytes(Path(a)), Bytes(Path(b))) << a << b;
    }
}

// --- the real output on Qt Multimedia -----------------------------------------------------

// Runs the event loop until `done` or `ms` have passed; true when done.
template <typename Done>
bool SpinUntil(Done done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

class SoundEffectOutputTest : public WaveFilesTest {
protected:
    void SetUp() override {
        WaveFilesTest::SetUp();
        auto output = std::make_unique<SoundEffectOutput>([this] { ++beeps_; });
        output_ = output.get();
        player_ = std::make_unique<SoundPlayer>(
            dir_->path() + "/", [] { return true; }, std::move(output));
    }

    int beeps_ = 0;
    SoundEffectOutput* output_ = nullptr;
    std::unique_ptr<SoundPlayer> player_;
};

TEST_F(SoundEffectOutputTest, LoadsEachWaveOnFirstUseKeepsItAndCutsTheOldOne) {
    EXPECT_EQ(output_->loadedCount(), 0);  // nothing loaded at start-up

    QElapsedTimer t;
    t.start();
    player_->PlayWave(5);
    // The one-second fanfare is started, not waited for.
    EXPECT_LT(t.elapsed(), 900);
    ASSERT_NE(output_->current(), nullptr);
    const QSoundEffect* fanfare = output_->current();
    EXPECT_EQ(fanfare->source(), QUrl::fromLocalFile(Path(5)));
    EXPECT_TRUE(fanfare->isPlaying());
    EXPECT_EQ(output_->loadedCount(), 1);

    player_->PlayWave(3);
    ASSERT_NE(output_->current(), nullptr);
    EXPECT_EQ(output_->current()->source(), QUrl::fromLocalFile(Path(3)));
    EXPECT_TRUE(output_->current()->isPlaying());
    EXPECT_FALSE(fanfare->isPlaying());
    EXPECT_EQ(output_->loadedCount(), 2);

    player_->PlayWave(5);
    EXPECT_EQ(output_->current(), fanfare);  // reused, not loaded again
    EXPECT_TRUE(fanfare->isPlaying());
    EXPECT_EQ(output_->loadedCount(), 2);

    SpinUntil([&] { return fanfare->status() != QSoundEffect::Loading; }, 3000);
    EXPECT_EQ(fanfare->status(), QSoundEffect::Ready);

    player_->PlayWave(0);
    EXPECT_EQ(output_->current(), nullptr);
    EXPECT_FALSE(fanfare->isPlaying());
    EXPECT_EQ(beeps_, 0);
}

TEST_F(SoundEffectOutputTest, AFileThatIsNoWaveGivesTheDefaultSound) {
    QTemporaryDir broken;
    ASSERT_TRUE(broken.isValid());
    {
        QFile f(broken.filePath("w2.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2000, 'x'));
    }
    auto output = std::make_unique<SoundEffectOutput>([this] { ++beeps_; });
    SoundEffectOutput* out = output.get();
    SoundPlayer player(
        broken.path() + "/", [] { return true; }, std::move(output));

    player.PlayWave(2);
    // Only loading finds out; it reports through the event loop.
    EXPECT_TRUE(SpinUntil([&] { return beeps_ == 1; }, 5000));
    EXPECT_EQ(out->current(), nullptr);
    // Known bad from now on: the next request beeps at once.
    player.PlayWave(2);
    EXPECT_EQ(beeps_, 2);
    EXPECT_EQ(out->loadedCount(), 1);
}

}  // namespace
}  // namespace zt
