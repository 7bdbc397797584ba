// One logged data record as the device stores it: the 10-byte header (start marker 0xC3, device
// time, entry ID, entry kind, data size, end marker 0xC3) and the value bytes it announces.
#pragma once

#include "win/WinTypes.h"

#include <array>
#include <cstdint>
#include <vector>

class CDataBasics {
public:
    static constexpr std::size_t kHeaderBytes = 10;
    using Header = std::array<BYTE, kHeaderBytes>;

    CDataBasics() = default;
    CDataBasics(const Header& header, const BYTE* data, std::size_t length);
    // Copies own their value bytes; a copy that cannot be allocated is logged at level 2 and
    // thrown as "memory exception".
    CDataBasics(const CDataBasics& other);
    CDataBasics& operator=(const CDataBasics& other);
    virtual ~CDataBasics() = default;

    const Header& GetHeader() const { return m_header; }
    // Header fields, little-endian.
    DWORD Time() const;
    WORD ID() const;
    BYTE Type() const { return m_header[7]; }

    DWORD DataLength() const { return static_cast<DWORD>(m_data.size()); }
    // The value bytes; null when there are none.
    const BYTE* Data() const { return m_data.empty() ? nullptr : m_data.data(); }

private:
    Header m_header{};
    std::vector<BYTE> m_data;
};
