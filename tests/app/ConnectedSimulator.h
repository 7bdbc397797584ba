// A device simulated on loopback with the core and setting-block handlers, and the device
// server's connection to it, the server created by class identifier from the build's registry
// store. The layer's clock runs 20 times faster while it is open. For tests that link devicesim.
#pragma once

#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "SettingBlockHandlers.h"

#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"

#include <gtest/gtest.h>

namespace apptest {

class ConnectedSimulator {
public:
    void Open() {
        win::Clock::SetScale(20.0);
        sim::InstallApiCoreHandlers(device);
        sim::InstallSettingBlockHandlers(device);
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711;r2;b9");
        ASSERT_TRUE(device.Start());
        ASSERT_EQ(vardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        ASSERT_EQ(vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                   &connection),
                  S_OK);
        ASSERT_TRUE(connection);
    }
    void Close() {
        connection.Release();
        vardo.Release();
        device.Stop();
        win::Clock::SetScale(1.0);
    }

    sim::DeviceSimulator device;
    CComPtr<IVardo> vardo;
    CComPtr<IVardoConnection> connection;
};

} // namespace apptest
