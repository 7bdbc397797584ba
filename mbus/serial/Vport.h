// The base through which the system drives the port library: one library handle, the library's
// event callbacks turned into virtual calls on the derived object, and forwarded open, close,
// read, write, option and error-text requests. The event slots run on the library's thread;
// derived classes guard what their handlers share. A close from any other thread returns only
// once no event slot runs any more, so that the object can go; a derived class whose slots use
// its own members closes in its own destructor.
#pragma once

#include "win/Windows.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

class Vport {
public:
    static constexpr int kErrorTextSize = 260;

    Vport();
    // Closes an open port as Close does. Not virtual: owners destroy derived objects through
    // their own type.
    ~Vport();
    Vport(const Vport&) = delete;
    Vport& operator=(const Vport&) = delete;

    // 0 without doing anything when a port is open; otherwise the library's handle, negative on
    // failure.
    int Open(const char* description);
    // Closes the port; off the library's thread, it also waits for a slot still running (one
    // that closed the port itself, for example) to return.
    int Close();
    int Read(char* buffer, int capacity);
    int Write(const char* data, int length);
    int WriteBytes(const char* data, int length) { return Write(data, length); }
    int SetOption(int option, int value);
    // A buffer of kErrorTextSize characters; a null buffer is left alone.
    void GetErrorText(char* buffer);
    bool IsPortOpen() const { return m_handle >= 0; }
    // Waits up to `milliseconds` (the layer's clock) for the port to be closed, by a slot for
    // example; true when it is.
    bool AwaitClosed(DWORD milliseconds);

    virtual void OnCONNECT() {}
    virtual void OnCANREAD() {}
    virtual void OnEVENT04() {}
    virtual void OnDISCONNECT() {}
    virtual void OnERROR() {}
    virtual void OnEVENT20() {}
    virtual void OnEVENT40() {}

    // Runs one event slot on the library's thread, noted as running.
    void Dispatch(void (Vport::*slot)());

protected:
    void RegisterEvents();

    // Atomic: the library's thread closes the port from OnDISCONNECT while the owner's thread
    // may be calling through the same handle.
    std::atomic<int> m_handle{-1};

private:
    void AwaitSlots();

    HANDLE m_hClosed; // set while no port is open
    std::mutex m_slotLock;
    std::condition_variable m_slotsDone;
    int m_runningSlots = 0;
};
