// The board picture: the fresh paint and the in-place drawing agree, the XOR outline undoes
// itself, and the pieces take the colour of the play state.
#include <gtest/gtest.h>

#include "board/boardpainter.h"
#include "board/figuresetup.h"
#include "support/qtprint.h"

namespace zt {
namespace {

class BoardPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpFigure(state_, startPlacements, TFigureState{});
        picture_.Resize(6);
        picture_.Paint(state_);
    }
    BoardState state_;
    BoardPicture picture_;
};

TEST_F(BoardPictureTest, HasOnePixelMoreThanTheRasterAndSilverWhereNoPieceIs) {
    EXPECT_EQ(picture_.image().size(), QSize(121 * 6 + 1, 81 * 6 + 1));
    EXPECT_EQ(picture_.image().pixelColor(60 * 6, 40 * 6), ToQColor(Colour::Silver));
    EXPECT_EQ(picture_.image().pixelColor(7 * 6, 42 * 6), ToQColor(Colour::Black));  // the square
    EXPECT_EQ(picture_.image().pixelColor(2 * 6, 42 * 6), ToQColor(Colour::Edge));  // its left edge
}

TEST_F(BoardPictureTest, AnOutlineDrawnTwiceLeavesThePictureAsItWas) {
    const QImage before = picture_.image().copy();
    picture_.DrawOutline(state_, 7, Colour::Outline);
    EXPECT_NE(picture_.image(), before);
    picture_.DrawOutline(state_, 7, Colour::Outline);
    EXPECT_EQ(picture_.image(), before);
}

TEST_F(BoardPictureTest, LiftingInPlaceGivesTheSamePictureAsAFreshPaint) {
    // What lifting a piece draws: erase it, redraw the others, outline it.
    state_.liftedPiece = 6;
    picture_.DrawPiece(state_, 6, Colour::Silver, Colour::Silver);
    picture_.DrawPieces(state_, Colour::Black, Colour::Edge);
    picture_.DrawOutline(state_, 6, Colour::Outline);
    BoardPicture fresh;
    fresh.Resize(6);
    fresh.Paint(state_);
    EXPECT_EQ(picture_.image(), fresh.image());
    // The lifted piece shows as its outline only: cyan-ish XOR on silver, no fill.
    EXPECT_EQ(picture_.image().pixelColor(7 * 6, 42 * 6), ToQColor(Colour::Silver));
}

TEST_F(BoardPictureTest, PiecesTakeTheColourOfThePlayState) {
    const std::pair<PlayState, QColor> cases[] = {
        {PlayState::Playing, ToQColor(Colour::Black)},
        {PlayState::SolvedByPlayer, ToQColor(Colour::Lime)},
        {PlayState::LaidOutByHints, ToQColor(Colour::Red)}};
    for (const auto& [playState, colour] : cases) {
        state_.playState = playState;
        picture_.Paint(state_);
        EXPECT_EQ(picture_.image().pixelColor(7 * 6, 42 * 6), colour);
    }
}

TEST(BoardPicture, ACellSizeOfZeroCollapsesEverythingOntoOnePixel) {
    BoardState s;
    SetUpFigure(s, startPlacements, TFigureState{});
    BoardPicture p;
    p.Resize(0);
    p.Paint(s);
    s.liftedPiece = 3;
    p.Paint(s);
    EXPECT_EQ(p.image().size(), QSize(1, 1));
}

}  // namespace
}  // namespace zt
