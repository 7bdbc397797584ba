// Writes a backup copy that has been made in memory on a thread of its own, so that the disk's
// pace (the copy goes to the disk whole before it replaces the old one) never holds the windows.
// One copy at a time: a new one, or a wait, first lets the one under way finish.
#pragma once

#include "afx/CString.h"

#include <string>
#include <thread>

class CVARDOBackupWriter {
public:
    CVARDOBackupWriter() = default;
    ~CVARDOBackupWriter();
    CVARDOBackupWriter(const CVARDOBackupWriter&) = delete;
    CVARDOBackupWriter& operator=(const CVARDOBackupWriter&) = delete;

    // `bytes` replace the file at `path` (readable by its owner only); a failure is logged as
    // `failure`.
    void Write(const CString& path, std::string bytes, const CString& failure);
    // The copy under way, if any, is on the disk.
    void Wait();

private:
    std::thread m_writing;
};
