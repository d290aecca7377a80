// The toolbar panel: flat picture buttons at fixed places in four groups; the eight
// category buttons form one exclusive group, the sound button is a toggle of its own.
#pragma once

#include <QWidget>
#include <array>

#include "app/toolbartexts.h"

class QButtonGroup;
class QToolButton;

namespace zt {

class Toolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 33;
    // The last button's right edge and, beyond it, the margin the first one has.
    static constexpr int kWidth = 543;

    explicit Toolbar(QWidget* parent);

    QToolButton* button(ToolButton b) const { return buttons_[static_cast<std::size_t>(b)]; }
    // Puts down the button of category 0..7 (from code: no click is emitted).
    void SetCategory(int group);
    int category() const;
    bool soundOn() const;
    void SetSoundOn(bool on);
    // Every hint in the current language.
    void ApplyHints();

Q_SIGNALS:
    void clicked(zt::ToolButton b);

private:
    std::array<QToolButton*, kToolButtonCount> buttons_{};
    QButtonGroup* categories_;
};

}  // namespace zt
