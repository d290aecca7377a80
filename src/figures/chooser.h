// The figure chooser's page logic without any window: which figures the nine thumbnails
// show, which figure a click picks, the jumps to an unsolved figure, and the progress face
// of a figure. The dialog (selectdialog.h) only draws what these functions say.
//
// Categories with fewer than nine figures: the page always starts at figure 1 (the range
// 1..figureCount - 8 would be empty, so it becomes 1..1 and the dialog disables its scroll
// bar, as it does for exactly one page), only the figures that exist are drawn, a click on
// an empty cell picks nothing, and the two searches stay on figure 1. An empty category
// shows nothing and nothing can be picked.
#pragma once

#include <optional>

#include "figures/progress.h"
#include "board/records.h"

namespace zt {

inline constexpr int kThumbnails = 9;
inline constexpr int kThumbColumns = 3;
inline constexpr int kThumbCellWidth = 130;  // a thumbnail's cell: frame plus gap
inline constexpr int kThumbCellHeight = 105;
inline constexpr int kThumbFrameWidth = 120;
inline constexpr int kThumbFrameHeight = 95;
inline constexpr int kThumbFigureTop = 15;  // the raster starts below the number line
inline constexpr int kFaceSize = 15;
inline constexpr int kFaceCount = 8;
inline constexpr int kFaceLeft = 103;  // the face's place inside the frame
inline constexpr int kFaceTop = 2;
inline constexpr int kScrollSmallChange = 4;
inline constexpr int kScrollLargeChange = 9;

struct ThumbOrigin {
    int x = 0;
    int y = 0;
};

// The scroll bar's maximum, figureCount - 8; at least 1, so a short category keeps the
// single page 1..1.
int ScrollMax(int figureCount);

// The page's first figure when the chooser opens on `level`: level kept within
// 1..ScrollMax, so a figure among the last eight shows the last page.
int PagePosition(int level, int figureCount);

// Thumbnail k (0..8) in the box: column k mod 3, row k div 3.
ThumbOrigin ThumbnailOrigin(int k);

// The figure thumbnail k shows on the page at `position`; nothing beyond the category.
std::optional<int> ThumbnailFigure(int position, int k, int figureCount);

// The figure a click at box pixel (X, Y) picks: anywhere in a 130 x 105 cell, gap
// included. Nothing left of or above the box, right of the third column, below the third
// row, or on a cell without a figure.
std::optional<int> PickAt(int position, int X, int Y, int figureCount);

// The thumbnail (0..8) whose 120 x 95 frame holds box pixel (X, Y), where its figure's name
// is shown; nothing over the gaps between the frames and beyond the three rows and columns.
std::optional<int> FrameAt(int X, int Y);

// The previous-unsolved jump: the new page position, or `position` when every figure
// before it is solved.
int PrevSearch(int position, const ProgressTable& states);

// The next-unsolved jump, searching up to ScrollMax only: the last eight figures are
// reached only as the last page, when figure ScrollMax itself is unsolved.
int NextSearch(int position, int figureCount, const ProgressTable& states);

// The progress face of a state: 7 - hints, so 7 for a clean solve and 0 for a given-up
// figure; nothing for an untouched figure (state 0).
std::optional<int> FaceOf(TFigureState state);

}  // namespace zt
