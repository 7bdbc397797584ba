// An ISDN B-channel data link over CAPI 2.0 for a derived class: initialise, dial or listen,
// write bytes, hang up, close. Received bytes and line changes come back through the four
// virtual callbacks, on the CAPI worker thread and under the connection's lock: they must
// return promptly and must not call WriteData (its confirmation arrives on that same thread).
// The CAPI library is loaded only when Initialize runs.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <memory>

class CCAPIConnection;

class CZukCAPI20 {
public:
    CZukCAPI20();
    CZukCAPI20(const CZukCAPI20&) = delete;
    CZukCAPI20& operator=(const CZukCAPI20&) = delete;

    // Replaces the connection object (dropping any call) and registers with CAPI; true when
    // registered.
    bool Initialize();
    // Requests a call to `number`; true when the driver accepted the request. The caller waits
    // for OnCapiConnect. The integer and the protocol are not used.
    bool Dial(int unused, const char* protocol, const char* number);
    // Listens for calls to `msn` (empty: every call): protocol "X.75" (any case) takes
    // unrestricted digital calls only, "STOP" ends listening, anything else takes every call.
    bool Listen(int unused, const char* protocol, const char* msn);
    // Bytes sent (a 16-bit count), 0 on failure.
    int WriteData(const BYTE* data, int length);
    bool Hangup();
    bool IsConnected();
    // The calling party's number of the call in progress (digits as the exchange sent them);
    // empty without a call, for a dialled call without an own number, or when withheld.
    CString GetCallingNumber();
    // Stops listening and releases CAPI.
    void CloseCapi();
    CString getLastCapiError();

protected:
    // The data of one received block; valid only during the call.
    virtual void OnCapiData(const BYTE* data, int length);
    // A dialled call ended before its data connection came up; the connection's last
    // diagnostic line.
    virtual void OnCapiError(const char* text);
    virtual void OnCapiDisconnect();
    virtual void OnCapiConnect();

public:
    virtual ~CZukCAPI20();

private:
    friend class CCAPIConnection;

    std::unique_ptr<CCAPIConnection> m_connection;
    bool m_listening = false;
};
