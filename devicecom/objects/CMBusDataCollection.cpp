#include "devicecom/objects/CMBusDataCollection.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "mbus/CMBusCodeTables.h"
#include "mbus/CMBusFrame.h"
#include "mbus/CUDFilter.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// The hex dump of the raw frame fits a buffer of 1024 characters: three characters a byte.
constexpr std::size_t kMaxHexFrameBytes = 341;

// Each byte in `format` ("%02x " or "%02X "), as one text.
CString HexText(const unsigned char* bytes, std::size_t count, const char* format) {
    CString text;
    for (std::size_t i = 0; i < count; ++i)
        text.AppendFormat(format, static_cast<unsigned int>(bytes[i]));
    return text;
}

// A BSTR of the text, null for an empty text.
BSTR BstrOrNull(const CString& text) {
    return text.IsEmpty() ? nullptr : com::BstrFromCp1252(static_cast<const char*>(text));
}

void WriteLong(VARIANT* out, DWORD value) {
    CVariantArg::Write(out, static_cast<std::int32_t>(value));
}

} // namespace

bool CMBusDataCollection::SetMBusFrame(const unsigned char* data, int length, bool keepRaw) {
    return Guarded("CMBusDataCollection::SetMBusFrame - exception", false, [&] {
        if (keepRaw && data != nullptr && length >= 1)
            m_rawFrame.assign(data, data + length);
        CMBusFrame frame;
        if (data == nullptr || length < 1 || !frame.SetFrame(data, length)) {
            LogLine(CMonitor::Notice, "CMBusDataCollection::SetMBusFrame - invalid frame");
            return false;
        }
        return Decode(frame);
    });
}

bool CMBusDataCollection::SetNoFrame(const unsigned char* data, int length) {
    return Guarded("CMBusDataCollection::SetMBusFrame - exception", false, [&] {
        CMBusFrame frame;
        if (data == nullptr || length < 1 || !frame.SetNoFrame(data, length)) {
            LogLine(CMonitor::Notice, "CMBusDataCollection::SetMBusFrame - invalid frame");
            return false;
        }
        return Decode(frame);
    });
}

bool CMBusDataCollection::Decode(CMBusFrame& frame) {
    const CUDFilter filter(frame);
    if (!filter.m_bValid) {
        LogLine(CMonitor::Notice, "CMBusDataCollection::SetMBusFrame - invalid frame data");
        return false;
    }
    m_telegram = std::make_unique<CMBusFrameData>(static_cast<const CMBusFrameData&>(filter));
    return m_telegram->m_bValid;
}

bool CMBusDataCollection::HasTelegram(const char* noFrameText) const {
    if (m_telegram != nullptr)
        return true;
    if (noFrameText != nullptr)
        LogLine(CMonitor::Warning, noFrameText);
    return false;
}

bool CMBusDataCollection::HasVendorData(const char* noFrameText, const char* noDataText) const {
    if (!HasTelegram(noFrameText))
        return false;
    if (m_telegram->m_iManufacturerDataLength > 0 && m_telegram->m_pManufacturerData != nullptr)
        return true;
    LogLine(CMonitor::Info, noDataText);
    return false;
}

STDMETHODIMP CMBusDataCollection::GetVendor(BSTR* shortName, BSTR* longName) {
    if (shortName == nullptr || longName == nullptr)
        return E_POINTER;
    *shortName = nullptr;
    *longName = nullptr;
    return Guarded("CMBusDataCollection::GetVendor - exception", S_OK, [&] {
        if (HasTelegram(nullptr)) {
            const CString& code = m_telegram->m_strManufacturer;
            *shortName = com::BstrFromCp1252(static_cast<const char*>(code));
            *longName = com::BstrFromCp1252(CMBusCodeTables().GetManufacturer(code));
        }
        return S_OK;
    });
}

