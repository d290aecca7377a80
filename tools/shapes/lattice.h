// The tangram lattice: the unit is the small triangle's leg, every unit square is cut by
// its two diagonals into four quarters. Every tan lying on the lattice, and every shape
// made of them, is a set of quarters, which makes covering a shape an exact cover problem.
// Coordinates are screen-like (y grows downwards) and in lattice units.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

#include "board/gridpoint.h"

namespace zt::shapes {

// A lattice point: the game's grid point, in lattice units.
using LPoint = GridPoint;

// Corners in order around the shape, either way round.
using LPolygon = std::vector<LPoint>;

// A quarter, named by its centroid in sixths of a unit: the square's top-left corner
// times six plus (3,1) for the top quarter, (5,3) right, (3,5) bottom, (1,3) left.
// The centroid never lies on a lattice line, so it says unambiguously what is inside.
struct Quarter {
    int cx = 0, cy = 0;
    friend auto operator<=>(const Quarter&, const Quarter&) = default;
};

// A shape: its quarters, sorted and without repeats.
using Region = std::vector<Quarter>;

// A symmetry of the square lattice: x' = a x + b y, y' = c x + d y.
struct Symmetry {
    int a, b, c, d;
    constexpr bool mirrors() const { return a * d - b * c < 0; }
};
// The identity first, then the other three quarter turns, then the four mirror images.
inline constexpr std::array<Symmetry, 8> kSymmetries{{{1, 0, 0, 1},
                                                      {0, -1, 1, 0},
                                                      {-1, 0, 0, -1},
                                                      {0, 1, -1, 0},
                                                      {-1, 0, 0, 1},
                                                      {1, 0, 0, -1},
                                                      {0, 1, 1, 0},
                                                      {0, -1, -1, 0}}};

LPoint Apply(const Symmetry& s, LPoint p);
LPolygon Apply(const Symmetry& s, const LPolygon& poly);
Region Apply(const Symmetry& s, const Region& r);

LPolygon Shifted(const LPolygon& poly, LPoint by);
Region Shifted(const Region& r, LPoint by);

// The top-left corner of the bounding box of the squares the region touches.
LPoint MinSquare(const Region& r);
// Shifted so that MinSquare is (0, 0).
Region Normalised(const Region& r);
// The same for every congruent region: the smallest normalised image under the eight
// symmetries.
Region Canonical(const Region& r);
bool Congruent(const Region& a, const Region& b);

// The quarters inside a lattice polygon, or nothing when a corner list is not a simple
// polygon whose edges run along the axes or the diagonals.
std::optional<Region> RegionOf(const LPolygon& poly);

// Twice the polygon's area (positive either way round).
long long TwiceArea(const LPolygon& poly);

// Whether every square is either empty, full, or cut along one diagonal: only such
// regions have lattice corners and can be covered by tans.
bool IsUnionOfHalfSquares(const Region& r);

// The boundary loops, corners only (straight runs merged), in lattice units; needs a
// union of half squares. An edge-connected region without holes has one loop.
std::vector<LPolygon> Outlines(const Region& r);

// The corners at which the closures of two disjoint regions meet, or nothing when they
// overlap or share a piece of edge.
std::optional<std::vector<LPoint>> TouchPoints(const Region& a, const Region& b);

// Whether the quarters hang together across edges (not only at points).
bool EdgeConnected(const Region& r);

bool IsConvex(const Region& r);

Region Union(const Region& a, const Region& b);

}  // namespace zt::shapes
