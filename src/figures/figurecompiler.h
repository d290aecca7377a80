// Compiles the figure sources of all categories into figure file records, with every check
// and warning of the figure compiler. One place for the rules, used by tools/figc and the
// tests that go over the shipped sources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "figures/figurenames.h"

namespace zt {

struct CategorySource {
    int category = 0;
    std::string name;  // how diagnostics name it, e.g. the file's path
    std::string text;
};

struct CompiledFigures {
    std::vector<std::uint8_t> records;  // the figure file, category by category
    std::vector<FigureName> names;      // one per record, in the same order
    std::vector<std::string> errors;    // "name:line: figure: why"; any error spoils the file
    std::vector<std::string> warnings;
    std::vector<int> counts;            // figures compiled per source, in source order
};

CompiledFigures CompileFigures(const std::vector<CategorySource>& sources);

}  // namespace zt
