// The one device connection of the document: the five ways to open it, the disconnect with the
// clean-up of every window that shows device state, the liveness check that every device
// operation runs first, and the notice that the connection has ended.
#include "app/document/CVARDOManagerDoc.h"

#include <memory>

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOConnectStop.h"
#include "app/device/CVARDOConnectionProxy.h"
#include "app/device/CVARDOLinkProbe.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CRegexp.h"
#include "zukcommon/CStringUtility.h"

#include <cstdlib>

namespace {

constexpr UINT kKeepAlivePeriodMs = 60000;
// How long the look at a failed link may take; the server has waited its own time before.
constexpr int kProbeMs = 3000;

// "Verbindung mit %s wird aufgebaut ..."
constexpr UINT kTextConnecting = 35740;
// The causes of a failed connect over TCP/IP, each with address and port.
constexpr UINT kTextRefused = 35744;
constexpr UINT kTextNoAnswer = 35745;
constexpr UINT kTextLoginFailed = 35746;
// "Das Gerät unter %s, Port %s hat die Anmeldung abgelehnt: %s", with the server's reason.
constexpr UINT kTextLoginRefused = 37340;
// What a look at a lost link's place found.
constexpr UINT kCauseRefused = 37341;
constexpr UINT kCauseSilent = 37342;
constexpr UINT kCauseUnanswered = 37343;
// "Die Verbindung zum Gerät unter %s, Port %s ist abgebrochen: %s."
constexpr UINT kTextLinkLostAt = 37344;
// "Vorgang: %s"
constexpr UINT kTextLostOperation = 37345;

using ConnectKind = CVARDOManagerDoc::ConnectKind;

// The refusal is followed by the address or the number only, never by a password or PIN.
constexpr ConnectKind kTcpIp{"TcpIpConnectToVardo", "Failed to connect with device: IP ", false,
                             CVARDOLinkProbe::kDevicePort};
constexpr ConnectKind kProxy{"ProxyConnectToVardo", "Failed to connect with device: IP ", false,
                             CVARDOLinkProbe::kProxyPort};
constexpr ConnectKind kSerial{"SerialConnectToVardo", "Failed to connect with device: IP ", false,
                              CVARDOLinkProbe::kDevicePort};
constexpr ConnectKind kIsdn{"IsdnConnectToVardo", "Failed to connect with device: Phone ", true, 0};
constexpr ConnectKind kModem{"ModemConnectToVardo", "Failed to connect with device: Phone ", true, 0};
constexpr ConnectKind kWindowTcpIp{"ConnectForWindow", "Failed to connect with device: IP ", false,
                                   CVARDOLinkProbe::kDevicePort};
constexpr ConnectKind kWindowPhone{"ConnectForWindow", "Failed to connect with device: Phone ", false, 0};

constexpr UINT TextOf(CVARDOLinkProbe::Outcome outcome) {
    switch (outcome) {
    case CVARDOLinkProbe::Outcome::Refused:
        return kTextRefused;
    case CVARDOLinkProbe::Outcome::NoAnswer:
        return kTextNoAnswer;
    case CVARDOLinkProbe::Outcome::Accepted:
        break;
    }
    return kTextLoginFailed;
}

// What a look at a lost link's place found, as a part of a sentence.
constexpr UINT CauseOf(CVARDOLinkProbe::Outcome outcome) {
    switch (outcome) {
    case CVARDOLinkProbe::Outcome::Refused:
        return kCauseRefused;
    case CVARDOLinkProbe::Outcome::NoAnswer:
        return kCauseSilent;
    case CVARDOLinkProbe::Outcome::Accepted:
        break;
    }
    return kCauseUnanswered;
}

void LogDoc(const char* operation, const char* text) {
    CString line;
    line.Format("CVARDOManagerDoc::%s - %s", operation, text);
    vardo::LogFailure(line);
}

CString Where(const char* operation) {
    return vardo::Where("CVARDOManagerDoc", operation);
}

// The modem's port number from a port text such as "COM3": the caller's text is upper-cased in
// place; a text without COM and digits gives 0.
long ComPortNumber(CString& portText) {
    portText.MakeUpper();
    zuk::CRegexp pattern("COM([0-9]+)");
    const CString digits = pattern.Match(portText) ? pattern[1] : CString();
    return std::atol(digits);
}

} // namespace

