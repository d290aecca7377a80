// The splash picture shown at the first activation of the main window.
//
//   TSplash splash(progDir + "b0.bmp", mainWindow);   // once, at start: loads, starts Timer1
//   ...
//   splash.exec();                                    // once, modally; it closes itself
#pragma once

#include <QDialog>
#include <QString>
#include <chrono>
#include <functional>

#include "app/messagebox.h"

class QLabel;
class QTimer;

namespace zt {

// A borderless, stay-on-top window with a 200 x 150 client area, centred on the screen,
// holding the picture "Image1" (at 0, 0, 201 x 151, unscaled) and the timer "Timer1".
//
// Timer1 starts when the splash is created and ticks every 3000 ms for the whole run. A
// click on the window or the picture, and every tick, run Click, which closes the splash:
// - a tick delivered while the splash is hidden does nothing and leaves nothing behind;
// - a tick that fell due while the program was busy and has not been delivered yet is
//   delivered by exec()'s own event loop, after the window is up, and closes it at once.
//   Qt delivers an overdue timer once and never a backlog, which is exactly that.
// So the splash is up until the first tick after it was shown, never more than 3 s.
class TSplash : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTick{3000};

    // Tells the player that the picture could not be loaded; `text` names the file.
    using FailureReport = std::function<void(QWidget* parent, const QString& text)>;

    // Loads `picturePath` into Image1; when that fails, `report` is told and the splash
    // shows no picture. `tick` is the timer interval (tests shorten it).
    TSplash(const QString& picturePath, QWidget* main, FailureReport report = ShowError,
            std::chrono::milliseconds tick = kTick);

    QLabel* Image1() const { return image1_; }
    QTimer* Timer1() const { return timer1_; }

    void Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CenterOnScreen();

    QLabel* image1_;
    QTimer* timer1_;
};

}  // namespace zt
