// A stand-in for the main window that writes down every effect in order, with whether the
// piece concerned was in the pieces layer at that moment.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "play/game.h"
#include "support/gamepeer.h"
#include "support/house.h"

namespace zt {

class RecordingEffects : public PlayEffects {
public:
    std::vector<std::string> log;
    const Game* game = nullptr;

    void PlayWave(int n) override { log.push_back("wave " + std::to_string(n)); }
    void DrawPiece(int p, Colour fill, Colour pen) override {
        log.push_back("piece " + std::to_string(p) + " " + Name(fill) + "/" + Name(pen));
    }
    void DrawPieces(Colour fill, Colour pen) override {
        log.push_back("pieces " + Name(fill) + "/" + Name(pen));
    }
    void DrawOutline(int p, Colour c) override {
        const TPiecePos pos = game->board().board.placement(p);
        log.push_back("outline " + std::to_string(p) + " " + Name(c) + " at " +
                      std::to_string(pos.x) + "," + std::to_string(pos.y) + "," +
                      std::to_string(pos.orientation));
    }
    void ShowRefused(int p) override { log.push_back("refused " + std::to_string(p)); }
    void SetBoardCursor(BoardCursor c) override { cursor = c; }
    void ShowSolvedDialog() override { log.push_back("solved dialog"); }
    void RepaintPattern() override { log.push_back("pattern"); }

    BoardCursor cursor = BoardCursor::Hand;

    static std::string Name(Colour c) {
        switch (c) {
            case Colour::Silver:
                return "silver";
            case Colour::Black:
                return "black";
            case Colour::Lime:
                return "lime";
            case Colour::Red:
                return "red";
            case Colour::Edge:
                return "edge";
            case Colour::Outline:
                return "outline";
        }
        return "?";
    }
};

// A game on the house figure with cells of 6 pixels, its effects recorded.
class HouseGameTest : public ::testing::Test {
protected:
    static constexpr int kCell = 6;
    void SetUp() override {
        fx_.game = &game_;
        game_.SetEffects(&fx_);
        Peer(game_).figures.append(kHouse);
        Peer(game_).level = 1;
        Peer(game_).cellW = kCell;
        game_.SetUpFigure();
    }
    RecordingEffects fx_;
    Game game_;
};

}  // namespace zt
