// The board widget: it owns the board picture and shows it. The picture is drawn from the
// state by repaint(), or changed in place by the play operations; painting only copies it.
#pragma once

#include <QWidget>

#include "board/boardpainter.h"

namespace zt {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const BoardState& state, QWidget* parent);

    BoardPicture& picture() { return picture_; }
    // Draws the picture afresh from the state, at the state's cell size, and shows it.
    void Redraw();

    // Changes the picture in place, as play goes on, and shows it.
    void DrawPiece(int p, Colour fill, Colour pen);
    void DrawPieces(Colour fill, Colour pen);
    void DrawOutline(int p, Colour colour);

Q_SIGNALS:
    // Presses and moves in board pixels; while a button is held the board keeps the mouse,
    // so the position may lie beyond the board.
    void pressed(Qt::MouseButton button, QPoint pos);
    void moved(bool leftHeld, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const BoardState& state_;
    BoardPicture picture_;
};

}  // namespace zt
