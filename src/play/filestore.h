// The files the game session reads and writes: the figure file with the names beside it,
// and saved games as bytes. DiskFileStore is the real disk; tests give the session a
// recording fake.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "figures/figurefile.h"
#include "figures/figurenames.h"
#include "platform/regularfile.h"

namespace zt {

class FileStore {
public:
    virtual ~FileStore() = default;
    // The figures of `group`; false (the table unchanged) when the figure file cannot be read.
    virtual bool ReadFigures(int group, FigureTable& table) = 0;
    // The figures' names, by record of the figure file; none where there is no names file.
    virtual FigureNames ReadFigureNames() { return {}; }
    virtual bool Exists(const std::string& path) = 0;
    // The whole file, at most `limit` bytes (platform/regularfile.h).
    virtual ReadOutcome Read(const std::string& path, std::size_t limit, std::string& bytes) = 0;
    // Replaces the file's content (platform/replacefile.h); false when nothing was written.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
};

class DiskFileStore : public FileStore {
public:
    explicit DiskFileStore(std::filesystem::path figureFile) : figureFile_(std::move(figureFile)) {}
    bool ReadFigures(int group, FigureTable& table) override;
    // "pelm.nam" in the figure file's folder.
    FigureNames ReadFigureNames() override;
    bool Exists(const std::string& path) override;
    ReadOutcome Read(const std::string& path, std::size_t limit, std::string& bytes) override;
    bool Write(const std::string& path, std::string_view bytes) override;

private:
    std::filesystem::path figureFile_;
};

}  // namespace zt
