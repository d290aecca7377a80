// The statistics of a category: counts, points, the caption and the three sentences in
// both languages, and the bounds of the help strip.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "figures/statistics.h"

namespace zt {
// Found by argument lookup, so it must sit beside StripSegment.
static void PrintTo(const StripSegment& s, std::ostream* os) {
    *os << "{hints " << s.hints << ": " << s.start << ".." << s.end << '}';
}

namespace {

// Figures 1..n with these state bytes (8 = solved, plus the hints; 15 = given up).
ProgressTable States(std::initializer_list<int> values) {
    ProgressTable t;
    // The table is addressed by figure number, so filling starts at 1, not at 0.
    int i = 1;
    for (int v : values) t[i++] = TFigureState{static_cast<std::uint8_t>(v)};
    return t;
}

// Takes the figure count from the list's length. Tests that need a count different from the filled
// figures, or states held in a vector, call ComputeStatistics directly.
Statistics Compute(std::initializer_list<int> values, bool german = false, int group = 0,
                   const std::string& saveFile = "") {
    return ComputeStatistics(States(values), static_cast<int>(values.size()), group, saveFile,
                             german);
}

// The states are a view and not a copy. Their backing arrays live as long as the local table of
// cases that was initialised with them, so a case shouldn't be copied out of its test.
struct SentenceCase {
    const char* what;
    std::initializer_list<int> states;
    const char* de;
    const char* en;
};

// Given-up figures count as solved: in {8, 15, 0, 12, 7} the bytes 8, 15 and 12 do, which gives 3
// of 5. A count of one has its own singular sentence, and zero has one without a total.
TEST(Statistics, SolvedSentenceSaysNoneOneOrHowManyOfAll) {
    const SentenceCase cases[] = {
        {"none",
         {0, 3, 0},
         "Bisher wurde noch kein Tangram gelöst !!!",
         "Until now no Tangram was solved !!!"},
        {"one",
         {0, 8, 5},
         "Bisher wurde eines von insgesamt 3 Tangrams gelöst.",
         "Until now one out of total 3 Tangrams was solved."},
        {"many",
         {8, 15, 0, 12, 7},
         "Bisher wurden 3 von insgesamt 5 Tangrams gelöst.",
         "Until now 3 out of total 5 Tangrams were solved."},
        {"all given up",
         {15, 15},
         "Bisher wurden 2 von insgesamt 2 Tangrams gelöst.",
         "Until now 2 out of total 2 Tangrams were solved."},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(Compute(c.states, true).solvedText, c.de) << c.what;
        EXPECT_EQ(Compute(c.states, false).solvedText, c.en) << c.what;
    }
}

// The hint counts fall into five classes: 0 is no help, 1 and 2 little, 3 and 4 some more, 5 and 6
// much, and 7 given up. Each class picks its own wording for none, one and several. The texts are
// compared literally, so a change of wording has to be made here as well.
TEST(Statistics, HelpParagraphTellsEachClassByItsCount) {
    const SentenceCase cases[] = {
        {"nothing solved",
         {0, 7},
         "Du hast für kein Tangram keine, für kein Tamgram wenig, für kein Tangram etwas mehr "
         "und für kein Tangram viel Hilfe benötigt. Du hast kein Tangram aufgegeben.",
         "For no Tangram you didn't need any help. For no Tangram you needed little, for no "
         "Tangram some more and for no Tangram much help. You dropped no Tangram."},
        {"one of each class",
         {8, 10, 11, 14, 15},
         "Du hast für ein Tangram keine, für ein Tangram wenig, für ein Tangram etwas mehr "
         "und für ein Tangram viel Hilfe benötigt. Ein Tangram hast Du aufgegeben.",
         "For one Tangram you didn't need any help. For one Tangram you needed little, for one "
         "Tangram some more and für one Tangram much help. You dropped one Tangram."},
        // 3 without help, 1 + 1 little, 2 + 2 some more, 3 + 2 much, 6 given up; the two
        // unsolved figures with hints count nowhere.
        {"several of each class",
         {8, 8, 8, 9, 10, 11, 11, 12, 12, 13, 13, 13, 14, 14, 15, 15, 15, 15, 15, 15, 7, 6},
         "Du hast für 3 Tangrams keine, für 2 Tangrama wenig, für 4 Tangrams etwas mehr und "
         "für 5 Tangrams viel Hilfe benötigt. Du hast 6 Tangrams aufgegeben.",
         "For 3 Tangrams you didn't need any help. For 2 Tangrams you needed little, for 4 "
         "Tangrams some more and for 5 Tangrams much help. You dropped 6 Tangrams."},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(Compute(c.states, true).helpText, c.de) << c.what;
        EXPECT_EQ(Compute(c.states, false).helpText, c.en) << c.what;
    }
}

// The sentence depends on whether unsolved figures remain and on whether the points are zero, full
// or in between. {8, 0, 13} gives 7 + 0 + 2 = 9 of 21 with one figure open. In an empty category
// nothing is unsolved and 0 points are also the maximum, so the test for zero must win over the
// one for full points.
TEST(Statistics, PointsSentenceDependsOnWhetherAllAreSolvedAndThePoints) {
    const SentenceCase cases[] = {
        {"nothing solved",
         {0, 0},
         "Du hast bisher leider keine Punkte erreicht.",
         "Sorry, until now you've reached no points."},
        {"only given up so far",
         {15, 0},
         "Du hast bisher leider keine Punkte erreicht.",
         "Sorry, until now you've reached no points."},
        {"some so far",
         {8, 0, 13},
         "Du hast bisher 9 von 21 möglichen Punkten erreicht.",
         "Until now you've reached 9 out of 21 possible points."},
        {"all without help",
         {8, 8, 8},
         "Hurra, Du hast alle möglichen Punkte erreicht.",
         "Hurrah, you reached all possible points."},
        {"all with some help",
         {8, 9, 10},
         "Du hast 18 von 21 möglichen Punkten erreicht.",
         "You reached 18 out of 21 possible points."},
        {"all given up",
         {15, 15, 15},
         "Du hast leider keinen einzigen Punkt erreicht.",
         "Sorry, you reached no points."},
        {"empty category",
         {},
         "Du hast leider keinen einzigen Punkt erreicht.",
         "Sorry, you reached no points."},
    };
    for (const SentenceCase& c : cases) {
        EXPECT_EQ(Compute(c.states, true).pointsText, c.de) << c.what;
        EXPECT_EQ(Compute(c.states, false).pointsText, c.en) << c.what;
    }
}

// A solved figure is worth 7 minus its hints, so this is 7 + 6 + 5 of 3 x 7. helpCounts keeps one
// and two hints apart, while the sentence adds them up to two Tangrams with little help.
TEST(Statistics, ThreeFiguresWithZeroOneAndTwoHintsMakeEighteenPoints) {
    const Statistics s = Compute({8, 9, 10});
    EXPECT_EQ(s.solvedCount, 3);
    EXPECT_EQ(s.helpCounts, (std::array<int, 8>{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.points, 18);
    EXPECT_EQ(s.maximum, 21);
    EXPECT_NE(s.helpText.find("For 2 Tangrams you needed little, "), std::string::npos)
        << s.helpText;
}

TEST(Statistics, CountsEveryHintClassAndOnlyFiguresUpToTheCount) {
    ProgressTable t = States({8, 9, 10, 11, 12, 13, 14, 15, 15, 7});
    // If figure 11 were counted, the solved count would be 10 and the points 35 instead of 28.
    t[11] = TFigureState{8};  // beyond figureCount
    const Statistics s = ComputeStatistics(t, 10, 0, "", false);
    EXPECT_EQ(s.figureCount, 10);
    EXPECT_EQ(s.solvedCount, 9);
    // The two bytes of 15 make the last entry 2. They add no points, and figure 10 with its byte
    // of 7 appears nowhere but in the maximum of 10 x 7.
    EXPECT_EQ(s.helpCounts, (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(s.points, 7 + 6 + 5 + 4 + 3 + 2 + 1);
    EXPECT_EQ(s.maximum, 70);
}

// Both lists have eight figures with just the last one solved, so each derived value has to agree.
// The hints 1 to 7 on the open figures count neither as help nor against the points.
TEST(Statistics, HintsOnUnsolvedFiguresChangeNothing) {
    const Statistics none = Compute({0, 0, 0, 0, 0, 0, 0, 8});
    const Statistics hinted = Compute({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(hinted.solvedCount, 1);
    EXPECT_EQ(hinted.helpCounts, none.helpCounts);
    EXPECT_EQ(hinted.points, 7);
    EXPECT_EQ(hinted.solvedText, none.solvedText);
    EXPECT_EQ(hinted.helpText, none.helpText);
    EXPECT_EQ(hinted.pointsText, none.pointsText);
    EXPECT_EQ(hinted.StripSegments(), none.StripSegments());
}

// The game is named when GameName leaves something over. For "/tmp/x.pm" the last four characters
// are the whole file name, so the caption reads as if there were no save file.
TEST(Statistics, CaptionNamesTheGameWhenThereIsOneAndTheCategory) {
    struct Case {
        const char* saveFile;
        int group;
        bool german;
        const char* caption;
    };
    const Case cases[] = {
        {"", 1, false, "Tangram statistics - category: animals"},
        {"", 1, true, "Tangram Statistik - Kategorie: Tiere"},
        {"/home/player/abc.pmg", 0, false, "Tangram statistics for game abc - category: humans"},
        {"/home/player/abc.pmg", 3, true,
         "Tangram Statistik für Spiel abc - Kategorie: Gebäude und Schiffe"},
        {"/tmp/x.pm", 7, false, "Tangram statistics - category: letters and numbers"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compute({8}, c.german, c.group, c.saveFile).caption, c.caption) << c.saveFile;
}

// The directory is removed first, so the dot in "old.saves" plays no part. The cut then takes four
// characters, whatever they are. "abcdäöüß" loses its four umlaut letters, which are eight bytes
// in UTF-8; cutting four bytes would leave "abcdäö".
TEST(Statistics, GameNameIsTheFileNameWithoutItsLastFourCharacters) {
    struct Case {
        const char* saveFile;
        const char* name;
    };
    const Case cases[] = {
        {"", ""},
        {"abc.pmg", "abc"},
        {"/home/player/My game 2.pmg", "My game 2"},
        {"/home/player/old.saves/Jürgen.pmg", "Jürgen"},
        {"/home/player/abcdäöüß", "abcd"},  // characters, not bytes
        {"/home/player/.pmg", ""},
        {"/home/player/äb.", ""},  // shorter than four characters
        {"/home/player/", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameName(c.saveFile), c.name) << c.saveFile;
}

// Each class's width is rounded by itself and the widths are then added up. Three equal classes
// get 410 / 3 = 136.7, rounded to 137 each, and so end at 137, 274 and 411; rounding the running
// totals would give 273 for the second. A given-up segment always ends at 410 and absorbs such
// differences.
TEST(Statistics, StripSharesTheWidthByHintCountRoundingHalvesToEven) {
    struct Case {
        const char* what;
        std::vector<int> states;
        std::vector<StripSegment> segments;
    };
    const Case cases[] = {
        {"nothing solved", {0, 3}, {}},
        {"one without help", {8, 0}, {{0, 0, 410}}},
        {"one given up", {15}, {{7, 0, 410}}},
        // 410 / 4 = 102.5 rounds to 102; the given-up segment takes the rest.
        {"quarters", {8, 9, 11, 15}, {{0, 0, 102}, {1, 102, 204}, {3, 204, 306}, {7, 306, 410}}},
        // 3 x 102.5 = 307.5 rounds up to the even 308.
        {"three quarters", {8, 8, 8, 9}, {{0, 0, 308}, {1, 308, 410}}},
        // 410 / 20 = 20.5 to 20, and 19 x 20.5 = 389.5 to 390, so the strip ends at 410.
        {"twentieths",
         {8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         {{0, 0, 20}, {1, 20, 410}}},
        // Without a given-up figure the strip ends where the rounding puts it.
        {"no given up", {8, 9, 10}, {{0, 0, 137}, {1, 137, 274}, {2, 274, 411}}},
        {"thirds with given up", {8, 8, 15}, {{0, 0, 273}, {7, 273, 410}}},
    };
    for (const Case& c : cases) {
        ProgressTable t;
        for (std::size_t i = 0; i < c.states.size(); ++i)
            t[static_cast<int>(i) + 1] = TFigureState{static_cast<std::uint8_t>(c.states[i])};
        const Statistics s = ComputeStatistics(t, static_cast<int>(c.states.size()), 0, "", false);
        EXPECT_EQ(s.StripSegments(), c.segments) << c.what;
    }
}

// Each class starts where the one before it ends, and a class without figures has equal start and
// end. Hint count 2 is 204 to 204 here, and 4 to 6 all stay at 306. StripSegments leaves such
// classes out, so this test reads the arrays themselves.
TEST(Statistics, EmptyClassesHaveNoWidthBetweenTheirNeighbours) {
    const Statistics s = Compute({8, 9, 11, 15});
    EXPECT_EQ(s.stripStart, (std::array<int, 8>{0, 102, 204, 204, 306, 306, 306, 306}));
    EXPECT_EQ(s.stripEnd, (std::array<int, 8>{102, 204, 204, 306, 306, 306, 306, 410}));
}

// The limits themselves are valid: kMaxFigures figures and category 7 pass, and one more of either
// throws. A count of 0 is accepted too, as the empty category above shows.
TEST(Statistics, RefusesCountsAndCategoriesOutOfRange) {
    const ProgressTable t;
    EXPECT_THROW(ComputeStatistics(t, -1, 0, "", false), InvariantError);
    EXPECT_THROW(ComputeStatistics(t, kMaxFigures + 1, 0, "", false), InvariantError);
    EXPECT_THROW(ComputeStatistics(t, 1, 8, "", false), InvariantError);
    EXPECT_NO_THROW(ComputeStatistics(t, kMaxFigures, 7, "", false));
}

}  // namespace

}  // namespace zt
