#include "links/capi/CCAPIConnection.h"

#include "com/ComApi.h"
#include "links/capi/CCapiMessageCodec.h"
#include "links/capi/CZukCAPI20.h"
#include "zukcommon/Log.h"

#include <cstring>

namespace {

// Registration of the application.
constexpr DWORD kMessageBufferSize = capi::MessageBufferSize;
constexpr DWORD kMaxLogicalConnections = 2;
constexpr DWORD kMaxB3Blocks = 7;
constexpr WORD kMaxB3Length = 2048;

constexpr DWORD kInitTimeoutMs = 3000;
constexpr DWORD kStopTimeoutMs = 10000;
constexpr DWORD kPollWithCallMs = 15;
constexpr DWORD kPollIdleMs = 100;
constexpr int kMessagesPerPass = 6;

constexpr WORD kInfoErrorBase = 0x100;
constexpr WORD kListenInfoMask = 0x1299;
// Reject values of CONNECT_RESP.
constexpr WORD kAccept = 0;
constexpr WORD kIgnoreCall = 1;
constexpr WORD kRejectNormalClearing = 2;
// DATA_B3_IND flags 4 to 15 are reserved: data with any of them set is not taken.
constexpr WORD kReservedDataFlags = 0xFFF0;

constexpr BYTE kCalledNumberType = 0x80;
constexpr BYTE kCallingNumberType = 0x00;
constexpr BYTE kCallingNumberPresentation = 0x80;

struct ListenError {
    WORD info;
    const char* text;
};
constexpr ListenError kListenErrors[] = {
    {0x2002, "CCAPIConnection::Handle_Confirmation - Illegal controller"},
    {0x2005, "CCAPIConnection::Handle_Confirmation - No Listen resources available"},
    {0x2007, "CCAPIConnection::Handle_Confirmation - Illegal message parameter coding"},
};

std::vector<BYTE> NumberStruct(std::initializer_list<BYTE> prefix, const char* digits) {
    std::vector<BYTE> content(prefix);
    content.insert(content.end(), digits, digits + std::strlen(digits));
    return CCapiMessageCodec::MakeStruct(content.data(), content.size());
}

// Digits of a party-number struct after its `skip` type octets; empty when it holds none.
CString Digits(const std::vector<BYTE>& number, std::size_t skip) {
    std::size_t length = 0;
    const BYTE* content = CCapiMessageCodec::StructContent(number.empty() ? nullptr : number.data(), length);
    if (length <= skip)
        return CString();
    return CString(reinterpret_cast<const char*>(content + skip), static_cast<int>(length - skip));
}

class Lock {
public:
    explicit Lock(zuk::CNYXCriticalSection& section) : m_section(section) { m_section.Lock(); }
    ~Lock() { m_section.Unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    zuk::CNYXCriticalSection& m_section;
};

} // namespace

using namespace capi;
using zuk::Guarded;

const CCAPIConnection::Dispatch CCAPIConnection::kConfirmations[] = {
    {CONNECT, &CCAPIConnection::OnConnectConf},
    {DISCONNECT, &CCAPIConnection::OnDisconnectConf},
    {LISTEN, &CCAPIConnection::OnListenConf},
    {CONNECT_B3, &CCAPIConnection::OnConnectB3Conf},
    {DISCONNECT_B3, &CCAPIConnection::OnDisconnectB3Conf},
    {DATA_B3, &CCAPIConnection::OnDataB3Conf},
    {ALERT, nullptr},
    {INFO, nullptr},
    {SELECT_B_PROTOCOL, nullptr},
    {FACILITY, nullptr},
    {MANUFACTURER, nullptr},
};

const CCAPIConnection::Dispatch CCAPIConnection::kFailedConfirmations[] = {
    {ALERT, &CCAPIConnection::OnAlertConfFailed},
    {CONNECT, &CCAPIConnection::OnConnectConfFailed},
    {DISCONNECT, &CCAPIConnection::OnDisconnectConfFailed},
    {LISTEN, &CCAPIConnection::OnListenConfFailed},
    {INFO, &CCAPIConnection::OnInfoConfFailed},
    {CONNECT_B3, &CCAPIConnection::OnConnectB3ConfFailed},
    {DISCONNECT_B3, &CCAPIConnection::OnDisconnectB3ConfFailed},
    {DATA_B3, &CCAPIConnection::OnDataB3Conf},
};

const CCAPIConnection::Dispatch CCAPIConnection::kIndications[] = {
    {CONNECT, &CCAPIConnection::OnConnectInd},
    {CONNECT_ACTIVE, &CCAPIConnection::OnConnectActiveInd},
    {DISCONNECT, &CCAPIConnection::OnDisconnectInd},
    {INFO, &CCAPIConnection::OnInfoInd},
    {CONNECT_B3, &CCAPIConnection::OnConnectB3Ind},
    {CONNECT_B3_ACTIVE, &CCAPIConnection::OnConnectB3ActiveInd},
    {DISCONNECT_B3, &CCAPIConnection::OnDisconnectB3Ind},
    {DATA_B3, &CCAPIConnection::OnDataB3Ind},
    {RESET_B3, &CCAPIConnection::OnResetB3Ind},
    {FACILITY, nullptr},
    {MANUFACTURER, nullptr},
    {CONNECT_B3_T90_ACTIVE, nullptr},
};

template <typename... Args>
void CCAPIConnection::Log(zuk::CMonitor::Level level, const char* format, const Args&... args) {
    Diagnose(format, args...);
    Lock lock(m_lock);
    zuk::LogLine(level, m_lastDiagnostic);
}

template <typename... Args> void CCAPIConnection::Diagnose(const char* format, const Args&... args) {
    CString text(afx::FormatTyped(format, args...));
    Lock lock(m_lock);
    m_lastDiagnostic = text;
}

CCAPIConnection::CCAPIConnection(CZukCAPI20* owner) : m_owner(owner) {
    m_lock.init("CapiCon");
    m_initEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_stopEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    m_dataConfirmed = CreateEvent(nullptr, TRUE, FALSE, nullptr);
}

CCAPIConnection::~CCAPIConnection() {
    if (m_thread != nullptr) {
        SetEvent(m_stopEvent);
        {
            Lock lock(m_lock);
            Listen(0);
        }
        if (WaitForSingleObject(m_thread, kStopTimeoutMs) != WAIT_OBJECT_0)
            Log(zuk::CMonitor::Notice, "CCAPIConnection::~CCAPIConnection - worker thread does not respond");
        else
            Log(zuk::CMonitor::Info, "CCAPIConnection::~CCAPIConnection - worker thread stopped");
        Sleep(10);
        CloseHandle(m_thread);
    }
    CloseHandle(m_initEvent);
    CloseHandle(m_stopEvent);
    CloseHandle(m_dataConfirmed);
    m_access.UnloadCapi();
}

CString CCAPIConnection::LastError() {
    Lock lock(m_lock);
    return m_lastError;
}

void CCAPIConnection::SetMsn(const char* msn) {
    Lock lock(m_lock);
    m_msn = msn != nullptr ? msn : "";
}

bool CCAPIConnection::Initialize() {
    if (m_thread != nullptr) {
        Log(zuk::CMonitor::Notice, "CCAPIConnection::Initialize - already done");
        return false;
    }
    ResetEvent(m_initEvent);
    m_thread = CreateThread(nullptr, 0, &CCAPIConnection::ThreadEntry, this, 0, nullptr);
    if (m_thread == nullptr || WaitForSingleObject(m_initEvent, kInitTimeoutMs) != WAIT_OBJECT_0) {
        Log(zuk::CMonitor::Notice, "CCAPIConnection::Initialize - no response");
    } else if (m_ready) {
        Lock lock(m_lock);
        char manufacturer[64];
        DWORD capiMajor = 0, capiMinor = 0, manuMajor = 0, manuMinor = 0;
        m_access.CAPI20_GET_MANUFACTURER(manufacturer);
        m_access.CAPI20_GET_VERSION(capiMajor, capiMinor, manuMajor, manuMinor);
        Log(zuk::CMonitor::Info, "CCAPIConnection::Initialize - succeeded '%s' Version: 'C%i.%i M%i.%i'", manufacturer,
            int(capiMajor), int(capiMinor), int(manuMajor), int(manuMinor));
    } else {
        Log(zuk::CMonitor::Info, "CCAPIConnection::Initialize - failed");
    }
    return m_ready;
}

DWORD CCAPIConnection::ThreadEntry(LPVOID self) {
    static_cast<CCAPIConnection*>(self)->WorkerThread();
    return 0;
}

void CCAPIConnection::WorkerThread() {
    CoInitialize(nullptr);
    Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - start");
    m_ready = false;
    {
        Lock lock(m_lock);
        m_lastError.Empty();
    }
    const bool registered = Guarded("CCAPIConnection::WorkerThread - exception on initialisation", false, [&] {
        if (m_access.LoadDynamicCapi() != 0) {
            Lock lock(m_lock);
            m_lastError = "CAPI not installed";
            Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - CAPI not installed");
            return false;
        }
        Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - CAPI loaded");
        if (!RegisterCAPI()) {
            Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - CAPI initialisation failed");
            return false;
        }
        return true;
    });
    if (registered) {
        m_ready = true;
        Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - CAPI successfully initialized");
        SetEvent(m_initEvent);
        RunMessageLoop();
        ReleaseCAPI();
    }
    SetEvent(m_initEvent);
    Log(zuk::CMonitor::Info, "CCAPIConnection::WorkerThread - stopped");
    CoUninitialize();
}

void CCAPIConnection::RunMessageLoop() {
    for (;;) {
        bool callExists = false;
        Guarded("CCAPIConnection::WorkerThread - exception", false, [&] {
            Lock lock(m_lock);
            Handle_CAPI_Msg();
            callExists = SlotTaken() && m_slot.state != Idle;
            return true;
        });
        if (WaitForSingleObject(m_stopEvent, callExists ? kPollWithCallMs : kPollIdleMs) == WAIT_OBJECT_0)
            return;
    }
}

bool CCAPIConnection::RegisterCAPI() {
    return Guarded("CCAPIConnection::RegisterCAPI - exception", false, [&] {
        Lock lock(m_lock);
        if (!m_access.CAPI20_ISINSTALLED()) {
            m_lastError = "ISDN-driver not installed";
            Log(zuk::CMonitor::Error, "CCAPIConnection::RegisterCAPI - ISDN-driver not installed");
            return false;
        }
        DWORD error = 0;
        m_applId =
            m_access.CAPI20_REGISTER(kMessageBufferSize, kMaxLogicalConnections, kMaxB3Blocks, kMaxB3Length, error);
        if (m_applId == 0) {
            m_lastError = "Error registering the application";
            Log(zuk::CMonitor::Error,
                "CCAPIConnection::RegisterCAPI - Error: registering the application in function RegisterCAPI, "
                "code: %04X",
                error);
            return false;
        }
        BYTE profile[64];
        m_controllers = m_access.CAPI20_GET_PROFILE(0, profile) == 0 ? WORD(profile[0] | profile[1] << 8) : 0;
        if (m_controllers == 0) {
            m_lastError = "No ISDN-controller installed";
            Log(zuk::CMonitor::Error, "CCAPIConnection::RegisterCAPI - No ISDN-controller installed");
            // The application is of no use without a controller; give it back at once.
            ReleaseCAPI();
            return false;
        }
        return true;
    });
}

void CCAPIConnection::ReleaseCAPI() {
    Guarded("CCAPIConnection::ReleaseCAPI - exception", false, [&] {
        Lock lock(m_lock);
        const DWORD code = m_access.CAPI20_RELEASE(m_applId);
        if (code != 0)
            Log(zuk::CMonitor::Error,
                "CCAPIConnection::RegisterCAPI - Error: deregistering the application in function ReleaseCAPI, "
                "code: %04X",
                code);
        m_applId = 0;
        return true;
    });
}

void CCAPIConnection::Handle_CAPI_Msg() {
    for (int i = 0; i < kMessagesPerPass; ++i) {
        const DWORD code = m_access.CAPI_GET_CMSG(m_receive, m_applId);
        if (code == CCAPI20Access::QueueEmpty)
            return;
        if (code != 0) {
            Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_CAPI_Msg - CAPI_GET_CMSG returns Info != 0");
            return;
        }
        if (m_receive.Subcommand == CONF) {
            Handle_Confirmation(m_receive);
        } else if (m_receive.Subcommand == IND) {
            Handle_Indication(m_receive);
        } else {
            Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_CAPI_Msg - Unknown subcommand");
            return;
        }
    }
}

bool CCAPIConnection::Run(const Dispatch* table, std::size_t count, CCAPIConnection& self, const CMSG& msg,
                          bool& known) {
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].command != msg.Command)
            continue;
        known = true;
        if (table[i].handler != nullptr)
            (self.*table[i].handler)(msg);
        return true;
    }
    known = false;
    return false;
}

