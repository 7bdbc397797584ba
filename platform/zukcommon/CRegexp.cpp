/*
 * Compiles a pattern once with PCRE2 and runs it against 8-bit text. The constructor leaves either
 * a compiled pattern or null in m_code. Match() copies the text of each group into m_groups, where
 * operator[] reads it, so the groups outlive the searched text and last until the next Match().
 */
#include "zukcommon/CRegexp.h"

#include "zukcommon/Log.h"

// Has to come before the include: pcre2.h uses it to map generic names such as pcre2_compile to
// the functions of this width.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstring>
#include <memory>

namespace zuk {

namespace {

pcre2_code* Code(void* code) {
    return static_cast<pcre2_code*>(code);
}

} // namespace

CRegexp::CRegexp(const char* pattern, int flags) {
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    const char* source = pattern != nullptr ? pattern : "";
    m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source), PCRE2_ZERO_TERMINATED, static_cast<uint32_t>(flags),
                           &errorCode, &errorOffset, nullptr);
    if (m_code == nullptr) {
        PCRE2_UCHAR message[256];
        pcre2_get_error_message(errorCode, message, sizeof message);
        CString text;
        text.Format("CRegexp::CRegexp - invalid pattern at offset %d: %s", static_cast<int>(errorOffset),
                    reinterpret_cast<const char*>(message));
        LogLine(CMonitor::Error, text);
    }
}

CRegexp::~CRegexp() {
    pcre2_code_free(Code(m_code));
}

bool CRegexp::Match(const char* text) {
    // Cleared ahead of the early returns, so after a failed match every group reads as empty.
    m_groups.clear();
    if (m_code == nullptr || text == nullptr)
        return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(Code(m_code), nullptr), pcre2_match_data_free);
    if (!data)
        return false;
    const int result =
        pcre2_match(Code(m_code), reinterpret_cast<PCRE2_SPTR>(text), std::strlen(text), 0, 0, data.get(), nullptr);
    if (result < 0)
        return false;
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
    // The count comes from the pattern, not from the match, so group numbers stay fixed: (a)|(b)
    // on "b" gives an empty group 1 and "b" as group 2.
    const uint32_t pairs = pcre2_get_ovector_count(data.get());
    for (uint32_t i = 0; i < pairs; ++i) {
        const PCRE2_SIZE start = offsets[2 * i];
        const PCRE2_SIZE end = offsets[2 * i + 1];
        // A \K inside a lookahead can put the start past the end; the subtraction would then wrap
        // around.
        m_groups.push_back(start == PCRE2_UNSET || end < start ? std::string()
                                                               : std::string(text + start, end - start));
    }
    return true;
}

CString CRegexp::operator[](int group) const {
    if (group < 0 || static_cast<std::size_t>(group) >= m_groups.size())
        return CString();
    return CString(m_groups[static_cast<std::size_t>(group)]);
}

} // namespace zuk
