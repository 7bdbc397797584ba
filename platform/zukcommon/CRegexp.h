// A compiled regular expression (PCRE2 syntax) and the groups of its last match.
#pragma once

#include "afx/CString.h"

#include <string>
#include <vector>

namespace zuk {

class CRegexp {
public:
    // The flags are PCRE2 compile options; callers pass 0. An invalid pattern is logged and
    // matches nothing.
    explicit CRegexp(const char* pattern, int flags = 0);
    ~CRegexp();
    CRegexp(const CRegexp&) = delete;
    CRegexp& operator=(const CRegexp&) = delete;

    // True when the pattern matches somewhere in the text (anchor it with ^ and $ for the
    // whole text); the groups of the match are kept for operator[].
    bool Match(const char* text);
    // The text of a group of the last match: 0 the whole match, 1 the first parenthesised
    // group; empty for a group that did not take part or does not exist.
    CString operator[](int group) const;

private:
    void* m_code = nullptr; // pcre2_code_8, kept opaque so callers need no PCRE2 header
    std::vector<std::string> m_groups;
};

} // namespace zuk
