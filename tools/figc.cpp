// The figure compiler: turns the figure sources (one file per category, named after its
// category number, "0-humans.txt" ...) into the figure file the game reads. It refuses
// the whole build when any figure cannot be played as stored, breaks its category's rule
// or looks exactly like another figure; it warns about pieces that are hard to place.
//
//   figc OUTPUT SOURCE...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "figures/figurecompiler.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: figc OUTPUT SOURCE...\n";
        return 2;
    }
    std::vector<zt::CategorySource> sources;
    int failures = 0;
    for (int a = 2; a < argc; ++a) {
        const fs::path src = argv[a];
        const std::string stem = src.filename().string();
        if (stem.empty() || stem[0] < '0' || stem[0] > '7') {
            std::cerr << src.string() << ": the file name must start with its category 0..7\n";
            ++failures;
            continue;
        }
        std::ifstream in(src, std::ios::binary);
        if (!in) {
            std::cerr << src.string() << ": cannot be read\n";
            ++failures;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back({stem[0] - '0', src.string(), text.str()});
    }
    const zt::CompiledFigures compiled = zt::CompileFigures(sources);
    for (const std::string& w : compiled.warnings) std::cerr << w << " (warning)\n";
    for (const std::string& e : compiled.errors) std::cerr << e << "\n";
    for (std::size_t i = 0; i < sources.size(); ++i)
        std::cout << fs::path(sources[i].name).filename().string() << ": " << compiled.counts[i]
                  << " figures\n";
    failures += static_cast<int>(compiled.errors.size());
    if (failures > 0) {
        std::cerr << failures << " problem(s); no figure file written\n";
        return 1;
    }
    const fs::path target = argv[1];
    const fs::path temp = target.string() + ".tmp";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(compiled.records.data()),
                static_cast<std::streamsize>(compiled.records.size()));
        if (!o) {
            std::cerr << temp.string() << ": cannot be written\n";
            return 1;
        }
    }
    fs::rename(temp, target);
    return 0;
}
