// A figure's name as a tooltip: the language's side, shown as it stands in the names file,
// whatever it looks like.
#include <gtest/gtest.h>

#include "figures/nametip.h"
#include "support/qtprint.h"
#include "support/tooltips.h"

namespace zt {
namespace {

TEST(NameToolTip, ShowsTheNameOfTheLanguageAsTyped) {
    struct Case {
        FigureName name;
        bool german;
        const char* shown;
    };
    const Case cases[] = {
        {{"Schildkröte", "turtle"}, true, "Schildkröte"},
        {{"Schildkröte", "turtle"}, false, "turtle"},
        {{"<b>Hund</b>", "<i>dog"}, true, "<b>Hund</b>"},
        {{"<b>Hund</b>", "<i>dog"}, false, "<i>dog"},
        {{"Tom &amp; Jerry", "a  <br>  b"}, true, "Tom &amp; Jerry"},
        {{"Tom &amp; Jerry", "a  <br>  b"}, false, "a  <br>  b"},
        {{"<!DOCTYPE html><p>x</p>", "<qt>y"}, true, "<!DOCTYPE html><p>x</p>"},
    };
    for (const Case& c : cases) {
        const QString tip = NameToolTip(c.name, c.german);
        EXPECT_EQ(ShownText(tip), QString::fromUtf8(c.shown)) << tip.toStdString();
    }
    EXPECT_TRUE(NameToolTip(std::nullopt, true).isEmpty());
    EXPECT_TRUE(NameToolTip(std::nullopt, false).isEmpty());
}

}  // namespace
}  // namespace zt
