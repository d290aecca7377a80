/*
 * Turns a progress table into the numbers, sentences and strip bounds of one Statistics value.
 * ComputeStatistics first counts the solved figures by their hints and adds up the points; the
 * texts and the strip are then derived from those counts, so the counting has to be finished
 * before either. The sentences come from one constant table in two languages, picked by count in
 * Piece and PointsText and completed by Fill. Nothing is kept between calls.
 */
#include "figures/statistics.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "figures/categories.h"

namespace zt {

namespace {

// A text in both languages, German beside English.
struct Words {
    const char* de;
    const char* en;
    const char* get(bool german) const { return german ? de : en; }
};

// A sentence piece that depends on a count: none, exactly one, or {N} of them.
struct Counted {
    // `one` is a wording of its own because the grammar changes with it, not just the number.
    Words zero, one, many;
};

// Every text of the statistics dialog. {N} is a count, {T} the number of figures, {P} the
// points and {M} the most points possible.
struct StatTexts {
    Words caption, forGame, category;
    Counted solved;
    Words helpOpening;
    Counted noHelp, littleHelp, someMoreHelp, muchHelp;
    Words helpMiddle;
    Counted givenUp;
    Words pointsSoFar, noPointsSoFar, allPoints, somePoints, noPointsAtAll;
};

// The initializers must keep the order of the fields in StatTexts, or they do not compile. The
// help pieces are joined without separators, so their commas and trailing blanks matter. German
// closes its sentence with helpMiddle; English has that empty, as muchHelp already ends the
// sentence.
constexpr StatTexts kTexts{
    .caption = {"Tangram Statistik", "Tangram statistics"},
    .forGame = {" für Spiel ", " for game "},
    .category = {" - Kategorie: ", " - category: "},
    .solved =
        {
            {"Bisher wurde noch kein Tangram gelöst !!!", "Until now no Tangram was solved !!!"},
            {"Bisher wurde eines von insgesamt {T} Tangrams gelöst.",
             "Until now one out of total {T} Tangrams was solved."},
            {"Bisher wurden {N} von insgesamt {T} Tangrams gelöst.",
             "Until now {N} out of total {T} Tangrams were solved."},
        },
    .helpOpening = {"Du hast für ", ""},
    .noHelp =
        {
            {"kein Tangram keine, ", "For no Tangram you didn't need any help. "},
            {"ein Tangram keine, ", "For one Tangram you didn't need any help. "},
            {"{N} Tangrams keine, ", "For {N} Tangrams you didn't need any help. "},
        },
    .littleHelp =
        {
            {"für kein Tamgram wenig, ", "For no Tangram you needed little, "},
            {"für ein Tangram wenig, ", "For one Tangram you needed little, "},
            {"für {N} Tangrama wenig, ", "For {N} Tangrams you needed little, "},
        },
    .someMoreHelp =
        {
            {"für kein Tangram etwas mehr ", "for no Tangram some more "},
            {"für ein Tangram etwas mehr ", "for one Tangram some more "},
            {"für {N} Tangrams etwas mehr ", "for {N} Tangrams some more "},
        },
    .muchHelp =
        {
            {"und für kein Tangram viel", "and for no Tangram much help. "},
            {"und für ein Tangram viel", "and für one Tangram much help. "},
            {"und für {N} Tangrams viel", "and for {N} Tangrams much help. "},
        },
    .helpMiddle = {" Hilfe benötigt. ", ""},
    .givenUp =
        {
            {"Du hast kein Tangram aufgegeben.", "You dropped no Tangram."},
            {"Ein Tangram hast Du aufgegeben.", "You dropped one Tangram."},
            {"Du hast {N} Tangrams aufgegeben.", "You dropped {N} Tangrams."},
        },
    .pointsSoFar = {"Du hast bisher {P} von {M} möglichen Punkten erreicht.",
                    "Until now you've reached {P} out of {M} possible points."},
    .noPointsSoFar = {"Du hast bisher leider keine Punkte erreicht.",
                      "Sorry, until now you've reached no points."},
    .allPoints = {"Hurra, Du hast alle möglichen Punkte erreicht.",
                  "Hurrah, you reached all possible points."},
    .somePoints = {"Du hast {P} von {M} möglichen Punkten erreicht.",
                   "You reached {P} out of {M} possible points."},
    .noPointsAtAll = {"Du hast leider keinen einzigen Punkt erreicht.",
                      "Sorry, you reached no points."},
};

struct Value {
    const char* mark;
    int value;
};

std::string Fill(const char* pattern, std::initializer_list<Value> values) {
    std::string s = pattern;
    for (const Value& v : values) {
        const std::string mark = v.mark;
        // The search goes on at the inserted number, which holds no braces and so cannot match
        // again. A mark without a value in the list stays in the text.
        for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at))
            s.replace(at, mark.size(), std::to_string(v.value));
    }
    return s;
}

// With count 3 and figureCount 10, the English `solved` text becomes "Until now 3 out of total 10
// Tangrams were solved." Pieces without {T} can leave figureCount at its default.
std::string Piece(const Counted& c, int count, bool german, int figureCount = 0) {
    const Words& w = count == 0 ? c.zero : count == 1 ? c.one : c.many;
    return Fill(w.get(german), {{"{N}", count}, {"{T}", figureCount}});
}

