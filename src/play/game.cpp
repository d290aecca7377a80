#include "play/game.h"

namespace zt {

namespace {

class NoEffects : public PlayEffects {
public:
    void PlayWave(int) override {}
    void DrawPiece(int, Colour, Colour) override {}
    void DrawPieces(Colour, Colour) override {}
    void DrawOutline(int, Colour) override {}
    void ShowRefused(int) override {}
    void SetBoardCursor(BoardCursor) override {}
    void ShowSolvedDialog() override {}
    void RepaintPattern() override {}
};

class NoHost : public SessionHost {
public:
    bool AskNewGame() override { return false; }
    std::optional<std::string> AskSaveName(const std::string&) override { return std::nullopt; }
    bool AskOverwrite(const std::string&) override { return false; }
    std::optional<std::string> AskLoadName(const std::string&) override { return std::nullopt; }
    std::optional<int> AskFigure() override { return std::nullopt; }
    void TellLoadFailed(const std::string&) override {}
    void TellSaveFailed(const std::string&) override {}
    void TellFigureFileMissing() override {}
    void ShowFigure() override {}
    void ShowSaveFile() override {}
};

class NoFiles : public FileStore {
public:
    bool ReadFigures(int, FigureTable&) override { return false; }
    bool Exists(const std::string&) override { return false; }
    ReadOutcome Read(const std::string&, std::size_t, std::string& bytes) override {
        bytes.clear();
        return ReadOutcome::kMissing;
    }
    bool Write(const std::string&, std::string_view) override { return false; }
};

}  // namespace

Game::Game(PlayEffects* effects, SessionHost* host, FileStore* files) {
    SetEffects(effects);
    SetHost(host);
    SetFiles(files);
}

// effects_ is never null, so fx() needs no test. The object is not owned and must outlive its use
// here.
void Game::SetEffects(PlayEffects* effects) {
    static NoEffects none;
    effects_ = effects != nullptr ? effects : &none;
}

void Game::SetHost(SessionHost* host) {
    static NoHost none;
    host_ = host != nullptr ? host : &none;
}

void Game::SetFiles(FileStore* files) {
    static NoFiles none;
    files_ = files != nullptr ? files : &none;
}

bool Game::StartCategory(int group, int level) {
    group_ = group;
    level_ = level;
    return LoadFigures();
}

void Game::StartProgress(std::string saveFile) {
    states_.clear();
    saveFile_ = std::move(saveFile);
    // A saved game that cannot be read was reported; the path stays for the next save.
    if (!saveFile_.empty()) LoadProgress(saveFile_);
    unsaved_ = false;
    SetUpFigure();
}

bool Game::LoadFigures() {
    if (!files().ReadFigures(group_, figures_)) {
        host().TellFigureFileMissing();
        return false;
    }
    // Read afresh with every figure file, so the lines always match the records just read.
    names_ = files().ReadFigureNames();
    if (level_ > figures_.figureCount()) level_ = figures_.figureCount();
    return true;
}

std::optional<FigureName> Game::figureName(int n) const {
    if (n < 1 || n > figures_.figureCount()) return std::nullopt;
    return names_.of(figures_.record(n));
}

void Game::SetUpFigure() {
    if (level_ < 1 && figures_.figureCount() > 0) level_ = 1;
    if (!hasFigure()) {
        // Nothing to build: an empty target, the pieces at the start and no hints.
        zt::SetUpFigure(board_, startPlacements, TFigureState{});
        board_.board.targetLayer().clear();
        board_.currentFigure = TFigure{};
        board_.firstTargetX = board_.firstTargetY = 0;
        tipEnabled_ = false;
        return;
    }
    tipEnabled_ = zt::SetUpFigure(board_, figures_.figure(level_), states_[level_]);
}

void Game::ShowFigure() {
    SetUpFigure();
    host().ShowFigure();
}

}  // namespace zt
