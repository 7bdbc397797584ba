#include "devicecom/objects/CLONDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"

#include <algorithm>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr BYTE kNoDataMarker = 0xF0;

// Data bytes the decoding of an SNVT data-type code reads after the code byte.
std::size_t BytesRead(BYTE dataType) {
    switch (dataType) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
    case 6:
    case 7:
        return 4;
    case 42:
    case 43:
        return 6;
    default:
        return 0;
    }
}

// The T at the start of the entry's data, most significant byte first.
template <class T> T BigEndian(const BYTE* bytes) {
    return CRecordCursor(bytes, sizeof(T)).ReadBigEndianAt<T>(0);
}

} // namespace

bool CLONDataCollection::SetFrame(const unsigned char* data, int length) {
    return Guarded("CLONDataCollection::SetFrame - exception", false, [&] {
        m_frame.clear();
        m_entries.clear();
        if (data == nullptr || length < 1)
            return false;
        m_frame.assign(data, data + length);
        return ScanData();
    });
}

bool CLONDataCollection::ScanData() {
    if (m_frame.empty())
        return false;
    m_entries.assign(m_frame[0], Entry{});
    std::size_t p = 1;
    for (Entry& entry : m_entries) {
        if (p >= m_frame.size()) {
            LogLine(CMonitor::Error, "CLONDataCollection::ScanData - answer ends before its last entry");
            return false;
        }
        const BYTE code = m_frame[p];
        if ((code & 0xF0) == kNoDataMarker) {
            p += code & 0x0F;
            continue;
        }
        const CVardoCommon::SNVTRecord* snvt = CVardoCommon::FindSNVT(code);
        if (snvt == nullptr) {
            LogLine(CMonitor::Error, "CLONDataCollection::ScanData - invalid SNVT code. Scaning canceled!");
            return false;
        }
        const BYTE* d = m_frame.data() + p + 1;
        if (p + 1 + std::max<std::size_t>(snvt->size, BytesRead(snvt->type)) > m_frame.size()) {
            LogLine(CMonitor::Error, "CLONDataCollection::ScanData - answer ends inside an entry");
            return false;
        }
        entry.valid = 1;
        entry.unit = snvt->unit;
        double value = 0.0;
        switch (snvt->type) {
        case 1:
        case 2:
            value = d[0];
            break;
        case 3:
            value = BigEndian<std::int16_t>(d);
            break;
        case 4:
            value = BigEndian<std::uint16_t>(d);
            break;
        case 5:
            value = BigEndian<float>(d);
            break;
        case 6:
            value = BigEndian<std::int32_t>(d);
            break;
        case 7:
            value = BigEndian<std::uint32_t>(d);
            break;
        case 40:
        case 41:
        case 44:
            value = 1.0;
            break;
        case 42:
        case 43: {
            const int exponent = (d[5] & 0xE0) >> 5;
            value = BigEndian<std::uint32_t>(d) / CVardoCommon::myPower(exponent);
            entry.unit = d[4];
            break;
        }
        default:
            break;
        }
        const bool scaled = BytesRead(snvt->type) > 0;
        entry.value = scaled ? value / snvt->divisor : value;
        p += 1 + snvt->size;
    }
    return true;
}

STDMETHODIMP CLONDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_entries.size()));
    return S_OK;
}

STDMETHODIMP CLONDataCollection::ValueAt(VARIANT vPos, VARIANT* pValue, VARIANT* pUnit, VARIANT* pValid) {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(vPos, position);
    if (FAILED(hr))
        return hr;
    if (pValue == nullptr || pUnit == nullptr || pValid == nullptr)
        return E_POINTER;
    CVariantArg::Write(pValue, 0.0);
    CVariantArg::Write(pUnit, static_cast<BYTE>(0));
    CVariantArg::Write(pValid, false);
    if (position < 0 || static_cast<std::size_t>(position) >= m_entries.size()) {
        LogLine(CMonitor::Notice, "CLONDataCollection::ValueAt - invalid index");
        return S_OK;
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(position)];
    CVariantArg::Write(pValue, entry.value);
    CVariantArg::Write(pUnit, entry.unit);
    CVariantArg::Write(pValid, entry.valid != 0);
    return S_OK;
}
