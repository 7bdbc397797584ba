// The sending side of one Y-Modem file (CRC mode, 1024-byte blocks), driven by the receiver's
// control bytes. Faults on request: one block sent corrupted once, one block sent twice.
#pragma once

#include "PtyEndpoint.h"

#include <functional>

namespace mbussim {

class YModemSender {
public:
    using Writer = std::function<void(const Bytes&)>;

    YModemSender(std::string name, Bytes file, Writer writer);

    // Block numbers counted from 1; 0 means no such fault.
    int corruptBlock = 0;
    int repeatBlock = 0;

    // One control byte of the receiver; false once the transfer has ended.
    bool OnControl(std::uint8_t byte);
    bool Finished() const { return m_state == State::Done; }
    bool Cancelled() const { return m_cancelled; }

private:
    enum class State { WaitHeaderRequest, WaitHeaderAck, WaitDataRequest, WaitBlockAck, WaitEotAck, Done };

    Bytes Block(int number) const;
    void SendBlock(int number);
    int BlockCount() const;

    std::string m_name;
    Bytes m_file;
    Writer m_write;
    State m_state = State::WaitHeaderRequest;
    int m_block = 0;
    int m_cans = 0;
    bool m_cancelled = false;
    bool m_corruptDone = false;
    bool m_repeatDone = false;
};

} // namespace mbussim
