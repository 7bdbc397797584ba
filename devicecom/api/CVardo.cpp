#include "devicecom/api/CVardo.h"

#include "devicecom/CVARDOinterfaceApp.h"
#include "devicecom/api/CBroadcastSockets.h"
#include "devicecom/api/CDeviceInfo.h"
#include "devicecom/api/CDeviceList.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/api/CVardoKeys.h"
#include "devicecom/api/NYXVardoConnectionEx.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/link/CBlockingSocket.h"
#include "devicecom/link/CBlockingSocketException.h"
#include "devicecom/link/CCompactFlashConnection.h"
#include "devicecom/link/CDeadline.h"
#include "devicecom/link/CISDN_Connection.h"
#include "devicecom/link/CLinkStop.h"
#include "devicecom/link/CLogFileConnection.h"
#include "devicecom/link/CRS232Connection.h"
#include "devicecom/link/CSerialViaTCPConnection.h"
#include "devicecom/link/CTCP_IP_Connection.h"
#include "win/BCrypt.h"
#include "win/Clock.h"
#include "win/Module.h"
#include "win/WinBase.h"
#include "win/WinSock.h"
#include "zukcommon/CAES_Cypher.h"
#include "zukcommon/CStringUtility.h"

#include <new>

using namespace QXL_VARDO;

namespace {

constexpr SHORT kUserCommand = 96;
constexpr SHORT kLoginRequest = 98;
constexpr SHORT kLoginAnswer = 99;
constexpr SHORT kEchoCommand = 100;
constexpr SHORT kPasswordWanted = 235;
constexpr SHORT kPasswordRequired = 999;
constexpr SHORT kProxyHello = 6000;
constexpr SHORT kProxyChallenge = 6001;
constexpr SHORT kProxyAnswer = 6002;
constexpr int kMaxPassword = 14;
constexpr int kBlock = 16;
constexpr int kUserFirmware = 2506;
// Guard word at the head of the user identification, the same as the device firmware's.
constexpr WORD kUserGuard = 0x4E59;
constexpr int kDevicePort = 2083;
constexpr int kProxyPort = 2088;
constexpr const char* kBroadcast = "255.255.255.255";
constexpr long kMinimumAnswer = 14;
constexpr int kAnswerOffset = 7;
constexpr int kMaxCycles = 50;
constexpr int kFirstAnswerWaitSeconds = 5;
constexpr int kLaterAnswerWaitSeconds = 2;
// The last-error text naming a firmware answer of fewer than three fields.
constexpr UINT kTextUnreadFirmware = 132;

// Shown when a log-in password does not fit the log-in block; the string table has no text for it.
constexpr const char* kPasswordTooLong = "Das Passwort darf h\xF6"
                                         "chstens 14 Zeichen lang sein.";

// The proxy's replies to the answer of its challenge.
struct ProxyReply {
    SHORT code;
    const char* logText;
    UINT errorText;
};
constexpr ProxyReply kProxyReplies[] = {
    {-1, "CVardo::ProxyLogin - wrong passwd", 122},
    {-4, "CVardo::ProxyLogin - invalid connection procedure", 126},
    {-5, "CVardo::ProxyLogin - invalid connection procedure", 126},
    {-2, "CVardo::ProxyLogin - device does not exist", 127},
    {-10, "CVardo::ProxyLogin - device does not exist", 127},
    {-12, "CVardo::ProxyLogin - device is not connected to proxy", 128},
    {-11, "CVardo::ProxyLogin - access denied", 129},
    {-13, "CVardo::ProxyLogin - already connected by another client", 131},
};

// Noise of the log-in from the system's secure random source; false when it gives none.
bool RandomWord(DWORD& word) {
    BYTE bytes[4] = {};
    if (BCryptGenRandom(nullptr, bytes, sizeof bytes, BCRYPT_USE_SYSTEM_PREFERRED_RNG) != STATUS_SUCCESS)
        return false;
    word = LittleEndianAt<DWORD>(bytes);
    return true;
}

// The answer to the proxy's challenge: its three words combined; false when the plain text is
// too short to hold them.
bool ChallengeAnswer(const zuk::DString& challenge, DWORD& answer) {
    CRecordCursor words(challenge);
    DWORD first = 0;
    DWORD second = 0;
    DWORD third = 0;
    if (!words.Read(first) || !words.Read(second) || !words.Read(third))
        return false;
    answer = first ^ second ^ third;
    return true;
}

CString Environment(const char* name) {
    char value[512] = {};
    const DWORD length = GetEnvironmentVariable(name, value, sizeof(value));
    return length > 0 && length < sizeof(value) ? CString(value) : CString();
}

} // namespace

