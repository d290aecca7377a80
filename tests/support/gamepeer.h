// Tests put a game into any state and look at its play fields: the peer hands out the
// session's private state under the names the rules use.
#pragma once

#include <filesystem>

#include "play/game.h"

namespace zt {

struct GameFields {
    int& group;
    int& level;
    std::string& saveFile;
    FigureTable& figures;
    ProgressTable& states;
    BoardState& board;
    bool& unsaved;
    bool& tipEnabled;
    int& cellW;
    int& grip;
    int& dragDX;
    int& dragDY;
    int& turnRef;
};

struct GamePeer {
    static GameFields Fields(Game& g) {
        return {g.group_, g.level_,      g.saveFile_, g.figures_, g.states_,
                g.board_, g.unsaved_,    g.tipEnabled_, g.board_.cell, g.grip_,
                g.dragDX_, g.dragDY_,    g.turnRef_};
    }
    // Reads the figures of the game's category from the figure file at `path`.
    static bool LoadFigures(Game& g, const std::filesystem::path& path) {
        DiskFileStore disk(path);
        FileStore* const old = g.files_;
        g.files_ = &disk;
        const bool ok = g.LoadFigures();
        g.files_ = old;
        return ok;
    }
};

inline GameFields Peer(Game& g) {
    return GamePeer::Fields(g);
}

}  // namespace zt
