/*
 * Parses a control's saved text once, in the constructor, into a map by upper-case name, from
 * which later reads are answered. The PX_ functions build on ReadNumber and ReadValue: they return
 * TRUE with the stored value, or FALSE after setting the default, also for a null exchange.
 * Look-up goes by name, so the order of the PX_ calls need not match the data. GetVersion gives 0
 * until ExchangeVersion has run.
 */
#include "afxwin/ole/CPropExchange.h"

#include <cctype>
#include <charconv>
#include <climits>

namespace {

constexpr char kVersionName[] = "_Version";

std::string Key(const char* name) {
    std::string key = name != nullptr ? name : "";
    // toupper is undefined for negative values other than EOF, which Windows-1252 letters above
    // 127 are where char is signed; hence the cast.
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

CPropExchange::CPropExchange(const BYTE* data, DWORD size) {
    if (data == nullptr)
        return;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A zero byte ends the data, as the template's text ends with one.
        const std::size_t zero = line.find('\0');
        const bool ended = zero != std::string::npos;
        if (ended)
            line.resize(zero);
        // The first '=' splits the line, so "A=b=c" gives A the text "b=c"; a line that starts
        // with '=' is dropped, and a repeated name keeps its last value.
        if (const std::size_t equals = line.find('='); equals != std::string::npos && equals > 0)
            m_values[Key(line.substr(0, equals).c_str())] = CString(line.c_str() + equals + 1);
        if (ended)
            break;
        start = end + 1;
    }
}

BOOL CPropExchange::ReadValue(LPCSTR name, CString& value) const {
    const auto found = m_values.find(Key(name));
    if (found == m_values.end())
        return FALSE;
    value = found->second;
    return TRUE;
}

BOOL CPropExchange::ReadNumber(LPCSTR name, LONG& value) const {
    CString text;
    if (!ReadValue(name, text))
        return FALSE;
    const char* begin = text;
    const char* end = begin + text.GetLength();
    long long number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Trailing characters fail, as in "12x". The upper limit is the unsigned one, so 4294967295 is
    // accepted and stored as -1.
    if (error != std::errc() || stop != end || begin == end || number < INT_MIN || number > UINT_MAX)
        return FALSE;
    value = static_cast<LONG>(number);
    return TRUE;
}

BOOL CPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion) {
    LONG read = 0;
    const BOOL found = ReadNumber(kVersionName, read);
    version = found ? static_cast<DWORD>(read) : defaultVersion;
    m_version = version;
    return found;
}

BOOL PX_Bool(CPropExchange* pPX, LPCSTR pszPropName, BOOL& bValue, BOOL bDefault) {
    LONG read = 0;
    if (pPX == nullptr || !pPX->ReadNumber(pszPropName, read)) {
        bValue = bDefault;
        return FALSE;
    }
    bValue = read != 0 ? TRUE : FALSE;
    return TRUE;
}

BOOL PX_Short(CPropExchange* pPX, LPCSTR pszPropName, SHORT& sValue, SHORT sDefault) {
    LONG read = 0;
    // A number beyond 16 bits counts as missing: 40000 gives the default rather than wrapping to
    // -25536.
    if (pPX == nullptr || !pPX->ReadNumber(pszPropName, read) || read < SHRT_MIN || read > SHRT_MAX) {
        sValue = sDefault;
        return FALSE;
    }
    sValue = static_cast<SHORT>(read);
    return TRUE;
}

BOOL PX_Long(CPropExchange* pPX, LPCSTR pszPropName, LONG& lValue, LONG lDefault) {
    if (pPX == nullptr || !pPX->ReadNumber(pszPropName, lValue)) {
        lValue = lDefault;
        return FALSE;
    }
    return TRUE;
}

BOOL PX_String(CPropExchange* pPX, LPCSTR pszPropName, CString& strValue, const CString& strDefault) {
    // A name with nothing after its '=' is still found, so it yields an empty text and not the
    // default.
    if (pPX == nullptr || !pPX->ReadValue(pszPropName, strValue)) {
        strValue = strDefault;
        return FALSE;
    }
    return TRUE;
}
