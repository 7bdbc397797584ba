// The device's serial M-Bus interface as its M-Bus master uses it: a serial line (in the tests a
// pseudo-terminal whose far end holds the meters) opened raw at the instruction's baud rate, one
// telegram sent and the answer frame taken. Written apart from the program's M-Bus library, so
// that the simulated device checks what that library and the meters do rather than repeating it.
#pragma once

#include "SimFrame.h"

#include <optional>
#include <string>

namespace sim {

class MBusLine {
public:
    explicit MBusLine(const std::string& path);
    ~MBusLine();
    MBusLine(const MBusLine&) = delete;
    MBusLine& operator=(const MBusLine&) = delete;

    // Opens the line at `baud` (300, 2400, 9600 or 19200); false for another rate or a line that
    // cannot be opened. An empty path is a port with nothing connected: it opens, and nothing
    // ever answers on it.
    bool Open(long baud);
    // Sends `telegram` and gives back the answer: a single character E5h, a short frame or a long
    // frame with its start, length, check sum and stop byte right. Nothing when no answer starts
    // within the answer time or what came is no frame (several meters answering at once).
    std::optional<Bytes> Exchange(const Bytes& telegram);

    static Bytes ShortTelegram(std::uint8_t c, std::uint8_t a);
    // At most 252 bytes of user data fit the length byte.
    static Bytes LongTelegram(std::uint8_t c, std::uint8_t a, std::uint8_t ci, const Bytes& userData);

private:
    // Appends what arrives within `waitMs`; false when nothing did.
    bool ReadSome(Bytes& received, int waitMs);
    static std::size_t FrameSize(const Bytes& received);
    static bool IsFrame(const Bytes& frame);

    std::string m_path;
    int m_fd = -1;
};

} // namespace sim
