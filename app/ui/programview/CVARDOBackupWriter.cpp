/*
 * Hands a finished text to a thread that replaces the target file, and keeps the thread's handle
 * to tell whether it still runs. Write passes a heap-allocated Copy to Run, which owns it from
 * then on; the result comes back through the shared m_failed flag.
 */
#include "app/ui/programview/CVARDOBackupWriter.h"

#include "app/core/Guard.h"
#include "win/CodePage.h"
#include "win/FileReplacement.h"
#include "win/Synch.h"

#include <memory>

struct CVARDOBackupWriter::Copy {
    std::string target;
    std::vector<std::string> pieces;
    CString failure;
    std::shared_ptr<std::atomic<bool>> failed;
};

// Closing the handle does not stop the thread; it goes on with its own Copy and its share of the
// flag.
CVARDOBackupWriter::~CVARDOBackupWriter() {
    if (!Wait(kEndWaitMs))
        vardo::LogFailure("CVARDOBackupWriter - A backup copy still being written is left to end on its own");
    if (m_thread != nullptr)
        ::CloseHandle(m_thread);
}

bool CVARDOBackupWriter::Write(const CString& path, std::vector<std::string> pieces, const CString& failure) {
    if (IsWriting())
        return false;
    if (m_thread != nullptr)
        ::CloseHandle(m_thread);
    // Cleared before the thread starts; afterwards it could wipe out the result Run has stored.
    m_failed->store(false);
    auto copy = std::make_unique<Copy>(Copy{win::Cp1252ToUtf8(path.GetString()), std::move(pieces), failure, m_failed});
    m_thread = ::CreateThread(nullptr, 0, &CVARDOBackupWriter::Run, copy.get(), 0, nullptr);
    if (m_thread == nullptr) {
        vardo::LogFailure(failure);
        m_failed->store(true);
        return false;
    }
    // Released only once the thread exists, so a failed start still frees the copy here.
    copy.release(); // the thread's now
    return true;
}

DWORD CVARDOBackupWriter::Run(LPVOID parameter) {
    const std::unique_ptr<Copy> copy(static_cast<Copy*>(parameter));
    win::FileReplacement file(copy->target, win::ReplaceMode::OwnerOnly);
    for (const std::string& piece : copy->pieces)
        file.Write(piece);
    const bool written = file.Commit();
    if (!written)
        vardo::LogFailure(copy->failure);
    copy->failed->store(!written);
    return 0;
}

// With a wait of 0, WAIT_TIMEOUT means the thread has not ended.
bool CVARDOBackupWriter::IsWriting() {
    return m_thread != nullptr && ::WaitForSingleObject(m_thread, 0) == WAIT_TIMEOUT;
}

bool CVARDOBackupWriter::Wait(DWORD milliseconds) {
    return m_thread == nullptr || ::WaitForSingleObject(m_thread, milliseconds) != WAIT_TIMEOUT;
}
