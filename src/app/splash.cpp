#include "app/splash.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "app/language.h"
#include "app/messagebox.h"

namespace zt {

namespace {

// %1 the file name, %2 the reader's own error text.
constexpr Text kLoadFailed{"Das Bild \"%1\" kann nicht geladen werden.\n%2",
                           "Cannot load the picture \"%1\".\n%2"};

constexpr QSize kClient{200, 150};
// One pixel larger than the client each way, so the label covers all of it and the window edge
// cuts off the rest.
constexpr QRect kImage1{0, 0, 201, 151};

}  // namespace

TSplash::TSplash(const QString& picturePath, QWidget* main, FailureReport report,
                 std::chrono::milliseconds tick)
    // A plain dialog made borderless, not Qt::SplashScreen: the modal loop of exec() does not
    // end when a splash-type window is closed.
    : QDialog(main, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(kClient);

    image1_ = new QLabel(this);
    image1_->setObjectName("Image1");
    image1_->setGeometry(kImage1);
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image1_->installEventFilter(this);

    QImageReader reader(picturePath);
    const QImage picture = reader.read();
    // The report runs before the timer starts, so one that blocks, as CriticalBox does, takes
    // nothing from the display time. With or without a report, the splash goes on without a
    // picture.
    if (picture.isNull()) {
        if (report) {
            report(main, QString::fromUtf8(kLoadFailed.get())
                             .arg(QFileInfo(picturePath).fileName(), reader.errorString()));
        }
    } else {
        image1_->setPixmap(QPixmap::fromImage(picture));
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(tick);
    connect(timer1_, &QTimer::timeout, this, &TSplash::Timer1Timer);
    timer1_->start();

    CenterOnScreen();
}

void TSplash::Click() {
    close();
}

// The timer repeats from construction on, so a tick before the splash is visible is ignored and a
// later one closes it. With a 3000 ms tick and a showing 1000 ms after construction, it closes
// after about 2000 ms.
void TSplash::Timer1Timer() {
    if (isVisible()) Click();
}

void TSplash::CenterOnScreen() {
    const QScreen* onScreen = parentWidget() ? parentWidget()->screen() : screen();
    if (onScreen == nullptr) return;
    // The full screen, task bars included: 1920 x 1080 at the origin gives 860, 465.
    const QRect area = onScreen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void TSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);  // Qt centres dialogs on their parent; the splash wants the screen
    if (!event->spontaneous()) CenterOnScreen();
}

void TSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Click();
}

bool TSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Click();
        // Consumed here, since an unhandled release would pass from the label to mouseReleaseEvent
        // and run Click again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zt
