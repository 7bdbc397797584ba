#include "devicecom/objects/CNetworkVariables.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"

#include <algorithm>
#include <new>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr std::size_t kRowBytes = 16;

// Row offsets and the flag that puts the integer part in use.
constexpr ULONG kId = 0;
constexpr ULONG kFlags = 2;
constexpr ULONG kUnit = 3;
constexpr ULONG kTime = 4;
constexpr ULONG kIntegerPart = 8;
constexpr ULONG kSingle = 12;
constexpr BYTE kIntegerPartInUse = 0x02;

template <class T> T RowValue(const CNetworkVariables::NetWorkValues& row, ULONG offset) {
    return CRecordCursor(row.data(), static_cast<ULONG>(row.size())).ReadAt<T>(offset);
}

std::uint16_t RowId(const CNetworkVariables::NetWorkValues& row) {
    return RowValue<std::uint16_t>(row, kId);
}

CString VariableMemberText(const char* member, const char* text) {
    CString line;
    line.Format("CNetworkVariables::%s - %s", member, text);
    return line;
}

} // namespace

bool CNetworkVariables::SetData(const unsigned char* data, int length) {
    CleanUp();
    if (data == nullptr || length < static_cast<int>(kRowBytes)) {
        LogLine(CMonitor::Notice, "CNetworkVariables::SetData - no data");
        return false;
    }
    if (length % kRowBytes != 0) {
        LogLine(CMonitor::Notice, "CNetworkVariables::SetData - invalid data");
        return false;
    }
    try {
        const std::size_t rows = static_cast<std::size_t>(length) / kRowBytes;
        m_entries.resize(rows);
        for (std::size_t i = 0; i < rows; ++i)
            std::copy_n(data + i * kRowBytes, kRowBytes, m_entries[i].begin());
    } catch (const std::bad_alloc&) {
        CleanUp();
        LogLine(CMonitor::Critical, "CNetworkVariables::SetData - insufficient memory");
        return false;
    }
    LogFormat(CMonitor::Info, "CNetworkVariables::SetData - %d entries, first ID: %d, last ID: %d",
              static_cast<int>(m_entries.size()), static_cast<int>(RowId(m_entries.front())),
              static_cast<int>(RowId(m_entries.back())));
    return true;
}

const CNetworkVariables::NetWorkValues* CNetworkVariables::GetEntryWithID(std::uint16_t id) const {
    if (m_entries.empty()) {
        LogLine(CMonitor::Notice, "CNetworkVariables::GetEntryWithID - no data");
        return nullptr;
    }
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                        [](const NetWorkValues& row, std::uint16_t key) { return RowId(row) < key; });
    return found != m_entries.end() && RowId(*found) == id ? &*found : nullptr;
}

void CNetworkVariables::WriteField(const NetWorkValues& row, Field field, VARIANT* pVal) {
    switch (field) {
    case Field::Id:
        CVariantArg::Write(pVal, RowId(row));
        return;
    case Field::Value: {
        double value = RowValue<float>(row, kSingle);
        if ((row[kFlags] & kIntegerPartInUse) != 0)
            value += RowValue<std::uint32_t>(row, kIntegerPart);
        CVariantArg::Write(pVal, value);
        return;
    }
    case Field::CollectionDate:
        CVariantArg::WriteDate(pVal, CVardoCommon::RabbitToDATE(RowValue<std::uint32_t>(row, kTime)));
        return;
    case Field::CollectionNumber:
        CVariantArg::Write(pVal, static_cast<double>(CVardoCommon::RabbitToDATE(RowValue<std::uint32_t>(row, kTime))));
        return;
    case Field::State:
        // Bits 6 and 7 form a signed two-bit number.
        CVariantArg::Write(pVal, static_cast<std::int32_t>(static_cast<signed char>(row[kFlags]) >> 6));
        return;
    case Field::Unit:
        pVal->vt = VT_I1;
        pVal->cVal = static_cast<CHAR>(row[kUnit]);
        return;
    }
}

