#include "figures/savedgamefile.h"

#include <string>
#include <string_view>

#include "figures/savedgame.h"
#include "platform/regularfile.h"
#include "platform/replacefile.h"

namespace zt {

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

bool LoadProgressFile(const std::filesystem::path& path, int group, int figureCount,
                      ProgressTable& states) {
    std::string bytes;
    if (ReadRegularFile(path, kMaxSavedGameSize, bytes) != ReadOutcome::kRead) return false;
    ReadProgress(AsBytes(bytes), group, figureCount, states);
    return true;
}

SaveOutcome SaveProgressFile(const std::filesystem::path& path, int group,
                             const ProgressTable& states, int figureCount) {
    std::string existing;
    const ReadOutcome read = ReadRegularFile(path, kMaxSavedGameSize, existing);
    if (read != ReadOutcome::kRead && read != ReadOutcome::kMissing)
        return SaveOutcome::kUnreadable;
    const std::vector<std::uint8_t> out = MergeProgress(AsBytes(existing), group, states, figureCount);
    if (out.size() > kMaxSavedGameSize) return SaveOutcome::kTooLarge;
    const std::string_view bytes(reinterpret_cast<const char*>(out.data()), out.size());
    return ReplaceFileContents(path, bytes) == WriteOutcome::kFailed ? SaveOutcome::kWriteFailed
                                                                     : SaveOutcome::kSaved;
}

}  // namespace zt