BOOL CVARDOManagerDoc::Connect(const ConnectKind& kind, const CString& target, const CString& port, ConnectCall call) {
    CWaitCursor wait;
    const CString where = Where(kind.name);
    m_strConnectFailure.Empty();
    m_bConnectCancelled = false;
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        const bool noView = m_pView == nullptr;
        const bool noRoot = !m_pVardo;
        if (kind.viewFirst && noView) {
            LogDoc(kind.name, "Invalid view");
            return FALSE;
        }
        if (noRoot) {
            LogDoc(kind.name, "Invalid device interface");
            return FALSE;
        }
        if (noView) {
            LogDoc(kind.name, "Invalid view");
            return FALSE;
        }
        DisconnectFromDevice();
        CString step;
        step.Format(vardo::LoadText(kTextConnecting), static_cast<LPCSTR>(target));
        CVARDODeviceSession::Operation operation(*m_pSession, step, true);
        m_pConnection = ConnectOnSession(kind, std::move(call));
        if (!m_pConnection) {
            vardo::LogFailure(where + " - " + kind.refusal + target);
            m_bConnectCancelled = m_pSession->IsCancelled();
            if (!m_bConnectCancelled)
                ExplainConnectFailure(kind, target, port);
            return FALSE;
        }
        NoteLinkPlace(kind, target, port);
        m_bConnected = true;
        return TRUE;
    });
}

HRESULT CVARDOManagerDoc::SearchForWindow(const CString& caption, const CString& address, const CString& subnet,
                                          CComPtr<IDeviceList>& list) {
    const CComPtr<IVardo> vardo = m_pVardo;
    if (!vardo)
        return E_POINTER;
    // The search only listens for answers: "Abbrechen" gives it up at once, and the server's
    // search ends on the session thread by itself, into a list of its own that then goes.
    const CVARDODeviceSession::Operation operation(*m_pSession, caption, true);
    auto found = std::make_shared<CComPtr<IDeviceList>>();
    const HRESULT hr = m_pSession->RunAbandonable(
        [vardo, found, searchedAddress = CComBSTR(address), searchedSubnet = CComBSTR(subnet)] {
            return vardo->Search(searchedAddress, searchedSubnet, &*found);
        });
    if (hr != CVARDODeviceSession::kAbandoned)
        list = *found;
    return hr;
}

CComPtr<IVardoConnection> CVARDOManagerDoc::ConnectForWindow(const CString& target, const CString& port, bool overTcpIp,
                                                             ConnectCall call, bool& cancelled) {
    const ConnectKind& kind = overTcpIp ? kWindowTcpIp : kWindowPhone;
    m_strConnectFailure.Empty();
    CString step;
    step.Format(vardo::LoadText(kTextConnecting), static_cast<LPCSTR>(target));
    CVARDODeviceSession::Operation operation(*m_pSession, step, true);
    CComPtr<IVardoConnection> connection = ConnectOnSession(kind, std::move(call));
    cancelled = m_pSession->IsCancelled();
    if (!connection && !cancelled) {
        vardo::LogFailure(Where(kind.name) + " - " + kind.refusal + target);
        ExplainConnectFailure(kind, target, port);
    }
    if (connection)
        NoteLinkPlace(kind, target, port);
    return connection;
}