CVardo::CVardo() {
    CString name;
    if (CVARDOinterfaceApp::LoadText(name, 101))
        LogLine(CMonitor::Info, name);
}

void CVardo::SetLastErrorText(UINT textId) {
    CVARDOinterfaceApp::LoadText(m_lastError, textId);
}

HRESULT CVardo::OpenConnection(std::unique_ptr<CConnection> link, int linkKind, const Login& login,
                               const ConnectTexts& texts, IVardoConnection** pVal) {
    const bool online = static_cast<bool>(login);
    if (!link->Connect()) {
        LogLine(CMonitor::Error, texts.openFailure);
        if (online)
            SetLastErrorText(121);
        return S_OK;
    }
    const int loginResult = online ? login(*link) : 0;
    if (online && loginResult < 1) {
        link->Disconnect();
        return S_OK;
    }
    // Created as a plain object of this class: only the server's own class can be wired.
    CComObject<NYXVardoConnectionEx>* created = nullptr;
    if (FAILED(CComObject<NYXVardoConnectionEx>::CreateInstance(&created))) {
        LogLine(CMonitor::Error, texts.createFailure);
        return S_OK;
    }
    CComPtr<IVardoConnectionEx> extended(created);
    if (FAILED(created->SetConnectionInfo(std::move(link), linkKind, loginResult))) {
        LogLine(CMonitor::Error, texts.setupFailure);
        return S_OK;
    }
    const HRESULT hr = extended->QueryInterface(IID_IVardoConnection, reinterpret_cast<void**>(pVal));
    if (SUCCEEDED(hr) && online) {
        auto* made = dynamic_cast<CVardoConnection*>(*pVal);
        FirmVer(*pVal);
        // The connection stands, but a unit whose firmware cannot be read cannot be worked
        // with: the caller can name what it answered.
        if (const std::optional<CString>& unread = made->GetUnreadFirmwareAnswer()) {
            SetLastErrorText(kTextUnreadFirmware);
            m_lastError.Format(CString(m_lastError), unread->GetString());
        }
        SetUser(*made->GetLink());
    }
    return hr;
}

STDMETHODIMP CVardo::IPConnect(BSTR IP_address, VARIANT IP_Port, BSTR Pass, IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    std::uint32_t port = 0;
    const HRESULT hr = CVariantArg::Read(IP_Port, port);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardo::IPConnect - exception", S_OK, [&] {
        auto link = std::make_unique<CTCP_IP_Connection>();
        link->m_strHost = zuk::CStringUtility::bstrToCString(IP_address);
        link->m_nPort = static_cast<std::int32_t>(port) > 0 ? static_cast<int>(port) : kDevicePort;
        const CString password = zuk::CStringUtility::bstrToCString(Pass);
        static constexpr ConnectTexts kTexts = {
            "CVardo::IPConnect - failed", "CVardo::IPConnect - cannot create connection object",
            "CVardo::IPConnect(SetConnectionInfo) - cannot set connection info to connection object",
            "CVardo::IPConnect - exception"};
        return OpenConnection(
            std::move(link), 4, [&](CConnection& open) { return login(open, password); }, kTexts, pVal);
    });
}