void CCAPIConnection::Handle_Confirmation(const CMSG& msg) {
    bool known = false;
    if (msg.Info < kInfoErrorBase) {
        if (!Run(kConfirmations, std::size(kConfirmations), *this, msg, known))
            Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - Confirmation '#%i' not handled",
                int(msg.Command));
        return;
    }
    Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - Info value 0x%x indicates error",
        unsigned(msg.Info));
    Run(kFailedConfirmations, std::size(kFailedConfirmations), *this, msg, known);
}

void CCAPIConnection::Handle_Indication(const CMSG& msg) {
    bool known = false;
    if (!Run(kIndications, std::size(kIndications), *this, msg, known))
        Log(zuk::CMonitor::Notice, "CCAPIConnection::Handle_Indication - Indication '#%i' not handled",
            int(msg.Command));
}

void CCAPIConnection::SetState(int state) {
    if (!SlotTaken())
        return;
    m_slot.state = state;
    if (state == DataConnected) {
        m_dialState = DialConnected;
        m_owner->OnCapiConnect();
    } else if (state == Idle) {
        m_slotIndex = -1;
        // The owner learns of the end with the object already idle, so that IsConnected agrees.
        const bool dialFailed = m_dialState == DialRequested;
        m_dialState = DialIdle;
        m_owner->OnCapiDisconnect();
        if (dialFailed) {
            const CString text = m_lastDiagnostic;
            m_owner->OnCapiError(text);
        }
    }
}

