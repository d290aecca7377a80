// How hard a figure is to rebuild, as a number that orders a category easiest first.
//
// A silhouette shows the pieces' edges that lie on its outline and hides those inside it:
// the more of the pieces' edges it hides, the more the player has to find out. A piece
// that touches the others only at points has its place pinned by nothing but the pattern
// window's picture, which the solution check then demands to the cell. So:
//
//   score = hidden + 5 x pointPieces
//
// hidden: the share of the seven pieces' perimeter that does not lie on the silhouette's
// outline (holes included), in whole percent; pointPieces: the pieces that share no edge
// with any other piece. A compact square scores about 60, a spread-out figure whose pieces
// all show most of their edges about 25.
#pragma once

#include "board/records.h"

namespace zt {

struct Difficulty {
    int hidden = 0;       // percent of the pieces' perimeter inside the silhouette
    int pointPieces = 0;  // pieces touching the others at points only
    int score = 0;
};

Difficulty DifficultyOf(const TFigure& f);

}  // namespace zt
