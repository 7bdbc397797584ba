#include "devicecom/api/CVardoListener.h"

#include "com/CComObject.h"
#include "com/GlobalInterfaceTable.h"
#include "com/_com_error.h"
#include "devicecom/CVARDOinterfaceApp.h"
#include "devicecom/api/CVardoAlarm.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CISDN_Connection.h"
#include "win/Registry.h"
#include "win/WinBase.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CNYXSingleLock.h"
#include "zukcommon/ExtendedDString.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

using namespace QXL_VARDO;

namespace {

constexpr LCID kListenerGermanLocale = 1031;
constexpr DWORD kHangUpDelayMs = 500;
constexpr const char* kDeviceKind = "Trovibox";
constexpr const char* kNameTag = "From:";
constexpr const char* kIdTag = "ID:";
constexpr const char* kTimeTag = "T:";
constexpr const char* kConditionWord = "Condition";
constexpr int kConditionCut = 10; // "Condition:" and what follows
// Device IDs that may deliver alarms, separated by ';'; absent or empty: every device may.
constexpr const char* kAllowListValue = "AlarmAllowList";
// Calling numbers that may deliver alarms over ISDN, separated by ';'; absent or empty: every
// number may. A call without a number is refused once the list names any.
constexpr const char* kAllowNumbersValue = "AlarmAllowNumbers";

constexpr const char* kInvalidMessage =
    "CVardoListener::CallBackEventFunction - invalid message -> verify instruction check 'default format'";

struct EventTag {
    const char* tag;
    EN_EVENT_TYPE type;
    const char* logText;
};
// The first tag the field holds decides.
constexpr EventTag kEventTags[] = {
    {"W:", EVENT_WORKING_ORDER, "CVardoListener::CallBackEventFunction - working order callback"},
    {"C:", EVENT_CONDITION, "CVardoListener::CallBackEventFunction - condition callback"},
    {"D:", EVENT_DATA, "CVardoListener::CallBackEventFunction - data callback"},
};

struct SeverityWord {
    const char* word;
    EN_SEVERITY_LEVEL level;
    const char* logText;
};
// Tried in this order; the first word the field holds decides.
constexpr SeverityWord kSeverityWords[] = {
    {"Info", SEV_INFO, "CVardoListener::CallBackEventFunction - Severity: info"},
    {"Notice", SEV_NOTICE, "CVardoListener::CallBackEventFunction - Severity: notice"},
    {"Warning", SEV_WARNING, "CVardoListener::CallBackEventFunction - Severity: warning"},
    {"Error", SEV_ERROR, "CVardoListener::CallBackEventFunction - Severity: error"},
    {"Critical", SEV_CRITICAL, "CVardoListener::CallBackEventFunction - Severity: critical"},
    {"Alert", SEV_ALERT, "CVardoListener::CallBackEventFunction - Severity: alert"},
    {"Emergency", SEV_EMERGENCY, "CVardoListener::CallBackEventFunction - Severity: emergency"},
};

// The listener whose link listens. The link's message handler is a plain function, so frames
// reach their listener through here; the lock is held while one frame is handled, so a
// listener that leaves the route knows no frame of its link is still being handled.
struct Route {
    std::recursive_mutex mutex;
    CVardoListener* listener = nullptr;
};

Route& TheRoute() {
    static Route route;
    return route;
}

void RouteIncomingMessage(WORD code, zuk::DString* payload) {
    Route& route = TheRoute();
    std::lock_guard<std::recursive_mutex> guard(route.mutex);
    if (route.listener != nullptr)
        route.listener->CallBackEventFunction(code, payload);
}

HRESULT OpenTable(CComPtr<IGlobalInterfaceTable>& table) {
    return com::CreateStdGlobalInterfaceTable(IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&table));
}

const char* SystemText(HRESULT hr) {
    thread_local std::string text;
    text = _com_error(hr).ErrorMessage();
    return text.c_str();
}

void SplitText(const CString& text, char separator, CStringArray& pieces) {
    zuk::ExtendedDString(text.GetString(), text.GetLength()).Split(pieces, separator);
}

// The text after the tag; the whole field, logged as missingText, when it holds no tag.
CString TaggedValue(const CString& field, const char* tag, const char* missingText) {
    const int at = field.Find(tag);
    if (at < 0) {
        LogLine(CMonitor::Warning, missingText);
        return field;
    }
    return field.Mid(at + static_cast<int>(std::char_traits<char>::length(tag)));
}

