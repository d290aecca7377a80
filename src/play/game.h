// The game as the main window holds it, without any window: the current category and
// figure, the figures and progress of that category, the board, and the play on it.
// Effects on the screen and the speaker go through PlayEffects.
#pragma once

#include <filesystem>
#include <string>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/progress.h"
#include "play/playeffects.h"

namespace zt {

class Game {
public:
    int group = 0;  // current category 0..7
    int level = 1;  // current figure, 1..figureCount (0 only in an empty category)
    std::string saveFile;
    FigureTable figures;
    ProgressTable states;
    BoardState board;
    bool unsaved = false;
    bool tipEnabled = true;
    int cellW = 0;  // pixels per raster cell on the screen, square

    // The play fields: the zone the last press found (0 outside, 1 move, 2 turn), the
    // offset from the pointer's cell to the anchor for a move, the reference for a turn.
    int grip = 0;
    int dragDX = 0, dragDY = 0;
    int turnRef = 0;

    // Without effects the game plays silently and draws nothing.
    explicit Game(PlayEffects* effects = nullptr) { SetEffects(effects); }
    void SetEffects(PlayEffects* effects);

    // Reads the figures of `group` from the figure file; lowers `level` to the number of
    // figures when it is larger. False when the file cannot be opened (nothing changes).
    bool LoadFigures(const std::filesystem::path& figureFile);

    // Lays out figure `level`. A level below 1 becomes 1; an empty category shows the
    // pieces at their start placements and no figure.
    void SetUpFigure();

    // Whether there is a figure to play (false only in an empty category).
    bool hasFigure() const { return level >= 1 && level <= figures.figureCount(); }

    // The board's mouse, in board pixels (which may lie outside the board while the mouse
    // is captured during a drag).
    enum class Button { Left, Right, Middle };
    void boxMouseDown(Button button, int X, int Y);
    void boxMouseMove(bool leftHeld, int X, int Y);

    // Lifts the highest-numbered piece under the pixel, if any.
    void PickPiece(int X, int Y);
    // Moves the lifted piece's anchor to the grid point if the piece stays on the raster.
    void MovePieceTo(int column, int row);

    void TurnStart(int X, int Y);
    void TurnStep(int X, int Y);
    void Flip();

    // After a put-down: whether the pieces cover the figure, and if so the solve.
    void CheckSolved();

    // The hint button: lays out one more piece of the solution; the seventh gives up.
    void TipBtnClick();

private:
    // Puts the lifted piece down where it is, if it fits.
    void PutDown();
    // What a press in grip zone 1 or 2 starts.
    void StartDrag(int X, int Y);
    TPiecePos& lifted() { return board.board.placement(board.liftedPiece); }
    PlayEffects& fx() { return *effects_; }

    PlayEffects* effects_;
};

}  // namespace zt
