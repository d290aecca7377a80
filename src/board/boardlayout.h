// Where the board sits in the main window and how big a raster cell is on the screen.
#pragma once

namespace zt {

struct BoardLayout {
    int cell = 0;  // pixels per raster cell, square; 0 when the window is tiny
    int left = 0, top = 0, width = 1, height = 1;
};

// The board centred in the client area below the toolbar, with at least one cell of
// margin on every side (hence 123 and 83 for a 121 x 81 raster).
BoardLayout LayOutBoard(int clientWidth, int clientHeight, int toolPanelHeight);

// The smallest client area that still shows the board, at one pixel per cell.
struct ClientSize {
    int width = 0, height = 0;
};
ClientSize SmallestClientForBoard(int toolPanelHeight);

}  // namespace zt
