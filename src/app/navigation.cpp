// The main window's ways between figures: the category buttons, the next and previous
// figure, and the figure chooser.
#include <QCoreApplication>
#include <QMessageBox>

#include "app/mainwindow.h"
#include "app/toolbar.h"
#include "figures/selectdialog.h"

namespace zt {

void TMainform::SwitchCategory(int newGroup) {
    if (newGroup == game_.group) return;
    // The category being left is saved on every switch, changed or not.
    SaveCurrent();
    const int oldGroup = game_.group;
    game_.group = newGroup;
    game_.states.clear();
    if (!LoadFigures()) {
        game_.group = oldGroup;
        return;
    }
    if (!game_.saveFile.empty()) LoadProgress(QString::fromStdString(game_.saveFile));
    game_.unsaved = false;
    ShowFigure();
}

void TMainform::UpBtnClick() {
    if (game_.level < game_.figures.figureCount()) ++game_.level;
    ShowFigure();
}

void TMainform::DownBtnClick() {
    if (game_.level > 1) --game_.level;
    ShowFigure();
}

void TMainform::SelectBtnClick() {
    if (selectDlg_->exec() != QDialog::Accepted) return;
    game_.level = selectDlg_->pickedLevel();
    ShowFigure();
}

}  // namespace zt
