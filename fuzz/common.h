// What the fuzzers share: a scratch folder for the readers that only take a path, and a
// check that stops the run with a message libFuzzer keeps beside the crash file.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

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

// A symbolic link to `target` in the scratch folder: readers must follow it to the same
// bytes.
inline std::filesystem::path LinkTo(const std::filesystem::path& target) {
    const auto link = ScratchDir() / ("link-to-" + target.filename().string());
    std::error_code e;
    if (!std::filesystem::is_symlink(link, e)) std::filesystem::create_symlink(target, link, e);
    if (e) Fail("making the link", __FILE__, __LINE__);
    return link;
}

// A FIFO in the scratch folder, which no one ever writes into: a reader that opened it as a
// file would wait for ever, so every reader must refuse it at once.
inline const std::filesystem::path& Fifo() {
    static const std::filesystem::path fifo = [] {
        const auto p = ScratchDir() / "fifo";
        if (::mkfifo(p.c_str(), 0600) != 0) Fail("mkfifo", __FILE__, __LINE__);
        return p;
    }();
    return fifo;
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
