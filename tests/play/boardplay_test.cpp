// Playing on the real main window with real mouse events: a figure solved from the start
// placements by presses and drags, refused put-downs, the flip, and the board picture drawn
// in place agreeing with a fresh paint.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>
#include <numbers>

#include "app/sounds.h"
#include "app/toolbar.h"
#include "board/boardpainter.h"
#include "board/boardview.h"
#include "figures/patternwindow.h"
#include "play/pointer.h"
#include "support/mainwindowfixture.h"
#include "support/qtprint.h"

namespace zt {
namespace {

class RecordingOutput : public WaveOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& log) : log_(log) {}
    void stop() override { log_.push_back("stop"); }
    void play(const QString& path) override {
        log_.push_back("play " + QFileInfo(path).fileName().toStdString());
    }
    void beep() override { log_.push_back("beep"); }

private:
    std::vector<std::string>& log_;
};

class BoardPlayTest : public MainWindowFixture {
protected:
    void SetUp() override {
        WriteFigures({{0, kHouse}});
        for (int n = 1; n <= 6; ++n)
            std::ofstream(dir_ / "prog" / ("w" + std::to_string(n) + ".wav")) << "RIFF";
        WriteIni("tongue=0\n");
        w_ = std::make_unique<TMainform>(progDir(), ini());
        w_->SetSoundOutput(std::make_unique<RecordingOutput>(sounds_));
        Start(*w_);
        w_->resize(800, 533);  // cells of 6 pixels
        QApplication::processEvents();
        ASSERT_EQ(Peer(w_->game()).cellW, 6);
    }
    void TearDown() override { w_.reset(); }

    BoardView& box() { return w_->box(); }
    const TPiecePos& At(int p) { return Peer(w_->game()).board.board.placement(p); }
    static QPoint Px(int gx, int gy) { return {gx * 6, gy * 6}; }

    // The sounds asked for since the last call, without the stops before each.
    std::vector<std::string> Sounds() {
        std::vector<std::string> played;
        for (const auto& s : sounds_)
            if (s != "stop") played.push_back(s);
        sounds_.clear();
        return played;
    }

    // A board pixel on no piece at all, as a player would pick a free spot.
    QPoint EmptySpot() {
        for (int gy = 2; gy < 80; gy += 3)
            for (int gx = 20; gx < 100; gx += 3) {
                bool free = true;
                for (int p = 1; p <= 7 && free; ++p)
                    free = GripAt(gx * 6, gy * 6, p, At(p), 6) == kGripOutside;
                if (free) return Px(gx, gy);
            }
        ADD_FAILURE() << "no free spot";
        return {};
    }

    // A pixel in the turn zone of piece p.
    QPoint TurnSpot(int p) {
        for (int r = 1; r < 90; ++r)
            for (int a = 0; a < 16; ++a) {
                const long double t = a * std::numbers::pi_v<long double> / 8;
                const QPoint q(At(p).x * 6 + static_cast<int>(std::lround(r * std::cos(t))),
                               At(p).y * 6 - static_cast<int>(std::lround(r * std::sin(t))));
                if (GripAt(q.x(), q.y(), p, At(p), 6) == kGripTurn) return q;
            }
        ADD_FAILURE() << "no turn zone for piece " << p;
        return {};
    }

    void Press(QPoint at, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(&box(), b, {}, at);
        QTest::mouseRelease(&box(), b, {}, at);
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&box(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&box(), (from + to) / 2);
        QTest::mouseMove(&box(), to);
        QTest::mouseRelease(&box(), Qt::LeftButton, {}, to);
    }
    // Turns the lifted piece p to orientation o (same half) by dragging around its anchor.
    void TurnTo(int p, int o) {
        const QPoint grip = TurnSpot(p);
        const QPoint anchor = Px(At(p).x, At(p).y);
        const int s0 = AngleStep(PointAngle(grip.x() - anchor.x(), grip.y() - anchor.y()));
        const int s1 = s0 + At(p).orientation - o;
        const long double t = s1 * std::numbers::pi_v<long double> / 8;
        const QPoint to(anchor.x() + static_cast<int>(std::lround(200 * std::cos(t))),
                        anchor.y() - static_cast<int>(std::lround(200 * std::sin(t))));
        Drag(grip, to);
    }
    bool PictureIsFresh() {
        BoardPicture fresh;
        fresh.Resize(6);
        fresh.Paint(Peer(w_->game()).board);
        return box().picture().image() == fresh.image();
    }

    std::vector<std::string> sounds_;
    std::unique_ptr<TMainform> w_;
    ModalWatcher modal_;
};

TEST_F(BoardPlayTest, AFigureIsSolvedFromTheStartByPressesAndDrags) {
    for (int p = 1; p <= 7; ++p) {
        const TPiecePos target = kHouse[p];
        Drag(Px(At(p).x, At(p).y), Px(target.x, target.y));  // lift by the anchor and carry
        ASSERT_EQ(Peer(w_->game()).board.liftedPiece, p);
        if (At(p).orientation != target.orientation) TurnTo(p, target.orientation);
        ASSERT_EQ(At(p), target) << "piece " << p;
        EXPECT_TRUE(PictureIsFresh()) << "piece " << p;
        Press(EmptySpot());
        ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 0) << "piece " << p << " was not put down";
    }
    EXPECT_EQ(modal_.seen.back(), "zt::TSolvedDlg");
    EXPECT_EQ(Peer(w_->game()).board.playState, PlayState::SolvedByPlayer);
    EXPECT_EQ(Peer(w_->game()).states[1].value, 8);
    EXPECT_TRUE(Peer(w_->game()).unsaved);
    EXPECT_TRUE(PictureIsFresh());
    EXPECT_EQ(box().picture().image().pixelColor(Px(kHouse[6].x, kHouse[6].y)),
              ToQColor(Colour::Lime));
    EXPECT_EQ(w_->patternWindow().caption(), QStringLiteral("humans - 1 - solved"));
    const std::vector<std::string> played = Sounds();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "play w2.wav");
    EXPECT_EQ(played.back(), "play w5.wav");

    // Afterwards presses change nothing.
    const QImage before = box().picture().image().copy();
    Press(Px(kHouse[6].x, kHouse[6].y));
    Press(Px(kHouse[7].x, kHouse[7].y), Qt::RightButton);
    EXPECT_EQ(Peer(w_->game()).board.liftedPiece, 0);
    EXPECT_EQ(box().picture().image(), before);
    EXPECT_TRUE(Sounds().empty());
}