STDMETHODIMP CVardo::ProxyConnect(BSTR IP_address, VARIANT IP_Port, BSTR User, BSTR Pass, VARIANT deviceID,
                                  IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    std::uint32_t device = 0;
    std::uint32_t port = 0;
    HRESULT hr = CVariantArg::Read(deviceID, device);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(IP_Port, port);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardo::ProxyConnect - exception", S_OK, [&] {
        auto link = std::make_unique<CTCP_IP_Connection>();
        link->m_strHost = zuk::CStringUtility::bstrToCString(IP_address);
        link->m_nPort = static_cast<std::int32_t>(port) > 0 ? static_cast<int>(port) : kProxyPort;
        const CString user = zuk::CStringUtility::bstrToCString(User);
        const CString password = zuk::CStringUtility::bstrToCString(Pass);
        static constexpr ConnectTexts kTexts = {
            "CVardo::ProxyConnect - failed", "CVardo::ProxyConnect - cannot create connection object",
            "CVardo::ProxyConnect(SetConnectionInfo) - cannot set connection info to connection object",
            "CVardo::ProxyConnect - exception"};
        const Login proxyLogin = [&](CConnection& open) {
            const int result = ProxyLogin(open, user, password, device);
            if (result == 1 || result == 2)
                return result;
            LogLine(CMonitor::Error, "CVardo::ProxyConnect - invalid access. Check user and pass for proxy!");
            return 0;
        };
        return OpenConnection(std::move(link), 9, proxyLogin, kTexts, pVal);
    });
}

STDMETHODIMP CVardo::ISDNConnect(BSTR PhoneNumber, BSTR Pass, IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    return Guarded("CVardo::ISDNConnect - exception", S_OK, [&] {
        auto link = std::make_unique<CISDN_Connection>();
        link->m_strNumber = zuk::CStringUtility::bstrToCString(PhoneNumber);
        const CString password = zuk::CStringUtility::bstrToCString(Pass);
        static constexpr ConnectTexts kTexts = {
            "CVardo::ISDNConnect - failed", "CVardo::ISDNConnect - cannot create connection object",
            "CVardo::ISDNConnect(SetConnectionInfo) - cannot set connection info to connection object",
            "CVardo::ISDNConnect - exception"};
        return OpenConnection(
            std::move(link), 3, [&](CConnection& open) { return login(open, password); }, kTexts, pVal);
    });
}

STDMETHODIMP CVardo::RS232Connect(BSTR PhoneNumber, VARIANT ComPort, VARIANT Baud, BSTR Pass, BSTR ModemInit,
                                  IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    std::int32_t port = 0;
    std::int32_t baud = 0;
    HRESULT hr = CVariantArg::Read(ComPort, port);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Baud, baud);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardo::RS232Connect - exception", S_OK, [&] {
        std::unique_ptr<CRS232Connection> link(new (std::nothrow) CRS232Connection());
        if (!link) {
            LogLine(CMonitor::Error, "CVardo::RS232Connect - creating connection object failed");
            return S_OK;
        }
        link->m_strPhoneNumber = zuk::CStringUtility::bstrToCString(PhoneNumber);
        link->m_strModemInit = zuk::CStringUtility::bstrToCString(ModemInit);
        link->m_nComPort = port;
        link->m_nSpeed = baud;
        link->m_nConnectTimeout = m_dialTimeout;
        const int linkKind = link->m_strPhoneNumber.IsEmpty() ? 1 : 2;
        const CString password = zuk::CStringUtility::bstrToCString(Pass);
        static constexpr ConnectTexts kTexts = {
            "CVardo::RS232Connect - failed", "CVardo::RS232Connect - cannot create connection object",
            "CVardo::RS232Connect(SetConnectionInfo 2) - cannot set connection info to connection object",
            "CVardo::RS232Connect - exception"};
        return OpenConnection(
            std::move(link), linkKind, [&](CConnection& open) { return login(open, password); }, kTexts, pVal);
    });
}

