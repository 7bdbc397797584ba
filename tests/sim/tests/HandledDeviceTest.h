// The simulated device with every handler installed, started on a port of its own, and a raw
// client connected to it: the fixture of the handler tests.
#pragma once

#include "DeviceHandlers.h"
#include "RawClient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace simtest {

class HandledDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        installed = sim::InstallDeviceHandlers(device);
        ASSERT_TRUE(device.Start());
        client.emplace(device.Port());
        ASSERT_TRUE(client->Connected());
    }
    sim::SimFrame Request(std::uint16_t code, const sim::Bytes& payload) {
        const auto reply = Ask(*client, code, payload);
        EXPECT_TRUE(reply) << "no answer to " << code;
        return reply.value_or(sim::SimFrame{});
    }

    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    std::optional<RawClient> client;
};

} // namespace simtest
