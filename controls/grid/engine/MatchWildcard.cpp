#include "controls/grid/engine/MatchWildcard.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string Lower(const char* text) {
    std::string lower = text != nullptr ? text : "";
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower;
}

} // namespace

int MatchWildcard(const char* lpszText, const char* lpszPattern) {
    std::string s = Lower(lpszText);
    std::string p = Lower(lpszPattern);
    bool mismatch = false;
    while (!s.empty() && !p.empty() && !mismatch) {
        if (p[0] == '*') {
            p.erase(0, 1);
            if (p.empty())
                return 1;
            const size_t wild = p.find_first_of("*?");
            const std::string segment = p.substr(0, wild);
            const size_t found = s.find(segment);
            if (found == std::string::npos)
                return 0;
            if (wild == std::string::npos)
                return 1;
            s.erase(0, found);
        } else if (s[0] != p[0] && p[0] != '?') {
            mismatch = true;
        } else {
            s.erase(0, 1);
            p.erase(0, 1);
        }
    }
    const bool failed = mismatch || (!s.empty() && p.empty()) || (!p.empty() && s.empty());
    if (!failed)
        return 1;
    return !p.empty() && p[0] == '*' ? 1 : 0;
}