// The connect runs on the session thread and may be given up: its stop then ends the link's
// waits there soon after, and a connection that still comes is closed there after it.
CComPtr<IVardoConnection> CVARDOManagerDoc::ConnectOnSession(const ConnectKind& kind, ConnectCall call) {
    auto made = std::make_shared<CComPtr<IVardoConnection>>();
    const CComPtr<CVARDOConnectStop> stop = CVARDOConnectStop::Create();
    const HRESULT hr =
        m_pSession->RunAbandonable([made, stop, root = CComPtr<IUnknown>(m_pVardo), call = std::move(call)] {
            return CVARDOConnectStop::Watched(stop, root, [&] { return call(&*made); });
        });
    if (hr == CVARDODeviceSession::kAbandoned) {
        if (stop)
            stop->Stop();
        zuk::LogFormat(zuk::CMonitor::Notice, "CVARDOManagerDoc::%s - connect cancelled by the user", kind.name);
        m_pSession->Post([made] {
            if (*made) {
                VARIANT answer;
                VariantInit(&answer);
                (*made)->Disconnect(&answer);
                VariantClear(&answer);
                made->Release();
            }
            return S_OK;
        });
        return CComPtr<IVardoConnection>();
    }
    com::ThrowIfFailed(hr);
    return CVARDOConnectionProxy::Create(m_pSession, std::move(*made));
}

// A link over TCP/IP is looked at once more, so that the message says what happened there.
int CVARDOManagerDoc::PortOf(const ConnectKind& kind, const CString& port) {
    return std::atoi(port) > 0 ? std::atoi(port) : kind.defaultPort;
}

void CVARDOManagerDoc::NoteLinkPlace(const ConnectKind& kind, const CString& target, const CString& port) {
    m_strLinkAddress = kind.defaultPort != 0 ? target : CString();
    m_nLinkPort = kind.defaultPort != 0 ? PortOf(kind, port) : 0;
}

std::optional<CVARDOLinkProbe::Outcome> CVARDOManagerDoc::LookAt(const CString& address, int port) {
    auto outcome = std::make_shared<CVARDOLinkProbe::Outcome>(CVARDOLinkProbe::Outcome::NoAnswer);
    if (m_pSession->RunAbandonable([outcome, address, port] {
            *outcome = CVARDOLinkProbe::Probe(address, port, kProbeMs);
            return S_OK;
        }) == CVARDODeviceSession::kAbandoned)
        return std::nullopt;
    return *outcome;
}

// A unit that took the connection and then refused the log-in has said why through the server
// (a wrong password, none given); one that said nothing has not answered.
void CVARDOManagerDoc::ExplainConnectFailure(const ConnectKind& kind, const CString& target, const CString& port) {
    if (kind.defaultPort == 0)
        return;
    const int number = PortOf(kind, port);
    const std::optional<CVARDOLinkProbe::Outcome> outcome = LookAt(target, number);
    if (!outcome)
        return;
    CString portText;
    portText.Format("%d", number);
    const CString refusal = *outcome == CVARDOLinkProbe::Outcome::Accepted && m_pVardo ? ServerLastError() : CString();
    if (!refusal.IsEmpty()) {
        m_strConnectFailure.Format(vardo::LoadText(kTextLoginRefused), static_cast<LPCSTR>(target),
                                   static_cast<LPCSTR>(portText), static_cast<LPCSTR>(refusal));
        return;
    }
    m_strConnectFailure.Format(vardo::LoadText(TextOf(*outcome)), static_cast<LPCSTR>(target),
                               static_cast<LPCSTR>(portText));
}

CString CVARDOManagerDoc::ServerLastError() {
    CComBSTR error;
    m_pVardo->GetLastError(&error);
    return zuk::CStringUtility::bstrToCString(error);
}

bool CVARDOManagerDoc::TellLostLink(UINT textId, CString& text) {
    if (m_strLinkAddress.IsEmpty())
        return false;
    const std::optional<CVARDOLinkProbe::Outcome> outcome = LookAt(m_strLinkAddress, m_nLinkPort);
    CString portText;
    portText.Format("%d", m_nLinkPort);
    const CString cause = vardo::LoadText(CauseOf(outcome.value_or(CVARDOLinkProbe::Outcome::NoAnswer)));
    text.Format(vardo::LoadText(textId), static_cast<LPCSTR>(m_strLinkAddress), static_cast<LPCSTR>(portText),
                static_cast<LPCSTR>(cause));
    return true;
}