STDMETHODIMP CMBusDataCollection::get_PrimaryAddress(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    VariantInit(pVal);
    if (HasTelegram(nullptr))
        WriteLong(pVal, m_telegram->m_ulPrimaryAddress);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_SecondaryAddress(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    VariantInit(pVal);
    if (HasTelegram(nullptr))
        WriteLong(pVal, m_telegram->m_ulIdentNumber);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_Version(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = HasTelegram(nullptr) ? com::BstrFromCp1252(static_cast<const char*>(m_telegram->m_strVersion)) : nullptr;
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_Medium(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = HasTelegram(nullptr) ? com::BstrFromCp1252(static_cast<const char*>(m_telegram->m_strMedium)) : nullptr;
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    VariantInit(pVal);
    if (HasTelegram(nullptr))
        WriteLong(pVal, static_cast<DWORD>(m_telegram->m_aValues.size()));
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::GetMBusDataAt(VARIANT pos, VARIANT* value, BSTR* unit, BSTR* type, VARIANT* result) {
    return Guarded("CMBusDataCollection::GetMBusDataAt - exception", S_OK,
                   [&] { return GetValueAt(pos, value, unit, type, result); });
}

HRESULT CMBusDataCollection::GetValueAt(VARIANT pos, VARIANT* value, BSTR* unit, BSTR* type, VARIANT* result) {
    if (value != nullptr)
        VariantInit(value);
    if (unit != nullptr)
        *unit = nullptr;
    if (type != nullptr)
        *type = nullptr;
    bool found = false;
    if (HasTelegram("CMBusDataCollection::GetMBusDataAt - no MBus data!")) {
        std::int32_t index = 0;
        const HRESULT hr = CVariantArg::Read(pos, index);
        if (FAILED(hr))
            return hr;
        if (value != nullptr)
            CVariantArg::Write(value, 0.0);
        const CMBusValueArray& values = m_telegram->m_aValues;
        found = index >= 0 && static_cast<std::size_t>(index) < values.size();
        if (found) {
            const CMBusValue& item = *values[static_cast<std::size_t>(index)];
            if (value != nullptr)
                CVariantArg::Write(value, item.m_dValue);
            if (unit != nullptr)
                *unit = com::BstrFromCp1252(static_cast<const char*>(item.m_strUnit));
            if (type != nullptr)
                *type = com::BstrFromCp1252(static_cast<const char*>(item.getType()));
        } else {
            LogLine(CMonitor::Info, "CMBusDataCollection::GetMBusDataAt - invalid index");
        }
    }
    if (result == nullptr)
        return E_POINTER;
    CVariantArg::Write(result, found);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_FrameSize(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    WriteLong(pVal, HasTelegram(nullptr) ? m_telegram->m_usFrameSize : 0);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::PrintMBusFrame() {
    return Guarded("CMBusDataCollection::PrintMBusFrame - exception", S_OK, [&] {
        if (!HasTelegram("CMBusDataCollection::PrintMBusFrame - no frame"))
            return S_OK;
        const CMBusFrameData& t = *m_telegram;
        CString text("CMBusDataCollection::PrintMBusFrame - \n");
        text.AppendFormat("ID       : %lu\n", static_cast<unsigned long>(t.m_ulIdentNumber));
        text.AppendFormat("Vendor   : %s -> %s\n", static_cast<const char*>(t.m_strManufacturer),
                          CMBusCodeTables().GetManufacturer(t.m_strManufacturer));
        text.AppendFormat("Medium   : %s\n", static_cast<const char*>(t.m_strMedium));
        text.AppendFormat("Version  : %s\n", static_cast<const char*>(t.m_strVersion));
        text.AppendFormat("Primary  : %lu\n", static_cast<unsigned long>(t.m_ulPrimaryAddress));
        text += "---------- Values: ----------";
        for (std::size_t i = 0; i < t.m_aValues.size(); ++i) {
            const CMBusValue& item = *t.m_aValues[i];
            text.AppendFormat("\n%u: %g %s - %s", static_cast<unsigned int>(i + 1), item.m_dValue,
                              static_cast<const char*>(item.m_strUnit), static_cast<const char*>(item.getType()));
        }
        LogLine(CMonitor::Info, text);
        return S_OK;
    });
}

STDMETHODIMP CMBusDataCollection::get_ApplicationStatus(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    if (HasTelegram("CMBusDataCollection::get_ApplicationStatus - no frame"))
        *pVal = BstrOrNull(m_telegram->m_strApplicationStatus);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_Access(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    WriteLong(pVal, HasTelegram("CMBusDataCollection::get_Access - no freame") ? m_telegram->m_ulAccessNumber : 0);
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::GetVendorData(SAFEARRAY** data) {
    if (data == nullptr)
        return E_POINTER;
    *data = nullptr;
    return Guarded("CMBusDataCollection::GetVendorData - exception", S_OK, [&] {
        if (HasVendorData("CMBusDataCollection::GetVendorData - no frame",
                          "CMBusDataCollection::GetVendorData - no vendor data available")) {
            const zuk::DString bytes(reinterpret_cast<const char*>(m_telegram->m_pManufacturerData.get()),
                                     m_telegram->m_iManufacturerDataLength);
            zuk::CVariantUtilities::SafeArrayFromDString(data, bytes);
        }
        return S_OK;
    });
}

STDMETHODIMP CMBusDataCollection::get_VendorSpecificData(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CMBusDataCollection::get_VendorSpecificData - exception", S_OK, [&] {
        if (HasVendorData("CMBusDataCollection::get_VendorSpecificData - no frame",
                          "CMBusDataCollection::get_VendorSpecificData - no vendor data available")) {
            const CString text = HexText(m_telegram->m_pManufacturerData.get(),
                                         static_cast<std::size_t>(m_telegram->m_iManufacturerDataLength), "%02x ");
            *pVal = com::BstrFromCp1252(static_cast<const char*>(text));
        }
        return S_OK;
    });
}

STDMETHODIMP CMBusDataCollection::get_ErrorCode(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int16_t>(m_sErrorCode));
    return S_OK;
}

STDMETHODIMP CMBusDataCollection::get_HexFrame(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CMBusDataCollection::get_HexFrame - exception", S_OK, [&] {
        if (m_rawFrame.empty()) {
            LogLine(CMonitor::Warning, "CMBusDataCollection::get_HexFrame - no data available");
            return S_OK;
        }
        const CString text = HexText(m_rawFrame.data(), std::min(m_rawFrame.size(), kMaxHexFrameBytes), "%02X ");
        *pVal = com::BstrFromCp1252(static_cast<const char*>(text));
        return S_OK;
    });
}
