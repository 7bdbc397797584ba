// A connection to a simulated device whose answers each test scripts per command code, with the
// extended connection's VE24, wireless and gateway interfaces at hand.
#pragma once

#include "ApiCoreFixture.h"

#include <cstring>
#include <deque>
#include <map>
#include <memory>

namespace wltest {

using sim::Bytes;
using sim::SimReply;

inline Bytes Le(std::uint32_t value, int width) {
    Bytes bytes;
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

inline std::uint32_t GetLe(const Bytes& bytes, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return value;
}

inline float GetFloat(const Bytes& bytes, std::size_t offset) {
    const std::uint32_t bits = GetLe(bytes, offset, 4);
    float value = 0;
    std::memcpy(&value, &bits, 4);
    return value;
}

inline Bytes FloatBytes(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return Le(bits, 4);
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Wireless : public apitest::ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        connection = Connect("").p;
        ASSERT_TRUE(connection);
        ASSERT_EQ(connection->QueryInterface(uuidof<IIO24Connection>(), reinterpret_cast<void**>(&io24)), S_OK);
    }
    void TearDown() override {
        io24.Release();
        connection.Release();
        ApiCore::TearDown();
    }

    // The device answers code with these replies in turn, then with code 1 and no payload.
    void Script(std::uint16_t code, std::vector<SimReply> replies) {
        auto queue = std::make_shared<std::deque<SimReply>>(replies.begin(), replies.end());
        device.SetHandler(code, [queue](const sim::SimFrame&, sim::DeviceState&) -> std::optional<SimReply> {
            if (queue->empty())
                return SimReply{};
            SimReply reply = queue->front();
            queue->pop_front();
            return reply;
        });
    }

    // The one payload the device received with code.
    Bytes Only(std::uint16_t code) {
        const std::vector<Bytes> payloads = Received(code);
        EXPECT_EQ(payloads.size(), 1u) << code;
        return payloads.empty() ? Bytes{} : payloads.front();
    }

    CComPtr<IVardoConnection> connection;
    CComPtr<IIO24Connection> io24;
};

} // namespace wltest
