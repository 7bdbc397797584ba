#include "devicecom/api/CDeviceInfo.h"

#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>
#include <cstring>

using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr long kMacLength = 6;
constexpr long kMinimumRecord = 10;
constexpr long kMaxText = 255;

HRESULT GetText(const CString& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = zuk::CStringUtility::cStringToBSTR(text);
    return S_OK;
}

HRESULT PutText(CString& text, BSTR value) {
    text = zuk::CStringUtility::bstrToCString(value);
    return S_OK;
}

// Four parts split at '.', each 1 to 3 characters (blanks around it removed) of value 0 to 255.
bool IsDottedAddress(const CString& address) {
    const std::string& text = address.StdString();
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        const std::size_t first = part.find_first_not_of(' ');
        const std::size_t last = part.find_last_not_of(' ');
        part = first == std::string::npos ? std::string() : part.substr(first, last - first + 1);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::atoi(part.c_str()) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return parts == 4;
}

// The device sends its addresses lowest byte last.
CString AddressText(const BYTE* bytes) {
    CString text;
    text.Format("%u.%u.%u.%u", bytes[3], bytes[2], bytes[1], bytes[0]);
    return text;
}

bool AppendText(zuk::DString& out, const CString& text) {
    if (text.GetLength() > kMaxText)
        return false;
    out << static_cast<char>(text.GetLength());
    out.addstr(text.GetString(), text.GetLength());
    return true;
}

} // namespace

CDeviceInfo* CDeviceInfo::FromInterface(IDeviceInfo* info) {
    return dynamic_cast<CDeviceInfo*>(info);
}

bool CDeviceInfo::BuildFromStream(const BYTE* bytes, long length) {
    try {
        m_complete = false;
        if (bytes == nullptr || length < kMinimumRecord) {
            LogLine(CMonitor::Error, "CDeviceInfo::BuildFromStream - stream too short");
            return false;
        }
        for (long i = 0; i < kMacLength; ++i)
            m_macBytes[static_cast<std::size_t>(i)] = bytes[i];
        m_macText.Format("%02X %02X %02X %02X %02X %02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
        // The name ends at its zero byte, which must lie inside the record.
        const void* zero = std::memchr(bytes + kMacLength, 0, static_cast<std::size_t>(length - kMacLength));
        if (zero == nullptr) {
            LogLine(CMonitor::Error, "CDeviceInfo::BuildFromStream - invalid trovibox name");
            return false;
        }
        const long nameLength = static_cast<const BYTE*>(zero) - (bytes + kMacLength);
        m_hostName = CString(reinterpret_cast<const char*>(bytes + kMacLength), static_cast<int>(nameLength));
        long position = kMacLength + nameLength + 1;
        if (!ReadFields(bytes, length, position))
            return false;
        m_complete = true;
        m_configuredNameServer = m_nameServer;
        ReadActiveAddresses(bytes, length, position);
        m_shownNameServer = m_nameServer;
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "CDeviceInfo::BuildFromStream - exception");
        return false;
    }
}

bool CDeviceInfo::ReadFields(const BYTE* bytes, long length, long& position) {
    struct Field {
        CString CDeviceInfo::*text; // null: the DHCP flag
        const char* sizeText;
    };
    static const Field kFields[] = {
        {nullptr, "CDeviceInfo::BuildFromStream - invalid size 'DHCP'"},
        {&CDeviceInfo::m_defaultIP, "CDeviceInfo::BuildFromStream - invalid size 'IpAddress'"},
        {&CDeviceInfo::m_defaultRouter, "CDeviceInfo::BuildFromStream - invalid size 'Gatway'"},
        {&CDeviceInfo::m_defaultNetMask, "CDeviceInfo::BuildFromStream - invalid size 'Netmask'"},
        {&CDeviceInfo::m_nameServer, "CDeviceInfo::BuildFromStream - invalid size 'Nameserver'"},
        {&CDeviceInfo::m_hostName, "CDeviceInfo::BuildFromStream - invalid size 'Hostname'"},
        {&CDeviceInfo::m_domain, "CDeviceInfo::BuildFromStream - invalid size 'Domain'"},
    };
    for (const Field& field : kFields) {
        if (position >= length) {
            LogLine(CMonitor::Error, field.sizeText);
            return false;
        }
        const long fieldLength = bytes[position++];
        // A field is taken when all its bytes lie inside the record, the last one included.
        if (position + fieldLength > length)
            continue;
        const char* start = reinterpret_cast<const char*>(bytes + position);
        if (field.text == nullptr && fieldLength == 1)
            m_dhcp = *start == '1';
        else if (field.text != nullptr && fieldLength > 0)
            this->*field.text = CString(start, static_cast<int>(fieldLength));
        else
            continue;
        position += fieldLength;
    }
    return true;
}

