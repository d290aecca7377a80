// The figure compiler: turns the figure sources (one file per category, named after its
// category number, "0-humans.txt" ...) into the figure file the game reads. It refuses
// the whole build when any figure cannot be played as stored.
//
//   figc OUTPUT SOURCE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "figures/figurefile.h"
#include "figures/figuresource.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: figc OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<std::uint8_t> out;
    int failures = 0;
    for (int a = 2; a < argc; ++a) {
        const fs::path src = argv[a];
        const std::string stem = src.filename().string();
        if (stem.empty() || stem[0] < '0' || stem[0] > '7') {
            std::cerr << src.string() << ": the file name must start with its category 0..7\n";
            ++failures;
            continue;
        }
        const int category = stem[0] - '0';
        std::ifstream in(src, std::ios::binary);
        if (!in) {
            std::cerr << src.string() << ": cannot be read\n";
            ++failures;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        const zt::SourceFile parsed = zt::ParseFigureSource(text.str());
        for (const zt::SourceError& e : parsed.errors) {
            std::cerr << src.string() << ":" << e.line << ": " << e.message << "\n";
            ++failures;
        }
        for (const zt::SourceFigure& f : parsed.figures) {
            if (const auto why = zt::CheckFigure(f.figure)) {
                std::cerr << src.string() << ":" << f.line << ": " << f.nameEn << ": " << *why
                          << "\n";
                ++failures;
                continue;
            }
            const auto rec = zt::EncodeRecord(category, f.figure);
            out.insert(out.end(), rec.begin(), rec.end());
        }
        std::cout << src.filename().string() << ": " << parsed.figures.size() << " figures\n";
    }
    if (failures > 0) {
        std::cerr << failures << " problem(s); no figure file written\n";
        return 1;
    }
    const fs::path target = argv[1];
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(out.data()),
                static_cast<std::streamsize>(out.size()));
        if (!o) {
            std::cerr << temp.string() << ": cannot be written\n";
            return 1;
        }
    }
    fs::rename(temp, target);
    return 0;
}
