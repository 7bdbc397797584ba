// A file that nothing may replace while the guard lives: immutable for a user who may set that
// flag, otherwise its folder is made read-only. Tests of failed saves lock the target this way.
#pragma once

#include <string>

namespace dataviewtest {

class LockedFile {
public:
    explicit LockedFile(std::string path);
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    bool Locked() const { return m_immutable || m_folderLocked; }

private:
    std::string m_path;
    bool m_immutable = false;
    bool m_folderLocked = false;
};

} // namespace dataviewtest
