// File-system tests and changes on paths in the system's 8-bit text (cp1252), turned into the
// file system's UTF-8 here.
#pragma once

#include "win/ReplaceFileContent.h"

#include <string>
#include <string_view>

namespace zuk {

class CFileUtility {
public:
    // True when the path names something that is not a directory.
    static bool existFile(const std::string& path);
    static bool existDirectory(const std::string& path);
    // Creates the directory and any missing parents; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // readOnly false gives the owner write permission, true takes every write permission away.
    static bool setWritable(const std::string& path, bool readOnly);
    // Writes the bytes to a new file beside the target, makes them durable and renames that
    // file over the target, so that a write that fails on the way (full disk, size limit,
    // crash) leaves the previous file whole. By default the new file keeps the mode of the
    // file it replaces (a new one gets the process's default).
    static bool replaceFile(const std::string& path, std::string_view bytes,
                            win::ReplaceMode mode = win::ReplaceMode::KeepExisting);
};

} // namespace zuk