// Line 0: the device-kind word; line 1: sender and identifier.
bool ParseSender(const CStringArray& lines, CVardoAlarm::Fields& fields) {
    CStringArray head;
    SplitText(lines[0], ';', head);
    if (head.GetSize() < 3) {
        LogLine(CMonitor::Warning, kInvalidMessage);
        return false;
    }
    if (head[0] != kDeviceKind) {
        LogLine(CMonitor::Warning,
                "CVardoListener::CallBackEventFunction - invaild message  -> verify instruction check "
                "'default format'");
        return false;
    }
    fields.device = head[0];
    CStringArray sender;
    SplitText(lines[1], ';', sender);
    if (sender.GetSize() < 2) {
        LogLine(CMonitor::Error, "CVardoListener::CallBackEventFunction - alarm object malformed on second line");
        return false;
    }
    fields.name =
        TaggedValue(sender[0], kNameTag, "CVardoListener::CallBackEventFunction - 'From:' identifier not found!");
    fields.id = TaggedValue(sender[1], kIdTag, "CVardoListener::CallBackEventFunction - 'ID:' identifier not found!");
    return true;
}

EN_SEVERITY_LEVEL SeverityOf(const CString& field) {
    for (const SeverityWord& entry : kSeverityWords) {
        if (field.Find(entry.word) >= 0) {
            LogLine(CMonitor::Info, entry.logText);
            return entry.level;
        }
    }
    LogLine(CMonitor::Warning, "CVardoListener::CallBackEventFunction - invalid or undefined severity on condition");
    return NO_SEV;
}

// Line 2: event type, severity and message time.
bool ParseEvent(const CString& line, CVardoAlarm::Fields& fields) {
    CStringArray event;
    SplitText(line, ';', event);
    if (event.GetSize() < 2) {
        LogLine(CMonitor::Error, "CVardoListener::CallBackEventFunction - alarm object malformed on third line");
        return false;
    }
    const auto tag = std::find_if(std::begin(kEventTags), std::end(kEventTags),
                                  [&](const EventTag& entry) { return event[0].Find(entry.tag) >= 0; });
    if (tag == std::end(kEventTags)) {
        LogLine(CMonitor::Error, "CVardoListener::CallBackEventFunction - unknown event type - message discarded");
        return false;
    }
    LogLine(CMonitor::Info, tag->logText);
    fields.type = tag->type;
    if (tag->type == EVENT_CONDITION)
        fields.severity = SeverityOf(event[0]);
    const int timeAt = event[1].Find(kTimeTag);
    zuk::CDateTime messageTime;
    if (timeAt >= 0 && messageTime.ParseDateTime(event[1].Mid(timeAt + 2).GetString(), 0, kListenerGermanLocale))
        fields.messageTime = messageTime.GetDATE();
    return true;
}

// Lines 3 on: the message text up to a "---" line, then the condition line.
void ParseText(const CStringArray& lines, CVardoAlarm::Fields& fields) {
    const int count = static_cast<int>(lines.GetSize());
    int stop = 0;
    if (count > 3) {
        fields.message.Empty();
        // A first line of text ends with its line feed, as every further one does.
        if (!lines[3].IsEmpty() && lines[3].Find('-') < 0) {
            fields.message = lines[3];
            fields.message += '\n';
        }
        for (stop = 4; stop < count && lines[stop].Left(3) != "---"; ++stop) {
            fields.message += lines[stop];
            fields.message += '\n';
        }
    }
    if (stop + 1 < count && lines[stop + 1].Find(kConditionWord) >= 0)
        fields.condition = lines[stop + 1].Mid(kConditionCut);
}

bool ParseMessage(const zuk::DString& payload, CVardoAlarm::Fields& fields) {
    CStringArray lines;
    zuk::ExtendedDString(payload).Split(lines, '\n');
    if (lines.GetSize() < 2) {
        LogLine(CMonitor::Warning, kInvalidMessage);
        return false;
    }
    if (!ParseSender(lines, fields))
        return false;
    // A message that ends after its second line has an empty event line: malformed there.
    if (!ParseEvent(lines.GetSize() > 2 ? lines[2] : CString(), fields))
        return false;
    ParseText(lines, fields);
    return true;
}

