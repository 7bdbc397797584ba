#include "devicecom/api/CWTXDeviceCol.h"

#include "com/CComVariant.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "mbus/CMbusUtils.h"
#include "zukcommon/CStringUtility.h"

#include <algorithm>
#include <cstdlib>

using namespace QXL_VARDO;

namespace {

constexpr int kBaudStep = 300;
constexpr BYTE kSecondaryBits = 3;
constexpr BYTE kSecondaryLength = 8;
constexpr BYTE kPrimaryLength = 1;
constexpr WORD kNoMoreIds = 1025;

// Converts an argument in place to type, as the collection's callers expect of its members.
HRESULT ConvertInPlace(VARIANT& argument, VARTYPE type) {
    return VariantChangeType(&argument, &argument, 0, type);
}

} // namespace

WORD CWTXDeviceCol::IdOf(const Record& record) {
    return LittleEndianAt<WORD>(record.data());
}

void CWTXDeviceCol::SetId(Record& record, WORD id) {
    CRecordCursor(record.data(), static_cast<ULONG>(record.size())).Write(id);
}

bool CWTXDeviceCol::SetDeviceData(const zuk::DString& data) {
    m_records.clear();
    m_count = 0;
    const std::size_t length = static_cast<std::size_t>(data.laenge());
    if (length / kRecordSize > static_cast<std::size_t>(kMaximumDevices)) {
        LogLine(CMonitor::Error, "CWTXDeviceCol::SetDeviceData - invalid data size");
        return false;
    }
    if (length % kRecordSize != 0) {
        LogLine(CMonitor::Error, "CWTXDeviceCol::SetDeviceData - invalid data modulus");
        return false;
    }
    const BYTE* bytes = reinterpret_cast<const BYTE*>(data.getstr());
    m_records.resize(length / kRecordSize);
    for (std::size_t i = 0; i < m_records.size(); ++i)
        std::copy_n(bytes + i * kRecordSize, kRecordSize, m_records[i].begin());
    // The table ends at the first record without a valid ID.
    const auto end = std::find_if(m_records.begin(), m_records.end(),
                                  [](const Record& record) { return IdOf(record) == 0 || IdOf(record) > kNoMoreIds; });
    m_count = static_cast<int>(end - m_records.begin());
    return true;
}

bool CWTXDeviceCol::GetDeviceData(zuk::DString& data) {
    data.leere();
    std::stable_sort(m_records.begin(), m_records.begin() + m_count,
                     [](const Record& a, const Record& b) { return IdOf(a) < IdOf(b); });
    for (int i = 0; i < m_count; ++i)
        data.addstr(reinterpret_cast<const char*>(m_records[i].data()), kRecordSize);
    return true;
}

std::optional<std::size_t> CWTXDeviceCol::Find(std::int32_t pos, std::int32_t id) const {
    if (pos == -1) {
        for (int i = 0; i < m_count; ++i)
            if (IdOf(m_records[i]) == id)
                return i;
        return std::nullopt;
    }
    if (pos < 0 || pos >= m_count)
        return std::nullopt;
    return static_cast<std::size_t>(pos);
}

std::optional<WORD> CWTXDeviceCol::NextFreeId() const {
    if (m_count == 0)
        return std::nullopt;
    WORD start = 0;
    for (int i = 0; i < m_count && IdOf(m_records[i]) == start + 1; ++i)
        ++start;
    const auto used = [&](WORD id) {
        return std::any_of(m_records.begin(), m_records.begin() + m_count,
                           [&](const Record& record) { return IdOf(record) == id; });
    };
    for (WORD candidate = start + 1; candidate < kNoMoreIds; ++candidate)
        if (!used(candidate))
            return candidate;
    return std::nullopt;
}

STDMETHODIMP CWTXDeviceCol::get_DeviceCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, m_count);
    return S_OK;
}

STDMETHODIMP CWTXDeviceCol::put_DeviceCount(VARIANT newVal) {
    const HRESULT hr = ConvertInPlace(newVal, VT_I4);
    if (FAILED(hr))
        return hr;
    const std::int32_t count = newVal.lVal;
    if (count < 0 || count > kMaximumDevices) {
        LogLine(CMonitor::Error, "CWTXDeviceCol::put_DeviceCount - invalid data count");
        return S_FALSE;
    }
    if (static_cast<std::size_t>(count) > m_records.size())
        m_records.resize(static_cast<std::size_t>(count), Record{});
    // Records beyond the old count that the buffer still held become zero records too.
    for (int i = m_count; i < count; ++i)
        m_records[i].fill(0);
    m_count = count;
    return S_OK;
}

