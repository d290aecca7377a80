// The toolbar's buttons and their hints, German beside English.
#pragma once

#include <string>

#include "app/language.h"

namespace zt {

// In toolbar order, left to right.
enum class ToolButton {
    Newgame,
    Load,
    Save,
    Stat,
    Exit,
    Humans,
    Anim,
    Tool,
    Build,
    Fig,
    Twin,
    Konv,
    ABC,
    Select,
    Up,
    Down,
    Tip,
    Sound,
    Rules,
    Info,
    Zorbo,
};
inline constexpr int kToolButtonCount = 21;
inline constexpr int kFirstCategoryButton = static_cast<int>(ToolButton::Humans);

// The hint of a button in the current language; a category button's hint names its category.
std::string ToolbarHint(ToolButton b);

// The main window's caption: the title, and the saved game's file name when there is one.
std::string MainCaption(const std::string& saveFile);

}  // namespace zt
