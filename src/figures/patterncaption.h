#pragma once

#include <string>

#include "board/records.h"

namespace zt {

// "humans - 1", with " - solved" or " - dropped" (given up) appended when the figure is
// done; level 0 (an empty category) shows the category alone.
std::string PatternCaption(int group, int level, TFigureState state, bool german);

}  // namespace zt
