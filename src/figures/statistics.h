// What the statistics dialog shows about the current category, computed from the progress
// of its figures: solved figures, how much help they took, the points, the caption and the
// three sentences in the chosen language, and the bounds of the coloured help strip.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "figures/progress.h"

namespace zt {

// Hint counts 0..7 of a solved figure; 7 means given up.
inline constexpr int kHintCounts = 8;

// The help strip is this many pixels wide and high.
inline constexpr int kStripWidth = 410;
inline constexpr int kStripHeight = 17;

// One drawn piece of the help strip: pixel columns start..end-1, for figures solved with
// `hints` hints.
struct StripSegment {
    int hints = 0;
    int start = 0;
    int end = 0;
    friend bool operator==(const StripSegment&, const StripSegment&) = default;
};

struct Statistics {
    int figureCount = 0;
    int solvedCount = 0;
    std::array<int, kHintCounts> helpCounts{};  // solved figures by their hint count
    int points = 0;                             // 7 - hints summed over the solved figures
    int maximum = 0;                            // 7 points per figure

    std::string caption;
    std::string solvedText;  // L1
    std::string helpText;    // L2
    std::string pointsText;  // L3

    // Segment bounds by hint count; all 0 while nothing is solved. stripEnd[7] is always
    // the strip's end when something is solved.
    std::array<int, kHintCounts> stripStart{};
    std::array<int, kHintCounts> stripEnd{};

    // The segments to fill, left to right: those of hint counts that some figure has.
    std::vector<StripSegment> StripSegments() const;
};

// From the states of figures 1..figureCount (0..1000) of category `group` (0..7);
// `saveFile` names the current saved game (empty when there is none).
Statistics ComputeStatistics(const ProgressTable& states, int figureCount, int group,
                             const std::string& saveFile, bool german);

// The saved game's name for the caption: the file-name part of `saveFile` without its last
// four characters (the extension); empty when there is no file or the name is that short.
std::string GameName(const std::string& saveFile);

}  // namespace zt