void CCAPIConnection::FreeSlot() {
    m_slot = CallSlot();
    m_slotIndex = -1;
}

// --- confirmations -------------------------------------------------------------------------

void CCAPIConnection::OnConnectConf(const CMSG& msg) {
    if (!SlotTaken())
        return;
    m_slot.plci = msg.adr;
    m_slot.controller = static_cast<BYTE>(msg.adr & 0xFF);
    m_slot.initiator = true;
    SetState(SettingUp);
}

void CCAPIConnection::OnDisconnectConf(const CMSG&) {
    SetState(Clearing);
}

void CCAPIConnection::OnListenConf(const CMSG&) {
    Log(zuk::CMonitor::Info, m_listenInfoMask != 0 ? "CCAPIConnection::Handle_Confirmation - listening"
                                                   : "CCAPIConnection::Handle_Confirmation - listening stopped");
}

void CCAPIConnection::OnConnectB3Conf(const CMSG& msg) {
    if (!SlotTaken())
        return;
    m_slot.ncci = msg.adr;
    SetState(B3SettingUp);
}

void CCAPIConnection::OnDisconnectB3Conf(const CMSG&) {
    if (!SlotTaken())
        return;
    m_slot.initiator = true;
    SetState(B3Clearing);
}

void CCAPIConnection::OnDataB3Conf(const CMSG&) {
    SetEvent(m_dataConfirmed);
}

