#include "devicecom/objects/CWeblogdatapoints.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"

#include <algorithm>
#include <cstring>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kWeblogHeaderBytes = 8;
constexpr LONG kPointBytes = 25;
constexpr int kWeblogNameBytes = 21;
// A log cycle below 2 seconds stands for the default of 15 minutes.
constexpr std::int32_t kDefaultCycle = 900;

} // namespace

bool CWeblogdatapoints::SetWebLogTableData(const BYTE* data, LONG length) {
    m_points.clear();
    return Guarded("CWeblogdatapoints::SetWebLogTableData - exception", false, [&] {
        if (data == nullptr || length < kWeblogHeaderBytes) {
            LogLine(CMonitor::Notice, "CWeblogdatapoints::SetWebLogTableData - no table data");
            return false;
        }
        CRecordCursor record(data, static_cast<ULONG>(length));
        record.Read(m_count);
        record.Read(m_halfCycle);
        record.Read(m_memorySize);
        if (m_count > kMaxPoints) {
            LogLine(CMonitor::Warning,
                    "CWeblogdatapoints::SetWebLogTableData - invalid Weblog datapoint count (max: 81)");
            return false;
        }
        m_points.resize(m_count);
        std::size_t filled = 0;
        for (LONG offset = kWeblogHeaderBytes; length - offset >= kPointBytes; offset += kPointBytes) {
            if (filled == m_points.size()) {
                LogLine(CMonitor::Warning, "CWeblogdatapoints::SetWebLogTableData - invalid table header data count");
                break;
            }
            Point& point = m_points[filled++];
            record.Read(point.type);
            record.Read(point.unit);
            record.Read(point.id);
            char name[kWeblogNameBytes];
            record.ReadBytes(name, kWeblogNameBytes);
            point.displayName = CString(name, static_cast<int>(strnlen(name, kWeblogNameBytes)));
        }
        // Points the record does not hold keep their zero values, and the table is incomplete.
        return filled == m_points.size();
    });
}

bool CWeblogdatapoints::GetWebLogTableData(zuk::DString& out) {
    return Guarded("CWeblogdatapoints::GetWebLogTableData - exception", true, [&] {
        std::vector<BYTE> bytes(
            static_cast<std::size_t>(kWeblogHeaderBytes + kPointBytes * static_cast<LONG>(m_points.size())));
        CRecordCursor record(bytes.data(), static_cast<ULONG>(bytes.size()));
        record.Write(m_count);
        record.Write(m_halfCycle);
        record.Write(m_memorySize);
        for (const Point& point : m_points) {
            record.Write(point.type);
            record.Write(point.unit);
            record.Write(point.id);
            char name[kWeblogNameBytes] = {};
            std::copy_n(point.displayName.GetString(), std::min(point.displayName.GetLength(), kWeblogNameBytes), name);
            record.WriteBytes(name, kWeblogNameBytes);
        }
        out.putstr(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return true;
    });
}

CWeblogdatapoints::Point* CWeblogdatapoints::PointAt(std::int32_t position, const char* rangeText) {
    if (position < 0 || position >= m_count || static_cast<std::size_t>(position) >= m_points.size()) {
        LogLine(CMonitor::Error, rangeText);
        return nullptr;
    }
    return &m_points[static_cast<std::size_t>(position)];
}

STDMETHODIMP CWeblogdatapoints::get_Count(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_count));
    return S_OK;
}

STDMETHODIMP CWeblogdatapoints::put_Count(VARIANT newVal) {
    return Guarded("CWeblogdatapoints::put_Count - exception", E_FAIL, [&] {
        m_points.clear();
        const HRESULT hr = CVariantArg::Read(newVal, m_count);
        if (SUCCEEDED(hr))
            m_points.resize(m_count);
        return hr;
    });
}

STDMETHODIMP CWeblogdatapoints::get_Logcycle(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_halfCycle) * 2);
    return S_OK;
}

STDMETHODIMP CWeblogdatapoints::put_Logcycle(VARIANT newVal) {
    std::int32_t cycle = 0;
    const HRESULT hr = CVariantArg::Read(newVal, cycle);
    if (SUCCEEDED(hr))
        m_halfCycle = static_cast<std::uint16_t>((cycle < 2 ? kDefaultCycle : cycle) / 2);
    return hr;
}

STDMETHODIMP CWeblogdatapoints::GetDataPointAt(VARIANT pos, VARIANT* ID, VARIANT* Unit, VARIANT* Type,
                                               BSTR* DisplayName) {
    if (ID == nullptr || Unit == nullptr || Type == nullptr || DisplayName == nullptr)
        return E_POINTER;
    *DisplayName = nullptr;
    return Guarded("CWeblogdatapoints::GetDataPointAt - exception", E_FAIL, [&] {
        std::int32_t position = 0;
        const HRESULT hr = CVariantArg::Read(pos, position);
        if (FAILED(hr))
            return hr;
        const Point* point = PointAt(position, "CWeblogdatapoints::GetDataPointAt - Pos out of valid range");
        if (point == nullptr)
            return E_FAIL;
        CVariantArg::Write(ID, point->id);
        CVariantArg::Write(Unit, point->unit);
        CVariantArg::Write(Type, point->type);
        *DisplayName = com::BstrFromCp1252(point->displayName.StdString());
        return S_OK;
    });
}

STDMETHODIMP CWeblogdatapoints::SetDataPointAt(VARIANT pos, VARIANT ID, VARIANT Unit, VARIANT Type, BSTR DisplayName) {
    return Guarded("CWeblogdatapoints::SetDataPointAt - exception", E_FAIL, [&] {
        std::int32_t position = 0;
        Point converted;
        HRESULT hr = CVariantArg::Read(pos, position);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(ID, converted.id);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(Unit, converted.unit);
        if (SUCCEEDED(hr))
            hr = CVariantArg::Read(Type, converted.type);
        if (FAILED(hr))
            return hr;
        Point* point = PointAt(position, "CWeblogdatapoints::SetDataPointAt - Pos out of valid range");
        if (point == nullptr)
            return E_FAIL;
        converted.displayName = CString(com::Cp1252FromBstr(DisplayName)).Left(kWeblogNameBytes);
        *point = converted;
        return S_OK;
    });
}

STDMETHODIMP CWeblogdatapoints::get_WebLogMemSize(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_memorySize));
    return S_OK;
}
