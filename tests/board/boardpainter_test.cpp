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

TEST_F(BoardPictureTest, EveryDrawingSaysWhichPartOfThePictureItChanged) {
    // Only that part is sent to the screen, so a pixel changed outside it would stay stale.
    auto changedOutside = [](const QImage& a, const QImage& b, const QRect& said) {
        int outside = 0, changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    ++changed;
                    if (!said.contains(x, y)) ++outside;
                }
        EXPECT_GT(changed, 0);
        return outside;
    };
    for (int p = 1; p <= kPieces; ++p) {
        // Every piece moved to the middle in a turn of its own, so all edge slopes occur.
        state_.board.placement(p) = {60, 40, static_cast<std::uint8_t>(2 * p + 1)};
        QImage before = picture_.image().copy();
        const QRect outline = picture_.DrawOutline(state_, p, Colour::Outline);
        EXPECT_EQ(changedOutside(before, picture_.image(), outline), 0) << p;
        before = picture_.image().copy();
        const QRect piece = picture_.DrawPiece(state_, p, Colour::Red, Colour::Edge);
        EXPECT_EQ(changedOutside(before, picture_.image(), piece), 0) << p;
    }
    const QImage before = picture_.image().copy();
    const QRect all = picture_.DrawPieces(state_, Colour::Lime, Colour::Edge);
    EXPECT_EQ(changedOutside(before, picture_.image(), all), 0);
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
