#pragma once

#include "board/figuresetup.h"

namespace zt {

// Whether the pieces layer, shifted so that its first cell lands on the first target
// cell, carries the target's code in every one of its cells. Pieces cells that would land
// on the last column or row, or off the raster, never match.
bool PiecesMatchTarget(const BoardState& s);

}  // namespace zt
