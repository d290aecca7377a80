// The game as the main window holds it, without any window: the current category and
// figure, the figures and progress of that category, and the board.
#pragma once

#include <filesystem>
#include <string>

#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/progress.h"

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

    // Reads the figures of `group` from the figure file; lowers `level` to the number of
    // figures when it is larger. False when the file cannot be opened (nothing changes).
    bool LoadFigures(const std::filesystem::path& figureFile);

    // Lays out figure `level`. A level below 1 becomes 1; an empty category shows the
    // pieces at their start placements and no figure.
    void SetUpFigure();

    // Whether there is a figure to play (false only in an empty category).
    bool hasFigure() const { return level >= 1 && level <= figures.figureCount(); }
};

}  // namespace zt
