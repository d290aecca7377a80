// What the game session asks of the program around it: the player's answers (file dialogs,
// the chooser, the new-game and overwrite questions), the messages of a failed load or
// save, and what the screen shows beyond the board. The main window carries it out with
// its dialogs; tests record it.
#pragma once

#include <optional>
#include <string>

namespace zt {

class SessionHost {
public:
    virtual ~SessionHost() = default;

    // "Start the game from the beginning?"; true for Yes.
    virtual bool AskNewGame() = 0;
    // The save dialog, preset to `current` (the current saved game, or empty): the chosen
    // path as given, nullopt when the player cancelled.
    virtual std::optional<std::string> AskSaveName(const std::string& current) = 0;
    // The chosen saved game exists already: overwrite it?
    virtual bool AskOverwrite(const std::string& path) = 0;
    // The open dialog, in the folder of `current`: the chosen path, nullopt when cancelled.
    virtual std::optional<std::string> AskLoadName(const std::string& current) = 0;
    // The figure chooser: the figure picked, nullopt when cancelled.
    virtual std::optional<int> AskFigure() = 0;

    virtual void TellLoadFailed(const std::string& path) = 0;
    virtual void TellSaveFailed(const std::string& path) = 0;
    // The figure file cannot be read; the program ends.
    virtual void TellFigureFileMissing() = 0;

    // The current figure was laid out anew: show it (board, hint button, pattern window).
    virtual void ShowFigure() = 0;
    // The current saved game changed: the caption names it.
    virtual void ShowSaveFile() = 0;
};

}  // namespace zt
