// Saved games on disk: the progress of one category read from a file, and a save that keeps
// the other categories' bytes. The bytes themselves are savedgame.h's; the file rules are
// platform/regularfile.h's and platform/replacefile.h's.
#pragma once

#include <cstddef>
#include <filesystem>

#include "figures/progress.h"

namespace zt {

// A saved game is a byte per figure; anything larger is not one of ours. A save never
// writes a file larger than this, so that every file the game wrote loads again.
inline constexpr std::size_t kMaxSavedGameSize = 16 * 1024 * 1024;

// The progress of `group` from the file into states[1..figureCount]; false, with `states`
// unchanged, when the file is missing, no regular file, larger than the limit or unreadable.
bool LoadProgressFile(const std::filesystem::path& path, int group, int figureCount,
                      ProgressTable& states);

enum class SaveOutcome {
    kSaved,
    kUnreadable,  // the file is there but cannot be read: its other categories would be lost
    kTooLarge,    // the saved game would outgrow kMaxSavedGameSize
    kWriteFailed,
};

// Writes the progress of `group` into the file, keeping every byte of the other categories
// it held. Anything but kSaved leaves the file as it was (but see replacefile.h for a file
// in a read-only folder).
SaveOutcome SaveProgressFile(const std::filesystem::path& path, int group,
                             const ProgressTable& states, int figureCount);

}  // namespace zt
