/*
 * Turns the kernel's mountinfo text into a list of mounts and answers path and device questions
 * from it. Read hands the whole text to Parse, which keeps the lines ParseMountLine accepts in
 * their original order. Holding depends on that order to choose between mounts on the same point,
 * so the entries must not be sorted. A table is a snapshot and does not follow later mounts.
 */
#include "win/MountTable.h"

#include <fstream>
#include <sstream>

namespace win {

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in names as "\ooo".
std::string UnescapedMountField(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three octal digits must follow the backslash, else it is kept as it stands. "My\040Disk"
        // becomes "My Disk": octal 040 is 32, a blank.
        const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                           field.substr(i + 1, 3).find_first_not_of("01234567") == std::string::npos;
        if (octal) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool ParseMountLine(const std::string& line, MountTable::Entry& entry) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint, field;
    if (!(fields >> id >> parent >> device >> root >> mountPoint))
        return false;
    // Optional fields run up to a lone "-"; the type and source follow it.
    while (fields >> field && field != "-") {
    }
    std::string type, source;
    // The loop also ends when the line runs out, so only a last field of "-" proves that the
    // separator was there.
    if (field != "-" || !(fields >> type >> source))
        return false;
    const std::size_t colon = device.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == device.size() ||
        device.find_first_not_of("0123456789:") != std::string::npos)
        return false;
    entry.major = static_cast<unsigned>(std::stoul(device.substr(0, colon)));
    entry.minor = static_cast<unsigned>(std::stoul(device.substr(colon + 1)));
    entry.mountPoint = UnescapedMountField(mountPoint);
    entry.type = type;
    entry.source = UnescapedMountField(source);
    return !entry.mountPoint.empty() && entry.mountPoint[0] == '/';
}

bool IsBelowMountPoint(const std::string& path, const std::string& mountPoint) {
    // The root ends in the slash itself, so the boundary test below would refuse "/home" under it.
    if (mountPoint == "/")
        return !path.empty() && path[0] == '/';
    // The slash required after the prefix keeps "/mnt/database" out of "/mnt/data".
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

} // namespace

MountTable MountTable::Read() {
    std::ifstream file("/proc/self/mountinfo");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

MountTable MountTable::Parse(const std::string& text) {
    MountTable table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (Entry entry; ParseMountLine(line, entry))
            table.m_entries.push_back(entry);
    return table;
}

// The result points into this table and must not outlive it.
const MountTable::Entry* MountTable::Holding(const std::string& path) const {
    const Entry* holding = nullptr;
    for (const Entry& entry : m_entries)
        if (IsBelowMountPoint(path, entry.mountPoint) &&
            (holding == nullptr || entry.mountPoint.size() >= holding->mountPoint.size()))
            holding = &entry;
    return holding;
}

bool MountTable::IsMounted(unsigned major, unsigned minor) const {
    for (const Entry& entry : m_entries)
        if (entry.major == major && entry.minor == minor)
            return true;
    return false;
}

} // namespace win
