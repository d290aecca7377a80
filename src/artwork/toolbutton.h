// The toolbar's buttons: the toolbar places them, the hints name them and each has its own
// picture, so the list lives apart from all three.
#pragma once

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

}  // namespace zt
