#include "figures/figuresource.h"

#include <algorithm>
#include <array>
#include <climits>
#include <sstream>

#include "board/gridpoint.h"
#include "board/piececorners.h"
#include "board/tans.h"

namespace zt {

namespace {

// Carriage returns count as blanks, so text with Windows line ends parses the same way.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "x,y x,y ..." into points; false on anything else.
bool ParsePoints(const std::string& text, std::vector<GridPoint>& out) {
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        const auto comma = tok.find(',');
        if (comma == std::string::npos) return false;
        try {
            std::size_t used = 0;
            const int x = std::stoi(tok.substr(0, comma), &used);
            if (used != comma) return false;
            const std::string ys = tok.substr(comma + 1);
            const int y = std::stoi(ys, &used);
            if (used != ys.size()) return false;
            out.push_back({x, y});
        } catch (const std::exception&) {
            return false;
        }
    }
    return !out.empty();
}

// The placement whose outline has exactly these corners moved by `shift` (any order, any
// starting corner). Prefers the lowest orientation, so symmetric shapes get the plain one.
// Orientations with the same outline put the anchor on the same point, so an outline whose
// anchor leaves 0..255 matches no placement at all.
std::optional<TPiecePos> MatchOutline(int piece, const std::vector<GridPoint>& corners,
                                      GridPoint shift) {
    for (int o = 0; o < kOrientations; ++o) {
        const auto turn = static_cast<std::uint8_t>(o);
        const GridPoint first = PlacedCorners(piece, {0, 0, turn})[0];
        for (const GridPoint& c : corners) {
            // Try the anchor that puts the piece's first corner on this corner.
            const int ax = c.x - first.x + shift.x, ay = c.y - first.y + shift.y;
            if (ax < 0 || ax > 255 || ay < 0 || ay > 255) continue;
            const TPiecePos pos{static_cast<std::uint8_t>(ax), static_cast<std::uint8_t>(ay), turn};
            const PieceCorners placed = PlacedCorners(piece, pos);
            const bool all =
                placed.size() == corners.size() &&
                std::all_of(placed.begin(), placed.end(), [&](const GridPoint& q) {
                    const GridPoint unshifted{q.x - shift.x, q.y - shift.y};
                    return std::find(corners.begin(), corners.end(), unshifted) != corners.end();
                });
            if (all) return pos;
        }
    }
    return std::nullopt;
}

struct PendingFigure {
    SourceFigure fig;
    std::array<bool, kPieces> given{};
    std::array<std::vector<GridPoint>, kPieces> outline;
    bool anyOutline = false;
    bool anyPlacement = false;
};

// Centres the outlines' bounding box on the raster, then turns them into placements.
void Finish(PendingFigure& pf, SourceFile& out) {
    for (int p = 1; p <= kPieces; ++p)
        if (!pf.given[static_cast<std::size_t>(p - 1)]) {
            out.errors.push_back({pf.fig.line, "piece " + std::to_string(p) + " is missing"});
            return;
        }
    if (pf.anyOutline && pf.anyPlacement) {
        out.errors.push_back({pf.fig.line, "mixes outlines and placements"});
        return;
    }
    if (pf.anyOutline) {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const auto& o : pf.outline)
            for (const GridPoint& c : o) {
                minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
                minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
            }
        // The bounding box spans grid points minX..maxX; centre it on 0..121 x 0..81.
        const GridPoint shift{(kColumns - minX - maxX) / 2, (kRows - minY - maxY) / 2};
        for (int p = 1; p <= kPieces; ++p) {
            const auto m = MatchOutline(p, pf.outline[static_cast<std::size_t>(p - 1)], shift);
            if (!m) {
                out.errors.push_back({pf.fig.line, "the outline of piece " + std::to_string(p) +
                                                       " is no orientation of that piece"});
                return;
            }
            pf.fig.figure[p] = *m;
        }
    }
    out.figures.push_back(pf.fig);
}

}  // namespace

SourceFile ParseFigureSource(const std::string& text) {
    SourceFile out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    std::optional<PendingFigure> cur;
    // Closes the figure being read, if there is one. It has to run before a new figure starts and
    // once more after the last line, or the last figure would be lost.
    auto flush = [&] {
        if (cur) Finish(*cur, out);
        cur.reset();
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#' find gives npos, and substr then keeps the whole line.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        // Trailing blanks are already gone, so the prefix with its space matches only when more
        // text follows. A bare "figure" falls through to the piece lines and is reported there.
        if (line.rfind("figure ", 0) == 0) {
            flush();
            const std::string names = Trim(line.substr(7));
            const auto bar = names.find('|');
            // Opened before the names are checked, so that after a bad name the piece lines still
            // have a figure to belong to.
            cur.emplace();
            cur->fig.line = lineNo;
            if (bar == std::string::npos || Trim(names.substr(0, bar)).empty() ||
                Trim(names.substr(bar + 1)).empty()) {
                out.errors.push_back({lineNo, "a figure needs a German | English name"});
            } else {
                cur->fig.nameDe = Trim(names.substr(0, bar));
                cur->fig.nameEn = Trim(names.substr(bar + 1));
            }
            continue;
        }
        if (!cur) {
            out.errors.push_back({lineNo, "a piece line before the first figure"});
            continue;
        }
        std::istringstream ls(line);
        int piece = 0;
        if (!(ls >> piece) || piece < 1 || piece > kPieces) {
            out.errors.push_back({lineNo, "expected a piece number 1..7"});
            continue;
        }
        const auto pi = static_cast<std::size_t>(piece - 1);
        if (cur->given[pi]) {
            out.errors.push_back({lineNo, "piece " + std::to_string(piece) + " given twice"});
            continue;
        }
        std::string rest;
        std::getline(ls, rest);
        rest = Trim(rest);
        // A colon after the number marks an outline, as in "3: 0,0 20,0 0,20"; otherwise three
        // numbers are expected, as in "3 40 30 5".
        if (!rest.empty() && rest[0] == ':') {
            if (!ParsePoints(rest.substr(1), cur->outline[pi])) {
                out.errors.push_back({lineNo, "expected corners x,y x,y ..."});
                continue;
            }
            cur->anyOutline = true;
        } else {
            std::istringstream ps(rest);
            int x = -1, y = -1, o = -1;
            std::string extra;
            // Reading `extra` must fail, which rejects a fourth value. The ranges are tested while
            // the values are still ints, before the casts to bytes could wrap them.
            if (!(ps >> x >> y >> o) || (ps >> extra) || x < 0 || x >= kColumns || y < 0 ||
                y >= kRows || o < 0 || o >= kOrientations) {
                out.errors.push_back({lineNo, "expected x y orientation inside the raster"});
                continue;
            }
            cur->fig.figure[piece] =
                TPiecePos{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          static_cast<std::uint8_t>(o)};
            cur->anyPlacement = true;
        }
        // Reached only by accepted lines, so a piece whose line failed still counts as missing.
        cur->given[pi] = true;
    }
    flush();
    return out;
}

}  // namespace zt