void CCAPIConnection::OnAlertConfFailed(const CMSG&) {
    Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - Info != 0 in ALERT_CONF");
}

void CCAPIConnection::OnConnectConfFailed(const CMSG&) {
    SetState(SettingUp);
    SetState(Idle);
    FreeSlot();
}

void CCAPIConnection::OnDisconnectConfFailed(const CMSG&) {
    if (!SlotTaken())
        Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - invalid PLCI in DISCONNECT_CONF");
}

void CCAPIConnection::OnListenConfFailed(const CMSG& msg) {
    for (const ListenError& error : kListenErrors) {
        if (error.info == msg.Info) {
            Log(zuk::CMonitor::Error, error.text);
            return;
        }
    }
    Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - Info != 0 in LISTEN_CONF");
}

void CCAPIConnection::OnInfoConfFailed(const CMSG&) {
    Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - Info != 0 in INFO_CONF");
}

void CCAPIConnection::OnConnectB3ConfFailed(const CMSG&) {
    if (!SlotTaken()) {
        Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - invalid PLCI in CONNECT_B3_CONF");
        return;
    }
    Request(DISCONNECT, m_slot.plci);
}

void CCAPIConnection::OnDisconnectB3ConfFailed(const CMSG&) {
    if (!SlotTaken())
        Log(zuk::CMonitor::Error, "CCAPIConnection::Handle_Confirmation - invalid NCCI in DISCONNECT_B3_CONF");
}

