#include "devicecom/objects/CDataBasics.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"

#include <new>
#include <stdexcept>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

CDataBasics::CDataBasics(const Header& header, const BYTE* data, std::size_t length)
    : m_header(header), m_data(data, data + length) {}

CDataBasics::CDataBasics(const CDataBasics& other) : m_header(other.m_header) {
    *this = other;
}

CDataBasics& CDataBasics::operator=(const CDataBasics& other) {
    if (this == &other)
        return *this;
    try {
        m_data = other.m_data;
    } catch (const std::bad_alloc&) {
        LogLine(CMonitor::Critical, "CDataBasics::operator= - insufficient memory");
        throw std::runtime_error("memory exception");
    }
    m_header = other.m_header;
    return *this;
}

DWORD CDataBasics::Time() const {
    return CRecordCursor(m_header.data(), kHeaderBytes).ReadAt<std::uint32_t>(1);
}

WORD CDataBasics::ID() const {
    return CRecordCursor(m_header.data(), kHeaderBytes).ReadAt<std::uint16_t>(5);
}
