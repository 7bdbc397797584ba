#include "devicecom/api/CVardoConnection.h"

#include "devicecom/CVARDOinterfaceApp.h"
#include "devicecom/api/CDeviceInfo.h"
#include "devicecom/api/CVardoKeys.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "win/Clock.h"
#include "zukcommon/CStringUtility.h"

#include <cstring>
#include <stdexcept>

using namespace QXL_VARDO;

namespace {

constexpr int kFirmwareRightOfAccess = 2300;
constexpr int kFirmwareWebUser = 2308;
constexpr int kFirmwareTCPport = 2505;
constexpr int kFirmwareRouterVifs = 2515;
constexpr WORD kDefaultTCPport = 2083;
// Guard words of the TCP port record, the same as the device firmware's.
constexpr WORD kPortGuardHead = 0xA55A;
constexpr WORD kPortGuardTail = 0x5AA5;
constexpr ULONG kMsnLength = 32;
constexpr ULONG kWebNameLength = 16;
constexpr ULONG kWebPasswordLength = 14;
constexpr ULONG kWebRecordLength = 32;
constexpr BYTE kWebPasswordSet = 0xCA;
constexpr BYTE kWebPasswordEmpty = 0xCC;
constexpr int kRouterSpeedStep = 2400;

// Parity letters of the router record in the order of their codes.
constexpr char kParityLetters[] = {'N', 'E', 'O', '2'};

struct LinkKindTimeout {
    int linkKind;
    int seconds;
};
constexpr LinkKindTimeout k32kTimeouts[] = {{1, 10}, {2, 30}, {3, 15}, {4, 10}, {5, 20},
                                            {6, 20}, {7, 20}, {8, 20}, {9, 30}};
constexpr int kDefault32kTimeout = 20;

class NoLink : public std::runtime_error {
public:
    NoLink() : std::runtime_error("no link") {}
};

// A zero-filled payload of a fixed-width record, written through the record cursor.
zuk::DString FixedRecord(ULONG length) {
    zuk::DString record;
    for (ULONG i = 0; i < length; ++i)
        record << '\0';
    return record;
}

void WriteField(zuk::DString& record, ULONG offset, const CString& text, ULONG width) {
    CRecordCursor cursor(record);
    cursor.Seek(offset);
    cursor.WriteBytes(text.GetString(), std::min<ULONG>(static_cast<ULONG>(text.GetLength()), width));
}

// Text of a zero-padded field, up to its first zero byte.
CString ReadField(const zuk::DString& record, ULONG offset, ULONG width) {
    const char* start = record.getstr() + offset;
    const void* zero = std::memchr(start, 0, width);
    const ULONG length = zero == nullptr ? width : static_cast<ULONG>(static_cast<const char*>(zero) - start);
    return CString(start, static_cast<int>(length));
}

// Keeps from text only the characters found in allowed, in their order.
CString removeForbiddenChars(const CString& text, const char* allowed) {
    CString kept;
    for (char c : text.StdString())
        if (std::strchr(allowed, c) != nullptr && c != '\0')
            kept += c;
    return kept;
}

template <class T> HRESULT ReadArg(const VARIANT& argument, T& value) {
    return CVariantArg::Read(argument, value);
}

} // namespace

CVardoConnection::~CVardoConnection() {
    ReleaseLink();
}

bool CVardoConnection::LinkOrLog(int level, const char* text) const {
    if (m_pConnection != nullptr)
        return true;
    LogLine(level, text);
    return false;
}

void CVardoConnection::AttachLink(QXL_VARDO::CConnection* link, int linkKind, int loginResult, bool owned) {
    m_pConnection = link;
    m_linkKind = linkKind;
    m_loginResult = loginResult;
    m_linkNotOwned = !owned;
}

void CVardoConnection::SetVardoFats() {
    SetLink(m_pConnection, m_subAddress, m_ownAddress, m_routeLine);
}

void CVardoConnection::ReleaseLink() {
    m_bridge.reset(); // a running bridge works on the link's socket: it stops first
    if (m_pConnection != nullptr && !m_linkNotOwned)
        delete m_pConnection;
    m_pConnection = nullptr;
}

int CVardoConnection::GetTimeOutFor32kByte() const {
    for (const LinkKindTimeout& entry : k32kTimeouts)
        if (entry.linkKind == m_linkKind)
            return entry.seconds;
    return kDefault32kTimeout;
}

