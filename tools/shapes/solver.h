// Covering a lattice shape with tans, exactly: every quarter by one tan, no tan outside.
// The tans lie on the lattice as in the classic set whose small triangles have legs along
// the axes (the game's family A); the parallelogram may lie flipped.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shapes/lattice.h"

namespace zt::shapes {

enum class Tan { Small, Medium, Large, Square, Parallelogram };
inline constexpr int kTanKinds = 5;

// How many tans of each kind, indexed by Tan.
using TanSet = std::array<int, kTanKinds>;
inline constexpr TanSet kSevenTans{2, 1, 2, 1, 1};

// Half squares a tan covers.
int HalfSquaresOf(Tan t);
int HalfSquaresOf(const TanSet& s);
std::string Describe(const TanSet& s);  // "L L" style initials, largest first

// One way a tan lies on the lattice, up to a shift.
struct TanPose {
    Tan tan;
    LPolygon corners;  // counter-clockwise or clockwise, as the symmetry left it
    Region quarters;   // normalised
};
// Every distinct pose of a tan: 4 for the triangles, 1 for the square, 2 for the
// parallelogram and 2 more flipped.
const std::vector<TanPose>& PosesOf(Tan t);

struct Placement {
    Tan tan;
    LPolygon corners;
    Region quarters;
};
using Tiling = std::vector<Placement>;

struct SolveOptions {
    // Stop after this many tilings and keep them; 0 counts them all and keeps none.
    std::size_t limit = 1;
};

struct SolveResult {
    std::vector<Tiling> tilings;  // at most limit of them
    std::uint64_t count = 0;      // how many were found
};

// All exact covers of the region by the tans of the set, each found once (tans of one
// kind are interchangeable). The region must have at most 64 quarters.
SolveResult Solve(const Region& region, const TanSet& tans, SolveOptions options = {});

bool CanCover(const Region& region, const TanSet& tans);

// Whether the tiling lays exactly the set's tans in their true shapes, without overlap,
// filling the region.
bool CoversExactly(const Tiling& t, const Region& region, const TanSet& tans);

}  // namespace zt::shapes
