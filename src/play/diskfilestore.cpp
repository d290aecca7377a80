#include "play/filestore.h"

#include <system_error>

#include "platform/replacefile.h"

namespace zt {

bool DiskFileStore::ReadFigures(int group, FigureTable& table) {
    return LoadFigureFile(figureFile_, group, table);
}

FigureNames DiskFileStore::ReadFigureNames() {
    return LoadFigureNames(std::filesystem::path(figureFile_).replace_filename("pelm.nam"));
}

bool DiskFileStore::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

ReadOutcome DiskFileStore::Read(const std::string& path, std::size_t limit, std::string& bytes) {
    return ReadRegularFile(path, limit, bytes);
}

bool DiskFileStore::Write(const std::string& path, std::string_view bytes) {
    return ReplaceFileContents(path, bytes) != WriteOutcome::kFailed;
}

}  // namespace zt
