// The hints of the toolbar's buttons, German beside English.
#pragma once

#include <string>

#include "app/language.h"
#include "artwork/toolbutton.h"

namespace zt {

// The hint of a button in the current language; a category button's hint names its category.
std::string ToolbarHint(ToolButton b);

// The main window's caption: the title, and the saved game's file name when there is one.
std::string MainCaption(const std::string& saveFile);

}  // namespace zt