void CDeviceInfo::ReadActiveAddresses(const BYTE* bytes, long length, long position) {
    CString* const targets[] = {&m_activeIP, &m_activeRouter, &m_activeNetmask, &m_nameServer};
    for (CString* target : targets) {
        if (length - position < 4)
            return;
        *target = AddressText(bytes + position);
        position += 4;
    }
    if (length - position >= 4)
        m_nameServer += ";" + AddressText(bytes + position);
}

bool CDeviceInfo::checkdata() {
    if (m_ipPort == 0) {
        LogLine(CMonitor::Warning, "CDeviceInfo::checkdata - invalid port number");
        return false;
    }
    if (m_dhcp)
        return true;
    if (!IsDottedAddress(m_defaultIP)) {
        LogLine(CMonitor::Error, "CDeviceInfo::checkdata - invalid default ip number");
        return false;
    }
    if (!IsDottedAddress(m_defaultNetMask)) {
        LogLine(CMonitor::Error, "CDeviceInfo::checkdata - invalid default netmask");
        return false;
    }
    if (!IsDottedAddress(m_defaultRouter)) {
        m_defaultRouter.Empty();
        LogLine(CMonitor::Info,
                "CDeviceInfo::checkdata - invalid default router - sending email and other notifications "
                "will not work!");
    }
    m_complete = true;
    return true;
}

bool CDeviceInfo::WriteMac(zuk::DString& out) const {
    BYTE parsed[kMacLength] = {};
    int parts = 0;
    const std::string& text = m_macText.StdString();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t blank = text.find(' ', start);
        const std::string part = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        char* end = nullptr;
        const unsigned long value = std::strtoul(part.c_str(), &end, 16);
        if (part.empty() || part.size() > 2 || *end != '\0' || parts == kMacLength)
            return false;
        parsed[parts++] = static_cast<BYTE>(value);
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    if (parts != kMacLength)
        return false;
    const bool noBytes = std::all_of(m_macBytes.begin(), m_macBytes.end(), [](BYTE b) { return b == 0; });
    const BYTE* source = noBytes ? parsed : m_macBytes.data();
    out.addstr(reinterpret_cast<const char*>(source), kMacLength);
    return true;
}

bool CDeviceInfo::Stream(zuk::DString& out, bool withMac) {
    try {
        // The unit judges the settings itself: what fails the check here is sent all the same.
        if (!checkdata())
            LogLine(CMonitor::Warning, "CDeviceInfo::Stream - device info data incomplete");
        zuk::DString record;
        if (withMac && !WriteMac(record)) {
            LogLine(CMonitor::Error, "CDeviceInfo::Stream - invalid MAC address");
            return false;
        }
        record << static_cast<char>(1) << (m_dhcp ? '1' : '0');
        const CString& nameServer = m_nameServer == m_shownNameServer ? m_configuredNameServer : m_nameServer;
        const CString* const texts[] = {&m_defaultIP, &m_defaultRouter, &m_defaultNetMask,
                                        &nameServer,  &m_hostName,      &m_domain};
        for (const CString* text : texts) {
            if (!AppendText(record, *text)) {
                LogLine(CMonitor::Error, "CDeviceInfo::Stream - text too long for the record");
                return false;
            }
        }
        out << record;
        return true;
    } catch (...) {
        LogLine(CMonitor::Error, "CDeviceInfo::Stream - exception");
        return false;
    }
}

