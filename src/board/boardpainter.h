// The board picture: the silver field, the pieces as filled polygons and the XOR outline of
// the lifted piece, drawn into an image the board widget owns. Play operations change it
// in place with the same calls that Paint uses, so both ways give the same picture.
#pragma once

#include <QColor>
#include <QImage>

#include "board/figuresetup.h"

namespace zt {

namespace boardcolor {
inline const QColor kSilver{192, 192, 192};  // field, and the erase colour
inline const QColor kBlack{0, 0, 0};         // pieces while playing
inline const QColor kLime{0, 255, 0};        // solved by the player
inline const QColor kRed{255, 0, 0};         // laid out by the hints
inline const QColor kEdge{127, 127, 127};    // every piece edge
inline const QColor kOutline{255, 255, 0};   // lifted piece, combined by XOR
}  // namespace boardcolor

class BoardPicture {
public:
    // A new picture for cells of `cell` pixels: 121 * cell + 1 by 81 * cell + 1.
    void Resize(int cell);
    int cell() const { return cell_; }
    const QImage& image() const { return image_; }

    void DrawPiece(const BoardState& s, int p, const QColor& fill, const QColor& pen);
    // Every piece but the lifted one, in piece order.
    void DrawPieces(const BoardState& s, const QColor& fill, const QColor& pen);
    // Drawing the same outline twice restores the picture bit for bit.
    void DrawOutline(const BoardState& s, int p, const QColor& color);
    // The whole board afresh from the state.
    void Paint(const BoardState& s);

private:
    QImage image_{1, 1, QImage::Format_RGB32};
    int cell_ = 0;
};

// The fill colour of the pieces for a play state.
const QColor& PieceFill(PlayState state);

}  // namespace zt
