// A connection to a simulated device that also answers the flash, clock and settings commands of
// this group, with helpers to build and read little-endian payloads.
#pragma once

#include "ApiCoreFixture.h"
#include "ApiFlashHandlers.h"

namespace apitest {

inline sim::Bytes Le(std::uint32_t value, int width) {
    sim::Bytes bytes;
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

inline std::uint32_t GetLe(const sim::Bytes& bytes, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return value;
}

// Device time: seconds since 1980-01-01, which is OLE date 29221.
inline double DateOfDeviceTime(std::uint32_t seconds) {
    return 29221.0 + seconds / 86400.0;
}

class ApiFlash : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        sim::InstallApiFlashHandlers(device, ring);
        connection = Connect("").p;
        ASSERT_TRUE(connection);
    }
    void TearDown() override {
        connection.Release();
        ApiCore::TearDown();
    }

    void SetFirmware(int number) { ASSERT_EQ(connection->put_FirmVer(CComVariant(number)), S_OK); }

    std::shared_ptr<sim::FlashRing> ring = std::make_shared<sim::FlashRing>();
    CComPtr<IVardoConnection> connection;
};

} // namespace apitest