CString ReadSetting(const char* valueName) {
    const CString path = CString(CVARDOinterfaceApp::kProfileKey) + "\\" + CVARDOinterfaceApp::kSettingsSection;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::string value;
    if (RegQueryValueEx(key, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        value.resize(size);
        if (RegQueryValueEx(key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(value.data()), &size) !=
            ERROR_SUCCESS)
            value.clear();
        value.resize(::strnlen(value.data(), std::min<std::size_t>(size, value.size())));
    }
    RegCloseKey(key);
    return CString(value);
}

// True when the ';'-separated list of the setting holds `text`, or holds no entry at all.
bool IsAllowed(const char* valueName, CString text) {
    CStringArray allowed;
    SplitText(ReadSetting(valueName), ';', allowed);
    text.Trim();
    bool anyEntry = false;
    for (INT_PTR i = 0; i < allowed.GetSize(); ++i) {
        CString entry = allowed[i];
        if (entry.Trim().IsEmpty())
            continue;
        anyEntry = true;
        if (entry == text)
            return true;
    }
    return !anyEntry;
}

} // namespace

CVardoListener::CVardoListener() {
    m_lock.init("CVardoListener");
}

CVardoListener::~CVardoListener() {
    try {
        StopReceiving();
        for (const CComPtr<IVardoConnection>& connection : m_connections)
            static_cast<CVardoConnection*>(connection.p)->AttachLink(nullptr, m_linkKind, 0, false);
        m_connections.clear();
        DropAllClients();
        m_listenLink.reset();
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoListener::~CVardoListener - exception");
    }
}

void CVardoListener::SetListenLink(std::unique_ptr<CConnection> link, int linkKind) {
    m_listenLink = std::move(link);
    m_linkKind = linkKind;
}

bool CVardoListener::Initialize() {
    return Guarded("CVardoListener::Initialize - exception", false, [this] {
        if (!m_listenLink) {
            LogLine(CMonitor::Warning, "CVardoListener::Initialize - listener is not prepared");
            return false;
        }
        Route& route = TheRoute();
        std::lock_guard<std::recursive_mutex> guard(route.mutex);
        if (route.listener != nullptr && route.listener != this) {
            LogLine(CMonitor::Error, "CVardoListener::Initialize - another listener is listening");
            return false;
        }
        route.listener = this;
        m_listenLink->m_pIncomingMessage = &RouteIncomingMessage;
        return true;
    });
}

void CVardoListener::StopReceiving() {
    Route& route = TheRoute();
    std::lock_guard<std::recursive_mutex> guard(route.mutex);
    if (route.listener == this)
        route.listener = nullptr;
}

STDMETHODIMP CVardoListener::Advice(EN_EVENT_TYPE EventType, IUnknown* pUnkSink, ULONG* pdwCookie) {
    if (pdwCookie == nullptr)
        return E_INVALIDARG;
    *pdwCookie = 0;
    return Guarded("CVardoListener::Advice - exception", S_OK, [&] {
        if (pUnkSink == nullptr) {
            LogLine(CMonitor::Error, "CVardoListener::Advise - invalid sink");
            return S_OK;
        }
        if (EventType == EVENT_INVALID) {
            LogLine(CMonitor::Error, "CVardoListener::Advise - invalid event type");
            return S_OK;
        }
        CComPtr<IGlobalInterfaceTable> table;
        if (const HRESULT hr = OpenTable(table); FAILED(hr)) {
            LogFormat(CMonitor::Error, "CVardoListener::Advise - creating GIT failed: %s", SystemText(hr));
            return S_OK;
        }
        DWORD tableCookie = 0;
        if (const HRESULT hr = table->RegisterInterfaceInGlobal(pUnkSink, uuidof<_IAlarmEvents>(), &tableCookie);
            FAILED(hr)) {
            LogFormat(CMonitor::Error, "CVardoListener::Advise - register sink in global failed: %s", SystemText(hr));
            return S_OK;
        }
        zuk::CNYXSingleLock lock(&m_lock, __FILE__, __LINE__, true);
        if (++m_lastCookie == 0) // 0 marks a failed registration
            ++m_lastCookie;
        m_clients.push_back({static_cast<DWORD>(EventType), CComPtr<IUnknown>(pUnkSink), m_lastCookie, tableCookie});
        *pdwCookie = m_lastCookie;
        return S_OK;
    });
}

