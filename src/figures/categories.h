// The eight figure categories and their names, English (index 0) beside German (index 1).
#pragma once

#include <array>

namespace zt {

inline constexpr int kCategoryCount = 8;

extern const std::array<std::array<const char*, 2>, kCategoryCount> categoryNames;

// The name of category 0..7 in the chosen language.
const char* CategoryName(int group, bool german);

}  // namespace zt
