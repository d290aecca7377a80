#include "board/boardlayout.h"

#include <algorithm>

#include "board/records.h"

namespace zt {

BoardLayout LayOutBoard(int clientWidth, int clientHeight, int toolPanelHeight) {
    const int below = clientHeight - toolPanelHeight;
    BoardLayout l;
    // A window smaller than the margins gives 0, never a negative cell.
    l.cell = std::max(0, std::min(clientWidth / (kColumns + 2), below / (kRows + 2)));
    l.left = (clientWidth - kColumns * l.cell) / 2;
    l.top = (below - kRows * l.cell) / 2 + toolPanelHeight;
    l.width = kColumns * l.cell + 1;
    l.height = kRows * l.cell + 1;
    return l;
}

ClientSize SmallestClientForBoard(int toolPanelHeight) {
    return {kColumns + 2, toolPanelHeight + kRows + 2};
}

}  // namespace zt