// Whether any pixel of the image is the blink's red.
bool HasRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) return true;
    return false;
}

TEST_F(BoardPlayTest, ARefusedPutDownBlinksRedAndTheKeysActDuringTheBlink) {
    box().setFocus();
    QTest::keyClick(&box(), Qt::Key_Tab);  // the keyboard lifts piece 1 ...
    ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 1);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&box(), Qt::Key_Tab);  // ... and on to 6
    ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 6);
    Drag(Px(7, 42), Px(8, 12));  // the square across the large triangle in the corner
    const QImage before = box().picture().image().copy();
    Sounds();
    QTest::keyClick(&box(), Qt::Key_Space);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"play w6.wav"}));
    EXPECT_TRUE(box().showingRefusal());
    EXPECT_TRUE(HasRed(box().grab().toImage()));
    EXPECT_EQ(box().picture().image(), before);  // the blink is drawn over the picture only

    // A key during the blink acts at once.
    QTest::keyClick(&box(), Qt::Key_Down);
    EXPECT_EQ(At(6), (TPiecePos{8, 13, 0}));
    QTest::qWait(BoardView::kBlinkMs * 6);
    EXPECT_FALSE(box().showingRefusal());
    EXPECT_FALSE(HasRed(box().grab().toImage()));
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(BoardPlayTest, TheFirstLiftShowsAHintUntilThePlayerHasTurnedAPiece) {
    Press(Px(At(6).x, At(6).y));  // lifts the square
    ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 6);
    const auto hintShown = [this] { return w_->boardHint() && w_->boardHint()->isVisible(); };
    ASSERT_TRUE(hintShown());  // after the release of the press too
    EXPECT_TRUE(w_->boardHint()->text().contains(QStringLiteral("Q and E")));
    QTest::keyClick(&box(), Qt::Key_Space);  // put down: the hint goes with it
    EXPECT_FALSE(hintShown());
    Press(Px(At(6).x, At(6).y));
    EXPECT_FALSE(hintShown());  // once a run
    QTest::keyClick(&box(), Qt::Key_E);   // a turn: the player knows now
    EXPECT_EQ(At(6).orientation, 1);
    modal_.answers["zt::TEndGameDlg"] = AnswerYes;
    ASSERT_TRUE(w_->close());
    w_.reset();
    EXPECT_NE(IniText().find("turned=1\n"), std::string::npos) << IniText();

    // The next run shows no hint.
    w_ = std::make_unique<TMainform>(progDir(), ini());
    w_->SetSoundOutput(std::make_unique<RecordingOutput>(sounds_));
    Start(*w_);
    w_->resize(800, 533);
    QApplication::processEvents();
    Press(Px(At(6).x, At(6).y));
    ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 6);
    EXPECT_FALSE(w_->boardHint() && w_->boardHint()->isVisible());
}

TEST_F(BoardPlayTest, ARefusedPutDownThudsAndOnePressCanPutDownAndLift) {
    Drag(Px(7, 42), Px(8, 12));  // the square across the large triangle in the corner
    Sounds();
    Press(EmptySpot());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"play w6.wav"}));
    EXPECT_EQ(Peer(w_->game()).board.liftedPiece, 6);
    Drag(Px(8, 12), Px(40, 40));  // grab it again and carry it to the middle
    Sounds();
    Press(Px(113, 8));  // on the large triangle top right: down, and that one up
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"play w2.wav", "play w1.wav"}));
    EXPECT_EQ(Peer(w_->game()).board.liftedPiece, 5);
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(BoardPlayTest, TheRightButtonFlipsTheHeldParallelogramAndThePictureStaysTrue) {
    Drag(Px(116, 43), Px(60, 40));
    ASSERT_EQ(Peer(w_->game()).board.liftedPiece, 7);
    Press(Px(1, 1), Qt::RightButton);
    EXPECT_EQ(At(7).orientation, 32 - 14);
    EXPECT_TRUE(PictureIsFresh());
    TurnTo(7, 20);
    EXPECT_EQ(At(7).orientation, 20);
    EXPECT_TRUE(PictureIsFresh());
    Press(EmptySpot());
    EXPECT_EQ(Peer(w_->game()).board.liftedPiece, 0);
    EXPECT_TRUE(PictureIsFresh());
}

TEST_F(BoardPlayTest, TheCursorFollowsTheZoneUnderThePointer) {
    Press(Px(7, 42));  // lift the square
    QTest::mouseMove(&box(), Px(7, 42));
    EXPECT_EQ(box().cursor().shape(), Qt::BitmapCursor);
    const QImage move = box().cursor().bitmap().toImage();
    EXPECT_FALSE(move.isNull());
    QTest::mouseMove(&box(), Px(11, 46));
    EXPECT_EQ(box().cursor().shape(), Qt::BitmapCursor);
    EXPECT_NE(box().cursor().bitmap().toImage(), move);  // the turn cursor
    QTest::mouseMove(&box(), Px(40, 40));
    EXPECT_EQ(box().cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
}  // namespace zt
