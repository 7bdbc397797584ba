// lrzsz's `sb --ymodem -k` as the Y-Modem sender behind a pseudo-terminal. The bridge passes the
// bytes both ways and can damage them on the way: one byte of the sender's stream flipped once
// (a bad block), or one acknowledgement of the receiver turned into a NAK once (so that the
// sender repeats a block the receiver already took).
#pragma once

#include "PtyEndpoint.h"

#include <sys/types.h>

#include <mutex>

namespace mbussim {

class SbBridge : public PtyEndpoint {
public:
    SbBridge() = default;
    ~SbBridge() override;

    // Offset in the sender's byte stream of a byte to damage once; -1: none.
    long corruptOffset = -1;
    // Which acknowledgement of the receiver (counted from 1, the header's included) becomes a NAK.
    int nakAcknowledgement = 0;

    // Starts the pty and the sender for one file.
    bool Start(const std::string& file);
    // Waits for the sender to end; its exit status, -1 when it had to be killed.
    int Finish(int seconds);

protected:
    void OnBytes(const std::uint8_t* data, std::size_t length) override;

private:
    void PumpSender();

    pid_t m_pid = -1;
    // The pty's reader writes to the sender while a test's Finish may close that end: the lock
    // keeps the write from reaching a closed (or meanwhile reused) descriptor.
    std::mutex m_toSenderLock;
    int m_toSender = -1;
    int m_fromSender = -1;
    std::thread m_pump;
    std::atomic<bool> m_pumping{false};
    long m_sent = 0;
    int m_acks = 0;
};

} // namespace mbussim