void CVardoListener::RemoveClient(IGlobalInterfaceTable& table, DWORD cookie, const char* failureFormat) {
    zuk::CNYXSingleLock lock(&m_lock, __FILE__, __LINE__, true);
    const auto found = std::find_if(m_clients.begin(), m_clients.end(),
                                    [cookie](const CAdvicedClients& client) { return client.cookie == cookie; });
    if (found == m_clients.end())
        return;
    const HRESULT hr = table.RevokeInterfaceFromGlobal(found->tableCookie);
    if (FAILED(hr) && failureFormat != nullptr)
        LogFormat(CMonitor::Error, failureFormat, SystemText(hr));
    m_clients.erase(found);
}

STDMETHODIMP CVardoListener::Unadvice(ULONG dwCookie, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    VariantInit(pResult);
    try {
        CComPtr<IGlobalInterfaceTable> table;
        if (const HRESULT hr = OpenTable(table); FAILED(hr)) {
            LogFormat(CMonitor::Error, "CVardoListener::Unadvice - creating GIT failed: %s", SystemText(hr));
            return S_OK;
        }
        Guarded("CVardoListener::Unadvice - exception removing advice", 0, [&] {
            RemoveClient(*table, dwCookie, "CVardoListener::Unadvice - revoke interface from global failed: %s");
            return 0;
        });
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoListener::Unadvice - exception");
    }
    CVariantArg::Write<bool>(pResult, true);
    return S_OK;
}

void CVardoListener::ForgetUnusedConnections() {
    // A count of 1 after the probe is this list's own reference.
    std::erase_if(m_connections, [](const CComPtr<IVardoConnection>& connection) {
        connection->AddRef();
        return connection->Release() == 1;
    });
}

STDMETHODIMP CVardoListener::GetActiveConnection(IVardoConnection** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CVardoListener::GetActiveConnection - exception", S_OK, [&] {
        if (!m_listenLink)
            return S_OK;
        CComObject<CVardoConnection>* created = nullptr;
        if (FAILED(CComObject<CVardoConnection>::CreateInstance(&created))) {
            LogLine(CMonitor::Error, "CVardoListener::GetActiveConnection - cannot create connection object");
            return S_OK;
        }
        CComPtr<IVardoConnection> connection(created);
        created->AttachLink(m_listenLink.get(), m_linkKind, 0, false);
        // Kept so that the connection can be cut off the link before the link goes.
        zuk::CNYXSingleLock lock(&m_lock, __FILE__, __LINE__, true);
        ForgetUnusedConnections();
        m_connections.push_back(connection);
        return connection->QueryInterface(IID_IVardoConnection, reinterpret_cast<void**>(pVal));
    });
}

void CVardoListener::DropAllClients() {
    CComPtr<IGlobalInterfaceTable> table;
    const bool haveTable = SUCCEEDED(OpenTable(table));
    zuk::CNYXSingleLock lock(&m_lock, __FILE__, __LINE__, true);
    for (const CAdvicedClients& client : m_clients)
        if (haveTable)
            table->RevokeInterfaceFromGlobal(client.tableCookie);
    m_clients.clear();
}

STDMETHODIMP CVardoListener::Stop(VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    Guarded("CVardoListener::Stop - exception", 0, [this] {
        // Off the route first, outside the listener lock: stopping the link waits for its listen
        // thread, which may be on its way to that lock with a frame.
        StopReceiving();
        if (m_listenLink && m_listenLink->m_bListening)
            m_listenLink->StopListen();
        DropAllClients();
        return 0;
    });
    CVariantArg::Write<bool>(bResult, true);
    return S_OK;
}

void CVardoListener::SendResponse(WORD code) {
    Guarded("CVardoListener::SendResponse - exception", 0, [&] {
        if (!m_listenLink) {
            LogLine(CMonitor::Error, "CVardoListener::SendResponse - invalid connection -> restart application");
            return 0;
        }
        zuk::DString empty;
        SHORT response = static_cast<SHORT>(code);
        m_listenLink->SndRcv(empty, response, 0, 0, 0, 0);
        return 0;
    });
}

CISDN_Connection* CVardoListener::IsdnLink() const {
    return dynamic_cast<CISDN_Connection*>(m_listenLink.get());
}

void CVardoListener::Refuse(const char* format, const CString& what) {
    LogFormat(CMonitor::Error, format, what.GetString());
    SendResponse(kMalformed);
    if (m_listenLink)
        m_listenLink->HangUp();
}

