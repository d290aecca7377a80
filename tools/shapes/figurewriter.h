// Tilings written as figures in the source format of data/figures (outlines in cells).
#pragma once

#include <string>

#include "shapes/lattice.h"
#include "shapes/solver.h"

namespace zt::shapes {

// A: a lattice point (u, v) lies at cell (10u, 10v), the small triangles' legs along the
// axes. B: the same turned by 45 degrees, at cell (7(u - v), 7(u + v)).
enum class Family { A, B };

LPoint ToCells(LPoint p, Family f);

// The size of the cells' bounding box.
struct CellSize {
    int width = 0, height = 0;
};
CellSize SizeInCells(const Region& r, Family f);

// The lowest row of cells the region reaches, and how long its flat edges on a row are.
int BottomRow(const Region& r, Family f);
int FloorLength(const Region& r, Family f, int row);

// Whether a figure of that size leaves the board's start places free: at most 76 x 76
// cells, or up to 92 wide when at most 60 tall.
bool FitsBoard(CellSize s);

struct View {
    Family family = Family::A;
    Symmetry turn = kSymmetries[0];
};

// How the region sits best on the board: among the views that fit, the longest flat edge
// at the bottom, then the lowest, then the narrowest. With a fixed family only the turn
// is chosen.
View BestView(const Region& r);
View BestView(const Region& r, Family f);

Tiling Apply(const Symmetry& s, const Tiling& t);

// "figure De | En" and seven outline lines, pieces numbered as the game numbers them:
// 1, 2 small, 3 medium, 4, 5 large triangles, 6 square, 7 parallelogram.
std::string FigureSource(const std::string& nameDe, const std::string& nameEn, const Tiling& t,
                         Family f);

}  // namespace zt::shapes
