// The state of a FindFirstFile/FindNextFile search: the names of one folder that match a mask
// such as "*.xml", read when the search starts.
#pragma once

#include "win/KernelObject.h"

#include <string>
#include <vector>

namespace win {

class FileSearch : public KernelObject {
public:
    // `pattern` is a POSIX path whose last component is the mask. False when the folder cannot
    // be read.
    bool Start(const std::string& pattern);
    // The folder and the next matching name, or false when there are no more.
    bool Next(std::string& name);
    const std::string& Folder() const { return m_folder; }

private:
    ~FileSearch() override = default;

    std::string m_folder;
    std::vector<std::string> m_names;
    std::size_t m_next = 0;
};

} // namespace win