STDMETHODIMP CVardo::SerialViaTCPConnect(BSTR IP_address, VARIANT IP_Port, BSTR PhoneNumber, BSTR Pass, BSTR protocol,
                                         VARIANT ComPort, VARIANT Baud, BSTR ModemInit, BSTR PIN,
                                         IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    m_lastError.Empty();
    return Guarded("CVardo::SerialViaTCPConnect - exception", S_OK, [&] {
        std::unique_ptr<CSerialViaTCPConnection> link(new (std::nothrow) CSerialViaTCPConnection());
        if (!link) {
            LogLine(CMonitor::Error, "CVardo::SerialViaTCPConnect - cannot create connection object");
            return S_OK;
        }
        // The callers' 32-bit values are taken as they are.
        link->m_strHost = zuk::CStringUtility::bstrToCString(IP_address);
        link->m_nPort = IP_Port.lVal > 0 ? static_cast<int>(IP_Port.lVal) : kDevicePort;
        link->m_strPhoneNumber = zuk::CStringUtility::bstrToCString(PhoneNumber);
        link->m_strProtocol = zuk::CStringUtility::bstrToCString(protocol);
        link->m_nComPort = ComPort.lVal;
        link->m_nBaudrate = Baud.lVal;
        link->m_strModemInit = zuk::CStringUtility::bstrToCString(ModemInit);
        link->m_strPIN = zuk::CStringUtility::bstrToCString(PIN);
        link->m_nConnectTimeout = m_dialTimeout;
        const CString password = zuk::CStringUtility::bstrToCString(Pass);
        static constexpr ConnectTexts kTexts = {
            "CVardo::SerialViaTCPConnect - failed", "CVardo::SerialViaTCPConnect - cannot create connection object",
            "CVardo::SerialViaTCPConnect(SetConnectionInfo 2) - cannot set connection info to connection object",
            "CVardo::SerialViaTCPConnect - exception"};
        return OpenConnection(
            std::move(link), 8, [&](CConnection& open) { return login(open, password); }, kTexts, pVal);
    });
}

STDMETHODIMP CVardo::CompactFlashOpen(BSTR Path, IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CVardo::CompactFlashOpen - exception", S_OK, [&] {
        std::unique_ptr<CCompactFlashConnection> link(new (std::nothrow) CCompactFlashConnection());
        if (!link) {
            LogLine(CMonitor::Error, "CVardo::CompactFlashOpen - creating session object failed");
            return S_OK;
        }
        link->m_strPath = zuk::CStringUtility::bstrToCString(Path);
        static constexpr ConnectTexts kTexts = {
            "CVardo::CompactFlashOpen - failed", "CVardo::CompactFlashOpen - cannot create connection object",
            "CVardo::CompactFlashOpen(SetConnectionInfo) - cannot set connection info to connection object",
            "CVardo::CompactFlashOpen - exception"};
        return OpenConnection(std::move(link), 5, Login(), kTexts, pVal);
    });
}

STDMETHODIMP CVardo::LogFilesOpen(BSTR Path, IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CVardo::LogFilesOpen - exception", S_OK, [&] {
        std::unique_ptr<CLogFileConnection> link(new (std::nothrow) CLogFileConnection());
        if (!link) {
            LogLine(CMonitor::Error, "CVardo::LogFilesOpen - creating session object failed");
            return S_OK;
        }
        link->m_strPath = zuk::CStringUtility::bstrToCString(Path);
        static constexpr ConnectTexts kTexts = {
            "CVardo::LogFilesOpen - failed", "CVardo::LogFilesOpen - cannot create connection object",
            "CVardo::LogFilesOpen(SetConnectionInfo) - cannot set connection info to connection object",
            "CVardo::LogFilesOpen - exception"};
        return OpenConnection(std::move(link), 7, Login(), kTexts, pVal);
    });
}

