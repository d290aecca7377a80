// The board widget: it owns the board picture and shows it. The picture is drawn from the
// state by repaint(), or changed in place by the play operations; painting only copies it.
#pragma once

#include <QTimer>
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
    // A refused put-down: the outline of the lifted piece p blinks red twice over half a
    // second, drawn over the picture, which itself never changes for it.
    void ShowRefused(int p);
    bool showingRefusal() const { return refused_ != 0; }

    static constexpr int kBlinkMs = 125;  // each half of a blink

Q_SIGNALS:
    // Presses and moves in board pixels; while a button is held the board keeps the mouse,
    // so the position may lie beyond the board.
    void pressed(Qt::MouseButton button, QPoint pos);
    void moved(bool leftHeld, QPoint pos);
    // A key pressed while the board has the focus, Tab and Shift+Tab included.
    void keyed(int key, Qt::KeyboardModifiers modifiers);
    // The wheel turned, in eighths of a degree (a notch is 120), positive away from the
    // player.
    void wheeled(int eighths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab stays on the board: it lifts the next piece rather than moving the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The refused piece's outline in board pixels, and the box it covers.
    QPolygon RefusedOutline() const;
    void Blink();
    // Repaints where the red outline was and where it is now.
    void RefreshBlink();

    const BoardState& state_;
    BoardPicture picture_;
    QTimer blink_;
    int refused_ = 0;  // the piece whose outline blinks, 0 none
    int phase_ = 0;    // odd while the red outline shows
    QRect blinkDrawn_;  // where the red outline was last asked to be drawn
};

}  // namespace zt
