// A Weston compositor of the test's own on the headless backend, with XWayland: its own
// runtime folder (mode 0700), its own socket name, and the X display it announces in its
// log. When Weston is missing or does not come up, `failure` says why and the tests skip.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zt {

class WestonSession {
public:
    WestonSession() {
        namespace fs = std::filesystem;
        runtimeDir = fs::temp_directory_path() / ("zt-weston-" + std::to_string(::getpid()));
        fs::remove_all(runtimeDir);
        fs::create_directories(runtimeDir);
        fs::permissions(runtimeDir, fs::perms::owner_all, fs::perm_options::replace);
        socket = "zt-wayland-" + std::to_string(::getpid());
        const std::string log = (runtimeDir / "weston.log").string();
        const std::string runtimeVar = "XDG_RUNTIME_DIR=" + runtimeDir.string();
        std::vector<std::string> args{"weston",       "--backend=headless-backend.so",
                                      "--xwayland",   "--socket=" + socket,
                                      "--no-config",  "--width=1280",
                                      "--height=800", "--use-pixman",
                                      "--debug",      "--log=" + log};
        std::vector<std::string> env{runtimeVar};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string v(*e);
            // Weston must not become a client of the session the tests run in.
            if (v.rfind("XDG_RUNTIME_DIR=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                v.rfind("DISPLAY=", 0) == 0)
                continue;
            env.push_back(v);
        }
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, "weston", &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) {
            pid_ = 0;
            failure = "weston could not be started (is the weston package installed?)";
            return;
        }
        // The socket appears first; XWayland's display is announced a moment later.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                failure = "weston ended at once; its log: " + Read(log);
                return;
            }
            display = DisplayIn(Read(log));
            if (!display.empty() && fs::exists(runtimeDir / socket)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        failure = "weston did not offer a Wayland socket and an X display within 10 s";
    }
    ~WestonSession() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        std::filesystem::remove_all(runtimeDir);
    }
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    bool running() const { return failure.empty(); }

    std::filesystem::path runtimeDir;
    std::string socket;   // WAYLAND_DISPLAY
    std::string display;  // DISPLAY of its XWayland, ":N"
    std::string failure;  // empty while it runs

private:
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string DisplayIn(const std::string& log) {
        const std::string mark = "xserver listening on display ";
        const auto at = log.find(mark);
        if (at == std::string::npos) return {};
        const auto from = at + mark.size();
        const auto end = log.find_first_of(" \r\n", from);
        return log.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }

    pid_t pid_ = 0;
};

}  // namespace zt

namespace zt {
// The session the test program started (westonmain.cpp).
const WestonSession& Weston();
}  // namespace zt
