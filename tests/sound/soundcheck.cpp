// Plays one of the game's sound effects through the game's own SoundPlayer, as the main
// window does, then waits until it is over and quits.
//   zt_soundcheck <program folder> <wave number> on|off
// Prints "beep" when the player falls back to the default sound, and the effect's last state.
#include <QApplication>
#include <QSoundEffect>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/sounds.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: zt_soundcheck <program folder> <wave number> on|off\n");
        return 2;
    }
    const QString progDir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const int number = QString::fromLocal8Bit(argv[2]).toInt();
    const bool on = QByteArray(argv[3]) == "on";

    auto output = std::make_unique<zt::SoundEffectOutput>([] {
        std::printf("beep\n");
        std::fflush(stdout);
        QApplication::beep();
    });
    const zt::SoundEffectOutput* effects = output.get();
    zt::SoundPlayer player(progDir, [on] { return on; }, std::move(output));
    player.PlayWave(number);

    // Long enough for the longest effect (w5, a second) to load and play out.
    QTimer::singleShot(2500, &app, [effects] {
        const QSoundEffect* effect = effects->current();
        std::printf("status %d playing %d\n", effect ? static_cast<int>(effect->status()) : -1,
                    effect ? static_cast<int>(effect->isPlaying()) : 0);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
