// The figure compiler: turns the figure sources (one file per category, named after its
// category number, "0-humans.txt" ...) into the figure file the game reads and, with
// --names, the names file beside it. It refuses the whole build when any figure cannot be
// played as stored, breaks its category's rule or looks exactly like another figure; it
// warns about pieces that are hard to place.
//
//   figc [--names NAMES] OUTPUT SOURCE...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "figures/figurecompiler.h"

namespace fs = std::filesystem;

namespace {

// Writes a temporary file beside the target; the caller renames it once all are written.
bool WriteTemp(const fs::path& temp, std::string_view bytes) {
    std::ofstream o(temp, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    o.close();
    if (!o) {
        std::cerr << temp.string() << ": cannot be written\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int a = 1;
    std::optional<fs::path> namesTarget;
    if (a + 1 < argc && std::string_view(argv[a]) == "--names") {
        namesTarget = argv[a + 1];
        a += 2;
    }
    if (argc - a < 2) {
        std::cerr << "usage: figc [--names NAMES] OUTPUT SOURCE...\n";
        return 2;
    }
    const fs::path target = argv[a++];
    std::vector<zt::CategorySource> sources;
    int failures = 0;
    for (; a < argc; ++a) {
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
    // Both files are written in full before either replaces its old one: a full disk
    // leaves the old pair, whose lines still belong to its records.
    const fs::path temp = target.string() + ".tmp";
    const std::string_view records(reinterpret_cast<const char*>(compiled.records.data()),
                                   compiled.records.size());
    if (!WriteTemp(temp, records)) return 1;
    if (namesTarget) {
        const fs::path namesTemp = namesTarget->string() + ".tmp";
        if (!WriteTemp(namesTemp, zt::EncodeFigureNames(compiled.names))) return 1;
        fs::rename(namesTemp, *namesTarget);
    }
    fs::rename(temp, target);
    return 0;
}
