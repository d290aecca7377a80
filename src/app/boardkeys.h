// The keyboard on the board and the toolbar's shortcuts: which key does what. The board's
// keys go to the game's verbs; the list is also what the help pages show.
#pragma once

#include <Qt>

namespace zt {

class Game;

enum class BoardKey {
    None,
    LiftNext,       // Tab
    LiftPrevious,   // Shift+Tab
    Left,           // the arrow keys
    Right,
    Up,
    Down,
    Anticlockwise,  // Q, Page Up
    Clockwise,      // E, Page Down
    Flip,           // F
    PutDown,        // Space, Enter
};

BoardKey BoardKeyFor(int key, Qt::KeyboardModifiers modifiers);

// Plays the key on the game; false when the key means nothing on the board.
bool PlayKey(Game& game, BoardKey key);

}  // namespace zt
