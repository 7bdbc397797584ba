// The far end of an ISDN call over the fake CAPI driver: it carries the B channel of the dialled
// call to the device simulator over loopback TCP and back, so that the device on the far side of
// the call is a real one. The bridge may stand before the call is dialled; the device speaks only
// when it is spoken to.
#pragma once

#include <cstdint>
#include <thread>

namespace sim {

class IsdnFarEnd {
public:
    explicit IsdnFarEnd(std::uint16_t devicePort);
    ~IsdnFarEnd();
    IsdnFarEnd(const IsdnFarEnd&) = delete;
    IsdnFarEnd& operator=(const IsdnFarEnd&) = delete;

    bool Connected() const { return m_connected; }

private:
    void Read();

    int m_socket = -1;
    bool m_connected = false;
    std::thread m_reader;
};

} // namespace sim