void CVARDOManagerDoc::StartConnectionTimers() {
    m_connectedUnit.StartLinkTimers(kKeepAlivePeriodMs);
}

void CVARDOManagerDoc::ForgetLastIpConnection() {
    m_strLastIpAddress.Empty();
    m_strLastIpPort.Empty();
    m_strLastPassword.Empty();
    m_strFeatureText.Empty();
}

BOOL CVARDOManagerDoc::TcpIpConnectToVardo(CString& ipAddress, CString& port, CString& password) {
    const BOOL connected =
        Connect(kTcpIp, ipAddress, port,
                [vardo = m_pVardo, address = CComBSTR(ipAddress), number = m_variant.FromLong(std::atol(port)),
                 secret = CComBSTR(password)](IVardoConnection** connection) {
                    return vardo->IPConnect(address, number, secret, connection);
                });
    if (!connected)
        return FALSE;
    m_strLastIpAddress = ipAddress;
    m_strLastIpPort = port;
    m_strLastPassword = password;
    Announce(Hint::TcpIpConnected);
    StartConnectionTimers();
    return TRUE;
}

BOOL CVARDOManagerDoc::ProxyConnectToVardo(CString& ipAddress, CString& port, CString& user, CString& password,
                                           int& deviceId) {
    const BOOL connected =
        Connect(kProxy, ipAddress, port,
                [vardo = m_pVardo, address = CComBSTR(ipAddress), number = m_variant.FromLong(std::atol(port)),
                 name = CComBSTR(user), secret = CComBSTR(password),
                 device = m_variant.FromLong(deviceId)](IVardoConnection** connection) {
                    return vardo->ProxyConnect(address, number, name, secret, device, connection);
                });
    if (!connected)
        return FALSE;
    m_strFeatureText.Empty();
    StartConnectionTimers();
    return TRUE;
}

BOOL CVARDOManagerDoc::SerialConnectToVardo(CString& ipAddress, CString& port, CString& password,
                                            CString& phoneNumber) {
    const BOOL connected =
        Connect(kSerial, ipAddress, port,
                [vardo = m_pVardo, address = CComBSTR(ipAddress), number = m_variant.FromLong(std::atol(port)),
                 phone = CComBSTR(phoneNumber), secret = CComBSTR(password),
                 zero = m_variant.FromLong(0)](IVardoConnection** connection) {
                    return vardo->SerialViaTCPConnect(address, number, phone, secret, CComBSTR(""), zero, zero,
                                                      CComBSTR(""), CComBSTR(""), connection);
                });
    if (!connected)
        return FALSE;
    ForgetLastIpConnection();
    StartConnectionTimers();
    return TRUE;
}

BOOL CVARDOManagerDoc::IsdnConnectToVardo(CString& phoneNumber, CString& password) {
    const BOOL connected =
        Connect(kIsdn, phoneNumber, CString(),
                [vardo = m_pVardo, phone = CComBSTR(phoneNumber), secret = CComBSTR(password)](
                    IVardoConnection** connection) { return vardo->ISDNConnect(phone, secret, connection); });
    if (!connected)
        return FALSE;
    ForgetLastIpConnection();
    StartConnectionTimers();
    return TRUE;
}

BOOL CVARDOManagerDoc::ModemConnectToVardo(CString& phoneNumber, CString& password, CString& comPort, CString& baud,
                                           CString& modemInit) {
    const long portNumber = ComPortNumber(comPort);
    const BOOL connected =
        Connect(kModem, phoneNumber, CString(),
                [vardo = m_pVardo, phone = CComBSTR(phoneNumber), port = m_variant.FromLong(portNumber),
                 speed = m_variant.FromLong(std::atol(baud)), secret = CComBSTR(password),
                 init = CComBSTR(modemInit)](IVardoConnection** connection) {
                    return vardo->RS232Connect(phone, port, speed, secret, init, connection);
                });
    if (!connected)
        return FALSE;
    ForgetLastIpConnection();
    StartConnectionTimers();
    return TRUE;
}

