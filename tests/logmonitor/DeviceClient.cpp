// The device server as the system's programs meet it, logging through the process logger:
// logmonitor_device_client creates the server's root object by class identifier from the
// registry store, connects it to a simulated device on loopback and reads the device's
// firmware version, which the server logs at level INFO. It prints "read" once the call has
// returned and ends when its standard input closes, unloading the server (which delivers what
// its logger still holds). The server's logger reads its monitor from the registry store.
#include "ApiCoreHandlers.h"
#include "DeviceSimulator.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/ComApi.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <cstdio>

int main() {
    sim::DeviceSimulator device;
    sim::InstallApiCoreHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711;r2;b9");
    if (!device.Start())
        return 1;
    CoInitialize(nullptr);
    int result = 0;
    {
        CComPtr<IVardo> vardo;
        CComPtr<IVardoConnection> connection;
        CComBSTR board;
        CComBSTR firmware;
        CComBSTR company;
        CComBSTR serial;
        CComVariant read;
        if (vardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER) != S_OK ||
            vardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                             &connection) != S_OK ||
            !connection || connection->get_FirmwareVersion(&board, &firmware, &company, &serial, &read) != S_OK) {
            result = 3;
        } else {
            std::printf("read\n");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        }
    }
    CoUninitialize();
    device.Stop();
    return result;
}
