// A file's new content written piece by piece beside it and put in its place at once: the
// pieces go to a new temporary file, which Commit flushes and renames over the target. A
// replacement that fails at any step, or that is dropped before its Commit, removes its
// temporary file and leaves the target as it was; the step's cause is then the thread's last
// error (ERROR_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT, ERROR_DIRECTORY for a
// folder in the target's place, ERROR_FILE_TOO_LARGE, ERROR_PATH_NOT_FOUND, ERROR_WRITE_FAULT).
//
// A target that is a symbolic link is the file it leads to: that file gets the content and
// the link stays. The new file keeps the owner and group of the file it replaces (as far as
// the process may give them). Temporary files that a killed save left in the folder, of a
// process that no longer runs, go before the new one is made.
#pragma once

#include "win/ReplaceFileContent.h"

#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace win {

class BackgroundSync;

class FileReplacement {
public:
    // `path` is a file-system path (UTF-8, as PosixPath gives it); the temporary file is made
    // here, beside the file the path leads to, with the mode asked for.
    FileReplacement(const std::string& path, ReplaceMode mode);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends the bytes. After a failed step the replacement takes nothing more, and its
    // Commit fails: a writer that produces a long text needs to look only at the end.
    void Write(std::string_view bytes);
    // For a content that is written over a while, as its writer makes it: from here on the
    // bytes written are made lasting on a thread of the replacement's own while the writer
    // goes on, so that Commit's flush has little left to wait for.
    void SyncWhileWriting();
    // Flushes the content and renames it over the target; false when any step failed. For a
    // lasting replace the folder is flushed before the rename too, so that a folder whose flush
    // fails fails the replace with the old file in place.
    bool Commit(ReplaceSync sync = ReplaceSync::Lasting);

private:
    void Open(ReplaceMode mode);
    // Marks the replacement failed with the step's errno, the first failure's kept.
    void Fail(int error);
    bool SyncFolder();
    void WriteAll(std::string_view bytes);
    void StartWriteback();
    // Once a stretch to flush is written, when the writer asked for it.
    void StartSync();
    void Discard();

    std::string m_path;
    std::string m_temporary;
    int m_descriptor = -1;
    bool m_ok = false;
    int m_error = 0;
    off_t m_written = 0;
    off_t m_writebackFrom = 0;
    bool m_syncWhileWriting = false;
    std::unique_ptr<BackgroundSync> m_sync;
};

} // namespace win
