/*
 * Finds exact covers of a region by backtracking over bit masks, one bit for each quarter in the
 * region's sorted order. PosesOf supplies the distinct ways each tan can lie, and Search turns
 * them into candidates filed under their lowest quarter before the search starts. Cover then fills
 * the lowest open quarter, recurses, and takes the choice back. Solve and CanCover run this
 * search, whereas CoversExactly checks a finished tiling from its corners without it.
 */
#include "shapes/solver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace zt::shapes {

namespace {

LPolygon BaseCorners(Tan t) {
    switch (t) {
        case Tan::Small:
            return {{0, 0}, {1, 0}, {0, 1}};
        case Tan::Medium:
            return {{0, 0}, {2, 0}, {1, 1}};
        case Tan::Large:
            return {{0, 0}, {2, 0}, {0, 2}};
        case Tan::Square:
            return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        case Tan::Parallelogram:
            return {{0, 0}, {1, 0}, {2, 1}, {1, 1}};
    }
    return {};
}

std::vector<TanPose> MakePoses(Tan t) {
    std::vector<TanPose> poses;
    for (const Symmetry& s : kSymmetries) {
        const LPolygon turned = Apply(s, BaseCorners(t));
        // The result is used unchecked: base corners must form a simple polygon with axis or
        // diagonal edges, which the symmetries preserve.
        const Region r = *RegionOf(turned);
        const LPoint m = MinSquare(r);
        TanPose pose{t, Shifted(turned, {-m.x, -m.y}), Shifted(r, {-m.x, -m.y})};
        const bool known = std::any_of(poses.begin(), poses.end(), [&](const TanPose& p) {
            return p.quarters == pose.quarters;
        });
        // Poses count as equal by their quarters, not their corner order, so the square's eight
        // images shrink to one and the first one's corners are kept.
        if (!known) poses.push_back(std::move(pose));
    }
    return poses;
}

// Bit i of mask stands for the region's i-th quarter; pose indexes PosesOf(kind), and shift is in
// lattice units.
struct Candidate {
    std::uint64_t mask;
    int kind;
    int pose;
    LPoint shift;
};

class Search {
public:
    Search(const Region& region, const TanSet& tans, SolveOptions options)
        : region_(region), left_(tans), options_(options) {
        if (region.size() > 64) throw std::invalid_argument("a region of more than 64 quarters");
        // Shifting a 64-bit value by 64 is undefined, so a full-sized region gets its mask
        // separately. Smaller ones get their low bits: 3 quarters give 8 - 1 = 7.
        full_ = region.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << region.size()) - 1;
        byLowest_.resize(region.size());
        for (int k = 0; k < kTanKinds; ++k) {
            if (tans[static_cast<std::size_t>(k)] == 0) continue;
            const auto& poses = PosesOf(static_cast<Tan>(k));
            for (std::size_t p = 0; p < poses.size(); ++p) AddCandidates(k, static_cast<int>(p));
        }
    }

    SolveResult Run() {
        // Equal area is required before searching: the seven tans make 16 half squares, so the
        // region needs 32 quarters. It also means that a full cover has used up every tan. The
        // result is moved out, so Run is meant for one call.
        if (HalfSquaresOf(left_) * 2 == static_cast<int>(region_.size())) Cover(0);
        return std::move(result_);
    }

private:
    void AddCandidates(int kind, int pose) {
        const Region& q = PosesOf(static_cast<Tan>(kind))[static_cast<std::size_t>(pose)].quarters;
        for (const Quarter& at : region_) {
            // Shifts that put the pose's first quarter on this one.
            if ((at.cx - q[0].cx) % 6 != 0 || (at.cy - q[0].cy) % 6 != 0) continue;
            const LPoint shift{(at.cx - q[0].cx) / 6, (at.cy - q[0].cy) / 6};
            std::uint64_t mask = 0;
            bool inside = true;
            for (const Quarter& s : q) {
                const Quarter moved{s.cx + 6 * shift.x, s.cy + 6 * shift.y};
                const auto it = std::lower_bound(region_.begin(), region_.end(), moved);
                if (it == region_.end() || *it != moved) {
                    inside = false;
                    break;
                }
                mask |= std::uint64_t{1} << (it - region_.begin());
            }
            if (inside)
                byLowest_[static_cast<std::size_t>(std::countr_zero(mask))].push_back(
                    {mask, kind, pose, shift});
        }
    }

