// Twin shapes: the seven tans split into two groups of equal area that cover congruent
// shapes, and the ways to lay two such shapes so that they touch at a single corner.
#pragma once

#include <vector>

#include "shapes/figurewriter.h"
#include "shapes/lattice.h"
#include "shapes/solver.h"

namespace zt::shapes {

struct TwinSplit {
    TanSet first, second;
};

// The splits of the seven tans into two groups of eight half squares each, each once.
std::vector<TwinSplit> TwinSplits();

// Every edge-connected region of this many half squares (a polyabolo), one per congruence
// class, grown half square by half square.
std::vector<Region> Polyaboloes(int halfSquares);

struct TwinShape {
    Region shape;             // canonical
    std::vector<int> splits;  // indices into TwinSplits() whose both groups cover it
};

// The shapes of eight half squares that both groups of at least one split cover.
std::vector<TwinShape> TwinShapes();

struct TwinLayout {
    Region first, second;  // the shape and its congruent copy
    LPoint touch;          // the one point they share, a corner of both
    int copy = 0;          // the first of kSymmetries that makes the copy from the shape
    bool mirrored() const { return copy >= 4; }  // a mirror image that no turn gives
    bool symmetric = false;                      // some symmetry of the whole swaps the two parts
};

// The ways, up to congruence of the whole, to lay the shape and a congruent copy so that
// they meet at exactly one point, which is a corner of both.
std::vector<TwinLayout> TwinLayouts(const Region& shape);

// How well a layout reads on the board in a view, larger is better: it fits; both parts
// stand on the floor (a flat edge on the bottom row); the whole is its own mirror image
// across a vertical line; the longer the floor; the smaller the box.
struct LayoutScore {
    bool fits = false;
    int partsOnFloor = 0;
    bool mirrorSymmetric = false;
    int floor = 0;
    int negativeBoxArea = 0;
    friend auto operator<=>(const LayoutScore&, const LayoutScore&) = default;
};
LayoutScore ScoreLayout(const TwinLayout& l, const View& v);

struct BestLayout {
    TwinLayout layout;
    View view;
    LayoutScore score;
};
// How the copy comes from the shape.
enum class CopyKind { Any, Shift, Turn, Mirror };

// The best layout of the shape, in its best view, whose copy is of that kind; when there
// is none, the score says it does not fit.
BestLayout BestTwinLayout(const Region& shape, CopyKind kind = CopyKind::Any);

}  // namespace zt::shapes
