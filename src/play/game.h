// The game session, without any window: the current category and figure, the figures and
// progress of that category, the current saved game, the board, and the play on it. Each
// thing a player does is a verb here; the state is read through const accessors.
// Effects on the screen and the speaker go through PlayEffects; questions and messages
// through SessionHost; files through FileStore.
//
// Words: `group` is the category (0..7), `level` the figure number within it (1-based),
// a tip is a hint, `states` the progress bytes of the category's figures.
#pragma once

#include <optional>
#include <string>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/figurenames.h"
#include "figures/progress.h"
#include "play/filestore.h"
#include "play/playeffects.h"
#include "play/sessionhost.h"

namespace zt {

struct GamePeer;

// A chosen saved-game name with its last extension replaced by ".pmg" (added when none).
std::string WithGameExtension(const std::string& path);

class Game {
public:
    // Without effects the game plays silently and draws nothing; without a host every
    // question is answered No or Cancel; without files nothing can be read or written.
    explicit Game(PlayEffects* effects = nullptr, SessionHost* host = nullptr,
                  FileStore* files = nullptr);
    void SetEffects(PlayEffects* effects);
    void SetHost(SessionHost* host);
    void SetFiles(FileStore* files);

    int group() const { return group_; }
    int level() const { return level_; }
    const std::string& saveFile() const { return saveFile_; }
    const FigureTable& figures() const { return figures_; }
    const ProgressTable& states() const { return states_; }
    const BoardState& board() const { return board_; }
    bool unsaved() const { return unsaved_; }
    bool tipEnabled() const { return tipEnabled_; }
    int cellW() const { return board_.cell; }
    // Whether there is a figure to play (false only in an empty category).
    bool hasFigure() const { return level_ >= 1 && level_ <= figures_.figureCount(); }
    // The progress of the current figure (0 in an empty category).
    TFigureState currentState() const { return hasFigure() ? states_[level_] : TFigureState{}; }
    // The names of figure n of the category (1..figureCount) and of the current figure;
    // nothing where the names file gives none.
    std::optional<FigureName> figureName(int n) const;
    std::optional<FigureName> currentName() const { return figureName(level_); }

    // ---- the session ----

    // The start, in two steps as the settings are read: category `group` at figure
    // `level` with its figures (false when the figure file cannot be read), then the
    // progress of `saveFile` when one is named (a failed load was told; the progress stays
    // empty and the path is kept), and the first figure laid out.
    bool StartCategory(int group, int level);
    void StartProgress(std::string saveFile);

    // Pixels per raster cell on the screen, square; the board's mouse works in pixels, and
    // the board picture is drawn at this size.
    void SetCell(int cell) { board_.cell = cell; }

    // The category buttons: saves the category left (changed or not), then its figures and
    // progress. The same category does nothing; a figure file that cannot be read keeps
    // the old category.
    void SwitchCategory(int newGroup);
    // Up and Down: the next or previous figure, never past the ends.
    void UpBtnClick();
    void DownBtnClick();
    // The figure chooser; a cancel changes nothing.
    void SelectBtnClick();

    // The hint button: lays out one more piece of the solution; the seventh gives up.
    void TipBtnClick();

    // The toolbar's saved-game buttons.
    void NewgameBtnClick();
    void LoadBtnClick();
    // The save button and the category switch: saves to the current file, or asks for a name when there is none.
    void SaveCurrent();
    // SaveCurrent when anything changed since the last load, save under a name or reset.
    void SavePending();

    // Progress of the current category from / into a saved game; false after the message.
    bool LoadProgress(const std::string& path);
    bool SaveProgress(const std::string& path);
    // Asks for a name (and whether to overwrite) and saves there; on success that file is
    // the current one.
    void SaveProgressAs();

    // Lays out figure `level`. A level below 1 becomes 1; an empty category shows the
    // pieces at their start placements and no figure.
    void SetUpFigure();

    // ---- play on the board ----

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

    // ---- the wheel and the keyboard: the same rules as the mouse ----

    // The wheel over the board, in eighths of a degree as wheels report them (a notch is
    // 120; fractions from fine wheels and touchpads add up): one turn step per notch,
    // away from the player anticlockwise, towards the player clockwise.
    static constexpr int kWheelNotch = 120;
    void WheelTurn(int eighths);
    // Tab and Shift+Tab: puts the lifted piece down (if it fits) and lifts the next or
    // previous piece in turn.
    void LiftNextPiece(bool backwards);
    // The arrow keys: the lifted piece one cell further.
    void MoveLiftedBy(int dx, int dy);
    // One turn step of the lifted piece.
    void TurnLifted(bool clockwise);
    // Flips the lifted parallelogram.
    void FlipLifted();
    // Space and Enter: puts the lifted piece down where it is.
    void PutDownLifted();

private:
    friend struct GamePeer;  // tests set up a game in any state

    // Reads the figures of `group_` and the names; lowers `level_` to their number when it
    // is larger.
    bool LoadFigures();
    // Lays out the current figure and shows it.
    void ShowFigure();
    // Puts the lifted piece down where it is, if it fits.
    void PutDown();
    // Lifts piece p out of the pieces layer, with its sound and outline.
    void LiftPiece(int p);
    // Turns the lifted piece to turn step 0..15, keeping its half, if it stays inside.
    void TurnTo(int turn);
    // Whether the keys and the wheel may act on the lifted piece.
    bool Holding() const { return board_.playState == PlayState::Playing && board_.liftedPiece != 0; }
    // What a press in grip zone 1 or 2 starts.
    void StartDrag(int X, int Y);
    TPiecePos& lifted() { return board_.board.placement(board_.liftedPiece); }
    PlayEffects& fx() { return *effects_; }
    SessionHost& host() { return *host_; }
    FileStore& files() { return *files_; }

    int group_ = 0;
    int level_ = 1;  // 1..figureCount (0 only in an empty category)
    std::string saveFile_;  // the current saved game's path, empty when none
    FigureTable figures_;
    FigureNames names_;  // of every record, read with the figures
    ProgressTable states_;
    BoardState board_;
    bool unsaved_ = false;  // progress changed since it was last loaded, saved or reset
    bool tipEnabled_ = true;

    // The play fields: the zone the last press found (0 outside, 1 move, 2 turn), the
    // offset from the pointer's cell to the anchor for a move, the reference for a turn.
    int grip_ = 0;
    int dragDX_ = 0, dragDY_ = 0;
    int turnRef_ = 0;
    int lastLifted_ = 0;  // where Tab goes on from
    int wheelRest_ = 0;   // eighths of a degree not yet a whole notch

    PlayEffects* effects_;
    SessionHost* host_;
    FileStore* files_;
};

}  // namespace zt
