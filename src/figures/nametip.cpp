#include "figures/nametip.h"

namespace zt {

QString NameToolTip(const std::optional<FigureName>& name, bool german) {
    if (!name) return {};
    // A tooltip that looks like markup is shown as markup: escaped inside a paragraph that
    // keeps its spaces, "<b>" shows as typed and is never taken for a tag.
    return QStringLiteral("<p style=\"white-space:pre\">") +
           QString::fromStdString(name->in(german)).toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace zt
