#include "app/centerovermain.h"

namespace zt {

WindowPos CenterOverMain(WindowBox main, int mainClientHeight, int dialogWidth, int dialogHeight) {
    // C++ integer division truncates towards zero, which is the rounding the rule asks for
    // when the main window is narrower than the dialog.
    return {main.left + (main.width - dialogWidth) / 2,
            (main.top + main.height) - (mainClientHeight + dialogHeight) / 2};
}

}  // namespace zt
