// What play does to the screen and the speaker, as the main window carries it out. The
// rules call these in the order the player must see and hear them; tests record them.
#pragma once

#include "board/colours.h"

namespace zt {

enum class BoardCursor { Hand, Move, Turn };

class PlayEffects {
public:
    virtual ~PlayEffects() = default;
    virtual void PlayWave(int number) = 0;
    // Drawing reads the piece's placement at the moment of the call.
    virtual void DrawPiece(int p, Colour fill, Colour pen) = 0;
    virtual void DrawPieces(Colour fill, Colour pen) = 0;
    virtual void DrawOutline(int p, Colour colour) = 0;
    // A put-down was refused: the lifted piece's outline says so for a moment, and the
    // picture is afterwards what it was.
    virtual void ShowRefused(int p) = 0;
    virtual void SetBoardCursor(BoardCursor cursor) = 0;
    virtual void ShowSolvedDialog() = 0;
    virtual void RepaintPattern() = 0;
};

}  // namespace zt
