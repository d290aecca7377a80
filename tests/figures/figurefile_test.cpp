// Reading the figure file: figure numbers in file order per category, partial and bad
// records, the 1000-figure limit, and the exact bytes of a record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/gamepeer.h"
#include "board/figuresetup.h"
#include "figures/figurefile.h"
#include "figures/patterncaption.h"
#include "play/game.h"

namespace zt {
namespace {

// A playable figure that differs by its first piece's column.
TFigure Figure(int n) {
    // Only the column of piece 1 depends on n: 20 + n % 80 runs from 20 to 99, so Figure(1) stands
    // at 21 and Figure(81) equals it. Figures whose numbers are less than 80 apart differ, which
    // is what the numbering checks rely on.
    TFigure f = startPlacements;
    f[1].x = static_cast<std::uint8_t>(20 + n % 80);
    return f;
}

// A record is 22 bytes, one for the category and three for each of the seven pieces; repeated
// calls build a file image in memory, in call order.
void Append(std::vector<std::uint8_t>& bytes, int category, const TFigure& f) {
    const auto r = EncodeRecord(category, f);
    bytes.insert(bytes.end(), r.begin(), r.end());
}

TEST(FigureFile, RecordBytesAreCategoryThenSevenPlacements) {
    const auto r = EncodeRecord(3, startPlacements);
    // After the category 3 each piece takes x, y and orientation: 117, 71, 6 is piece 1 and 116,
    // 43, 14 is piece 7.
    const std::array<std::uint8_t, 22> expected{3, 117, 71,  6, 111, 77, 10, 7, 74,  4,  8,
                                                8, 8,   113, 8, 12,  7,  42, 0, 116, 43, 14};
    EXPECT_EQ(r, expected);
}

TEST(FigureFile, InterleavedCategoriesAreNumberedInFileOrder) {
    std::vector<std::uint8_t> bytes;
    Append(bytes, 2, Figure(1));
    Append(bytes, 5, Figure(2));
    Append(bytes, 2, Figure(3));
    Append(bytes, 9, Figure(4));  // no such category: never loaded
    Append(bytes, 2, Figure(5));
    // The tail is filled with 2, the category read below, so a parser that looked at the category
    // byte alone would count a fourth figure.
    bytes.resize(bytes.size() + 11, 2);  // half a record at the end is ignored
    FigureTable t;
    ParseFigures(bytes, 2, t);
    // Records of other categories leave no gap in the numbering: Figure(3), third in the file, is
    // number 2 here.
    ASSERT_EQ(t.figureCount(), 3);
    EXPECT_EQ(t.figure(1), Figure(1));
    EXPECT_EQ(t.figure(2), Figure(3));
    EXPECT_EQ(t.figure(3), Figure(5));
    EXPECT_THROW(t.figure(4), InvariantError);
    // The table is reused on purpose: parsing replaces its contents, down to no figures at all for
    // category 0.
    ParseFigures(bytes, 5, t);
    EXPECT_EQ(t.figureCount(), 1);
    ParseFigures(bytes, 0, t);
    EXPECT_EQ(t.figureCount(), 0);
}

TEST(FigureFile, RecordsThatCannotBeLaidOutNeverBecomeFigures) {
    std::vector<std::uint8_t> bytes;
    TFigure badTurn = Figure(1);
    // Orientations run from 0 to 31, so this is the first value out of range.
    badTurn[3].orientation = 32;
    TFigure outside = Figure(2);
    outside[5].x = 120;
    Append(bytes, 1, badTurn);
    Append(bytes, 1, Figure(3));
    Append(bytes, 1, outside);
    Append(bytes, 1, Figure(4));
    FigureTable t;
    // The two refused records are counted, and the accepted ones close up: Figure(3), second in
    // the file, becomes number 1.
    EXPECT_EQ(ParseFigures(bytes, 1, t).skipped, 2);
    ASSERT_EQ(t.figureCount(), 2);
    EXPECT_EQ(t.figure(1), Figure(3));
    EXPECT_EQ(t.figure(2), Figure(4));
}

TEST(FigureFile, EveryFigureKnowsItsRecordAmongAllRecordsSkippedOnesIncluded) {
    std::vector<std::uint8_t> bytes;
    TFigure badTurn = Figure(1);
    badTurn[3].orientation = 32;
    Append(bytes, 1, Figure(1));  // record 0
    Append(bytes, 2, Figure(2));
    Append(bytes, 2, badTurn);  // record 2: skipped, no figure number
    Append(bytes, 2, Figure(3));
    Append(bytes, 1, Figure(4));
    FigureTable t;
    ParseFigures(bytes, 2, t);
    ASSERT_EQ(t.figureCount(), 2);
    EXPECT_EQ(t.record(1), 1u);
    EXPECT_EQ(t.record(2), 3u);
    EXPECT_THROW(t.record(3), InvariantError);
    ParseFigures(bytes, 1, t);
    ASSERT_EQ(t.figureCount(), 2);
    EXPECT_EQ(t.record(2), 4u);
    t.append(Figure(5));
    EXPECT_EQ(t.record(3), FigureTable::kNoRecord);  // from no file
}

TEST(FigureFile, RecordsWhoseStackedPiecesOverflowACellNeverBecomeFigures) {
    // Four pieces on one spot: a target cell would pass 255 at every set-up.
    TFigure stacked = startPlacements;
    for (int p = 3; p <= 6; ++p) stacked[p] = {25, 25, 25};
    // Three pieces on the start placement of the fourth: only the third hint overflows.
    TFigure onStart = startPlacements;
    for (int p = 1; p <= 3; ++p) onStart[p] = startPlacements[4];
    onStart[4] = {60, 40, 8};
    BoardState s;
    // With two hints the spot holds pieces 1 and 2 and also piece 4, still at its start. The third
    // hint puts a fourth piece there, and the cell overflows.
    EXPECT_NO_THROW(SetUpFigure(s, onStart, TFigureState{2}));
    EXPECT_THROW(SetUpFigure(s, onStart, TFigureState{3}), InvariantError);

    std::vector<std::uint8_t> bytes;
    Append(bytes, 4, stacked);
    Append(bytes, 4, Figure(1));
    Append(bytes, 4, onStart);
    FigureTable t;
    // Loading must refuse onStart too, although a set-up with two hints accepts it, because a
    // later state of the same figure would throw.
    EXPECT_EQ(ParseFigures(bytes, 4, t).skipped, 2);
    ASSERT_EQ(t.figureCount(), 1);
    EXPECT_EQ(t.figure(1), Figure(1));
}

TEST(FigureFile, AtMostAThousandFiguresAreTaken) {
    std::vector<std::uint8_t> bytes;
    // Figure(1000) has column 60 and Figure(1005) column 65, so the last check would notice if the
    // surplus records displaced earlier ones.
    for (int n = 1; n <= 1005; ++n) Append(bytes, 0, Figure(n));
    FigureTable t;
    ParseFigures(bytes, 0, t);
    EXPECT_EQ(t.figureCount(), 1000);
    EXPECT_EQ(t.figure(1000), Figure(1000));
}

// Gives each test its own directory, named after the process and the test, so that parallel runs
// do not overwrite each other's file. TearDown removes it with its contents.
class FigureFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zt-figures-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path Write(const std::vector<std::uint8_t>& bytes) {
        const auto p = dir_ / "pelm.dat";
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the path is returned.
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return p;
    }
    std::filesystem::path dir_;
};

TEST_F(FigureFileOnDisk, LoadingLowersTheLevelAndAMissingFileChangesNothing) {
    std::vector<std::uint8_t> bytes;
    for (int n = 1; n <= 40; ++n) Append(bytes, 4, Figure(n));
    for (int n = 1; n <= 300; ++n) Append(bytes, 6, Figure(n));  // beyond one read chunk
    const auto path = Write(bytes);
    Game g;
    Peer(g).group = 4;
    Peer(g).level = 57;
    ASSERT_TRUE(GamePeer::LoadFigures(g, path));
    EXPECT_EQ(Peer(g).figures.figureCount(), 40);
    EXPECT_EQ(Peer(g).level, 40);
    Peer(g).level = 12;
    ASSERT_TRUE(GamePeer::LoadFigures(g, path));
    EXPECT_EQ(Peer(g).level, 12);
    Peer(g).group = 6;
    ASSERT_TRUE(GamePeer::LoadFigures(g, path));
    EXPECT_EQ(Peer(g).figures.figureCount(), 300);
    EXPECT_EQ(Peer(g).figures.figure(300), Figure(300));
    // Counted on through every read chunk, as parsing the whole file counts.
    FigureTable parsed;
    ParseFigures(bytes, 6, parsed);
    for (const int n : {1, 216, 217, 300}) {
        EXPECT_EQ(Peer(g).figures.record(n), static_cast<std::size_t>(39 + n)) << n;
        EXPECT_EQ(parsed.record(n), Peer(g).figures.record(n)) << n;
    }

    EXPECT_FALSE(GamePeer::LoadFigures(g, dir_ / "missing.dat"));
    EXPECT_EQ(Peer(g).figures.figureCount(), 300);
}

TEST_F(FigureFileOnDisk, AnEmptyCategoryShowsThePiecesAtTheStartAndNoFigure) {
    std::vector<std::uint8_t> bytes;
    Append(bytes, 0, Figure(1));
    Game g;
    Peer(g).group = 3;
    ASSERT_TRUE(GamePeer::LoadFigures(g, Write(bytes)));
    EXPECT_EQ(Peer(g).level, 0);
    g.SetUpFigure();
    EXPECT_FALSE(g.hasFigure());
    EXPECT_FALSE(Peer(g).tipEnabled);
    EXPECT_EQ(Peer(g).board.board.targetLayer(), TCellGrid{});
    for (int p = 1; p <= kPieces; ++p) EXPECT_EQ(Peer(g).board.board.placement(p), startPlacements[p]);
}

TEST(Game, ALevelBelowOneStartsAtTheFirstFigure) {
    std::vector<std::uint8_t> bytes;
    Append(bytes, 0, Figure(1));
    Append(bytes, 0, Figure(2));
    Game g;
    ParseFigures(bytes, 0, Peer(g).figures);
    Peer(g).level = -4;
    g.SetUpFigure();
    EXPECT_EQ(Peer(g).level, 1);
    EXPECT_EQ(Peer(g).board.currentFigure, Figure(1));
}

// One row of the caption table. A level of 0 means there is no figure, and the caption is then the
// category name alone.
struct CaptionCase {
    int group, level;
    std::uint8_t state;
    bool german;
    const char* caption;
};

class PatternCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PatternCaptions, NameCategoryNumberAndState) {
    const CaptionCase c = GetParam();
    EXPECT_EQ(PatternCaption(c.group, c.level, TFigureState{c.state}, c.german), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PatternCaptions,
    ::testing::Values(CaptionCase{0, 1, 0, false, "humans - 1"},
                      CaptionCase{0, 1, 0, true, "Menschen - 1"},
                      CaptionCase{5, 12, 3, false, "twin Tangrams - 12"},  // hints, not solved
                      CaptionCase{3, 2, 8, true, "Gebäude und Schiffe - 2 - gelöst"},
                      CaptionCase{3, 2, 14, false, "buildings and ships - 2 - solved"},
                      CaptionCase{7, 9, 15, false, "letters and numbers - 9 - dropped"},
                      CaptionCase{7, 9, 15, true, "Buchstaben und Ziffern - 9 - aufgegeben"},
                      CaptionCase{2, 0, 0, false, "tools and household stuff"}));

}  // namespace
}  // namespace zt
