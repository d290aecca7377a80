#include "board/piececorners.h"

#include <string>

#include "board/tans.h"

namespace zt {

static_assert(CornerTable::value_type{}.size() == PieceCorners{}.corner.size());

PieceCorners PlacedCorners(int p, TPiecePos pos) {
    if (p < 1 || p > kPieces) throw InvariantError("piece " + std::to_string(p) + " out of range");
    if (pos.orientation >= kOrientations)
        throw InvariantError("orientation " + std::to_string(pos.orientation) + " out of range");
    const auto k = static_cast<std::size_t>(pieceKind[static_cast<std::size_t>(p)]);
    const std::size_t o = pos.orientation;
    PieceCorners out;
    out.count = static_cast<std::size_t>(cornerCount[k]);
    for (std::size_t i = 0; i < out.count; ++i)
        out.corner[i] = {pos.x + cornerX[k][i][o], pos.y + cornerY[k][i][o]};
    return out;
}

}  // namespace zt