void CVardoListener::Dispatch(IGlobalInterfaceTable& table, IVardoAlarm* alarm, EN_EVENT_TYPE type) {
    // A sink may advise or unadvise from inside SetMessage: walk the cookies as they were and
    // look each entry up again before its call.
    std::vector<CAdvicedClients> matching;
    for (const CAdvicedClients& client : m_clients)
        if (client.eventType == static_cast<DWORD>(type) || client.eventType == static_cast<DWORD>(EVENT_ALL))
            matching.push_back(client);
    for (const CAdvicedClients& client : matching) {
        const bool stillAdvised = std::any_of(m_clients.begin(), m_clients.end(),
                                              [&](const CAdvicedClients& c) { return c.cookie == client.cookie; });
        if (!stillAdvised)
            continue;
        CComPtr<_IAlarmEvents> sink;
        const HRESULT fetched =
            table.GetInterfaceFromGlobal(client.tableCookie, uuidof<_IAlarmEvents>(), reinterpret_cast<void**>(&sink));
        if (FAILED(fetched) || !sink) {
            LogFormat(CMonitor::Error,
                      "CVardoListener::CallBackEventFunction - invalid callback interface with cookie: %d (removing)",
                      client.cookie);
            RemoveClient(table, client.cookie, nullptr);
            continue;
        }
        HRESULT hr = S_OK;
        try {
            hr = sink->SetMessage(alarm);
        } catch (...) {
            LogFormat(CMonitor::Error,
                      "CVardoListener::CallBackEventFunction - exception on callback with cookie: %d (removing)",
                      client.cookie);
            RemoveClient(table, client.cookie, nullptr);
            continue;
        }
        if (FAILED(hr))
            LogFormat(CMonitor::Error,
                      "CVardoListener::CallBackEventFunction - error on callback with cookie: %d, %s: ", client.cookie,
                      SystemText(hr));
        else
            LogFormat(CMonitor::Info, "CVardoListener::CallBackEventFunction - callback succeded cookie: %d",
                      client.cookie);
    }
}

void CVardoListener::CallBackEventFunction(WORD, zuk::DString* payload) {
    zuk::CNYXSingleLock lock(&m_lock, __FILE__, __LINE__, false);
    try {
        LogLine(CMonitor::Info, "CVardoListener::CallBackEventFunction - message entry");
        CVardoAlarm::Fields fields;
        if (payload == nullptr || !ParseMessage(*payload, fields)) {
            SendResponse(kMalformed);
            return;
        }
        CISDN_Connection* isdn = IsdnLink();
        const CString number = isdn != nullptr ? isdn->GetCallingNumber() : CString();
        LogFormat(CMonitor::Notice, "CVardoListener::CallBackEventFunction - alarm call from '%s' ID '%s' number '%s'",
                  fields.name.GetString(), fields.id.GetString(), number.GetString());
        if (!IsAllowed(kAllowListValue, fields.id)) {
            Refuse("CVardoListener::CallBackEventFunction - ID '%s' is not allowed - call refused", fields.id);
            return;
        }
        if (isdn != nullptr && !IsAllowed(kAllowNumbersValue, number)) {
            Refuse("CVardoListener::CallBackEventFunction - number '%s' is not allowed - call refused", number);
            return;
        }
        zuk::CDateTime now;
        now.SetCurrentTime(true, false);
        fields.transmissionTime = now.GetDATE();
        CComObject<CVardoAlarm>* created = nullptr;
        if (FAILED(CComObject<CVardoAlarm>::CreateInstance(&created))) {
            LogLine(CMonitor::Error, "CVardoListener::CallBackEventFunction - cannot create alarm object");
            SendResponse(kMalformed);
            return;
        }
        CComPtr<IVardoAlarm> alarm(created);
        created->SetFields(fields);
        CComPtr<IGlobalInterfaceTable> table;
        if (const HRESULT hr = OpenTable(table); FAILED(hr)) {
            LogFormat(CMonitor::Error, "CVardoListener::CallBackEventFunction - creating GIT failed: %s",
                      SystemText(hr));
            SendResponse(kNotDispatched);
            return;
        }
        lock.Lock();
        Dispatch(*table, alarm, fields.type);
        SendResponse(kHandled);
        Sleep(kHangUpDelayMs);
        if (m_listenLink)
            m_listenLink->HangUp();
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoListener::CallBackEventFunction - exception");
    }
}
