// Time servers on loopback for the SNTP tests: a real chronyd that never touches the clock, and
// a fake server that answers each request in one chosen wrong way.
#pragma once

#include "AppTestSupport.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace apptest {

// A UDP port on 127.0.0.1 that nothing listens on (bound once, then released).
int FreeUdpPort();

class ChronyPeer {
public:
    ChronyPeer();
    ~ChronyPeer();
    ChronyPeer(const ChronyPeer&) = delete;
    ChronyPeer& operator=(const ChronyPeer&) = delete;

    bool Started() const { return m_process > 0; }
    int Port() const { return m_port; }
    // What chronyd wrote, for a failure message.
    std::string Output() const;

private:
    TempFolder m_folder{"app-chrony"};
    int m_port = 0;
    int m_process = -1;
};

class FakeTimeServer {
public:
    enum class Answer {
        Silent,
        Short,
        Zeroed,
        ClientMode,
        Version2,
        Stratum0,
        Stratum16,
        Unsynchronised,
        NoTransmit,
        OtherOriginate,
        Valid
    };

    explicit FakeTimeServer(Answer answer);
    // A valid answer whose receive and transmit times lie `offsetSeconds` from the request's.
    explicit FakeTimeServer(double offsetSeconds);
    ~FakeTimeServer();
    FakeTimeServer(const FakeTimeServer&) = delete;
    FakeTimeServer& operator=(const FakeTimeServer&) = delete;

    int Port() const { return m_port; }
    int Requests() const { return m_requests; }

private:
    void Start();
    void Serve();

    Answer m_answer;
    std::optional<double> m_offset;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

} // namespace apptest
