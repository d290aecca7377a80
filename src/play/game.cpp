/*
 * Connects a Game to its effects, loads its figures and lays out the current one. LoadFigures
 * reads the category in `group`, so that is set first, and it leaves the board alone, so
 * SetUpFigure has to follow. A load of an empty category lowers `level` to 0, which SetUpFigure
 * raises to 1 once there are figures.
 */
#include "play/game.h"

namespace zt {

namespace {

class NoEffects : public PlayEffects {
public:
    void PlayWave(int) override {}
    void DrawPiece(int, Colour, Colour) override {}
    void DrawPieces(Colour, Colour) override {}
    void DrawOutline(int, Colour) override {}
    void SetBoardCursor(BoardCursor) override {}
    void ShowSolvedDialog() override {}
    void RepaintPattern() override {}
};

}  // namespace

// effects_ is never null, so fx() needs no test. The object is not owned and must outlive its use
// here.
void Game::SetEffects(PlayEffects* effects) {
    static NoEffects none;
    effects_ = effects != nullptr ? effects : &none;
}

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