int CVardo::login(CConnection& link, const CString& password) {
    // A password the log-in block cannot hold is refused rather than taken for none.
    if (password.GetLength() > kMaxPassword) {
        LogLine(CMonitor::Error, "CVardo::login - password must NOT exceed 14 bytes in length!");
        m_lastError = kPasswordTooLong;
        return 0;
    }
    if (!password.IsEmpty()) {
        zuk::DString payload;
        // No reply at all is a failed log-in, not a guest.
        int received = 0;
        SHORT code = link.Request(payload, kLoginRequest, 0, 0, 0, 15, &received, CConnection::kShortReply);
        // A unit that took the connection but does not answer has refused nothing: the caller,
        // who knows where it connected to, tells it, not a text of a link that could not open.
        if (received != 1) {
            LogLine(CMonitor::Error, "CVardo::login - no response from VARDO during login cycle");
            return 0;
        }
        if (code == kPasswordWanted) {
            CString key = CVardoKeys::DevicePasswordKey();
            zuk::DString challenge;
            zuk::DString block;
            if (!zuk::CAES_Cypher::AES_Decript(payload, challenge, key) || challenge.laenge() < 2 ||
                !CVardoKeys::PasswordBlock(zuk::DString(challenge.getstr(), 2), password, block)) {
                LogLine(CMonitor::Error, "CVardo::login - wrong passwd");
                SetLastErrorText(122);
                return 0;
            }
            code = link.Request(block, kLoginAnswer, 0, 0, 0, 15, &received, CConnection::kShortReply);
            // A link lost before the answer came refused no password.
            if (received != 1) {
                LogLine(CMonitor::Error, "CVardo::login - no response from VARDO during login cycle");
                return 0;
            }
            if (code < 1) {
                LogLine(CMonitor::Error, "CVardo::login - wrong passwd");
                SetLastErrorText(122);
                return 0;
            }
            LogLine(CMonitor::Info, "CVardo::login - login succeeded");
            return code;
        }
        if (code > 0) {
            LogLine(CMonitor::Warning, "CVardo::login - no passwd set in VARDO - user already logged in");
            return 2;
        }
        LogLine(CMonitor::Warning,
                "CVardo::login - invalid response from VARDO during login cycle - trying to comunicate as guest...");
        return 1;
    }
    int result = 0;
    SHORT code = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        zuk::DString payload("00");
        int received = 0;
        code = link.Request(payload, kEchoCommand, 0, 0, 0, 6, &received, CConnection::kShortReply);
        if (received == 1) {
            LogLine(CMonitor::Info, "CVardo::login - OK");
            result = 2;
            break;
        }
    }
    if (code == kPasswordRequired) {
        LogLine(CMonitor::Error, "CVardo::login - login required and no passwd was given!");
        SetLastErrorText(123);
        return 0;
    }
    return result;
}

int CVardo::ProxyLogin(CConnection& link, const CString& user, const CString& password, DWORD deviceNumber) {
    if (password.IsEmpty() || password.GetLength() > kMaxPassword)
        return 0;
    zuk::DString hello;
    hello.addstr(user.GetString(), std::min(user.GetLength(), kMaxPassword));
    while (hello.laenge() < kMaxPassword)
        hello << '\0';
    DWORD noise = 0;
    if (!RandomWord(noise))
        return 0;
    AppendLittleEndian(hello, static_cast<WORD>(noise));
    CString proxyKey = CVardoKeys::ProxyKey();
    zuk::DString request;
    if (!zuk::CAES_Cypher::AES_Encript(hello, request, proxyKey))
        return 0;
    if (link.Request(request, kProxyHello, 0, 0, 0, 15, nullptr, CConnection::kShortReply) != kProxyChallenge ||
        request.laenge() != kBlock)
        return 0;
    CString passwordKey = password;
    while (passwordKey.GetLength() < kBlock)
        passwordKey += '*';
    zuk::DString challenge;
    if (!zuk::CAES_Cypher::AES_Decript(request, challenge, passwordKey))
        return 0;
    DWORD answer = 0;
    if (!ChallengeAnswer(challenge, answer))
        return 0;
    DWORD noise1 = 0;
    DWORD noise2 = 0;
    if (!RandomWord(noise1) || !RandomWord(noise2))
        return 0;
    zuk::DString reply;
    for (DWORD word : {answer, deviceNumber, noise1, noise2})
        AppendLittleEndian(reply, word);
    zuk::DString sealed;
    if (!zuk::CAES_Cypher::AES_Encript(reply, sealed, passwordKey))
        return 0;
    const SHORT code = link.Request(sealed, kProxyAnswer, 0, 0, 0, 15, nullptr, CConnection::kShortReply);
    if (code == 1 || code == 2) {
        LogLine(CMonitor::Info, "CVardo::ProxyLogin - login succeeded");
        return code;
    }
    for (const ProxyReply& entry : kProxyReplies) {
        if (entry.code == code) {
            LogLine(CMonitor::Error, entry.logText);
            SetLastErrorText(entry.errorText);
            return 0;
        }
    }
    LogLine(CMonitor::Error, "CVardo::ProxyLogin - unknown result");
    SetLastErrorText(130);
    return 0;
}

