#include "app/sounds.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace zt {

SoundEffectOutput::SoundEffectOutput(std::function<void()> beep) : beep_(std::move(beep)) {
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

SoundEffectOutput::~SoundEffectOutput() = default;

void SoundEffectOutput::stop() {
    // Stopping also cancels a play that is still waiting for its file to load.
    if (current_ != nullptr) current_->stop();
    current_ = nullptr;
}

void SoundEffectOutput::play(const QString& path) {
    QSoundEffect* effect = Effect(path);
    if (effect->status() == QSoundEffect::Error) {
        // A file that is there but does not decode as a wave.
        beep();
        return;
    }
    current_ = effect;
    effect->play();  // while the file still loads, it starts as soon as it is ready
}

void SoundEffectOutput::beep() {
    beep_();
}

QSoundEffect* SoundEffectOutput::Effect(const QString& path) {
    auto found = effects_.find(path);
    if (found != effects_.end()) return found->second.get();
    auto effect = std::make_unique<QSoundEffect>();
    QSoundEffect* raw = effect.get();
    // Loading runs in the background; a file that turns out unreadable is only known then.
    // Beep if it was still the sound asked for.
    QObject::connect(raw, &QSoundEffect::statusChanged, raw, [this, raw] {
        if (raw->status() == QSoundEffect::Error && current_ == raw) {
            current_ = nullptr;
            beep();
        }
    });
    raw->setSource(QUrl::fromLocalFile(path));
    effects_.emplace(path, std::move(effect));
    return raw;
}

SoundPlayer::SoundPlayer(QString progDir, std::function<bool()> soundOn)
    : SoundPlayer(std::move(progDir), std::move(soundOn), std::make_unique<SoundEffectOutput>()) {}

SoundPlayer::SoundPlayer(QString progDir, std::function<bool()> soundOn,
                         std::unique_ptr<WaveOutput> output)
    : progDir_(std::move(progDir)), soundOn_(std::move(soundOn)), output_(std::move(output)) {}

void SoundPlayer::PlayWave(int number) {
    output_->stop();
    if (number == 0 || !soundOn_()) return;
    const QString path = WavePath(number);
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        output_->beep();
        return;
    }
    output_->play(path);
}

QString SoundPlayer::WavePath(int number) const {
    return progDir_ + QLatin1String("w") + QString::number(number) + QLatin1String(".wav");
}

}  // namespace zt
