// A root object of the server and a simulated device that answers the connection API's
// commands, with helpers to connect and to read what the device received.
#pragma once

#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/CVardo.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace apitest {

// The firmware reply of the simulated device: board, version, maker, serial number, details.
inline const std::string kFirmwareReply = "TRV-500;V2.5.17;ZukMaker;4711;r2;b9";
inline constexpr int kFirmwareNumber = 2517;

inline std::string Text(BSTR text) {
    return com::Cp1252FromBstr(text);
}

inline sim::Bytes Bytes(const std::string& text) {
    return sim::Bytes(text.begin(), text.end());
}

class ApiCore : public ::testing::Test {
protected:
    void SetUp() override {
        win::Clock::SetScale(20.0);
        sim::InstallApiCoreHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmwareReply);
        ASSERT_TRUE(device.Start());
        CComObject<CVardo>* created = nullptr;
        ASSERT_EQ(CComObject<CVardo>::CreateInstance(&created), S_OK);
        vardo = created;
    }
    void TearDown() override {
        vardo.Release();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    // IPConnect to the simulated device; null when the connect refused.
    CComPtr<IVardoConnection> Connect(const char* password = "") {
        CComPtr<IVardoConnection> connection;
        EXPECT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                   CComBSTR(password), &connection),
                  S_OK);
        return connection;
    }

    std::string LastError() {
        CComBSTR text;
        vardo->GetLastError(&text);
        return Text(text);
    }

    // The payloads the device received with code, in order.
    std::vector<sim::Bytes> Received(std::uint16_t code) const {
        std::vector<sim::Bytes> payloads;
        for (const sim::SimFrame& frame : device.Requests())
            if (frame.code == code)
                payloads.push_back(frame.payload);
        return payloads;
    }

    sim::Bytes Record(std::uint16_t code) {
        sim::Bytes record;
        device.WithState([&](sim::DeviceState& state) { record = state.records[code]; });
        return record;
    }

    void SetRecord(std::uint16_t code, const sim::Bytes& bytes) {
        device.WithState([&](sim::DeviceState& state) { state.records[code] = bytes; });
    }

    sim::DeviceSimulator device;
    CComPtr<IVardo> vardo;
};

} // namespace apitest
