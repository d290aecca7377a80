#include "figures/chooser.h"

#include <algorithm>

namespace zt {

int ScrollMax(int figureCount) {
    return std::max(1, figureCount - (kThumbnails - 1));
}

int PagePosition(int level, int figureCount) {
    return std::clamp(level, 1, ScrollMax(figureCount));
}

ThumbOrigin ThumbnailOrigin(int k) {
    return {kThumbCellWidth * (k % kThumbColumns), kThumbCellHeight * (k / kThumbColumns)};
}

std::optional<int> ThumbnailFigure(int position, int k, int figureCount) {
    if (k < 0 || k >= kThumbnails) return std::nullopt;
    const int n = position + k;
    if (n < 1 || n > figureCount) return std::nullopt;
    return n;
}

std::optional<int> PickAt(int position, int X, int Y, int figureCount) {
    // Division rounds towards zero, so without this test X = -1 would count as column 0.
    if (X < 0 || Y < 0) return std::nullopt;
    const int column = X / kThumbCellWidth;
    const int row = Y / kThumbCellHeight;
    if (column >= kThumbColumns || row >= kThumbnails / kThumbColumns) return std::nullopt;
    return ThumbnailFigure(position, column + kThumbColumns * row, figureCount);
}

std::optional<int> FrameAt(int X, int Y) {
    if (X < 0 || Y < 0) return std::nullopt;
    const int column = X / kThumbCellWidth;
    const int row = Y / kThumbCellHeight;
    if (column >= kThumbColumns || row >= kThumbnails / kThumbColumns) return std::nullopt;
    if (X % kThumbCellWidth >= kThumbFrameWidth || Y % kThumbCellHeight >= kThumbFrameHeight)
        return std::nullopt;
    return column + kThumbColumns * row;
}

int PrevSearch(int position, const ProgressTable& states) {
    int v = std::max(position, 1);
    if (v > 1) --v;
    while (v > 1 && states[v].solved()) --v;
    return states[v].solved() ? position : v;
}

int NextSearch(int position, int figureCount, const ProgressTable& states) {
    const int max = ScrollMax(figureCount);
    int v = std::clamp(position, 1, max);
    if (v < max) ++v;
    while (v < max && states[v].solved()) ++v;
    // With 20 figures max is 12: from 10, with 11 and 12 solved, the page stays at 10.
    return states[v].solved() ? position : v;
}

std::optional<int> FaceOf(TFigureState state) {
    if (state.value == 0) return std::nullopt;
    return kFaceCount - 1 - state.hints();
}

}  // namespace zt