    // Covers the lowest open quarter in every possible way; the tan that covers it has
    // that quarter as its own lowest, since all lower ones are taken already.
    bool Cover(std::uint64_t covered) {
        // This test must come first: with all 64 bits set, the search for an open quarter would
        // return 64, past the end of byLowest_.
        if (covered == full_) {
            ++result_.count;
            // With limit 0 nothing is stored and the search goes on to the end. A true return
            // tells all callers up the stack to stop.
            if (options_.limit == 0) return false;
            result_.tilings.push_back(Current());
            return result_.count >= options_.limit;
        }
        const int open = std::countr_zero(~covered);
        for (const Candidate& c : byLowest_[static_cast<std::size_t>(open)]) {
            // Counting by kind rather than by single tan keeps two swapped small triangles from
            // being counted as another tiling.
            int& left = left_[static_cast<std::size_t>(c.kind)];
            if (left == 0 || (c.mask & covered) != 0) continue;
            --left;
            // The pointer stays valid because the candidate lists no longer change once the
            // constructor is done.
            chosen_.push_back(&c);
            const bool stop = Cover(covered | c.mask);
            chosen_.pop_back();
            ++left;
            if (stop) return true;
        }
        return false;
    }

    Tiling Current() const {
        Tiling t;
        for (const Candidate* c : chosen_) {
            const TanPose& p =
                PosesOf(static_cast<Tan>(c->kind))[static_cast<std::size_t>(c->pose)];
            t.push_back({p.tan, Shifted(p.corners, c->shift), Shifted(p.quarters, c->shift)});
        }
        return t;
    }

    const Region& region_;
    TanSet left_;
    SolveOptions options_;
    std::uint64_t full_ = 0;
    std::vector<std::vector<Candidate>> byLowest_;
    std::vector<const Candidate*> chosen_;
    SolveResult result_;
};

}  // namespace

int HalfSquaresOf(Tan t) {
    switch (t) {
        case Tan::Small:
            return 1;
        case Tan::Large:
            return 4;
        default:
            return 2;
    }
}

int HalfSquaresOf(const TanSet& s) {
    int n = 0;
    for (int k = 0; k < kTanKinds; ++k)
        n += s[static_cast<std::size_t>(k)] * HalfSquaresOf(static_cast<Tan>(k));
    return n;
}

std::string Describe(const TanSet& s) {
    static constexpr std::array<Tan, kTanKinds> order{Tan::Large, Tan::Medium, Tan::Square,
                                                      Tan::Parallelogram, Tan::Small};
    // Indexed by Tan, unlike order, which sets the sequence of output: the seven tans give "L L M
    // Q P S S".
    static constexpr std::array<char, kTanKinds> initial{'S', 'M', 'L', 'Q', 'P'};
    std::string out;
    for (const Tan t : order)
        for (int i = 0; i < s[static_cast<std::size_t>(t)]; ++i) {
            if (!out.empty()) out += ' ';
            out += initial[static_cast<std::size_t>(t)];
        }
    return out;
}

const std::vector<TanPose>& PosesOf(Tan t) {
    // Built once at the first call, so the returned references stay valid. The entries must follow
    // the order of Tan, which is their index.
    static const std::array<std::vector<TanPose>, kTanKinds> poses{
        MakePoses(Tan::Small), MakePoses(Tan::Medium), MakePoses(Tan::Large),
        MakePoses(Tan::Square), MakePoses(Tan::Parallelogram)};
    return poses[static_cast<std::size_t>(t)];
}

SolveResult Solve(const Region& region, const TanSet& tans, SolveOptions options) {
    return Search(region, tans, options).Run();
}

bool CanCover(const Region& region, const TanSet& tans) {
    // One tiling is enough, so the search stops at the first.
    return Solve(region, tans, {.limit = 1}).count > 0;
}

bool CoversExactly(const Tiling& t, const Region& region, const TanSet& tans) {
    TanSet used{};
    Region all;
    for (const Placement& p : t) {
        ++used[static_cast<std::size_t>(p.tan)];
        // The corners must be a true pose of that tan, and its quarters those corners hold.
        const auto q = RegionOf(p.corners);
        if (!q || *q != p.quarters) return false;
        const Region n = Normalised(p.quarters);
        const auto& poses = PosesOf(p.tan);
        if (std::none_of(poses.begin(), poses.end(),
                         [&](const TanPose& pose) { return pose.quarters == n; }))
            return false;
        all.insert(all.end(), p.quarters.begin(), p.quarters.end());
    }
    std::sort(all.begin(), all.end());
    // Sorting has put quarters covered twice next to each other, where adjacent_find sees them.
    // The last comparison needs region sorted and finds gaps as well as quarters outside.
    return used == tans && std::adjacent_find(all.begin(), all.end()) == all.end() && all == region;
}

}  // namespace zt::shapes