// --- indications ---------------------------------------------------------------------------

void CCAPIConnection::OnConnectInd(const CMSG& msg) {
    if (m_slot.inUse) {
        Respond(msg, [](CMSG& resp) { resp.Reject = kRejectNormalClearing; });
        return;
    }
    m_slot.inUse = true;
    m_slotIndex = 0;
    m_slot.plci = msg.adr;
    m_slot.controller = static_cast<BYTE>(msg.adr & 0xFF);
    m_slot.called = CopyStruct(msg.CalledPartyNumber);
    m_slot.calling = CopyStruct(msg.CallingPartyNumber);
    const CString called = CalledDigits(m_slot.called);
    if (m_msn.IsEmpty() || m_msn == called) {
        Log(zuk::CMonitor::Info, "CCAPIConnection::Handle_Indication - CAPI_CONNECT from: '%s' to %s'",
            CallingDigits(m_slot.calling), called);
        Request(ALERT, msg.adr);
        SetState(SettingUp);
        IncomingCall(msg);
        return;
    }
    // A call for another number is not ours: tell the exchange so that another terminal may
    // take it, and keep the slot free for the calls that are.
    Log(zuk::CMonitor::Info, "CCAPIConnection::Handle_Indication - CAPI_CONNECT empty or no msn");
    Respond(msg, [](CMSG& resp) { resp.Reject = kIgnoreCall; });
    FreeSlot();
}

void CCAPIConnection::IncomingCall(const CMSG& msg) {
    Log(zuk::CMonitor::Info, "CCAPIConnection::IncomingCall - calling party number: %s", CallingDigits(m_slot.calling));
    Respond(msg, [](CMSG& resp) {
        resp.Reject = kAccept;
        resp.B1protocol = 0;
        resp.B2protocol = 0;
        resp.B3protocol = 0;
    });
}

void CCAPIConnection::OnConnectActiveInd(const CMSG& msg) {
    Respond(msg);
    SetState(DConnected);
    if (SlotTaken() && m_slot.initiator)
        Request(CONNECT_B3, m_slot.plci);
}

void CCAPIConnection::OnDisconnectInd(const CMSG& msg) {
    Respond(msg);
    // The exchange also clears calls that were refused while the slot was busy: only the
    // slot's own call frees it.
    if (!m_slot.inUse || m_slot.plci != msg.adr)
        return;
    SetState(Idle);
    FreeSlot();
}

void CCAPIConnection::OnInfoInd(const CMSG& msg) {
    Diagnose("CCAPIConnection::Handle_Indication - CAPI_INFO from: '%s' to %s'", CallingDigits(m_slot.calling),
             CalledDigits(m_slot.called));
    Respond(msg);
}

void CCAPIConnection::OnConnectB3Ind(const CMSG& msg) {
    if (SlotTaken())
        m_slot.ncci = msg.adr;
    Respond(msg, [](CMSG& resp) { resp.Reject = kAccept; });
    SetState(B3SettingUp);
}

void CCAPIConnection::OnConnectB3ActiveInd(const CMSG& msg) {
    Diagnose("CCAPIConnection::Handle_Indication - CAPI_CONNECT_B3_ACTIVE msg #%i", int(msg.Messagenumber));
    if (SlotTaken())
        m_slot.initiator = true;
    Respond(msg);
    SetState(DataConnected);
}

void CCAPIConnection::OnDisconnectB3Ind(const CMSG& msg) {
    if (SlotTaken())
        m_slot.ncci = NoId;
    Respond(msg);
    SetState(DConnected);
    if (SlotTaken() && m_slot.initiator)
        Request(DISCONNECT, m_slot.plci);
}