bool CVardo::SetUser(CConnection& link) {
    if (link.GetFirmwareNumber() < kUserFirmware)
        return false;
    zuk::DString payload;
    AppendLittleEndian(payload, static_cast<WORD>(kUserGuard));
    AppendLittleEndian(payload, static_cast<WORD>(kUserFirmware));
    payload << Environment("COMPUTERNAME").GetString() << '\t' << Environment("USERDNSDOMAIN").GetString() << '\t'
            << Environment("USERNAME").GetString() << '\t' << m_userName.GetString();
    char path[1024] = {};
    if (GetModuleFileName(nullptr, path, sizeof(path)) > 0)
        payload << '\t' << path;
    int received = 0;
    link.Request(payload, kUserCommand, 0, 0, 0, 6, &received, CConnection::kShortReply);
    if (received != 1)
        return false;
    LogLine(CMonitor::Info, "CVardo::SetUser - OK");
    return true;
}

int CVardo::FirmVer(IVardoConnection* connection) {
    if (connection == nullptr)
        return 0;
    try {
        BSTR texts[4] = {};
        VARIANT result;
        VariantInit(&result);
        connection->get_FirmwareVersion(&texts[0], &texts[1], &texts[2], &texts[3], &result);
        for (BSTR text : texts)
            SysFreeString(text);
        VariantClear(&result);
        VARIANT number;
        VariantInit(&number);
        connection->get_FirmVer(&number);
        return number.vt == VT_I4 ? number.lVal : 0;
    } catch (...) {
        LogLine(CMonitor::Error, "CVardo::FirmVer - exception");
        return 0;
    }
}

STDMETHODIMP CVardo::WatchStop(IConnectStop* stop) {
    QXL_VARDO::CLinkStop::Watch(stop);
    return S_OK;
}

STDMETHODIMP CVardo::GetLastError(BSTR* LastError) {
    if (LastError == nullptr)
        return E_POINTER;
    *LastError = zuk::CStringUtility::cStringToBSTR(m_lastError);
    return S_OK;
}

STDMETHODIMP CVardo::get_UserName(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = zuk::CStringUtility::cStringToBSTR(m_userName);
    return S_OK;
}

STDMETHODIMP CVardo::put_UserName(BSTR newVal) {
    m_userName = zuk::CStringUtility::bstrToCString(newVal);
    return S_OK;
}

void CVardo::cleanup() {
    m_deviceList.Release();
}

STDMETHODIMP CVardo::GetDeviceList(IDeviceList** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    if (!m_deviceList) {
        CComObject<CDeviceList>* created = nullptr;
        if (FAILED(CComObject<CDeviceList>::CreateInstance(&created))) {
            LogLine(CMonitor::Error, "CVardo::GetDeviceList - creating devicelist failed");
            return E_FAIL;
        }
        m_deviceList = created;
    }
    *pVal = m_deviceList;
    (*pVal)->AddRef();
    return S_OK;
}

