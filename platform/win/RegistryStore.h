// The files behind the registry: one per hive, $XDG_CONFIG_HOME/ostrel/registry/<hive>.reg (or
// ~/.config/...). Reads take the file as it is, parsed once per version of the file; a file is
// only ever replaced whole (written to a temporary file, flushed, renamed over it), so a reader
// never sees half a write and a crash leaves the old or the new file. Changes are
// read-modify-write under an exclusive lock on <hive>.lock, so processes that change different
// values keep each other's changes.
#pragma once

#include "win/RegistryNode.h"
#include "win/WinError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace win {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine };

class RegistryStore {
public:
    // The folder of the hive files, made (mode 0700) when missing.
    static std::string Folder();

    // The hive as stored; ERROR_SUCCESS, or ERROR_CANTREAD when its file cannot be read or is
    // not in the store's form (such a file is never overwritten). A read for `path` on the way
    // to or into the time-zone list also gets the list that the system answers (TimeZones.h).
    // Readers of one version of the file share its parse: a read costs no copy of the hive.
    static DWORD Read(Hive hive, std::shared_ptr<const RegistryHive>& out, const std::vector<std::string>& path = {});
    // The hive as stored, without what the system answers: what a change would start from.
    static DWORD ReadStored(Hive hive, std::shared_ptr<const RegistryHive>& out);

    // Runs `change` on the current hive under the lock and stores the result when `change`
    // returns ERROR_SUCCESS and says that it changed something. Returns `change`'s result or the
    // store's failure (ERROR_CANTREAD, ERROR_CANTWRITE).
    using Change = std::function<DWORD(RegistryHive& hive, bool& changed)>;
    static DWORD Modify(Hive hive, const Change& change);

    // A number that changes whenever the hive's file may hold something else than when it was
    // asked last (replaced by any process, removed, or the folder moved), at the cost of one
    // stat: a reader that keeps what it read reads again only when it changes.
    static std::uint64_t Version(Hive hive);

    // How many hive files this process has parsed so far.
    static unsigned long Parses();

    // A hive read and held under the process's and the file's lock (RegistryStore.cpp).
    struct LockedHive;

    // Holds the hive's locks from its start to Commit: this thread's reads and changes of the
    // hive meanwhile stay in memory, and Commit stores them in one replace of the file. A batch
    // ended without Commit stores nothing. Within an open batch a further one adds nothing.
    class Batch {
    public:
        explicit Batch(Hive hive);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // ERROR_SUCCESS, or the store's failure (also one from taking the locks).
        DWORD Commit();

    private:
        std::unique_ptr<LockedHive> m_locked;
        DWORD m_opened = ERROR_SUCCESS;
    };
};

} // namespace win
