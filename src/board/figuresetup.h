// Laying out a figure: its solution into the target layer, the seven pieces at their start
// placements around the edge of the board, and the pieces earlier hints revealed.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"
#include "board/records.h"

namespace zt {

enum class PlayState : std::uint8_t {
    Playing = 0,
    SolvedByPlayer = 1,
    LaidOutByHints = 2,
};

// What the board holds for the figure being played.
struct BoardState {
    Board board;
    TFigure currentFigure;
    int firstTargetX = 0;          // first non-zero target cell, rows top to bottom, columns left
    int firstTargetY = 0;          // to right; 0, 0 when the target layer is empty
    std::uint8_t liftedPiece = 0;  // 0 none, else the piece the player holds (not stamped)
    PlayState playState = PlayState::Playing;
    int cell = 0;  // pixels per raster cell on the screen, square; set by the window's size
};

// Where every piece starts on every set-up: around the edge, leaving the middle free.
inline constexpr TFigure startPlacements{{{
    {117, 71, 6},   // small triangle, right edge low
    {111, 77, 10},  // small triangle, bottom edge right
    {7, 74, 4},     // medium triangle, bottom left corner
    {8, 8, 8},      // large triangle, top left corner
    {113, 8, 12},   // large triangle, top right corner
    {7, 42, 0},     // square, left edge middle
    {116, 43, 14},  // parallelogram, right edge middle
}}};

// Sets the board up for `solution` with progress `state`. Returns whether the hint button
// is enabled (the figure is not solved). Figure data are validated when loaded, so a
// solution leaving the raster only reaches here through a bug: it throws InvariantError.
bool SetUpFigure(BoardState& s, const TFigure& solution, TFigureState state);

// The first non-zero cell of a layer, scanning rows top to bottom and each row left to
// right; (0, 0) when the layer is empty.
struct CellPos {
    int c = 0, r = 0;
};
CellPos FirstCell(const TCellGrid& layer);

}  // namespace zt
