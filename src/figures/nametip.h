// A figure's name as a tooltip: the text in the language shown, and always as plain text,
// for the names come from a file beside the program and may hold anything.
#pragma once

#include <QString>
#include <optional>

#include "figures/figurenames.h"

namespace zt {

// Empty when there is no name, so the widget shows no tooltip.
QString NameToolTip(const std::optional<FigureName>& name, bool german);

}  // namespace zt
