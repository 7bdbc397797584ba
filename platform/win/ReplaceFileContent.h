// Replaces a file's content as a whole: the bytes go to a new file beside it, which is flushed
// and then renamed over the target, so that a failure at any step leaves the old file intact and
// a reader never sees half a file.
#pragma once

#include <string>
#include <string_view>

namespace win {

enum class ReplaceMode {
    OwnerOnly,    // readable and writable by the owner alone (0600): the file holds secrets
    Usual,        // the usual mode under the process's umask (0666 & ~umask)
    KeepExisting, // the mode of the file it replaces; the usual mode when there is none yet
};

// How much of the replace is on disk when it returns. Either way another process reads the new
// content as soon as it returns, and a crash leaves the old or the new file whole.
enum class ReplaceSync {
    Lasting,     // the rename too (the folder is flushed): the new content outlives a crash at once
    ContentOnly, // the new file's content; the file system records the rename in its own time
};

// `path` is a file-system path (UTF-8, as PosixPath gives it). False when any step fails, with
// the cause as the thread's last error (see FileReplacement).
bool ReplaceFileContent(const std::string& path, std::string_view bytes, ReplaceMode mode,
                        ReplaceSync sync = ReplaceSync::Lasting);

// Removes from `folder` the temporary files that replaces killed midway left there (a name
// "<file>.tmp<process id>-<number>"), of processes that no longer run. Every replace does it for
// its own folder; a program calls it for a folder it writes into only now and then.
void RemoveLeftoverTemporaries(const std::string& folder);

// The steps of a replace, for a test that makes one fail as the file system would.
enum class ReplaceStep { Create, Write, Flush, FolderFlush, Rename };
// From now on in this process, `step` of every replace fails with the errno `error`; 0 ends it.
void InjectReplaceFault(ReplaceStep step, int error);
// The errno injected for `step`; 0 when none.
int InjectedReplaceFault(ReplaceStep step);

} // namespace win
