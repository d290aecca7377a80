// The language choice, asked at the first start and from the about box.
//
//   TTongueDlg tongueDlg(mainWindow);   // once, at start
//   tongueDlg.exec();                   // then zt::tongue holds the choice, if one was made
#pragma once

#include <QDialog>

class QPushButton;

namespace zt {

// Fixed client 320 x 91, caption "Zorbo Tangram V2.2": "Bevel1", the program icon "Image4",
// "EnglishBtn" and "GermanBtn". Either button sets `tongue` (0 or 1) and closes with
// Result::OK; EnglishBtn is first in the tab order, focused and default, so Enter chooses
// English. There is no cancel button: Escape does nothing, and only the close box closes it
// without a choice (Result::Cancel, `tongue` unchanged). It changes no text itself; the
// caller applies the language afterwards.
class TTongueDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTongueDlg(QWidget* main);

    QPushButton* EnglishBtn() const { return englishBtn_; }
    QPushButton* GermanBtn() const { return germanBtn_; }

    void EnglishBtnClick();
    void GermanBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* englishBtn_;
    QPushButton* germanBtn_;
};

}  // namespace zt