std::string PointsText(const Statistics& s, bool german) {
    const auto fill = [&](const Words& w) {
        return Fill(w.get(german), {{"{P}", s.points}, {"{M}", s.maximum}});
    };
    // While figures are still unsolved the wording is "until now"; the lines below speak of a
    // finished category. Two figures both given up, for example, give 0 of 14 points and so
    // noPointsAtAll.
    if (s.solvedCount < s.figureCount)
        return fill(s.points > 0 ? kTexts.pointsSoFar : kTexts.noPointsSoFar);
    // An empty category has P = M = 0: it gets "no points" rather than a cheer for nothing.
    if (s.points == 0) return fill(kTexts.noPointsAtAll);
    if (s.points == s.maximum) return fill(kTexts.allPoints);
    return fill(kTexts.somePoints);
}

// count * width / solved to the nearest integer, halves to even. Exact integer arithmetic,
// so a true half (410 / 4 = 102.5) is never mistaken for a hair above or below it.
int ScaledWidth(int count, int solved) {
    // `solved` must be above 0. With 4 solved, a count of 1 gives 410 / 4 = 102 rest 2, a true
    // half with an even quotient, so 102; a count of 3 gives 1230 / 4 = 307 rest 2, odd, so 308.
    const std::int64_t num = std::int64_t{count} * kStripWidth;
    const std::int64_t q = num / solved;
    const std::int64_t twiceRest = 2 * (num % solved);
    const bool up = twiceRest > solved || (twiceRest == solved && q % 2 != 0);
    return static_cast<int>(q + (up ? 1 : 0));
}

}  // namespace

std::vector<StripSegment> Statistics::StripSegments() const {
    std::vector<StripSegment> segments;
    if (solvedCount == 0) return segments;
    for (int h = 0; h < kHintCounts; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // A segment may still be empty: one figure of 1000 has a share of 0.41 pixels, which
        // rounds to 0. Whoever draws must expect that.
        if (helpCounts[i] > 0) segments.push_back({h, stripStart[i], stripEnd[i]});
    }
    return segments;
}

// Only '/' separates folders. "saves/Jörg.abc" gives "Jörg".
std::string GameName(const std::string& saveFile) {
    const std::size_t slash = saveFile.find_last_of('/');
    std::string name = slash == std::string::npos ? saveFile : saveFile.substr(slash + 1);
    // Four characters, not bytes: a short name with umlauts must not be cut mid-character.
    std::size_t end = name.size();
    // Each round drops one UTF-8 character: it steps back over continuation bytes (10xxxxxx) to
    // the lead byte. An "ö" (C3 B6) thus goes as a whole, in one round.
    for (int cut = 0; cut < 4; ++cut) {
        if (end == 0) return {};
        --end;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    }
    name.resize(end);
    return name;
}

Statistics ComputeStatistics(const ProgressTable& states, int figureCount, int group,
                             const std::string& saveFile, bool german) {
    // Checked before the count is used to index the table. 0 is allowed and yields an empty
    // category.
    if (figureCount < 0 || figureCount > kMaxFigures)
        throw InvariantError("figure count " + std::to_string(figureCount) + " out of range");
    Statistics s;
    s.figureCount = figureCount;
    s.maximum = 7 * figureCount;
    for (int i = 1; i <= figureCount; ++i) {
        const TFigureState state = states[i];
        // Hints taken on a figure that is not solved yet count nowhere.
        if (!state.solved()) continue;
        ++s.solvedCount;
        ++s.helpCounts[static_cast<std::size_t>(state.hints())];
        // Three figures solved with 0, 2 and 7 hints bring 7 + 5 + 0 = 12 of 21 points.
        s.points += 7 - state.hints();
    }

    const std::string game = GameName(saveFile);
    s.caption = kTexts.caption.get(german);
    // A file name too short for GameName leaves the game out of the caption, just like no file at
    // all.
    if (!game.empty()) s.caption += kTexts.forGame.get(german) + game;
    s.caption += kTexts.category.get(german);
    s.caption += CategoryName(group, german);

    s.solvedText = Piece(kTexts.solved, s.solvedCount, german, figureCount);

    // The eight counts are put into five groups: 0 hints, 1-2, 3-4, 5-6, and 7 for given up. Each
    // solved figure falls into exactly one, so the numbers in the help text add up to solvedCount.
    const auto& c = s.helpCounts;
    s.helpText = kTexts.helpOpening.get(german);
    s.helpText += Piece(kTexts.noHelp, c[0], german);
    s.helpText += Piece(kTexts.littleHelp, c[1] + c[2], german);
    s.helpText += Piece(kTexts.someMoreHelp, c[3] + c[4], german);
    s.helpText += Piece(kTexts.muchHelp, c[5] + c[6], german);
    s.helpText += kTexts.helpMiddle.get(german);
    s.helpText += Piece(kTexts.givenUp, c[7], german);

    s.pointsText = PointsText(s, german);

    // ScaledWidth divides by solvedCount; with nothing solved the bounds stay 0.
    if (s.solvedCount > 0) {
        int start = 0;
        for (std::size_t h = 0; h < kHintCounts; ++h) {
            // Each segment starts where the one before ended, so rounding leaves no gap between
            // them.
            s.stripStart[h] = start;
            s.stripEnd[h] = start + ScaledWidth(c[h], s.solvedCount);
            start = s.stripEnd[h];
        }
        // Widths are rounded one by one and need not add up to the strip. One figure each with 0,
        // 1 and 7 hints gives 137 three times, 411 in all; the last end is set back to 410.
        s.stripEnd[kHintCounts - 1] = kStripWidth;
    }
    return s;
}

}  // namespace zt
