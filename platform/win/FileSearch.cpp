/*
 * Start reads the whole folder at once and Next hands out the kept names in the order the
 * directory gave them, so later changes to the folder do not show. A mask that matches nothing
 * still starts; the first Next then gives false.
 */
#include "win/FileSearch.h"

#include <dirent.h>
#include <fnmatch.h>

namespace win {

bool FileSearch::Start(const std::string& pattern) {
    std::size_t slash = pattern.rfind('/');
    m_folder = slash == std::string::npos ? "." : pattern.substr(0, slash + 1);
    std::string mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    // "*.*" is Windows' way of saying every name, with or without a dot.
    if (mask == "*.*")
        mask = "*";
    DIR* folder = ::opendir(m_folder.c_str());
    if (folder == nullptr)
        return false;
    while (const dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != ".." && ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0)
            m_names.push_back(name);
    }
    ::closedir(folder);
    return true;
}

bool FileSearch::Next(std::string& name) {
    if (m_next >= m_names.size())
        return false;
    name = m_names[m_next++];
    return true;
}

} // namespace win
