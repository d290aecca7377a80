// The sound effects: the numbered wave files beside the program, played one at a time
// while the game goes on.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSoundEffect;

namespace zt {

// What the player asks of the speaker. The real one plays through Qt Multimedia; tests
// record the requests instead, since a test machine has no audio device.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Cuts the sound that is playing, if any.
    virtual void stop() = 0;
    // Starts an existing, readable wave file and returns at once.
    virtual void play(const QString& path) = 0;
    // The system's default sound, for a wave file that cannot be played.
    virtual void beep() = 0;
};

// WaveOutput on QSoundEffect. Each file is loaded the first time it is asked for and kept,
// so start-up loads nothing and a repeated tick costs no file access.
class SoundEffectOutput : public WaveOutput {
public:
    // beep: the default sound; QApplication::beep unless a test wants to see it.
    explicit SoundEffectOutput(std::function<void()> beep = {});
    ~SoundEffectOutput() override;

    void stop() override;
    void play(const QString& path) override;
    void beep() override;

    // How many files are loaded so far.
    int loadedCount() const { return static_cast<int>(effects_.size()); }
    // The effect asked to play last and not stopped since; nullptr when none.
    const QSoundEffect* current() const { return current_; }

private:
    QSoundEffect* Effect(const QString& path);

    std::function<void()> beep_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

// PlayWave of the main window: wave `number` from the program folder, if the sound switch
// is on; at most one sound at a time, a new one cuts the old.
class SoundPlayer {
public:
    // progDir ends with a separator; soundOn reads the sound switch at every call.
    SoundPlayer(QString progDir, std::function<bool()> soundOn);
    SoundPlayer(QString progDir, std::function<bool()> soundOn, std::unique_ptr<WaveOutput> output);

    // 0 (or the switch off) only silences what is playing.
    void PlayWave(int number);

    // progDir + "w" + number + ".wav".
    QString WavePath(int number) const;

private:
    QString progDir_;
    std::function<bool()> soundOn_;
    std::unique_ptr<WaveOutput> output_;
};

}  // namespace zt
