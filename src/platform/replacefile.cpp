#include "platform/replacefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace zt {

namespace fs = std::filesystem;

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // close() reports the last write errors of some file systems.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

std::string TemporaryName(const std::string& target) {
    static std::random_device random;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(random()));
    return "." + target + "." + hex + ".tmp";
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A fresh temporary file beside the target, locked while this program owns it. Sets
// errno when it cannot be made.
Fd CreateTemporary(const fs::path& dir, const std::string& name, fs::path& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = dir / TemporaryName(name);
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!fd) {
            if (errno == EEXIST) continue;
            return Fd();
        }
        // Another program's clean-up may have taken the name away before the lock was on.
        struct stat mine {}, there {};
        const bool locked = ::flock(fd.get(), LOCK_EX) == 0;
        const bool stillOurs = ::fstat(fd.get(), &mine) == 0 &&
                               ::lstat(temp.c_str(), &there) == 0 && SameFile(mine, there);
        if (locked && stillOurs) return fd;
        if (stillOurs) ::unlink(temp.c_str());
    }
    errno = EEXIST;
    return Fd();
}

// Removes what earlier, killed writes to `target` left beside it.
void RemoveStaleTemporaries(const fs::path& dir, const std::string& target) {
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(dir.c_str()), &::closedir);
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsTemporaryNameOf(entry->d_name, target)) continue;
        const fs::path stale = dir / entry->d_name;
        // Only plain files, never what a link points to; a file still locked is another
        // running program's write in progress.
        Fd fd(::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        struct stat there {};
        if (::lstat(stale.c_str(), &there) == 0 && SameFile(st, there)) ::unlink(stale.c_str());
    }
}

// fdatasync on a file system that has nothing to sync says EINVAL; that is no failure.
bool Sync(int fd) {
    return ::fdatasync(fd) == 0 || errno == EINVAL;
}

bool Replace(const fs::path& target, std::string_view bytes, const struct stat* old,
             bool& folderRefused) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    fs::path temp;
    Fd out = CreateTemporary(dir, target.filename().string(), temp);
    if (!out) {
        folderRefused = errno == EACCES || errno == EPERM;
        return false;
    }
    // A new file gets the usual mode (0666 less the umask). The old file's owner and mode
    // carry over where the system allows it (an owner only for root); a failure here only
    // costs them, not the content.
    if (old != nullptr) {
        if (::fchown(out.get(), old->st_uid, old->st_gid) != 0) {
        }
        if (::fchmod(out.get(), old->st_mode & 07777) != 0) {
        }
    }
    bool ok = WriteAll(out.get(), bytes, 0) && Sync(out.get());
    // Still locked during the rename, so that no other program's clean-up takes it away.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        // A sticky folder lets us create files but not replace another user's.
        folderRefused = errno == EACCES || errno == EPERM;
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool WriteInPlace(const fs::path& target, std::string_view bytes) {
    Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto size = static_cast<off_t>(bytes.size());
    if (size > st.st_size) {
        // Reserve the blocks first: a full disk then stops the write before anything changed.
        // File systems without the call simply go on.
        const int reserved = ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, size);
        if (reserved != 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) return false;
    }
    return WriteAll(fd.get(), bytes, 0) && ::ftruncate(fd.get(), size) == 0 && Sync(fd.get()) &&
           fd.close();
}

// A file kept as a link (dotfile managers do that) stays a link: the write goes where the
// link points, also when the file there is still to be made. Only a link into a folder
// that does not exist (or a loop) is replaced by the file itself, so that nothing is lost.
fs::path WhereALinkPoints(const fs::path& path) {
    fs::path at = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(at, ec); ++hops) {
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) return path;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    if (fs::is_symlink(at, ec)) return path;
    fs::path folder = at.parent_path();
    if (folder.empty()) folder = ".";
    return fs::is_directory(folder, ec) ? at : path;
}

}  // namespace

bool IsTemporaryNameOf(std::string_view name, std::string_view target) {
    // "." target "." 1..8 hex digits ".tmp"
    if (target.empty() || !name.starts_with('.')) return false;
    name.remove_prefix(1);
    if (!name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (name.size() < 6 || !name.starts_with('.') || !name.ends_with(".tmp")) return false;
    const std::string_view hex = name.substr(1, name.size() - 5);
    if (hex.size() > 8) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

WriteOutcome ReplaceFileContents(const fs::path& path, std::string_view bytes) {
    const fs::path target = WhereALinkPoints(path);

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return WriteOutcome::kFailed;
    if (existed) {
        if (!S_ISREG(old.st_mode)) return WriteOutcome::kFailed;
        // The rename would replace even a file that is write-protected.
        if (!Fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)))
            return WriteOutcome::kFailed;
    }

    bool folderRefused = false;
    WriteOutcome outcome = WriteOutcome::kFailed;
    if (Replace(target, bytes, existed ? &old : nullptr, folderRefused))
        outcome = WriteOutcome::kReplaced;
    else if (existed && folderRefused && WriteInPlace(target, bytes))
        outcome = WriteOutcome::kWrittenInPlace;
    if (outcome != WriteOutcome::kFailed) {
        fs::path dir = target.parent_path();
        RemoveStaleTemporaries(dir.empty() ? fs::path(".") : dir, target.filename().string());
    }
    return outcome;
}

}  // namespace zt
