// The board picture: the silver field, the pieces as filled polygons and the XOR outline of
// the lifted piece, drawn into an image the board widget owns. Play operations change it
// in place with the same calls that Paint uses, so both ways give the same picture.
// The image holds device pixels (its devicePixelRatio says how many per board pixel), so
// the board is sharp on a HiDPI screen; every position the game uses stays in board pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <vector>

#include "board/colours.h"
#include "board/figuresetup.h"

namespace zt {

class BoardPicture {
public:
    // A new picture for cells of `cell` board pixels: 121 * cell + 1 by 81 * cell + 1 board
    // pixels, each `ratio` device pixels wide (the image is that size times the ratio,
    // rounded up).
    void Resize(int cell, qreal ratio = 1);
    int cell() const { return cell_; }
    qreal ratio() const { return ratio_; }
    const QImage& image() const { return image_; }
    // The width of the edges and the outline in device pixels: one board pixel, rounded.
    int penWidth() const { return pen_; }

    // Each drawing call returns the part of the picture it changed (at most), in device
    // pixels, so that only that part needs to reach the screen; ToBoardPixels gives the
    // board-pixel box that covers it.
    QRect DrawPiece(const BoardState& s, int p, Colour fill, Colour pen);
    // Every piece but the lifted one, in piece order.
    QRect DrawPieces(const BoardState& s, Colour fill, Colour pen);
    // Drawing the same outline twice restores the picture bit for bit.
    QRect DrawOutline(const BoardState& s, int p, Colour colour);
    // The whole board afresh from the state.
    void Paint(const BoardState& s);

    QRect ToBoardPixels(const QRect& device) const;

private:
    struct Span {
        int x0, x1;  // inclusive
    };

    QPolygon DeviceCorners(const BoardState& s, int p) const;
    QRect Touched(const QPolygon& corners) const;
    // Applies `op` once to every pixel of the closed line through the corners, drawn with
    // a square pen of penWidth() whose top left follows the line.
    template <typename Op>
    void ForEachEdgePixel(const QPolygon& corners, Op op);

    QImage image_{1, 1, QImage::Format_RGB32};
    int cell_ = 0;
    qreal ratio_ = 1;
    int pen_ = 1;
    // The runs of the two chains of sides per row, kept between calls: a drag step
    // allocates nothing.
    std::vector<Span> down_, up_;
};

// The fill colour of the pieces for a play state.
Colour PieceFill(PlayState state);

// The colour as drawn: silver 192,192,192; black; lime 0,255,0; red 255,0,0; the edge
// 127,127,127; the outline 255,255,0, combined with the picture by XOR.
QColor ToQColor(Colour c);

}  // namespace zt
