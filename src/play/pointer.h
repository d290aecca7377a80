// Pointer geometry shared by picking and turning: the direction of a pixel offset, its
// 22.5 degree step, and which zone of a piece a board pixel lies in.
#pragma once

#include <array>

#include "board/records.h"

namespace zt {

// Radius of the move zone around the anchor, in cells, by shape kind 1..5.
inline constexpr std::array<int, 6> gripRadius{0, 3, 3, 6, 5, 4};

// The direction of (dx, dy), y growing downwards, in radians in [0, 2 pi), counted
// counter-clockwise on the screen from the direction of growing x; (0, 0) gives pi / 2.
long double PointAngle(long double dx, long double dy);

// The nearest whole step of 22.5 degrees, 0..16 (16 is the direction of 0).
int AngleStep(long double angle);

enum Grip : int {
    kGripOutside = 0,
    kGripMove = 1,  // inside, near the anchor
    kGripTurn = 2,  // inside, farther out
};

// Which zone of piece p at `pos` the board pixel (X, Y) lies in, for cells of `cell` pixels.
int GripAt(int X, int Y, int p, TPiecePos pos, int cell);

}  // namespace zt
