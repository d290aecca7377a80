// Prints how hard each figure of the sources is (figures/difficulty.h), one line a figure in
// source order: category, number, score, hidden share, pieces touching at points only, and
// the English name. With --check it also says where a category's order goes from harder to
// easier.
//
//   figrank [--check] SOURCE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "figures/difficulty.h"
#include "figures/figuresource.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args[0] == "--check";
    if (check) args.erase(args.begin());
    if (args.empty()) {
        std::cerr << "usage: figrank [--check] SOURCE...\n";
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
        const std::string stem = path.substr(path.find_last_of('/') + 1);
        int n = 0, last = -1;
        for (const zt::SourceFigure& f : parsed.figures) {
            const zt::Difficulty d = zt::DifficultyOf(f.figure);
            std::printf("%c %3d %3d %3d%% %d  %s\n", stem[0], ++n, d.score, d.hidden,
                        d.pointPieces, f.nameEn.c_str());
            if (check && d.score < last) {
                std::printf("  ^ easier than the figure before it\n");
                ++descents;
            }
            last = d.score;
        }
    }
    return check && descents > 0 ? 1 : 0;
}