bool CVardo::TakeAnswer(const char* datagram, int length) {
    CComObject<CDeviceInfo>* info = nullptr;
    if (FAILED(CComObject<CDeviceInfo>::CreateInstance(&info)))
        throw std::bad_alloc();
    CComPtr<IDeviceInfo> held(info);
    if (!info->BuildFromStream(reinterpret_cast<const BYTE*>(datagram) + kAnswerOffset, length - kAnswerOffset)) {
        LogLine(CMonitor::Info, "CVardo::Search - invalid response from VARDO");
        return false;
    }
    // A flood of answers with ever new addresses cannot grow the list without end.
    if (!static_cast<CDeviceList*>(m_deviceList.p)->HasRoomFor(*info, kMaxSearchDevices))
        return true;
    LogLine(CMonitor::Info, "CVardo::Search - adding found defice to list");
    VARIANT added;
    VariantInit(&added);
    m_deviceList->AddDevice(held, &added);
    return true;
}

// The cycles of the answers: 5 s for the first datagram, 2 s for each further one; an answer
// starts the count again, so up to 49 cycles may follow it, all within the search's limit.
void CVardo::ReceiveAnswers(CBroadcastSockets& sockets) {
    const CDeadline limit = CDeadline::In(kSearchLimitMs);
    char datagram[1028];
    bool first = true;
    for (int cycle = 0; cycle < kMaxCycles && !limit.Passed(); ++cycle) {
        win::Clock::SleepMs(1);
        const int waitSeconds = first ? kFirstAnswerWaitSeconds : kLaterAnswerWaitSeconds;
        first = false;
        const int received =
            sockets.Receive(datagram, sizeof(datagram), CDeadline::InSeconds(waitSeconds).Before(limit).RemainingMs());
        if (received <= 0)
            return;
        // Whoever sent it, unicast or broadcast, from any port: a unit answers as its network lets it.
        if (received < kMinimumAnswer)
            continue;
        if (TakeAnswer(datagram, received))
            cycle = -1; // an answer starts the count again
    }
    if (limit.Passed())
        LogFormat(CMonitor::Info, "CVardo::Search - search ended after %lld ms", kSearchLimitMs);
}

CString CVardo::SearchLocalAddress() {
    return CVardoKeys::ReadSetting("SearchLocalAddress", CString());
}

USHORT CVardo::SearchPort() {
    const int port = std::atoi(CVardoKeys::ReadSetting("SearchPort", CString()).GetString());
    return port > 0 && port <= 0xFFFF ? static_cast<USHORT>(port) : kSearchPort;
}