HRESULT CNetworkVariables::AtPosition(const char* member, VARIANT vPos, Field field, VARIANT* pVal) const {
    return Guarded(VariableMemberText(member, "exception"), static_cast<HRESULT>(QVIE_UNKNOWN_ERROR), [&]() -> HRESULT {
        std::int32_t position = 0;
        const HRESULT hr = CVariantArg::Read(vPos, position);
        if (FAILED(hr))
            return hr;
        if (pVal == nullptr)
            return E_POINTER;
        if (position < 0 || static_cast<std::size_t>(position) >= m_entries.size()) {
            LogLine(CMonitor::Error, VariableMemberText(member, "invalid index"));
            return QVIE_INVALID_INDEX;
        }
        WriteField(m_entries[static_cast<std::size_t>(position)], field, pVal);
        return S_OK;
    });
}

HRESULT CNetworkVariables::AtID(const char* member, VARIANT vID, Field field, VARIANT* pVal) const {
    return Guarded(VariableMemberText(member, "exception"), static_cast<HRESULT>(QVIE_UNKNOWN_ERROR), [&]() -> HRESULT {
        std::int32_t id = 0;
        const HRESULT hr = CVariantArg::Read(vID, id);
        if (FAILED(hr))
            return hr;
        if (pVal == nullptr)
            return E_POINTER;
        const NetWorkValues* row = id >= 0 && id <= 0xFFFF ? GetEntryWithID(static_cast<std::uint16_t>(id)) : nullptr;
        if (row == nullptr) {
            LogLine(CMonitor::Notice, VariableMemberText(member, "invalid ID or entry"));
            return QVIE_INVALID_INDEX;
        }
        WriteField(*row, field, pVal);
        return S_OK;
    });
}

STDMETHODIMP CNetworkVariables::get_VarCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_entries.size()));
    return S_OK;
}

STDMETHODIMP CNetworkVariables::get_IDAt_Pos(VARIANT vPos, VARIANT* pVal) {
    return AtPosition("get_IDAt_Pos", vPos, Field::Id, pVal);
}

STDMETHODIMP CNetworkVariables::get_ValueAt_ID(VARIANT vID, VARIANT* pVal) {
    return AtID("get_ValueAt_ID", vID, Field::Value, pVal);
}

STDMETHODIMP CNetworkVariables::get_ValueAt_Pos(VARIANT vPos, VARIANT* pVal) {
    return AtPosition("get_ValueAt_Pos", vPos, Field::Value, pVal);
}

STDMETHODIMP CNetworkVariables::get_CollectionTimeAt_Pos(VARIANT vPos, VARIANT* pVal) {
    return AtPosition("get_CollectionTimeAt_Pos", vPos, Field::CollectionDate, pVal);
}

STDMETHODIMP CNetworkVariables::get_CollectionTimeAt_ID(VARIANT vID, VARIANT* pVal) {
    return AtID("get_CollectionTimeAt_ID", vID, Field::CollectionNumber, pVal);
}

STDMETHODIMP CNetworkVariables::get_StateAt_Pos(VARIANT vPos, VARIANT* pVal) {
    return AtPosition("get_StateAt_Pos", vPos, Field::State, pVal);
}

STDMETHODIMP CNetworkVariables::get_StateAt_ID(VARIANT vID, VARIANT* pVal) {
    return AtID("get_StateAt_ID", vID, Field::State, pVal);
}

STDMETHODIMP CNetworkVariables::get_UnitAt_Pos(VARIANT vPos, VARIANT* pVal) {
    return AtPosition("get_UnitAt_Pos", vPos, Field::Unit, pVal);
}

STDMETHODIMP CNetworkVariables::get_UnitAt_ID(VARIANT vID, VARIANT* pVal) {
    return AtID("get_UnitAt_ID", vID, Field::Unit, pVal);
}
