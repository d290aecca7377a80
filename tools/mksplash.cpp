// Writes the splash picture as the 24-bit BMP that the splash window loads at start:
//   mksplash <path of b0.bmp>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

#include "artwork/artwork.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mksplash <output.bmp>\n");
        return 2;
    }
    // Fonts need a GUI application, but the build machine may have no display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QImage picture = zt::SplashPicture().convertToFormat(QImage::Format_RGB888);
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "bmp");
    if (!writer.write(picture)) {
        std::fprintf(stderr, "mksplash: cannot write %s: %s\n", argv[1],
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
