// Files for tests that read and write on disk: a private folder per test, whole-file put and
// get, the files that are not files (a FIFO, devices, links to them), a watchdog for calls
// that must not hang, and a way to act as a user whom folder modes bind.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

namespace zt::testfiles {

namespace fs = std::filesystem;

// A fresh folder per test, removed with everything in it afterwards (also when a test made
// it read-only). Others may enter it, so that an unprivileged child can work in it.
class TempDir {
public:
    explicit TempDir(const std::string& tag = "files") {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("zt-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What stands at a path instead of a regular file.
enum class NotAFile { kFifo, kDevZero, kLinkToUrandom, kFolder };

inline const char* Name(NotAFile kind) {
    switch (kind) {
        case NotAFile::kFifo:
            return "Fifo";
        case NotAFile::kDevZero:
            return "DevZero";
        case NotAFile::kLinkToUrandom:
            return "LinkToUrandom";
        case NotAFile::kFolder:
            return "Folder";
    }
    return "?";
}

// Puts `kind` at `at` (in a test's folder) and returns the path a program is given:
// /dev/zero itself, the others at `at`.
inline fs::path MakeNotAFile(NotAFile kind, const fs::path& at) {
    switch (kind) {
        case NotAFile::kFifo:
            EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0) << at;
            return at;
        case NotAFile::kDevZero:
            return "/dev/zero";
        case NotAFile::kLinkToUrandom:
            fs::create_symlink("/dev/urandom", at);
            return at;
        case NotAFile::kFolder:
            fs::create_directory(at);
            return at;
    }
    return at;
}

// Ends the whole test program with a message when the guarded code has not finished in
// time: a reader that blocks on a FIFO or reads a device without end fails the run instead
// of hanging it.
class Watchdog {
public:
    Watchdog(std::chrono::milliseconds limit, std::string what)
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "still running after %lld ms: %s\n",
                               static_cast<long long>(limit.count()), what_.c_str());
                  std::fflush(stderr);
                  std::_Exit(99);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// The user and group "nobody": who runs the unprivileged part of a test when the test runs
// as root, whom no folder mode lets pass.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Hands a file to the user who will run `AsUnprivileged` (nobody when root runs the test).
inline void GiveToUnprivileged(const fs::path& path) {
    if (RunningAsRoot()) {
        ASSERT_EQ(::lchown(path.c_str(), kNobody, kNoGroup), 0) << path;
    }
}

// Runs `body` as a user bound by file and folder modes and returns its result: in this
// process for an ordinary user, in a child that has become nobody for root. -1 when the
// child could not be started or did not end normally.
inline int AsUnprivileged(const std::function<int()>& body) {
    if (!RunningAsRoot()) return body();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)
            std::_Exit(98);
        std::_Exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace zt::testfiles
