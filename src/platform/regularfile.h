// Reading files that come from outside the program (the figure file, saved games, the
// settings file): only regular files are opened, a symbolic link is followed, and never more
// than the caller's limit is read, whatever size the file claims. A FIFO, a device or a
// folder is refused before it is opened, so nothing can block or stream without end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zt {

enum class ReadOutcome {
    kRead,       // the file is open (or was read) within its limit
    kMissing,    // nothing at the path (or a link to nothing)
    kNotAFile,   // a folder, FIFO, socket or device
    kTooLarge,   // more bytes than the limit
    kFailed,     // no permission, or the system failed to read
};

// One regular file open for reading, never past its limit.
class RegularFile {
public:
    RegularFile(const std::filesystem::path& path, std::size_t limit);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // kRead while everything went well so far; otherwise why reading stopped.
    ReadOutcome outcome() const { return outcome_; }

    // Up to `size` bytes; 0 at the end of the file and once the outcome is no longer kRead.
    // A file that grows past the limit while it is read becomes kTooLarge.
    std::size_t Read(void* buffer, std::size_t size);

private:
    int fd_ = -1;
    std::size_t limit_;
    std::size_t done_ = 0;
    ReadOutcome outcome_ = ReadOutcome::kRead;
};

// The whole file into `bytes` (emptied first; left empty unless the outcome is kRead).
ReadOutcome ReadRegularFile(const std::filesystem::path& path, std::size_t limit,
                            std::string& bytes);

}  // namespace zt
