#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zt {

namespace {

ReadOutcome FromErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kFailed;
}

}  // namespace

RegularFile::RegularFile(const std::filesystem::path& path, std::size_t limit) : limit_(limit) {
    // The kind is checked before opening, so that no device is ever opened (opening some
    // has effects), and again on the open file, in case the path changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        outcome_ = FromErrno(errno);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        outcome_ = ReadOutcome::kNotAFile;
        return;
    }
    // Non-blocking: should the path have become a FIFO after all, the open does not wait.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        outcome_ = FromErrno(errno);
        return;
    }
    if (::fstat(fd_, &st) != 0) {
        outcome_ = ReadOutcome::kFailed;
    } else if (!S_ISREG(st.st_mode)) {
        outcome_ = ReadOutcome::kNotAFile;
    } else if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit_) {
        outcome_ = ReadOutcome::kTooLarge;
    }
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t RegularFile::Read(void* buffer, std::size_t size) {
    if (outcome_ != ReadOutcome::kRead || size == 0) return 0;
    // One byte past the limit is enough to know the file is too large.
    const std::size_t allowed = limit_ - done_ + 1;
    if (size > allowed) size = allowed;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            outcome_ = ReadOutcome::kFailed;
            return 0;
        }
        done_ += static_cast<std::size_t>(n);
        if (done_ > limit_) {
            outcome_ = ReadOutcome::kTooLarge;
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
}

ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                            std::string& bytes) {
    bytes.clear();
    RegularFile file(path, limit);
    char chunk[64 * 1024];
    while (const std::size_t n = file.Read(chunk, sizeof chunk)) bytes.append(chunk, n);
    if (file.outcome() != ReadOutcome::kRead) bytes.clear();
    return file.outcome();
}

}  // namespace zt
