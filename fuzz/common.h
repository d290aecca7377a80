// What the fuzzers share: a scratch folder for the readers that only take a path, and a
// check that stops the run with a message libFuzzer keeps beside the crash file.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zt::fuzz {

// A broken invariant is a finding like any sanitizer report: abort, so libFuzzer saves the
// input.
[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

#define ZT_FUZZ_CHECK(cond) \
    ((cond) ? (void)0 : ::zt::fuzz::Fail(#cond, __FILE__, __LINE__))

// One private folder per fuzzing process under $TMPDIR, removed at a normal exit. Processes
// that libFuzzer ends otherwise (crashes, the jobs of -fork) leave theirs behind, so
// scripts/fuzz points TMPDIR at a folder of its own and empties it.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zt-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) Fail("mkdtemp", __FILE__, __LINE__);
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(ScratchDir(), e);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("writing the scratch file", __FILE__, __LINE__);
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zt::fuzz
