// The about box: the program's name and version, the maker, two links and the language
// button. Created once with the main window as parent and reused.
//
//   TInfoDialog info(mainWindow, progDir, tongueDlg,
//                    [&](QWidget& d) { PlaceOverMain(d, mainWindow); },
//                    [&] { mainWindow->ApplyLanguage(); });
//   info.exec();   // then the caller applies the language and refreshes the pattern window
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace zt {

class TTongueDlg;
class TUrlLabel;

// Fixed client 309 x 335 in the dialog font. Controls carry their names as object names:
// "Bevel1", "Image1", "progname", "version", "tool", "Image4", "Sign", "maker1" ... "maker3",
// "mailCaption", "mail", "Bevel2", "homepage", "home", "TongBtn", "OKBtn". The e-mail link
// opens README.md in the program folder, the home-page link the program folder itself.
class TInfoDialog : public QDialog {
    Q_OBJECT
public:
    // `progDir` ends with a separator. `placeOverMain` runs at every showing before the box is
    // on the screen; `applyLanguage` after the language button has changed the language.
    TInfoDialog(QWidget* main, const QString& progDir, TTongueDlg& tongueDlg,
                std::function<void(QWidget&)> placeOverMain, std::function<void()> applyLanguage);

    // The language button: the language dialog (modal), this box's own texts again, then
    // the caller's `applyLanguage`.
    void TongBtnClick();

    QLabel* progname() const { return progname_; }
    QLabel* version() const { return version_; }
    QLabel* homepage() const { return homepage_; }
    TUrlLabel* MailLink() const { return mail_; }
    TUrlLabel* HomeLink() const { return home_; }
    QPushButton* TongBtn() const { return tongBtn_; }
    QPushButton* OKBtn() const { return okBtn_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The caption, the button and every line that has a German and an English text.
    void SetTexts();

    TTongueDlg& tongueDlg_;
    std::function<void(QWidget&)> placeOverMain_;
    std::function<void()> applyLanguage_;
    QLabel* progname_;
    QLabel* version_;
    QLabel* tool_;
    QLabel* maker_[3];
    QLabel* homepage_;
    TUrlLabel* mail_;
    TUrlLabel* home_;
    QPushButton* tongBtn_;
    QPushButton* okBtn_;
};

// The pictures of the about box, drawn in code like the rest of the game's.
// Drawn at `ratio` device pixels per pixel, as the other pictures (artwork/artwork.h).
QPixmap MakerLogo(qreal ratio = 1);  // 100 x 75: "Zorbo Games" with a few tans
QPixmap LipsGlyph(qreal ratio = 1);  // a small red mouth for the language button
QPixmap MakerSign(qreal ratio = 1);  // the small sign before the maker's name, 12 x 12

}  // namespace zt