void CVardoConnection::Progress(IZukProgressCtrl* control, UINT textId, DWORD ms) {
    if (control == nullptr)
        return;
    try {
        CString text;
        CVARDOinterfaceApp::LoadText(text, textId);
        BSTR shown = zuk::CStringUtility::cStringToBSTR(text);
        control->SetText(shown);
        SysFreeString(shown);
        control->StepIt();
        win::Clock::SleepMs(ms);
    } catch (...) {
    }
}

SHORT CVardoConnection::Exchange(SHORT command, zuk::DString& payload, int timeout, int* received, long longestReply) {
    if (m_pConnection == nullptr)
        throw NoLink();
    return m_pConnection->Request(payload, command, m_subAddress, m_ownAddress, m_routeLine, timeout, received,
                                  longestReply);
}

STDMETHODIMP CVardoConnection::get_LastReplyCode(SHORT* code) {
    if (code == nullptr)
        return E_POINTER;
    *code = m_pConnection != nullptr ? m_pConnection->GetLastReplyCode() : CConnection::kNoReply;
    return S_OK;
}

STDMETHODIMP CVardoConnection::Echo(BSTR data, BSTR* echo) {
    return Guarded("CVardoConnection::Echo - exception", E_FAIL, [&] {
        if (echo == nullptr)
            return E_POINTER;
        *echo = nullptr;
        if (m_pConnection == nullptr)
            return S_OK;
        zuk::ExtendedDString payload;
        payload.SetBSTR(data);
        // The unit gives back what it was sent.
        if (Exchange(kEcho, payload, 5, nullptr, payload.laenge()) == 1)
            *echo = payload.DetachBSTR();
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::Connected(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    if (m_pConnection == nullptr)
        CVariantArg::Write<std::int32_t>(bResult, 0);
    else
        CVariantArg::Write<bool>(bResult, m_pConnection->m_bConnected);
    return S_OK;
}

STDMETHODIMP CVardoConnection::Disconnect(VARIANT* bResult) {
    m_boardName.Empty();
    m_firmwareNumber = 0;
    if (m_pConnection != nullptr)
        Guarded("CVardoConnection::Disconnect - exception", [this] { m_pConnection->Disconnect(); });
    // Released even when the link failed to hang up: it is of no further use, and kept it
    // would hold its socket or port open.
    ReleaseLink();
    if (m_dataLog.is_open())
        m_dataLog.close();
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_RightOfAccess(EN_ACCESS_RIGHT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = m_rightOfAccess;
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_FirmwareVersion(BSTR* Board, BSTR* Firmware, BSTR* Company, BSTR* SerialNumber,
                                                   VARIANT* pResult) {
    if (pResult == nullptr || Board == nullptr || Firmware == nullptr || Company == nullptr || SerialNumber == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pResult, 0);
    if (m_pConnection == nullptr)
        return S_OK;
    try {
        m_unreadFirmwareAnswer.reset();
        zuk::ExtendedDString payload;
        int received = 0;
        Exchange(kFirmwareVersion, payload, 5, &received, CConnection::kShortReply);
        if (received == 0)
            return S_OK;
        CStringArray fields;
        payload.Split(fields, ';');
        if (fields.GetSize() < 3) {
            LogLine(CMonitor::Warning, "CVardoConnection::get_FirmwareVersion - incompatible versions");
            m_unreadFirmwareAnswer = CString(payload.getstr(), static_cast<int>(payload.laenge()));
            return S_OK;
        }
        m_boardName = fields[0];
        *Board = zuk::CStringUtility::cStringToBSTR(fields[0]);
        *Company = zuk::CStringUtility::cStringToBSTR(fields[2]);
        if (fields.GetSize() > 3)
            *SerialNumber = zuk::CStringUtility::cStringToBSTR(fields[3]);
        CString firmware = fields[1];
        for (INT_PTR i = 4; i < fields.GetSize(); ++i)
            firmware += ";" + fields[i];
        *Firmware = zuk::CStringUtility::cStringToBSTR(firmware);
        const CString digits = removeForbiddenChars(fields[1], "0123456789");
        m_firmwareNumber = std::atoi(digits.GetString());
        m_pConnection->SetFirmwareNumber(m_firmwareNumber);
        m_strLog.Format("CVardoConnection::get_FirmwareVersion - V %s", digits.GetString());
        LogLine(CMonitor::Info, m_strLog);
        m_rightOfAccess =
            m_firmwareNumber >= kFirmwareRightOfAccess ? static_cast<EN_ACCESS_RIGHT>(m_loginResult) : ACCESS_ADMIN;
        CVariantArg::Write<std::int32_t>(pResult, 1);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::get_FirmwareVersion - exception");
        CVariantArg::Write<std::int32_t>(pResult, 0);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_FirmVer(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::get_FirmVer - no connection"))
        return S_FALSE;
    CVariantArg::Write<std::int32_t>(pVal, m_firmwareNumber);
    return S_OK;
}

STDMETHODIMP CVardoConnection::put_FirmVer(VARIANT newVal) {
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::put_FirmVer - no connection"))
        return S_FALSE;
    m_firmwareNumber = newVal.lVal;
    m_pConnection->SetFirmwareNumber(m_firmwareNumber);
    return S_OK;
}

STDMETHODIMP CVardoConnection::get_WorkingOrder(BSTR* pVal) {
    return Guarded("CVardoConnection::get_WorkingOrder - Send-Receive Failed", S_FALSE, [&] {
        if (pVal == nullptr)
            return E_POINTER;
        *pVal = nullptr;
        zuk::ExtendedDString payload;
        if (Exchange(kWorkingOrder, payload, 5) == 1)
            *pVal = payload.DetachBSTR();
        return S_OK;
    });
}

HRESULT CVardoConnection::SetPassword(SHORT command, const char* method, BSTR passwd, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CString exceptionText;
    exceptionText.Format("CVardoConnection::%s - exception", method);
    return Guarded(exceptionText.GetString(), E_FAIL, [&] {
        CVariantArg::Write<bool>(pResult, false);
        const CString password = zuk::CStringUtility::bstrToCString(passwd);
        if (password.GetLength() > 14) {
            LogFormat(CMonitor::Error, "CVardoConnection::%s - password must NOT exceed 14 bytes in length!", method);
            return S_OK;
        }
        if (password.IsEmpty())
            LogFormat(CMonitor::Info,
                      "CVardoConnection::%s - password length is zero -> no login neccessary for future connections!",
                      method);
        if (m_pConnection == nullptr)
            return S_OK;
        zuk::DString block;
        if (!CVardoKeys::PasswordBlock(zuk::DString(), password, block))
            return S_OK;
        const bool stored = Exchange(command, block, 5) == 1;
        LogFormat(stored ? CMonitor::Info : CMonitor::Error, "CVardoConnection::%s - setting password %s", method,
                  stored ? "succeeded" : "failed");
        CVariantArg::Write<bool>(pResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetPass(BSTR passwd, VARIANT* pResult) {
    return SetPassword(kSetPass, "SetPass", passwd, pResult);
}

STDMETHODIMP CVardoConnection::SetGuestPass(BSTR passwd, VARIANT* pResult) {
    return SetPassword(kSetGuestPass, "SetGuestPass", passwd, pResult);
}

STDMETHODIMP CVardoConnection::ResetSRam(VARIANT* vRes) {
    return Guarded("CVardoConnection::ResetSRam - exception", S_FALSE, [&] {
        if (vRes == nullptr)
            return E_POINTER;
        zuk::DString payload;
        CVariantArg::Write<bool>(vRes, Exchange(kResetSRam, payload, 5) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ResetToFactorySettings(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    return S_OK;
}

STDMETHODIMP CVardoConnection::PrepareSF(VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::PrepareSF - exception", S_OK, [&] {
        zuk::DString payload;
        CVariantArg::Write<bool>(pResult, Exchange(kPrepareSF, payload, 60) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::get_StartDelay(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int16_t>(pVal, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::get_StartDelay - no connection"))
        return S_OK;
    try {
        zuk::DString payload;
        if (Exchange(kGetStartDelay, payload, 6) == 1 && payload.laenge() == 2)
            CVariantArg::Write<std::int16_t>(pVal, CRecordCursor(payload).ReadAt<std::int16_t>(0));
        else
            LogLine(CMonitor::Error, "CVardoConnection::get_StartDelay - invalid reply");
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::get_StartDelay - exception");
        CVariantArg::Write<std::int32_t>(pVal, 0);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::put_StartDelay(VARIANT newVal) {
    if (m_pConnection == nullptr)
        return S_OK;
    std::uint16_t delay = 0;
    const HRESULT hr = ReadArg(newVal, delay);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::put_StartDelay - exception", S_OK, [&] {
        zuk::DString payload = FixedRecord(2);
        CRecordCursor(payload).Write(delay);
        const bool stored = Exchange(kPutStartDelay, payload, 6) == 1;
        LogLine(CMonitor::Info,
                stored ? "CVardoConnection::put_StartDelay - succeeded" : "CVardoConnection::put_StartDelay - failed");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::Restart() {
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::Restart - exception", E_FAIL, [&] {
        zuk::DString payload;
        Exchange(kRestart, payload, 0);
        VARIANT ignored;
        VariantInit(&ignored);
        Disconnect(&ignored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetIPSettings(IDeviceInfo* pDeviceInfo, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (pDeviceInfo == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::SetIPSettings - no DeviceInfo object");
        return S_OK;
    }
    CDeviceInfo* info = CDeviceInfo::FromInterface(pDeviceInfo);
    if (info == nullptr) {
        LogLine(CMonitor::Error, "CVardoConnection::SetIPSettings - invalid DeviceInfo object");
        return E_INVALIDARG;
    }
    zuk::DString payload;
    if (!info->Stream(payload, false)) {
        LogLine(CMonitor::Error, "CVardoConnection::SetIPSettings - invalid DeviceInfo data");
        return S_OK;
    }
    try {
        CVariantArg::Write<bool>(bResult, Exchange(kSetIPSettings, payload, 10) == 1);
    } catch (...) {
        LogLine(CMonitor::Warning, "CVardoConnection::SetIPSettings - Send-Receive failed");
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::GetIPSettings(IDeviceInfo** pDeviceInfo) {
    if (!LinkOrLog(CMonitor::Warning, "CVardoConnection::GetIPSettings - invalid connection to VARDO"))
        return S_FALSE;
    if (pDeviceInfo == nullptr)
        return E_POINTER;
    *pDeviceInfo = nullptr;
    bool exchanged = false;
    try {
        zuk::DString payload;
        Exchange(kGetIPSettings, payload, 10);
        exchanged = true;
        if (payload.laenge() < 13) {
            LogLine(CMonitor::Warning, "CVardoConnection::GetIPSettings - insufficent data from VARDO");
            return S_OK;
        }
        CComObject<CDeviceInfo>* info = nullptr;
        if (FAILED(CComObject<CDeviceInfo>::CreateInstance(&info))) {
            LogLine(CMonitor::Error, "VardoConnection::GetIPSettings - creating deviceinfo object failed");
            return E_FAIL;
        }
        info->AddRef();
        if (info->BuildFromStream(reinterpret_cast<const BYTE*>(payload.getstr()), payload.laenge()))
            info->QueryInterface(IID_IDeviceInfo, reinterpret_cast<void**>(pDeviceInfo));
        info->Release();
        return S_OK;
    } catch (...) {
        if (exchanged)
            LogLine(CMonitor::Error, "CVardoConnection::GetIPSettings - exception");
        else
            LogLine(CMonitor::Warning, "CVardoConnection::GetIPSettings - sending data failed");
        return E_FAIL;
    }
}

STDMETHODIMP CVardoConnection::SetSubAddress(VARIANT Address, VARIANT MyAddress, EN_ROUTE_LINE enRouteLine,
                                             VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    BYTE address = 0;
    BYTE own = 0;
    HRESULT hr = ReadArg(Address, address);
    if (SUCCEEDED(hr))
        hr = ReadArg(MyAddress, own);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write<bool>(pResult, false);
    if (address != 0 && enRouteLine == NO_ROUTE_LINE) {
        LogLine(CMonitor::Error, "CVardoConnection::SetSubAddress - invalid Address for route");
        return S_OK;
    }
    return Guarded("CVardoConnection::SetSubAddress - exception", S_OK, [&] {
        m_subAddress = address;
        m_ownAddress = own;
        m_routeLine = static_cast<BYTE>(enRouteLine & 0x0F);
        CVariantArg::Write<bool>(pResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetSubAddress(VARIANT* Address, VARIANT* MyAddress, EN_ROUTE_LINE* enRouteLine) {
    if (Address == nullptr || MyAddress == nullptr || enRouteLine == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(Address, m_subAddress);
    CVariantArg::Write<std::int32_t>(MyAddress, m_ownAddress);
    *enRouteLine = static_cast<EN_ROUTE_LINE>(m_routeLine);
    return S_OK;
}

STDMETHODIMP CVardoConnection::Set_MSN_PIN_ID(VARIANT lBaud, BSTR MSN_PIN_ID, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    std::int32_t baud = 0;
    const HRESULT hr = ReadArg(lBaud, baud);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write<bool>(pResult, false);
    return Guarded("CVardoConnection::Set_MSN_PIN_ID - exception", S_OK, [&] {
        zuk::DString record = FixedRecord(4 + kMsnLength);
        CRecordCursor(record).Write(baud);
        WriteField(record, 4, zuk::CStringUtility::bstrToCString(MSN_PIN_ID), kMsnLength);
        CVariantArg::Write<bool>(pResult, Exchange(kSetMsnPinId, record, 20) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::Get_MSN_PIN_ID(VARIANT* lBaud, BSTR* MSN_PIN_ID, VARIANT* lSM_Type, VARIANT* pResult) {
    if (lBaud == nullptr || MSN_PIN_ID == nullptr || lSM_Type == nullptr || pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(lBaud, 0);
    CVariantArg::Write<BYTE>(lSM_Type, 255);
    CVariantArg::Write<bool>(pResult, false);
    return Guarded("CVardoConnection::Get_MSN_PIN_ID - exception", S_OK, [&] {
        zuk::DString payload;
        if (Exchange(kGetMsnPinId, payload, 6) != 1 || payload.laenge() != 4 + kMsnLength + 1) {
            LogLine(CMonitor::Notice, "CVardoConnection::Get_MSN_PIN_ID - invalid answer");
            return S_OK;
        }
        CRecordCursor reply(payload);
        CVariantArg::Write<std::int32_t>(lBaud, reply.ReadAt<std::int32_t>(0));
        *MSN_PIN_ID = zuk::CStringUtility::cStringToBSTR(ReadField(payload, 4, kMsnLength));
        CVariantArg::Write<BYTE>(lSM_Type, reply.ReadAt<BYTE>(4 + kMsnLength));
        CVariantArg::Write<bool>(pResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetRouter(VARIANT UDP_SLAVE, VARIANT UDP_Port, VARIANT QV_BusSlave, VARIANT QV_Speed,
                                         VARIANT QV_Parity, VARIANT TCP_ReadWriteVif, VARIANT QV_ReadWriteVif,
                                         VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    BYTE udpSlave = 0, busSlave = 0, parity = 0, tcpVif = 0, qvVif = 0;
    std::int32_t speed = 0, udpPort = 0;
    HRESULT hr = ReadArg(UDP_SLAVE, udpSlave);
    if (SUCCEEDED(hr))
        hr = ReadArg(QV_BusSlave, busSlave);
    if (SUCCEEDED(hr))
        hr = ReadArg(QV_Speed, speed);
    if (SUCCEEDED(hr))
        hr = ReadArg(UDP_Port, udpPort);
    if (SUCCEEDED(hr))
        hr = ReadArg(QV_Parity, parity);
    if (SUCCEEDED(hr))
        hr = ReadArg(TCP_ReadWriteVif, tcpVif);
    if (SUCCEEDED(hr))
        hr = ReadArg(QV_ReadWriteVif, qvVif);
    if (FAILED(hr))
        return hr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::SetRouter - exception", S_OK, [&] {
        const bool withVifs = m_firmwareNumber >= kFirmwareRouterVifs;
        zuk::DString record = FixedRecord(withVifs ? 8 : 6);
        CRecordCursor cursor(record);
        BYTE parityCode = 0;
        for (BYTE code = 0; code < std::size(kParityLetters); ++code)
            if (kParityLetters[code] == static_cast<char>(parity))
                parityCode = code;
        cursor.Write(udpSlave);
        cursor.Write(static_cast<std::uint16_t>(udpPort));
        cursor.Write(busSlave);
        cursor.Write(static_cast<BYTE>(speed / kRouterSpeedStep));
        cursor.Write(parityCode);
        if (withVifs) {
            cursor.Write(tcpVif);
            cursor.Write(qvVif);
        }
        CVariantArg::Write<bool>(bResult, Exchange(kSetRouter, record, 5) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetRouter(VARIANT* UDP_SLAVE, VARIANT* UDP_Port, VARIANT* QV_BusSlave, VARIANT* QV_Speed,
                                         VARIANT* QV_Parity, VARIANT* TCP_ReadWriteVif, VARIANT* QV_ReadWriteVif,
                                         VARIANT* bResult) {
    VARIANT* const outputs[] = {UDP_SLAVE, UDP_Port,         QV_BusSlave,     QV_Speed,
                                QV_Parity, TCP_ReadWriteVif, QV_ReadWriteVif, bResult};
    for (VARIANT* output : outputs)
        if (output == nullptr)
            return E_POINTER;
    // The outputs are overwritten, not freed; the two read/write bytes stay empty unless sent.
    for (VARIANT* output : outputs)
        if (output != bResult)
            VariantInit(output);
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::GetRouter - exception", S_OK, [&] {
        zuk::DString payload;
        if (Exchange(kGetRouter, payload, 5) != 1 || payload.laenge() < 5) {
            LogLine(CMonitor::Error, "CVardoConnection::GetRouter - invalid data");
            return S_OK;
        }
        CRecordCursor reply(payload);
        CVariantArg::Write<BYTE>(UDP_SLAVE, reply.ReadAt<BYTE>(0));
        CVariantArg::Write<std::int32_t>(UDP_Port, reply.ReadAt<std::uint16_t>(1));
        CVariantArg::Write<BYTE>(QV_BusSlave, reply.ReadAt<BYTE>(3));
        CVariantArg::Write<std::int32_t>(QV_Speed, reply.ReadAt<BYTE>(4) * kRouterSpeedStep);
        char parity = 'N';
        const BYTE parityCode = reply.ReadAt<BYTE>(5, 0);
        if (payload.laenge() > 5 && parityCode < std::size(kParityLetters))
            parity = kParityLetters[parityCode];
        CVariantArg::Write<char>(QV_Parity, parity);
        if (payload.laenge() == 8) {
            CVariantArg::Write<BYTE>(TCP_ReadWriteVif, reply.ReadAt<BYTE>(6));
            CVariantArg::Write<BYTE>(QV_ReadWriteVif, reply.ReadAt<BYTE>(7));
        }
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetTCPport(VARIANT Port) {
    if (m_firmwareNumber < kFirmwareTCPport) {
        LogLine(CMonitor::Notice, "CVardoConnection::SetTCPport - fw version too old for this feature");
        return QVIE_FW_INCOMPATIBLE;
    }
    if (m_pConnection == nullptr)
        return QVIE_NO_CONNECTION;
    std::uint16_t port = 0;
    const HRESULT hr = ReadArg(Port, port);
    if (FAILED(hr))
        return hr;
    if (port == 0 || port == 0xFFFF)
        return QVIE_INVALID_VALUE;
    return Guarded("CVardoConnection::SetTCPport - exception", static_cast<HRESULT>(QVIE_EXCEPTION), [&] {
        zuk::DString record = FixedRecord(6);
        CRecordCursor cursor(record);
        cursor.Write(kPortGuardHead);
        cursor.Write(port);
        cursor.Write(kPortGuardTail);
        if (Exchange(kSetTCPport, record, 6) == 1) {
            LogLine(CMonitor::Info, "CVardoConnection::SetTCPport - succeeded");
            return S_OK;
        }
        LogLine(CMonitor::Info, "CVardoConnection::SetTCPport - failed");
        return static_cast<HRESULT>(QVIE_COMMAND_FAILED);
    });
}

STDMETHODIMP CVardoConnection::getTCPport(VARIANT* Port) {
    if (Port == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::uint16_t>(Port, kDefaultTCPport);
    if (m_firmwareNumber < kFirmwareTCPport) {
        LogLine(CMonitor::Notice, "CVardoConnection::getTCPport - fw version too old for this feature");
        return QVIE_FW_INCOMPATIBLE;
    }
    if (m_pConnection == nullptr)
        return QVIE_NO_CONNECTION;
    return Guarded("CVardoConnection::getTCPport - exception", static_cast<HRESULT>(QVIE_EXCEPTION), [&] {
        zuk::DString payload;
        if (Exchange(kGetTCPport, payload, 6) != 1 || payload.laenge() != 6) {
            LogLine(CMonitor::Error, "CVardoConnection::getTCPport - failed");
            return static_cast<HRESULT>(QVIE_COMMAND_FAILED);
        }
        LogLine(CMonitor::Info, "CVardoConnection::getTCPport - succeeded");
        CRecordCursor reply(payload);
        if (reply.ReadAt<std::uint16_t>(0) != kPortGuardHead || reply.ReadAt<std::uint16_t>(4) != kPortGuardTail) {
            LogLine(CMonitor::Error, "CVardoConnection::getTCPport - invalid data");
            return static_cast<HRESULT>(QVIE_INVALID_ANSWER);
        }
        CVariantArg::Write<std::uint16_t>(Port, reply.ReadAt<std::uint16_t>(2));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetWebUser(BSTR UserName, BSTR Password, VARIANT Access, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (m_firmwareNumber < kFirmwareWebUser) {
        LogLine(CMonitor::Error, "CVardoConnection::SetWebUser - incompatible firmware version");
        return S_OK;
    }
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetWebUser - no connection"))
        return S_OK;
    BYTE access = 0;
    const HRESULT hr = ReadArg(Access, access);
    if (FAILED(hr))
        return hr;
    const CString user = zuk::CStringUtility::bstrToCString(UserName);
    const CString password = zuk::CStringUtility::bstrToCString(Password);
    // The record has no room for longer texts; cutting them would set another user or password.
    if (user.GetLength() > static_cast<int>(kWebNameLength) ||
        password.GetLength() > static_cast<int>(kWebPasswordLength)) {
        LogLine(CMonitor::Error, "CVardoConnection::SetWebUser - user name or password too long");
        return S_OK;
    }
    return Guarded("CVardoConnection::SetWebUser - exception", S_OK, [&] {
        zuk::DString record = FixedRecord(kWebRecordLength);
        WriteField(record, 0, user, kWebNameLength);
        CRecordCursor cursor(record);
        cursor.WriteAt<BYTE>(kWebNameLength, password.IsEmpty() ? kWebPasswordEmpty : kWebPasswordSet);
        cursor.WriteAt<BYTE>(kWebNameLength + 1, access);
        WriteField(record, kWebNameLength + 2, password, kWebPasswordLength);
        CVariantArg::Write<bool>(bResult, Exchange(kSetWebUser, record, 5) == 1);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetWebUser(BSTR* UserName, BSTR* Password, VARIANT* Access, VARIANT* bResult) {
    if (UserName == nullptr || Password == nullptr || Access == nullptr || bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<BYTE>(Access, 0);
    *UserName = nullptr;
    *Password = nullptr;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (m_firmwareNumber < kFirmwareWebUser) {
        LogLine(CMonitor::Error, "CVardoConnection::GetWebUser - incompatible firmwareversion");
        return S_OK;
    }
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetWebUser - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetWebUser - exception", S_OK, [&] {
        zuk::DString payload;
        const SHORT code = Exchange(kGetWebUser, payload, 5);
        if (code == -5) {
            LogLine(CMonitor::Error, "CVardoConnection::GetWebUser - access denied");
            return S_OK;
        }
        if (code != 1 || payload.laenge() != static_cast<long>(kWebRecordLength))
            return S_OK;
        CRecordCursor reply(payload);
        if (reply.ReadAt<BYTE>(kWebNameLength) != kWebPasswordSet) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetWebUser - web access not jet set");
            return S_OK;
        }
        CVariantArg::Write<BYTE>(Access, reply.ReadAt<BYTE>(kWebNameLength + 1) & 0x03);
        *UserName = zuk::CStringUtility::cStringToBSTR(ReadField(payload, 0, kWebNameLength));
        *Password = zuk::CStringUtility::cStringToBSTR(ReadField(payload, kWebNameLength + 2, kWebPasswordLength));
        CVariantArg::Write<std::int32_t>(bResult, 1);
        return S_OK;
    });
}
