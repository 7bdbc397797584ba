// A file's new content written piece by piece beside it and put in its place at once: the
// pieces go to a new temporary file, which Commit flushes and renames over the target. A
// replacement that fails at any step, or that is dropped before its Commit, removes its
// temporary file and leaves the target as it was.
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
    // here, with the mode asked for.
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
    // Flushes the content and renames it over the target; false when any step failed.
    bool Commit(ReplaceSync sync = ReplaceSync::Lasting);

private:
    void WriteAll(std::string_view bytes);
    void StartWriteback();
    // Once a stretch to flush is written, when the writer asked for it.
    void StartSync();
    void Discard();

    std::string m_path;
    std::string m_temporary;
    int m_descriptor = -1;
    bool m_ok = false;
    off_t m_written = 0;
    off_t m_writebackFrom = 0;
    bool m_syncWhileWriting = false;
    std::unique_ptr<BackgroundSync> m_sync;
};

} // namespace win
