// The board picture: the silver field, the pieces as filled polygons and the XOR outline of
// the lifted piece, drawn into an image the board widget owns. Play operations change it
// in place with the same calls that Paint uses, so both ways give the same picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>

#include "board/colours.h"
#include "board/figuresetup.h"

namespace zt {

class BoardPicture {
public:
    // A new picture for cells of `cell` pixels: 121 * cell + 1 by 81 * cell + 1.
    void Resize(int cell);
    int cell() const { return cell_; }
    const QImage& image() const { return image_; }

    // Each drawing call returns the part of the picture it changed (at most), so that only
    // that part needs to reach the screen.
    QRect DrawPiece(const BoardState& s, int p, Colour fill, Colour pen);
    // Every piece but the lifted one, in piece order.
    QRect DrawPieces(const BoardState& s, Colour fill, Colour pen);
    // Drawing the same outline twice restores the picture bit for bit.
    QRect DrawOutline(const BoardState& s, int p, Colour colour);
    // The whole board afresh from the state.
    void Paint(const BoardState& s);

private:
    // Applies `op` to every pixel of the closed line through the corners.
    template <typename Op>
    void ForEachEdgePixel(const QPolygon& corners, Op op);

    QImage image_{1, 1, QImage::Format_RGB32};
    int cell_ = 0;
};

// The fill colour of the pieces for a play state.
Colour PieceFill(PlayState state);

// The colour as drawn: silver 192,192,192; black; lime 0,255,0; red 255,0,0; the edge
// 127,127,127; the outline 255,255,0, combined with the picture by XOR.
QColor ToQColor(Colour c);

}  // namespace zt
