#include "figures/categories.h"

#include <stdexcept>
#include <string>

#include "board/records.h"

namespace zt {

// The row position is the category number, so moving a row renumbers categories.
const std::array<std::array<const char*, 2>, kCategoryCount> categoryNames{{
    {"humans", "Menschen"},
    {"animals", "Tiere"},
    {"tools and household stuff", "Werkzeuge und Hausrat"},
    {"buildings and ships", "Gebäude und Schiffe"},
    {"figures and shapes", "Figuren und Formen"},
    {"twin Tangrams", "Zwillingstangrams"},
    {"convex Tangrams", "Konvexe Tangrams"},
    {"letters and numbers", "Buchstaben und Ziffern"},
}};

const char* CategoryName(int group, bool german) {
    // Tested before the cast, which would turn a negative group into a huge index.
    if (group < 0 || group >= kCategoryCount)
        throw InvariantError("category " + std::to_string(group) + " out of range");
    return categoryNames[static_cast<std::size_t>(group)][german ? 1 : 0];
}

}  // namespace zt
