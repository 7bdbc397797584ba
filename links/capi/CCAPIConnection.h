// One CAPI 2.0 application with room for one ISDN call. A worker thread registers the
// application, polls the driver and drives the call through its states; the owner's threads
// place and clear calls, listen and send data. Callbacks reach the owning CZukCAPI20 on the
// worker thread, under the connection's lock.
#pragma once

#include "afx/CString.h"
#include "links/capi/CCAPI20Access.h"
#include "links/capi/CMSG.h"
#include "win/Windows.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/CNYXCriticalSection.h"

#include <atomic>
#include <vector>

class CZukCAPI20;

class CCAPIConnection {
public:
    // Dial states.
    static constexpr int DialIdle = 0;
    static constexpr int DialRequested = 1;
    static constexpr int DialConnected = 4;

    explicit CCAPIConnection(CZukCAPI20* owner);
    ~CCAPIConnection();
    CCAPIConnection(const CCAPIConnection&) = delete;
    CCAPIConnection& operator=(const CCAPIConnection&) = delete;

    bool Initialize();
    bool Connect(const char* calledNumber, const char* callingNumber, WORD cipValue, WORD b1Protocol, WORD b2Protocol,
                 WORD b3Protocol, CapiStruct b3Configuration);
    // 0, or the first failing driver code.
    DWORD Listen(DWORD cipMask);
    bool Hangup();
    // The length on success, 0 on failure.
    WORD SendData_h(const BYTE* data, WORD length, WORD firstDataHandle);

    void SetMsn(const char* msn);
    // The calling party's digits of the call in the slot; empty without a call or a number.
    CString CallingNumber();
    int DialState() const { return m_dialState; }
    CString LastError();

private:
    // Call states.
    enum CallState { Idle, SettingUp, DConnected, B3SettingUp, DataConnected, B3Clearing, Clearing };

    struct CallSlot {
        bool inUse = false;
        DWORD plci = NoId;
        DWORD ncci = NoId;
        BYTE controller = 0;
        int state = Idle;
        bool initiator = false;
        std::vector<BYTE> called; // length-prefixed CAPI structs
        std::vector<BYTE> calling;
    };

    using Handler = void (CCAPIConnection::*)(const CMSG&);
    struct Dispatch {
        BYTE command;
        Handler handler; // null: nothing to do
    };
    static const Dispatch kConfirmations[];
    static const Dispatch kFailedConfirmations[];
    static const Dispatch kIndications[];

    static constexpr DWORD NoId = 0xFFFFFFFFu;

    static DWORD ThreadEntry(LPVOID self);
    void WorkerThread();
    void RunMessageLoop();
    bool RegisterCAPI();
    void ReleaseCAPI();
    void Handle_CAPI_Msg();
    void Handle_Confirmation(const CMSG& msg);
    void Handle_Indication(const CMSG& msg);
    static bool Run(const Dispatch* table, std::size_t count, CCAPIConnection& self, const CMSG& msg, bool& known);

    // Confirmations, Info below 0x100.
    void OnConnectConf(const CMSG& msg);
    void OnDisconnectConf(const CMSG& msg);
    void OnListenConf(const CMSG& msg);
    void OnConnectB3Conf(const CMSG& msg);
    void OnDisconnectB3Conf(const CMSG& msg);
    void OnDataB3Conf(const CMSG& msg);
    // Confirmations, Info 0x100 or more.
    void OnAlertConfFailed(const CMSG& msg);
    void OnConnectConfFailed(const CMSG& msg);
    void OnDisconnectConfFailed(const CMSG& msg);
    void OnListenConfFailed(const CMSG& msg);
    void OnInfoConfFailed(const CMSG& msg);
    void OnConnectB3ConfFailed(const CMSG& msg);
    void OnDisconnectB3ConfFailed(const CMSG& msg);
    // Indications.
    void OnConnectInd(const CMSG& msg);
    void OnConnectActiveInd(const CMSG& msg);
    void OnDisconnectInd(const CMSG& msg);
    void OnInfoInd(const CMSG& msg);
    void OnConnectB3Ind(const CMSG& msg);
    void OnConnectB3ActiveInd(const CMSG& msg);
    void OnDisconnectB3Ind(const CMSG& msg);
    void OnDataB3Ind(const CMSG& msg);
    void OnResetB3Ind(const CMSG& msg);

    void IncomingCall(const CMSG& msg);
    void DataAvailable(const BYTE* data, WORD length);
    bool SendData(const BYTE* data, WORD length, WORD dataHandle);
    // Puts a response to `indication` with its message number and address; `fill` sets the rest.
    template <class Fill> void Respond(const CMSG& indication, Fill&& fill);
    void Respond(const CMSG& indication);
    DWORD Request(BYTE command, DWORD address);

    bool SlotTaken() const { return m_slotIndex != -1; }
    void SetState(int state);
    void FreeSlot();
    BYTE ChooseController();
    static CString CalledDigits(const std::vector<BYTE>& called);
    static CString CallingDigits(const std::vector<BYTE>& calling);
    static std::vector<BYTE> CopyStruct(CapiStruct s);

    // Logs a line and keeps it as the last diagnostic text.
    template <typename... Args> void Log(zuk::CMonitor::Level level, const char* format, const Args&... args);
    // Keeps a line as the last diagnostic text without logging it.
    template <typename... Args> void Diagnose(const char* format, const Args&... args);

    CCAPI20Access m_access;
    CZukCAPI20* m_owner;
    std::atomic<WORD> m_applId{0};
    std::atomic<bool> m_ready{false};
    DWORD m_controllers = 0;

    CallSlot m_slot;
    int m_slotIndex = -1;
    std::atomic<int> m_dialState{DialIdle};
    WORD m_listenInfoMask = 0;
    CString m_msn;

    CMSG m_receive{};
    CMSG m_send{};

    CString m_lastError;
    CString m_lastDiagnostic;

    zuk::CNYXCriticalSection m_lock; // "CapiCon"
    HANDLE m_initEvent = nullptr;
    HANDLE m_stopEvent = nullptr;
    HANDLE m_dataConfirmed = nullptr;
    HANDLE m_thread = nullptr;
};
