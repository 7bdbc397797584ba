// The file systems the kernel has mounted, as /proc/self/mountinfo lists them: which file system
// holds a path, and whether a device is mounted.
#pragma once

#include <string>
#include <vector>

namespace win {

class MountTable {
public:
    struct Entry {
        std::string mountPoint;
        std::string type;
        std::string source;
        unsigned major = 0;
        unsigned minor = 0;
    };

    // The table of this process's mount name space; empty when it cannot be read.
    static MountTable Read();
    // The table of mountinfo text; lines that do not have its form are left out.
    static MountTable Parse(const std::string& text);

    // The file system that holds the absolute, resolved `path`: the mount with the longest mount
    // point above it, the later one where a mount hides another. Null when none does.
    const Entry* Holding(const std::string& path) const;
    bool IsMounted(unsigned major, unsigned minor) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace win