CString CVardo::GetLocalAddress() {
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0) {
        LogFormat(CMonitor::Error, "CVardo::GetLocalAddress - gethostname failed (Error Number %d)", WSAGetLastError());
        return CString();
    }
    const hostent* host = gethostbyname(name);
    if (host == nullptr || host->h_length < 4 || host->h_addr_list == nullptr || host->h_addr_list[0] == nullptr) {
        LogLine(CMonitor::Error, "CVardo::GetLocalAddress - gethostbyname failed");
        return CString();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(host->h_addr_list[0]);
    CString address;
    address.Format("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return address;
}

// The caller's address, else the setting, else the PC's own address by its name. Many systems
// give their own name a loopback address, from which no search reaches a unit: then every
// interface sends.
CString CVardo::SearchFrom(BSTR Address) {
    CString local = zuk::CStringUtility::bstrToCString(Address);
    if (local.IsEmpty())
        local = SearchLocalAddress();
    if (!local.IsEmpty())
        return local;
    local = GetLocalAddress();
    if (local.IsEmpty())
        LogLine(CMonitor::Error, "CVardo::Search - Determination of own IP address failed");
    return local.Left(4) == "127." ? CString() : local;
}

std::vector<SOCKADDR_IN> CVardo::SearchDestinations(BSTR Subnet, const CString& local) {
    const USHORT port = SearchPort();
    CString given = zuk::CStringUtility::bstrToCString(Subnet);
    if (given.IsEmpty())
        given = CVardoKeys::ReadSetting("SearchSubnet", CString());
    // Sent from one address, the broadcast leaves by that address's interface.
    if (given.IsEmpty() && !local.IsEmpty())
        given = kBroadcast;
    if (!given.IsEmpty())
        return {CBlockingSocket::MakeAddress(given.GetString(), port)};
    std::vector<SOCKADDR_IN> destinations;
    for (const in_addr& broadcast : WSAInterfaceBroadcastAddresses()) {
        SOCKADDR_IN target = CBlockingSocket::MakeAddress(kBroadcast, port);
        target.sin_addr = broadcast;
        destinations.push_back(target);
    }
    if (destinations.empty())
        destinations.push_back(CBlockingSocket::MakeAddress(kBroadcast, port));
    return destinations;
}

STDMETHODIMP CVardo::Search(BSTR Address, BSTR Subnet, IDeviceList** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    WSADATA data{};
    if (WSAStartup(0x0002, &data) != 0) {
        LogLine(CMonitor::Error, "CVardo::InitSocket - Can't find usable Winsock.dll!");
        return E_FAIL;
    }
    cleanup();
    if (FAILED(GetDeviceList(pVal))) {
        WSACleanup();
        return E_FAIL;
    }
    HRESULT result = S_OK;
    CBroadcastSockets sockets;
    try {
        const CString local = SearchFrom(Address);
        const std::vector<SOCKADDR_IN> destinations = SearchDestinations(Subnet, local);
        if (!sockets.Open(local, SearchPort(), "Search")) {
            result = E_FAIL;
        } else {
            LogLine(CMonitor::Info, "CVardo::Search - sending broadcast message ...");
            if (!sockets.SendToAll(zuk::DString("sfVARDO"), destinations, 2, "Search"))
                LogLine(CMonitor::Error, "CVardo::Search - Sending datagram failed");
            ReceiveAnswers(sockets);
            sockets.Close();
            VARIANT count;
            VariantInit(&count);
            m_deviceList->get_Count(&count);
            LogFormat(CMonitor::Info, "CVardo::Search - %d devices found", count.lVal);
        }
    } catch (CBlockingSocketException* error) {
        LogFormat(CMonitor::Error, "CVardo::Search - network exception: %s",
                  CBroadcastSockets::ErrorText(error).GetString());
    } catch (std::bad_alloc&) {
        LogLine(CMonitor::Error, "CVardo::Search - creating deviceinfo failed");
        result = E_FAIL;
    } catch (...) {
        LogLine(CMonitor::Error, "CVardo::Search - unknown exception");
    }
    sockets.Close();
    WSACleanup();
    return result;
}

STDMETHODIMP CVardo::SetDeviceInfo(IDeviceInfo* pDeviceInfo, BSTR Subnet, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    VariantInit(bResult);
    CVariantArg::Write<bool>(bResult, false);
    CDeviceInfo* info = CDeviceInfo::FromInterface(pDeviceInfo);
    if (info == nullptr) {
        LogLine(CMonitor::Error, "CVardo::SetDeviceInfo - invalid device info object");
        return S_OK;
    }
    zuk::DString payload("wrVARDO");
    if (!info->Stream(payload, true)) {
        LogLine(CMonitor::Error, "CVardo::SetDeviceInfo - invalid device info data");
        return S_OK;
    }
    CBroadcastSockets sockets;
    try {
        const CString local = SearchFrom(nullptr);
        const std::vector<SOCKADDR_IN> destinations = SearchDestinations(Subnet, local);
        if (!sockets.Open(local, SearchPort(), "SetDeviceInfo"))
            return S_OK;
        LogLine(CMonitor::Info, "CVardo::SetDeviceInfo - sending broadcast message write ...");
        const bool sent = sockets.SendToAll(payload, destinations, 12, "SetDeviceInfo");
        sockets.Close();
        if (!sent) {
            LogLine(CMonitor::Error, "CVardo::SetDeviceInfo - Sending datagram failed");
            return S_OK;
        }
        CVariantArg::Write<bool>(bResult, true);
    } catch (CBlockingSocketException* error) {
        LogFormat(CMonitor::Error, "CVardo::SetDeviceInfo - network exception: %s",
                  CBroadcastSockets::ErrorText(error).GetString());
    } catch (...) {
        LogLine(CMonitor::Error, "CVardo::SetDeviceInfo - unknown exception");
    }
    sockets.Close();
    return S_OK;
}
