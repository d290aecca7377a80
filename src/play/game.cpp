#include "play/game.h"

namespace zt {

bool Game::LoadFigures(const std::filesystem::path& figureFile) {
    if (!LoadFigureFile(figureFile, group, figures)) return false;
    if (level > figures.figureCount()) level = figures.figureCount();
    return true;
}

void Game::SetUpFigure() {
    if (level < 1 && figures.figureCount() > 0) level = 1;
    if (!hasFigure()) {
        // Nothing to build: an empty target, the pieces at the start and no hints.
        zt::SetUpFigure(board, startPlacements, TFigureState{});
        board.board.targetLayer().clear();
        board.currentFigure = TFigure{};
        board.firstTargetX = board.firstTargetY = 0;
        tipEnabled = false;
        return;
    }
    tipEnabled = zt::SetUpFigure(board, figures.figure(level), states[level]);
}

}  // namespace zt