void CDeviceInfo::CopyFrom(const CDeviceInfo& other) {
    m_activeRouter = other.m_activeRouter;
    m_activeNetmask = other.m_activeNetmask;
    m_activeIP = other.m_activeIP;
    m_defaultRouter = other.m_defaultRouter;
    m_defaultNetMask = other.m_defaultNetMask;
    m_defaultIP = other.m_defaultIP;
    m_domain = other.m_domain;
    m_hostName = other.m_hostName;
    m_nameServer = other.m_nameServer;
    m_configuredNameServer = other.m_configuredNameServer;
    m_shownNameServer = other.m_shownNameServer;
    m_macText = other.m_macText;
    m_dhcp = other.m_dhcp;
    m_ipPort = other.m_ipPort;
    m_macBytes = other.m_macBytes;
}

STDMETHODIMP CDeviceInfo::get_DefaultIP(BSTR* pVal) {
    return GetText(m_defaultIP, pVal);
}
STDMETHODIMP CDeviceInfo::put_DefaultIP(BSTR newVal) {
    return PutText(m_defaultIP, newVal);
}
STDMETHODIMP CDeviceInfo::get_MacAddress(BSTR* pVal) {
    return GetText(m_macText, pVal);
}
STDMETHODIMP CDeviceInfo::put_MacAddress(BSTR newVal) {
    return PutText(m_macText, newVal);
}
STDMETHODIMP CDeviceInfo::get_DefaultRouter(BSTR* pVal) {
    return GetText(m_defaultRouter, pVal);
}
STDMETHODIMP CDeviceInfo::put_DefaultRouter(BSTR newVal) {
    return PutText(m_defaultRouter, newVal);
}
STDMETHODIMP CDeviceInfo::get_DefaultNetMask(BSTR* pVal) {
    return GetText(m_defaultNetMask, pVal);
}
STDMETHODIMP CDeviceInfo::put_DefaultNetMask(BSTR newVal) {
    return PutText(m_defaultNetMask, newVal);
}
STDMETHODIMP CDeviceInfo::get_Nameserver(BSTR* pVal) {
    return GetText(m_nameServer, pVal);
}
STDMETHODIMP CDeviceInfo::put_Nameserver(BSTR newVal) {
    return PutText(m_nameServer, newVal);
}
STDMETHODIMP CDeviceInfo::get_HostName(BSTR* pVal) {
    return GetText(m_hostName, pVal);
}
STDMETHODIMP CDeviceInfo::put_HostName(BSTR newVal) {
    return PutText(m_hostName, newVal);
}
STDMETHODIMP CDeviceInfo::get_Domain(BSTR* pVal) {
    return GetText(m_domain, pVal);
}
STDMETHODIMP CDeviceInfo::put_Domain(BSTR newVal) {
    return PutText(m_domain, newVal);
}
STDMETHODIMP CDeviceInfo::get_ActiveIP(BSTR* pVal) {
    return GetText(m_activeIP, pVal);
}
STDMETHODIMP CDeviceInfo::get_ActiveNetmask(BSTR* pVal) {
    return GetText(m_activeNetmask, pVal);
}
STDMETHODIMP CDeviceInfo::get_ActiveRouter(BSTR* pVal) {
    return GetText(m_activeRouter, pVal);
}

STDMETHODIMP CDeviceInfo::get_IPport(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pVal, m_ipPort);
    return S_OK;
}

STDMETHODIMP CDeviceInfo::put_IPport(VARIANT newVal) {
    m_ipPort = newVal.lVal;
    return S_OK;
}

STDMETHODIMP CDeviceInfo::get_DHCP(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pVal, m_dhcp);
    return S_OK;
}

STDMETHODIMP CDeviceInfo::put_DHCP(VARIANT newVal) {
    m_dhcp = newVal.iVal != 0;
    return S_OK;
}
