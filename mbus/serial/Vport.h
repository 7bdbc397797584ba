// The base through which the system drives the port library: one library handle, the library's
// event callbacks turned into virtual calls on the derived object, and forwarded open, close,
// read, write, option and error-text requests. The event slots run on the library's thread;
// derived classes guard what their handlers share.
#pragma once

#include <atomic>

class Vport {
public:
    static constexpr int kErrorTextSize = 260;

    Vport() = default;
    // Closes an open port. Not virtual: owners destroy derived objects through their own type.
    ~Vport();
    Vport(const Vport&) = delete;
    Vport& operator=(const Vport&) = delete;

    // 0 without doing anything when a port is open; otherwise the library's handle, negative on
    // failure.
    int Open(const char* description);
    int Close();
    int Read(char* buffer, int capacity);
    int Write(const char* data, int length);
    int WriteBytes(const char* data, int length) { return Write(data, length); }
    int SetOption(int option, int value);
    // A buffer of kErrorTextSize characters; a null buffer is left alone.
    void GetErrorText(char* buffer);
    bool IsPortOpen() const { return m_handle >= 0; }

    virtual void OnCONNECT() {}
    virtual void OnCANREAD() {}
    virtual void OnEVENT04() {}
    virtual void OnDISCONNECT() {}
    virtual void OnERROR() {}
    virtual void OnEVENT20() {}
    virtual void OnEVENT40() {}

protected:
    void RegisterEvents();

    // Atomic: the library's thread closes the port from OnDISCONNECT while the owner's thread
    // may be calling through the same handle.
    std::atomic<int> m_handle{-1};
};
