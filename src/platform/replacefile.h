// Writing a file of the player's (the settings file, a saved game) so that a failure never
// costs the old content where that can be helped.
//
// - Where the folder allows it, the new content goes to a temporary file beside the target,
//   named "." + the target's name + "." + eight hex digits + ".tmp", which is then renamed
//   over the target: a write that fails or is killed at any moment leaves the old file or
//   the new one, whole.
// - Where only the file itself is writable (a writable file in a read-only folder), the
//   content is written into the file in place. Space is reserved first where the file
//   system supports that, so a full disk is found before a byte changes; a failure of the
//   device or a kill while the bytes are written can still leave a mix of old and new.
// - A symbolic link is followed and stays a link, also one to a file still to be made; an
//   existing file keeps its permissions and, where the system allows, its owner. A file
//   with further hard links is replaced by a new one: the other names keep the old content.
// - Nothing is written where the target exists but is no regular file, or may not be
//   written by this user (the rename would otherwise replace a write-protected file).
// - After a successful write, temporary files of the pattern above that an earlier write
//   left beside the target (a killed program) are removed; one that another running
//   program is still writing is recognised by its lock and left alone.
#pragma once

#include <filesystem>
#include <string_view>

namespace zt {

enum class WriteOutcome {
    kReplaced,        // atomically, through a temporary file
    kWrittenInPlace,  // directly, the folder being read-only
    kFailed,          // nothing was changed, unless a direct write failed half way
};

WriteOutcome ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Whether `name` is one of the temporary names a write to `target` uses (or used to use:
// older versions wrote the hex number without leading zeros).
bool IsTemporaryNameOf(std::string_view name, std::string_view target);

}  // namespace zt