STDMETHODIMP CWTXDeviceCol::AddDevice(VARIANT Baud, VARIANT SecPrim, VARIANT Port, VARIANT Page, BSTR aVendor,
                                      VARIANT aVersion, VARIANT aMedium, BSTR aID, VARIANT* vID, VARIANT* bResult) {
    if (put_DeviceCount(CComVariant(m_count + 1)) != S_OK)
        return S_FALSE;
    return SetDeviceAt(CComVariant(m_count - 1), vID, Baud, SecPrim, Port, Page, aVendor, aVersion, aMedium, aID,
                       bResult);
}

STDMETHODIMP CWTXDeviceCol::SetDeviceAt(VARIANT pos, VARIANT* vID, VARIANT Baud, VARIANT SecPrim, VARIANT Port,
                                        VARIANT Page, BSTR aVendor, VARIANT aVersion, VARIANT aMedium, BSTR aID,
                                        VARIANT* bResult) {
    if (vID == nullptr || bResult == nullptr)
        return E_POINTER;
    HRESULT hr = ConvertInPlace(pos, VT_I4);
    if (SUCCEEDED(hr))
        hr = ConvertInPlace(*vID, VT_I4);
    if (FAILED(hr))
        return hr;
    return Guarded("CWTXDeviceCol::SetDeviceAt - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(bResult, false);
        const std::optional<std::size_t> index = Find(pos.lVal, vID->lVal);
        if (!index) {
            LogLine(CMonitor::Error, "CWTXDeviceCol::SetDeviceAt - invalid index");
            return S_OK;
        }
        Record& record = m_records[*index];
        if (pos.lVal != -1 && IdOf(record) != 0 && IdOf(record) != vID->lVal) {
            LogLine(CMonitor::Error, "CWTXDeviceCol::SetDeviceAt - id does not fit");
            return S_OK;
        }
        if (IdOf(record) == 0) {
            const std::optional<WORD> id = NextFreeId();
            if (!id) {
                LogLine(CMonitor::Error, "CWTXDeviceCol::SetDeviceAt - no more id's");
                return S_OK;
            }
            SetId(record, *id);
        }
        const HRESULT filled = FillRecord(record, Baud, SecPrim, Port, Page, aVendor, aVersion, aMedium, aID);
        if (FAILED(filled))
            return filled;
        CVariantArg::Write<std::int32_t>(vID, IdOf(record));
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

HRESULT CWTXDeviceCol::FillRecord(Record& record, VARIANT& Baud, VARIANT& SecPrim, VARIANT& Port, VARIANT& Page,
                                  BSTR aVendor, VARIANT& aVersion, VARIANT& aMedium, BSTR aID) {
    HRESULT hr = ConvertInPlace(Baud, VT_I4);
    for (VARIANT* byteArgument : {&SecPrim, &Port, &Page})
        if (SUCCEEDED(hr))
            hr = ConvertInPlace(*byteArgument, VT_UI1);
    if (FAILED(hr))
        return hr;
    const bool secondary = SecPrim.bVal == 'S';
    if (secondary) {
        hr = ConvertInPlace(aVersion, VT_UI1);
        if (SUCCEEDED(hr))
            hr = ConvertInPlace(aMedium, VT_UI1);
        if (FAILED(hr))
            return hr;
    }
    record[4] = static_cast<BYTE>(Baud.lVal / kBaudStep);
    record[5] = static_cast<BYTE>((secondary ? kSecondaryBits : 0) | Port.bVal << 2);
    record[7] = Page.bVal;
    std::fill(record.begin() + 8, record.end(), 0xFF);
    const CString id = zuk::CStringUtility::bstrToCString(aID);
    const long number = std::strtol(id.GetString(), nullptr, 10);
    if (!secondary) {
        record[6] = kPrimaryLength;
        record[8] = static_cast<BYTE>(number);
        return S_OK;
    }
    const CMbusUtils utils;
    record[6] = kSecondaryLength;
    utils.LONGtoBCD(number, record.data() + 8, 4, true);
    const CString vendor = zuk::CStringUtility::bstrToCString(aVendor);
    if (vendor.GetLength() == 3)
        utils.ASCIItoIEC870(record.data() + 12, vendor.GetString(), 3);
    record[14] = aVersion.bVal;
    record[15] = aMedium.bVal;
    return S_OK;
}

STDMETHODIMP CWTXDeviceCol::RemoveDeviceAt(VARIANT pos, VARIANT vID, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    HRESULT hr = ConvertInPlace(pos, VT_I4);
    if (SUCCEEDED(hr))
        hr = ConvertInPlace(vID, VT_I4);
    if (FAILED(hr))
        return hr;
    return Guarded("CWTXDeviceCol::RemoveDeviceAt - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(bResult, false);
        const std::optional<std::size_t> index = Find(pos.lVal, vID.lVal);
        if (!index) {
            LogLine(CMonitor::Error, "CWTXDeviceCol::RemoveDeviceAt - invalid index");
            return S_OK;
        }
        m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(*index));
        --m_count;
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CWTXDeviceCol::GetDeviceAt(VARIANT* pos, VARIANT* vID, VARIANT* Baud, VARIANT* SecPrim, VARIANT* Port,
                                        VARIANT* Page, BSTR* aVendor, VARIANT* aVersion, VARIANT* aMedium, BSTR* aID,
                                        VARIANT* bResult) {
    if (!pos || !vID || !Baud || !SecPrim || !Port || !Page || !aVendor || !aVersion || !aMedium || !aID || !bResult)
        return E_POINTER;
    VARIANT position;
    VariantInit(&position);
    HRESULT hr = VariantChangeType(&position, pos, 0, VT_I4);
    if (SUCCEEDED(hr))
        hr = ConvertInPlace(*vID, VT_I4);
    if (FAILED(hr))
        return hr;
    return Guarded("CWTXDeviceCol::GetDeviceAt - exception", S_OK, [&]() -> HRESULT {
        CVariantArg::Write<bool>(bResult, false);
        const std::optional<std::size_t> index = Find(position.lVal, vID->lVal);
        if (!index) {
            LogLine(CMonitor::Error, "CWTXDeviceCol::GetDeviceAt - invalid index");
            return S_OK;
        }
        const Record& record = m_records[*index];
        CVariantArg::Write<std::int32_t>(vID, IdOf(record));
        ReadRecord(record, Baud, SecPrim, Port, Page, aVendor, aVersion, aMedium, aID);
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

void CWTXDeviceCol::ReadRecord(const Record& record, VARIANT* Baud, VARIANT* SecPrim, VARIANT* Port, VARIANT* Page,
                               BSTR* aVendor, VARIANT* aVersion, VARIANT* aMedium, BSTR* aID) const {
    const bool secondary = (record[5] & 1) != 0;
    CVariantArg::Write<std::int32_t>(Baud, record[4] * kBaudStep);
    CVariantArg::Write<BYTE>(SecPrim, secondary ? 'S' : 'P');
    CVariantArg::Write<BYTE>(Port, static_cast<BYTE>((record[5] >> 2) & 0x03));
    CVariantArg::Write<BYTE>(Page, record[7]);
    if (!secondary) {
        CString number;
        number.Format("%d", record[8]);
        *aID = zuk::CStringUtility::cStringToBSTR(number);
        return;
    }
    const CMbusUtils utils;
    *aID = zuk::CStringUtility::cStringToBSTR(CString(utils.BCDtoString(record.data() + 8, 4)));
    char vendor[4] = {};
    utils.IEC870toASCII(vendor, record.data() + 12, 2, true);
    *aVendor = zuk::CStringUtility::cStringToBSTR(CString(vendor));
    CVariantArg::Write<BYTE>(aVersion, record[14]);
    CVariantArg::Write<BYTE>(aMedium, record[15]);
}

STDMETHODIMP CWTXDeviceCol::packIDs() {
    for (int i = 0; i < m_count; ++i)
        SetId(m_records[i], static_cast<WORD>(i + 1));
    return S_OK;
}
