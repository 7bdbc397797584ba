#include "zukcommon/CFileUtility.h"

#include "win/CodePage.h"
#include "win/ReplaceFileContent.h"

#include <filesystem>
#include <system_error>

namespace zuk {

namespace {

std::filesystem::path FileSystemPath(const std::string& path) {
    return std::filesystem::path(win::Cp1252ToUtf8(path));
}

} // namespace

bool CFileUtility::existFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(FileSystemPath(path), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool CFileUtility::existDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(FileSystemPath(path), error);
}

bool CFileUtility::createDirectory(const std::string& path) {
    if (path.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(FileSystemPath(path), error);
    return existDirectory(path);
}

bool CFileUtility::setWritable(const std::string& path, bool readOnly) {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::error_code error;
    if (readOnly)
        std::filesystem::permissions(FileSystemPath(path),
                                     perms::owner_write | perms::group_write | perms::others_write,
                                     perm_options::remove, error);
    else
        std::filesystem::permissions(FileSystemPath(path), perms::owner_write, perm_options::add, error);
    return !error;
}

bool CFileUtility::replaceFile(const std::string& path, std::string_view bytes, win::ReplaceMode mode) {
    return win::ReplaceFileContent(win::Cp1252ToUtf8(path), bytes, mode);
}

} // namespace zuk
