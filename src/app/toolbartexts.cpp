/*
 * Puts together the toolbar hints and the main window's caption in the language current at the
 * time of the call. The results are finished strings, so text already on the screen changes only
 * when the caller asks again and sets it.
 */
#include "app/toolbartexts.h"

#include <filesystem>

#include "figures/categories.h"

namespace zt {

namespace {

// Indexed by ToolButton; category buttons take their hint from the category names.
const Text kHints[kToolButtonCount] = {
    {"Ich fang ein neues Spiel an.", "I want to play a new game."},
    {"Ich hol mir einen alten Spielstand.", "I want to continue an old game."},
    {"Einmal zu oft gesichert ist besser als einmal zuwenig", "Save often, save always."},
    {"Mal sehen, was ich bisher schon geschafft habe.", "Let me see, what I've solved until now."},
    {"Ich hab genug!", "I have enough!"},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {"Ich probier ein anderes Tangram.", "I try another Tangram."},
    {"Ich nehm' das nächste Tangram.", "I take the next Tangram."},
    {"Ich nehm' das vorige Tangram.", "I take the previous Tangram."},
    {"Ich lass mir unter die Arme greifen.", "I need a little help."},
    {"Die Geräusche mag ich nicht immer.", "I dont like the sound always."},
    {"Worum geht's da eigentlich?", "What's to do here?"},
    {"Wer hat dieses Spiel nur verbrochen?", "Who did this ZORBO GAME?"},
    {"Hurra, es gibt noch mehr Zorbo Games.", "Hurrah, there are more ZORBO GAMES."},
};

// The blanks are part of the texts: the pieces are joined with nothing added between them.
const Text kCategoryPrefix{"Kategorie: ", "Category: "};
const Text kGamePrefix{" - Spiel ", " - Game "};

}  // namespace

std::string ToolbarHint(ToolButton b) {
    const int i = static_cast<int>(b);
    // Anim is button 6, so it names category 1. This test comes first because the table entries of
    // the category buttons are empty.
    if (i >= kFirstCategoryButton && i < kFirstCategoryButton + kCategoryCount)
        return std::string(kCategoryPrefix.get()) +
               CategoryName(i - kFirstCategoryButton, German());
    return kHints[i].get();
}

// Directories are dropped: "saves/first.sav" gives "Zorbo Tangram - Game first.sav" in English. An
// empty path gives the bare title.
std::string MainCaption(const std::string& saveFile) {
    std::string caption = "Zorbo Tangram";
    if (!saveFile.empty())
        caption += kGamePrefix.get() + std::filesystem::path(saveFile).filename().string();
    return caption;
}

}  // namespace zt
