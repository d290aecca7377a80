// The language rule: every text is chosen at the moment it is shown, German when
// `tongue` is 1 and English otherwise (also while no language was chosen, -1).
#pragma once

namespace zt {

// 1 German, any other value English, -1 not chosen yet (asks at the first activation).
extern int tongue;

inline constexpr int kTongueUnchosen = -1;
inline constexpr int kTongueEnglish = 0;
inline constexpr int kTongueGerman = 1;

inline bool German() {
    return tongue == kTongueGerman;
}

// A text in both languages, German beside English so both are read together.
struct Text {
    const char* de;
    const char* en;
    const char* get() const { return German() ? de : en; }
};

}  // namespace zt
