// Prints how hard each figure of the sources is (figures/difficulty.h), one line a figure in
// source order: category, number, score, hidden share, pieces touching at points only, and
// the English name. With --check it also says where a category's order goes from harder to
// easier. With --sort it rewrites each source with its figures in order of their score,
// easiest first, figures of equal score in the order they had; comment lines just above a
// figure move with it. Sorting moves players' progress onto other figures, so it is only for
// figures no released game has seen.
//
//   figrank [--check | --sort] SOURCE...
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/difficulty.h"
#include "figures/figuresource.h"

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

bool CommentOrBlank(const std::string& l) {
    const std::size_t p = l.find_first_not_of(" \t\r");
    return p == std::string::npos || l[p] == '#';
}

// The source with its figure blocks in the order of `scores`, stable.
std::string Sorted(const std::string& text, const zt::SourceFile& parsed,
                   const std::vector<int>& scores) {
    const std::vector<std::string> lines = LinesOf(text);
    std::vector<std::size_t> starts;  // 0-based first line of each block
    for (const zt::SourceFigure& f : parsed.figures) {
        std::size_t s = static_cast<std::size_t>(f.line - 1);
        while (s > 0 && CommentOrBlank(lines[s - 1]) &&
               (starts.empty() || s - 1 > starts.back()))
            --s;
        starts.push_back(s);
    }
    // The file's own header stays on top even when no blank line parts it from figure 1.
    if (!starts.empty()) starts[0] = static_cast<std::size_t>(parsed.figures[0].line - 1);
    std::vector<std::size_t> order(starts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scores[a] < scores[b]; });
    std::string out;
    const auto emit = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) out += lines[i] + "\n";
    };
    emit(0, starts.empty() ? lines.size() : starts[0]);
    for (std::size_t i : order) emit(starts[i], i + 1 < starts.size() ? starts[i + 1] : lines.size());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args[0] == "--check";
    const bool sort = !args.empty() && args[0] == "--sort";
    if (check || sort) args.erase(args.begin());
    if (args.empty()) {
        std::cerr << "usage: figrank [--check | --sort] SOURCE...\n";
        return 2;
    }
    int descents = 0;
    for (const std::string& path : args) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << path << ": cannot be read\n";
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        const zt::SourceFile parsed = zt::ParseFigureSource(text.str());
        if (sort && !parsed.errors.empty()) {
            std::cerr << path << ":" << parsed.errors[0].line << ": "
                      << parsed.errors[0].message << "\n";
            return 1;
        }
        const std::string stem = path.substr(path.find_last_of('/') + 1);
        int n = 0, last = -1;
        std::vector<int> scores;
        for (const zt::SourceFigure& f : parsed.figures) {
            const zt::Difficulty d = zt::DifficultyOf(f.figure);
            scores.push_back(d.score);
            if (sort) continue;
            std::printf("%c %3d %3d %3d%% %d  %s\n", stem[0], ++n, d.score, d.hidden,
                        d.pointPieces, f.nameEn.c_str());
            if (check && d.score < last) {
                std::printf("  ^ easier than the figure before it\n");
                ++descents;
            }
            last = d.score;
        }
        if (sort) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            if (!(out << Sorted(text.str(), parsed, scores)) || !out.flush()) {
                std::cerr << path << ": cannot be written\n";
                return 1;
            }
        }
    }
    return check && descents > 0 ? 1 : 0;
}
