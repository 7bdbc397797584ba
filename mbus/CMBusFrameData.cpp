#include "mbus/CMBusFrameData.h"

#include "zukcommon/Log.h"

#include <cstring>
#include <new>
#include <utility>

using zuk::CMonitor;
using zuk::LogLine;

CMBusFrameData::CMBusFrameData(const CMBusFrameData& other) {
    *this = other;
}

CMBusFrameData& CMBusFrameData::operator=(const CMBusFrameData& other) {
    if (this == &other)
        return *this;
    clear(true);
    CopyHeader(other);
    if (other.m_iManufacturerDataLength > 0 &&
        !SetManufacturerData(other.m_pManufacturerData.get(), other.m_iManufacturerDataLength))
        LogLine(CMonitor::Error, "CMBusFrameData::operator= - memory allocation failed");
    AppendCopies(other.m_aValues, "CMBusFrameData::operator= - memory allocation failed for value");
    return *this;
}

CMBusFrameData& CMBusFrameData::operator=(CMBusFrameData&& other) noexcept {
    if (this == &other)
        return *this;
    clear(true);
    CopyHeader(other);
    m_pManufacturerData = std::move(other.m_pManufacturerData);
    m_iManufacturerDataLength = other.m_iManufacturerDataLength;
    other.m_iManufacturerDataLength = 0;
    std::swap(m_aValues, other.m_aValues);
    other.m_aValues.clear();
    return *this;
}

void CMBusFrameData::CopyHeader(const CMBusFrameData& other) {
    m_bValid = other.m_bValid;
    m_strApplicationStatus = other.m_strApplicationStatus;
    m_strManufacturer = other.m_strManufacturer;
    m_strMedium = other.m_strMedium;
    m_dTime = other.m_dTime;
    m_ulIdentNumber = other.m_ulIdentNumber;
    m_ulAccessNumber = other.m_ulAccessNumber;
    m_ulPrimaryAddress = other.m_ulPrimaryAddress;
    m_strVersion = other.m_strVersion;
    m_bMoreRecords = other.m_bMoreRecords;
    m_bLSBFirst = other.m_bLSBFirst;
    m_ucMediumCode = other.m_ucMediumCode;
    m_usFrameSize = other.m_usFrameSize;
    m_bIncomplete = other.m_bIncomplete;
    m_bEnciphered = other.m_bEnciphered;
}

// The members free their own storage; clearing them first would only cost time.
CMBusFrameData::~CMBusFrameData() = default;

void CMBusFrameData::clear(bool all) {
    if (all) {
        m_bLSBFirst = true;
        m_ulPrimaryAddress = 0;
        m_bMoreRecords = false;
        m_dTime = -1.0;
        m_ulIdentNumber = 0;
        m_ulAccessNumber = 0;
        m_bValid = false;
        m_strApplicationStatus.Empty();
        m_strManufacturer.Empty();
        m_strMedium.Empty();
        m_strVersion.Empty();
        m_ucMediumCode = 0;
        m_bIncomplete = false;
        m_bEnciphered = false;
    }
    m_pManufacturerData.reset();
    m_iManufacturerDataLength = 0;
    m_aValues.clear();
}

bool CMBusFrameData::AppendValues(const CMBusValueArray& values) {
    AppendCopies(values, "CMBusFrameData::AppendValues - memory allocation failed for value");
    return true;
}

bool CMBusFrameData::AppendCopies(const CMBusValueArray& values, const char* failureText) {
    // Reserved first, so that appending our own list to itself never reads moved values.
    const std::size_t count = values.size();
    try {
        m_aValues.reserve(m_aValues.size() + count);
        for (std::size_t i = 0; i < count; ++i)
            m_aValues.push_back(*values[i]);
    } catch (const std::bad_alloc&) {
        LogLine(CMonitor::Error, failureText);
        return false;
    }
    return true;
}

CMBusValue* CMBusFrameData::AddValue(CMBusValue::enVALUETYPE type, const char* failureText) {
    try {
        CMBusValue& value = m_aValues.emplace_back();
        value.setType(type);
        return &value;
    } catch (const std::bad_alloc&) {
        LogLine(CMonitor::Error, failureText);
        return nullptr;
    }
}

bool CMBusFrameData::SetManufacturerData(const unsigned char* data, int length) {
    m_pManufacturerData.reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(length)]);
    m_iManufacturerDataLength = m_pManufacturerData ? length : 0;
    if (m_pManufacturerData)
        std::memcpy(m_pManufacturerData.get(), data, static_cast<std::size_t>(length));
    return m_pManufacturerData != nullptr;
}