void CCAPIConnection::OnDataB3Ind(const CMSG& msg) {
    if (msg.DataLength > 0) {
        if ((msg.Flags & kReservedDataFlags) != 0 || msg.Data == nullptr)
            Log(zuk::CMonitor::Notice, "CCAPIConnection::Handle_Indication - CAPI reports invalide frame data");
        else
            DataAvailable(msg.Data, msg.DataLength);
    }
    const WORD handle = msg.DataHandle;
    Respond(msg, [handle](CMSG& resp) { resp.DataHandle = handle; });
}

void CCAPIConnection::OnResetB3Ind(const CMSG& msg) {
    Respond(msg);
}

void CCAPIConnection::DataAvailable(const BYTE* data, WORD length) {
    if (length == 0 || length == 0xFFFF) {
        Log(zuk::CMonitor::Error, "CCAPIConnection::DataAvailable - invalid data");
        return;
    }
    try {
        m_owner->OnCapiData(data, length);
    } catch (...) {
        Log(zuk::CMonitor::Error, "CCAPIConnection::DataAvailable - exception OnCapiData (DL: %u)", unsigned(length));
    }
}

// --- outgoing messages ---------------------------------------------------------------------

template <class Fill> void CCAPIConnection::Respond(const CMSG& indication, Fill&& fill) {
    m_access.CAPI_CMSG_HEADER(m_send, m_applId, indication.Command, RESP, indication.Messagenumber, indication.adr);
    fill(m_send);
    m_access.CAPI_PUT_CMSG(m_send);
}

void CCAPIConnection::Respond(const CMSG& indication) {
    Respond(indication, [](CMSG&) {});
}

DWORD CCAPIConnection::Request(BYTE command, DWORD address) {
    m_access.CAPI_CMSG_HEADER(m_send, m_applId, command, REQ, 0, address);
    return static_cast<DWORD>(m_access.CAPI_PUT_CMSG(m_send));
}

BYTE CCAPIConnection::ChooseController() {
    for (DWORD controller = 1; controller <= m_controllers && controller <= 0xFF; ++controller) {
        BYTE profile[64];
        if (m_access.CAPI20_GET_PROFILE(controller, profile) != 0)
            continue;
        const WORD bChannels = WORD(profile[2] | profile[3] << 8);
        const WORD callsHere = m_slot.inUse && m_slot.controller == controller ? 1 : 0;
        if (bChannels > callsHere)
            return static_cast<BYTE>(controller);
    }
    return 1;
}

bool CCAPIConnection::Connect(const char* calledNumber, const char* callingNumber, WORD cipValue, WORD b1Protocol,
                              WORD b2Protocol, WORD b3Protocol, CapiStruct b3Configuration) {
    return Guarded("CCAPIConnection::Connect - exception", false, [&] {
        Lock lock(m_lock);
        const BYTE controller = ChooseController();
        if (m_slot.inUse) {
            m_lastError = "no available connection identifiers";
            Log(zuk::CMonitor::Error, "CCAPIConnection::Connect - no available connection identifiers");
            return false;
        }
        m_slot = CallSlot();
        m_slot.inUse = true;
        m_slotIndex = 0;
        m_slot.called = NumberStruct({kCalledNumberType}, calledNumber != nullptr ? calledNumber : "");
        if (callingNumber != nullptr && *callingNumber != '\0')
            m_slot.calling = NumberStruct({kCallingNumberType, kCallingNumberPresentation}, callingNumber);

        m_access.CAPI_CMSG_HEADER(m_send, m_applId, CONNECT, REQ, 0, controller);
        m_send.CIPValue = cipValue;
        m_send.CalledPartyNumber = m_slot.called.data();
        m_send.CallingPartyNumber = m_slot.calling.empty() ? nullptr : m_slot.calling.data();
        m_send.B1protocol = b1Protocol;
        m_send.B2protocol = b2Protocol;
        m_send.B3protocol = b3Protocol;
        m_send.B3configuration = b3Configuration;
        const int code = m_access.CAPI_PUT_CMSG(m_send);
        if (code != 0) {
            FreeSlot();
            m_lastError = CCAPI20Access::InfoText(static_cast<unsigned>(code));
            Log(zuk::CMonitor::Error, "CCAPIConnection::Connect - %s", m_lastError);
            return false;
        }
        m_dialState = DialRequested;
        return true;
    });
}

