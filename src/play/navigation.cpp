// Between figures: the category buttons, the next and previous figure, and the chooser.
#include "play/game.h"

namespace zt {

void Game::SwitchCategory(int newGroup) {
    if (newGroup == group_) return;
    // The category being left is saved on every switch, changed or not.
    SaveCurrent();
    const int oldGroup = group_;
    group_ = newGroup;
    states_.clear();
    if (!LoadFigures()) {
        group_ = oldGroup;
        return;
    }
    if (!saveFile_.empty()) LoadProgress(saveFile_);
    unsaved_ = false;
    ShowFigure();
}

void Game::UpBtnClick() {
    if (level_ < figures_.figureCount()) ++level_;
    ShowFigure();
}

void Game::DownBtnClick() {
    if (level_ > 1) --level_;
    ShowFigure();
}

void Game::SelectBtnClick() {
    const std::optional<int> picked = host().AskFigure();
    if (!picked) return;
    level_ = *picked;
    ShowFigure();
}

}  // namespace zt
