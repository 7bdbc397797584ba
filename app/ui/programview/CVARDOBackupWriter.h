// Writes a backup copy that has been made in memory on a thread of its own, so that the disk's
// pace (the copy goes to the disk whole before it replaces the old one) never holds the windows.
// One copy at a time: a new one is refused while one is under way. The thread owns what it
// writes, so that a writer that outlasts its owner's wait still ends on its own: the old file
// or the new one whole.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class CVARDOBackupWriter {
public:
    // How long the owner's end waits for a copy under way.
    static constexpr DWORD kEndWaitMs = 15000;

    CVARDOBackupWriter() = default;
    // Waits up to kEndWaitMs for the copy under way; one still writing then is left to end
    // alone.
    ~CVARDOBackupWriter();
    CVARDOBackupWriter(const CVARDOBackupWriter&) = delete;
    CVARDOBackupWriter& operator=(const CVARDOBackupWriter&) = delete;

    // `pieces`, one after the other, replace the file at `path` (readable by its owner only); a
    // failure is logged as `failure`. False, and nothing written, while a copy is under way or
    // when no thread could be started (also logged as `failure`).
    bool Write(const CString& path, std::vector<std::string> pieces, const CString& failure);
    bool IsWriting();
    // True once no copy is under way, after at most `milliseconds`.
    bool Wait(DWORD milliseconds);
    // Whether the last copy did not reach the disk (false while it is under way).
    bool LastCopyFailed() const { return m_failed->load(); }

private:
    struct Copy;
    static DWORD Run(LPVOID parameter);

    HANDLE m_thread = nullptr;
    // Shared with the copy's thread, which may outlive the writer.
    std::shared_ptr<std::atomic<bool>> m_failed = std::make_shared<std::atomic<bool>>(false);
};
