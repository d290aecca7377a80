/*
 * Builds the caption by appending to the category name, and returns early for a level below 1, so
 * the state is not consulted there.
 */
#include "figures/patterncaption.h"

#include "figures/categories.h"

namespace zt {

std::string PatternCaption(int group, int level, TFigureState state, bool german) {
    std::string caption = CategoryName(group, german);
    if (level < 1) return caption;
    caption += " - " + std::to_string(level);
    if (state.solved()) {
        // A solved state with all seven hints is the given-up value 15.
        if (state.hints() == 7)
            caption += german ? " - aufgegeben" : " - dropped";
        else
            caption += german ? " - gelöst" : " - solved";
    }
    return caption;
}

}  // namespace zt
