// The game's own small message and question dialogs, and the placement every dialog of the
// game uses. Each dialog is created once with the main window as its parent and reused;
// every showing places it over the main window and puts up its texts in the current
// language before it becomes visible.
//
//   TEndGameDlg endGame(mainWindow);            // once, at start
//   if (endGame.exec() == Result::Yes) ...      // every time it is needed
#pragma once

#include <QDialog>
#include <QFont>

#include "app/language.h"
#include "figures/dialoglook.h"

class QLabel;
class QPushButton;

namespace zt {

// What the dialogs hand back from exec(). Cancel is QDialog::Rejected, which Escape and the
// close box give; the values compare directly with exec()'s int.
struct Result {
    enum Code : int { Cancel = QDialog::Rejected, OK = QDialog::Accepted, Yes = 2 };
};

// Moves `dialog` over `main` by CenterOverMain, from the main window's outer rectangle and
// client height and the dialog's outer size (before its first showing the dialog's frame is
// taken to be the main window's). Call it on every showing, before the dialog is visible, as
// the dialogs here do in showEvent. A null main leaves the dialog where it is.
void PlaceOverMain(QWidget& dialog, const QWidget* main);

// The common look: fixed client 261 x 103, caption "Zorbo Tangram", the sunken frame
// "Bevel1", the program icon "Image1", the bold, centred, word-wrapped message "Label1" and
// "OKBtn" on the button row. Controls carry their names as object names. OKBtn is the
// default button and has the focus at every showing.
class TMessageDlg : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1() const { return label1_; }
    QPushButton* OKBtn() const { return okBtn_; }

protected:
    // `labelBox` is Label1's rectangle; OKBtn sits at `okLeft` and closes with `okResult`.
    TMessageDlg(QWidget* main, QRect labelBox, const Text& message, int okLeft, int okResult,
                const Text& okCaption);

    // Adds a button of the common size at `left` on the button row.
    QPushButton* AddButton(const char* name, int left, const QPixmap& glyph);

    // Puts up the texts of the current language; runs on every showing.
    virtual void SetTexts();

    void showEvent(QShowEvent* event) override;

private:
    const Text& message_;
    const Text& okCaption_;
    QLabel* label1_;
    QPushButton* okBtn_;
};

// "Hurrah, you did it!" with one OK button; the whole window is bold. Its result is not
// used. There is no cancel button, so Escape leaves it up; OK, Enter or the close box take
// it down.
class TSolvedDlg : public TMessageDlg {
    Q_OBJECT
public:
    explicit TSolvedDlg(QWidget* main);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A yes/no question: OKBtn answers Yes; CancelBtn, Escape and the close box answer Cancel.
class TQuestionDlg : public TMessageDlg {
    Q_OBJECT
public:
    QPushButton* CancelBtn() const { return cancelBtn_; }

protected:
    TQuestionDlg(QWidget* main, QRect labelBox, const Text& question);
    void SetTexts() override;

private:
    QPushButton* cancelBtn_;
};

// Asked before a new game wipes the progress.
class TGiveUpDlg : public TQuestionDlg {
    Q_OBJECT
public:
    explicit TGiveUpDlg(QWidget* main);
};

// Asked before the program quits; only Yes lets it close.
class TEndGameDlg : public TQuestionDlg {
    Q_OBJECT
public:
    explicit TEndGameDlg(QWidget* main);
};

}  // namespace zt