void CVARDOManagerDoc::ResetWindowsAfterDisconnect() {
    m_connectedUnit.StopEchoTimer();
    // The pages that empty on the hint may still ask for the cached feature letters and the unit.
    Announce(Hint::ConnectionReset);
    ForgetLastIpConnection();
    m_connectedUnit.Forget();
}

BOOL CVARDOManagerDoc::DisconnectFromDevice() {
    m_bConnected = false;
    LinkStateDue();
    m_rightOfAccess.reset();
    return vardo::Guarded("CVARDOManagerDoc::DisconnectFromDevice", FALSE, [&] {
        CWaitCursor wait;
        Announce(Hint::DevicesDisconnected);
        if (m_pView != nullptr && m_pMainFrame != nullptr)
            ResetWindowsAfterDisconnect();
        if (m_pConnection) {
            VARIANT answer;
            VariantInit(&answer);
            m_pConnection->Disconnect(&answer);
            VariantClear(&answer);
            m_pConnection.Release();
        }
        m_pWorkingTableSet.Release();
        m_pNetworkVariables.Release();
        return TRUE;
    });
}

BOOL CVARDOManagerDoc::IsDeviceConnected() {
    if (!m_bConnected)
        return FALSE;
    return vardo::Guarded("CVARDOManagerDoc::IsDeviceConnected", FALSE, [&] {
        if (!m_pVardo || !m_pConnection)
            return FALSE;
        if (LinkAnswersAlive())
            return TRUE;
        DisconnectFromDevice();
        ConnectionTimeOut();
        return FALSE;
    });
}

// An operation under way asks every time: its exchanges may have lost the link, and what it tells
// the user depends on whether they did. At rest the link changes only with the keep-alive echo.
bool CVARDOManagerDoc::LinkAnswersAlive() {
    if (m_pSession->IsBusy()) {
        LinkStateDue();
        return ConnectionAnswersAlive();
    }
    const IVardoConnection* connection = m_pConnection;
    if (!m_linkAlive || m_linkAlive->first != connection)
        m_linkAlive = std::make_pair(connection, ConnectionAnswersAlive());
    return m_linkAlive->second;
}

bool CVARDOManagerDoc::ConnectionAnswersAlive() {
    CComVariant answer;
    com::ThrowIfFailed(m_pConnection->Connected(&answer));
    return m_variant.ToBool(answer);
}

void CVARDOManagerDoc::ConnectionTimeOut() {
    vardo::Guarded("CVARDOManagerDoc::ConnectionTimeOut", [&] { TellConnectionEnded(true); });
}

void CVARDOManagerDoc::EndConnection() {
    vardo::Guarded("CVARDOManagerDoc::EndConnection", [&] {
        DisconnectFromDevice();
        TellConnectionEnded(false);
    });
}

void CVARDOManagerDoc::TellConnectionEnded(bool lost) {
    if (m_pMainFrame == nullptr)
        return;
    GetMainFrame()->PlayConnectionAVI(FALSE);
    CString text = vardo::LoadText(kTextConnectionEnded);
    // Where a lost link went to and what is found there now, and what the user was doing.
    CString cause;
    if (lost && TellLostLink(kTextLinkLostAt, cause))
        text += "\r\n" + cause;
    if (const CString operation = m_pSession->GetLastOperation(); lost && !operation.IsEmpty()) {
        CString named;
        named.Format(vardo::LoadText(kTextLostOperation), static_cast<LPCSTR>(operation));
        text += "\r\n" + named;
    }
    Prompts()->ShowNotice(text, vardo::LoadText(kTextQuit));
    GetMainFrame()->StopConnectionAVI();
}