DWORD CCAPIConnection::Listen(DWORD cipMask) {
    Lock lock(m_lock);
    // Without a registered application there is nothing to listen with.
    if (!m_ready)
        return static_cast<DWORD>(-1);
    m_listenInfoMask = cipMask != 0 ? kListenInfoMask : 0;
    for (DWORD controller = 1; controller <= m_controllers; ++controller) {
        m_access.CAPI_CMSG_HEADER(m_send, m_applId, LISTEN, REQ, 0, controller);
        m_send.InfoMask = m_listenInfoMask;
        m_send.CIPmask = cipMask;
        m_send.CIPmask2 = 0;
        const int code = m_access.CAPI_PUT_CMSG(m_send);
        if (code != 0)
            return static_cast<DWORD>(code);
    }
    return 0;
}

bool CCAPIConnection::Hangup() {
    try {
        Lock lock(m_lock);
        if (!m_slot.inUse || !SlotTaken() || m_slot.state == Idle || m_slot.state == Clearing)
            return true;
        m_slot.initiator = false;
        if (m_slot.state == B3SettingUp || m_slot.state == DataConnected)
            Request(DISCONNECT_B3, m_slot.ncci);
        else
            Request(DISCONNECT, m_slot.plci);
    } catch (...) {
        Log(zuk::CMonitor::Error, "CCAPIConnection::Hangup - exception");
    }
    return true;
}

bool CCAPIConnection::SendData(const BYTE* data, WORD length, WORD dataHandle) {
    if (length > capi::MessageBufferSize) {
        Log(zuk::CMonitor::Error, "CCAPIConnection::SendData - size of data block too large");
        return false;
    }
    m_access.CAPI_CMSG_HEADER(m_send, m_applId, DATA_B3, REQ, 0, m_slot.ncci);
    std::memcpy(m_send.buffer, data, length);
    m_send.Data = m_send.buffer;
    m_send.DataLength = length;
    m_send.DataHandle = dataHandle;
    m_send.Flags = 0;
    return m_access.CAPI_PUT_CMSG(m_send) == 0;
}

WORD CCAPIConnection::SendData_h(const BYTE* data, WORD length, WORD firstDataHandle) {
    return Guarded("CCAPIConnection::SendData_h - exception", WORD(0), [&]() -> WORD {
        {
            Lock lock(m_lock);
            if (!SlotTaken() || m_slot.state != DataConnected) {
                Log(zuk::CMonitor::Error, "CCAPIConnection::SendData_h - CAPI is not connected");
                return 0;
            }
        }
        const DWORD timeoutMs = DWORD(length) * 10 + 900;
        WORD handle = firstDataHandle;
        for (DWORD offset = 0; offset < length; offset += kMaxB3Length, ++handle) {
            const WORD piece = static_cast<WORD>(std::min<DWORD>(kMaxB3Length, length - offset));
            ResetEvent(m_dataConfirmed);
            Sleep(1);
            bool sent = false;
            {
                Lock lock(m_lock);
                sent = SendData(data + offset, piece, handle);
            }
            if (!sent) {
                Log(zuk::CMonitor::Error, "CCAPIConnection::SendData_h - unable to send data");
                return 0;
            }
            if (WaitForSingleObject(m_dataConfirmed, timeoutMs) != WAIT_OBJECT_0) {
                Log(zuk::CMonitor::Error, "CCAPIConnection::SendData_h - timed out");
                return 0;
            }
        }
        return length;
    });
}

CString CCAPIConnection::CallingNumber() {
    Lock lock(m_lock);
    return SlotTaken() ? CallingDigits(m_slot.calling) : CString();
}

CString CCAPIConnection::CalledDigits(const std::vector<BYTE>& called) {
    return Digits(called, 1);
}

CString CCAPIConnection::CallingDigits(const std::vector<BYTE>& calling) {
    return Digits(calling, 2);
}

std::vector<BYTE> CCAPIConnection::CopyStruct(CapiStruct s) {
    if (s == nullptr)
        return {};
    return std::vector<BYTE>(s, s + CCapiMessageCodec::StructSize(s));
}
