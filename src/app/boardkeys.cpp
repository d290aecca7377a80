#include "app/boardkeys.h"

#include "play/game.h"

namespace zt {

BoardKey BoardKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // Shift is part of Shift+Tab; any other modifier belongs to a shortcut.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return BoardKey::None;
    switch (key) {
        case Qt::Key_Tab:
            return modifiers & Qt::ShiftModifier ? BoardKey::LiftPrevious : BoardKey::LiftNext;
        case Qt::Key_Backtab:
            return BoardKey::LiftPrevious;
        case Qt::Key_Left:
            return BoardKey::Left;
        case Qt::Key_Right:
            return BoardKey::Right;
        case Qt::Key_Up:
            return BoardKey::Up;
        case Qt::Key_Down:
            return BoardKey::Down;
        case Qt::Key_Q:
        case Qt::Key_PageUp:
            return BoardKey::Anticlockwise;
        case Qt::Key_E:
        case Qt::Key_PageDown:
            return BoardKey::Clockwise;
        case Qt::Key_F:
            return BoardKey::Flip;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return BoardKey::PutDown;
        default:
            return BoardKey::None;
    }
}

bool PlayKey(Game& game, BoardKey key) {
    switch (key) {
        case BoardKey::None:
            return false;
        case BoardKey::LiftNext:
            game.LiftNextPiece(false);
            break;
        case BoardKey::LiftPrevious:
            game.LiftNextPiece(true);
            break;
        case BoardKey::Left:
            game.MoveLiftedBy(-1, 0);
            break;
        case BoardKey::Right:
            game.MoveLiftedBy(1, 0);
            break;
        case BoardKey::Up:
            game.MoveLiftedBy(0, -1);
            break;
        case BoardKey::Down:
            game.MoveLiftedBy(0, 1);
            break;
        case BoardKey::Anticlockwise:
            game.TurnLifted(false);
            break;
        case BoardKey::Clockwise:
            game.TurnLifted(true);
            break;
        case BoardKey::Flip:
            game.FlipLifted();
            break;
        case BoardKey::PutDown:
            game.PutDownLifted();
            break;
    }
    return true;
}

}  // namespace zt
