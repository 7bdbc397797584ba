// What the serial tests share: a socat pair whose near end is COM<n>, raw access to the far end,
// and waits in real time.
#pragma once

#include "Wait.h"
#include "PtyPair.h"

#include <chrono>
#include <functional>
#include <string>

namespace serial_test {

class LinePair {
public:
    static constexpr int kCom = 7;

    // Starts the pair, maps COM7 to the near end and opens the far end raw.
    bool Start();
    ~LinePair();

    const std::string& Near() const { return m_pair.Near(); }
    const std::string& Far() const { return m_pair.Far(); }
    void WriteFar(const std::string& bytes);
    // What reaches the far end within the time.
    std::string ReadFar(std::size_t wanted, std::chrono::milliseconds limit);

private:
    sim::PtyPair m_pair;
    int m_far = -1;
};

using testsupport::WaitUntil;

} // namespace serial_test
