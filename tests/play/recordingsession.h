// A stand-in for the main window and the disk around a game session: every question,
// message, file access and screen change is written down in order; the answers are
// scripted and the files live in memory.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "play/game.h"

namespace zt {

class RecordingSession : public SessionHost, public FileStore {
public:
    std::vector<std::string> log;

    // The player's answers, taken in order; an empty queue answers Cancel or No.
    std::deque<std::optional<std::string>> saveNames, loadNames;
    std::deque<bool> overwrites;
    bool newGame = false;
    std::optional<int> figure;

    // The disk: saved games by path, files that cannot be read or written, and the
    // figure file's categories.
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable, unwritable;
    std::map<int, std::vector<TFigure>> figureFile;
    bool figureFileMissing = false;

    // What `game` shows at a ShowFigure: its category and figure.
    const Game* game = nullptr;

    bool AskNewGame() override { return Say("ask new game", newGame ? "yes" : "no"), newGame; }
    std::optional<std::string> AskSaveName(const std::string& current) override {
        return Answer("ask save name (" + current + ")", saveNames);
    }
    bool AskOverwrite(const std::string& path) override {
        const bool yes = !overwrites.empty() && overwrites.front();
        if (!overwrites.empty()) overwrites.pop_front();
        Say("ask overwrite " + path, yes ? "yes" : "no");
        return yes;
    }
    std::optional<std::string> AskLoadName(const std::string& current) override {
        return Answer("ask load name (" + current + ")", loadNames);
    }
    std::optional<int> AskFigure() override {
        Say("ask figure", figure ? std::to_string(*figure) : "cancel");
        return figure;
    }
    void TellLoadFailed(const std::string& path) override { log.push_back("load failed " + path); }
    void TellSaveFailed(const std::string& path) override { log.push_back("save failed " + path); }
    void TellFigureFileMissing() override { log.push_back("figure file missing"); }
    void ShowFigure() override {
        log.push_back("show figure " + std::to_string(game->group()) + "/" +
                      std::to_string(game->level()));
    }
    void ShowSaveFile() override { log.push_back("show save file " + game->saveFile()); }

    bool ReadFigures(int group, FigureTable& table) override {
        log.push_back("read figures " + std::to_string(group));
        if (figureFileMissing) return false;
        table.clear();
        for (const TFigure& f : figureFile[group]) table.append(f);
        return true;
    }
    bool Exists(const std::string& path) override {
        const bool there = files.count(path) > 0 || unreadable.count(path) > 0;
        log.push_back("exists " + path + (there ? " yes" : " no"));
        return there;
    }
    ReadOutcome Read(const std::string& path, std::size_t, std::string& bytes) override {
        bytes.clear();
        ReadOutcome outcome = ReadOutcome::kMissing;
        if (unreadable.count(path) > 0) {
            outcome = ReadOutcome::kFailed;
        } else if (const auto f = files.find(path); f != files.end()) {
            bytes = f->second;
            outcome = ReadOutcome::kRead;
        }
        log.push_back("read " + path + (outcome == ReadOutcome::kRead      ? " " + Hex(bytes)
                                        : outcome == ReadOutcome::kMissing ? " missing"
                                                                           : " failed"));
        return outcome;
    }
    bool Write(const std::string& path, std::string_view bytes) override {
        const bool ok = unwritable.count(path) == 0;
        log.push_back("write " + path + " " + Hex(bytes) + (ok ? "" : " refused"));
        if (ok) files[path] = std::string(bytes);
        return ok;
    }

    static std::string Hex(std::string_view bytes) {
        std::string out;
        static const char* digits = "0123456789abcdef";
        for (unsigned char b : bytes) {
            if (!out.empty()) out += ' ';
            out += digits[b >> 4];
            out += digits[b & 15];
        }
        return "[" + out + "]";
    }

private:
    void Say(const std::string& question, const std::string& answer) {
        log.push_back(question + ": " + answer);
    }
    std::optional<std::string> Answer(const std::string& question,
                                      std::deque<std::optional<std::string>>& answers) {
        std::optional<std::string> a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        Say(question, a ? *a : "cancel");
        return a;
    }
};

}  // namespace zt
