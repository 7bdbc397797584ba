#include "afxwin/ole/CPropExchange.h"

#include <cstring>

namespace {

// A little-endian number of `N` bytes, or the default when the data ends first.
template <class T, std::size_t N> BOOL ReadNumber(CPropExchange* pPX, T& value, T defaultValue) {
    BYTE bytes[N] = {};
    if (pPX == nullptr || !pPX->ReadBytes(bytes, N)) {
        value = defaultValue;
        return FALSE;
    }
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < N; ++i)
        number |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    if constexpr (N == 2)
        value = static_cast<T>(static_cast<std::int16_t>(number));
    else
        value = static_cast<T>(number);
    return TRUE;
}

} // namespace

CPropExchange::CPropExchange(const BYTE* data, DWORD size) : m_data(data), m_size(data != nullptr ? size : 0) {}

BOOL CPropExchange::ReadBytes(void* target, std::size_t size) {
    if (m_size - m_offset < size) {
        m_offset = m_size;
        return FALSE;
    }
    std::memcpy(target, m_data + m_offset, size);
    m_offset += size;
    return TRUE;
}

BOOL CPropExchange::ReadText(CString& text) {
    BYTE bytes[4] = {};
    if (!ReadBytes(bytes, sizeof bytes))
        return FALSE;
    const std::size_t length =
        bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::size_t>(bytes[3]) << 24);
    // Checked before anything is allocated: the length comes from outside.
    if (m_size - m_offset < length) {
        m_offset = m_size;
        return FALSE;
    }
    text = CString(reinterpret_cast<const char*>(m_data + m_offset), static_cast<int>(length));
    m_offset += length;
    return TRUE;
}

BOOL CPropExchange::ExchangeVersion(DWORD& version, DWORD defaultVersion) {
    const BOOL read = ReadNumber<DWORD, 4>(this, version, defaultVersion);
    m_version = version;
    return read;
}

BOOL PX_Bool(CPropExchange* pPX, LPCSTR, BOOL& bValue, BOOL bDefault) {
    SHORT stored = 0;
    if (!ReadNumber<SHORT, 2>(pPX, stored, 0)) {
        bValue = bDefault;
        return FALSE;
    }
    bValue = stored != 0 ? TRUE : FALSE;
    return TRUE;
}

BOOL PX_Short(CPropExchange* pPX, LPCSTR, SHORT& sValue, SHORT sDefault) {
    return ReadNumber<SHORT, 2>(pPX, sValue, sDefault);
}

BOOL PX_Long(CPropExchange* pPX, LPCSTR, LONG& lValue, LONG lDefault) {
    return ReadNumber<LONG, 4>(pPX, lValue, lDefault);
}

BOOL PX_String(CPropExchange* pPX, LPCSTR, CString& strValue, const CString& strDefault) {
    if (pPX == nullptr || !pPX->ReadText(strValue)) {
        strValue = strDefault;
        return FALSE;
    }
    return TRUE;
}
