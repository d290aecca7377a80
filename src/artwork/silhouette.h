// A figure as the pattern window shows it: the silver field in a black frame and the seven
// pieces as one black shape. The contact sheets draw the same picture.
#pragma once

#include <QSize>

#include "board/records.h"

class QPainter;

namespace zt {

// The pattern window's client area, and its pixels per raster cell.
inline constexpr QSize kSilhouetteSize{241, 160};
inline constexpr int kSilhouetteCell = 2;

// Lines of one-pixel pens on a screen of several device pixels a pixel: Qt centres the
// pen on the line, half of it above and left of the pixel a pen of one device pixel takes.
// Shifted by half a pen, lines and fills cover the device pixels of the pixels they cover
// at a ratio of 1, which is left as it is.
void AlignPensToDevicePixels(QPainter& g);

// `figure` may be null (an empty category): then only the field.
void PaintSilhouette(QPainter& g, const TFigure* figure, QSize size);

}  // namespace zt
