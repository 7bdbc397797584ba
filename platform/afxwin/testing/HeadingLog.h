// The headings of every header while the log lives, each in its last state: its text, its
// column's width and the room its text takes with the header's font and the style's margins.
#pragma once

#include "afxwin/controls/HeaderHost.h"

#include <map>
#include <string>
#include <utility>

namespace afxwin::testing {

class HeadingLog {
public:
    HeadingLog();
    ~HeadingLog();
    HeadingLog(const HeadingLog&) = delete;
    HeadingLog& operator=(const HeadingLog&) = delete;

    std::size_t Count() const { return m_headings.size(); }
    // One line for each heading wider than what its column shows, empty when all fit.
    std::string Misfits() const;

private:
    std::map<std::pair<const void*, int>, HeaderColumnFit> m_headings;
};

} // namespace afxwin::testing
