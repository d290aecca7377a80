// Saved games: load, save, save under a name, new game, and the save of pending changes
// before anything replaces the progress in memory.
#include <span>
#include <vector>

#include "figures/savedgame.h"
#include "play/game.h"

namespace zt {

namespace {

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

std::string WithGameExtension(const std::string& path) {
    // The last extension of the file name gives way to ".pmg"; one is added where none is.
    const std::size_t name = path.find_last_of('/') + 1;  // npos + 1 is 0
    const std::size_t dot = path.find_last_of('.');
    const std::size_t end = dot != std::string::npos && dot >= name ? dot : path.size();
    return path.substr(0, end) + ".pmg";
}

bool Game::LoadProgress(const std::string& path) {
    std::string bytes;
    if (files().Read(path, kMaxSavedGameSize, bytes) != ReadOutcome::kRead) {
        host().TellLoadFailed(path);
        return false;
    }
    ReadProgress(AsBytes(bytes), group_, figures_.figureCount(), states_);
    return true;
}

bool Game::SaveProgress(const std::string& path) {
    // A game that is there but cannot be read is not overwritten (the other categories'
    // progress in it would be lost), and none is made that a load would refuse.
    std::string existing;
    const ReadOutcome read = files().Read(path, kMaxSavedGameSize, existing);
    bool ok = read == ReadOutcome::kRead || read == ReadOutcome::kMissing;
    if (ok) {
        const std::vector<std::uint8_t> out =
            MergeProgress(AsBytes(existing), group_, states_, figures_.figureCount());
        ok = out.size() <= kMaxSavedGameSize &&
             files().Write(path, std::string_view(reinterpret_cast<const char*>(out.data()),
                                                  out.size()));
    }
    if (!ok) host().TellSaveFailed(path);
    return ok;
}

void Game::SaveProgressAs() {
    std::string name;
    for (;;) {
        const std::optional<std::string> chosen = host().AskSaveName(saveFile_);
        if (!chosen) return;
        name = WithGameExtension(*chosen);
        if (!files().Exists(name) || host().AskOverwrite(name)) break;
    }
    if (SaveProgress(name)) {
        unsaved_ = false;
        saveFile_ = name;
        host().ShowSaveFile();
    }
}

void Game::SavePending() {
    if (unsaved_) SaveCurrent();
}

void Game::SaveCurrent() {
    if (!saveFile_.empty())
        SaveProgress(saveFile_);
    else
        SaveProgressAs();
}

void Game::LoadBtnClick() {
    const std::optional<std::string> name = host().AskLoadName(saveFile_);
    if (!name) return;
    SavePending();
    if (name->empty() || !LoadProgress(*name)) return;
    unsaved_ = false;
    saveFile_ = *name;
    ShowFigure();
    host().ShowSaveFile();
}

void Game::NewgameBtnClick() {
    if (!host().AskNewGame()) return;
    SavePending();
    for (int i = 1; i <= figures_.figureCount(); ++i) states_[i] = TFigureState{};
    unsaved_ = false;
    saveFile_.clear();
    ShowFigure();
    host().ShowSaveFile();
}

}  // namespace zt
