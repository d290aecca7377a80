// The colours of the board picture, by what they are for.
#pragma once

namespace zt {

enum class Colour {
    Silver,   // the board field; erases a piece
    Black,    // pieces while playing
    Lime,     // pieces of a figure the player solved
    Red,      // pieces the hints laid out completely
    Edge,     // the edge of every piece
    Outline,  // the lifted piece, drawn by XOR
};

}  // namespace zt
