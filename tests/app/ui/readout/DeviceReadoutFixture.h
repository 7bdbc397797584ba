// The program view on screen (offscreen) as the program shows it, its document connected to the
// simulated device through the real device server, and a device in the simulator filled with a
// known configuration: every settings record written through the server's setters, and the
// device's own inputs. The modal responder answers every message dialog.
#pragma once

#include "../programview/ProgramViewFixture.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"
#include "KnownDevice.h"

#include "app/model/CVARDOTroviBox.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "com/CComPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace devicereadout {

// The measured-data table: what the flash read asks of it.
class RecordingTable : public CVARDOTableFormView {
public:
    void RemoveAllData() override { ++cleared; }
    BOOL ReadData() override {
        ++read;
        return TRUE;
    }
    int cleared = 0;
    int read = 0;
};

// The program frame with the measured-data table and no connection animation.
class ReadoutHostFrame : public programviewtest::HostFrame {
public:
    CVARDOTableFormView* GetTableFormView() override { return &table; }
    BOOL PlayConnectionAVI(BOOL) override { return TRUE; }
    void StopConnectionAVI() override {}
    RecordingTable table;
};

// The text of a message dialog that is up.
std::string MessageText(HWND dialog);

// The texts of the known configuration.
inline constexpr const char* kFirmwareText = "TRV-500;V2.5.17;ZukMaker;4711;RFLO";
inline constexpr int kFirmware = 2517;

class DeviceReadout : public programviewtest::ProgramViewFixture {
protected:
    programviewtest::HostFrame* MakeFrame() override { return new ReadoutHostFrame; }
    void SetUp() override;
    void TearDown() override;

    // The document's connection to the simulated device; the view then holds the model's device
    // as the connected one at `firmware`.
    void Connect(int firmware = kFirmware);
    // The known configuration into the simulated device, through the server's setters.
    void WriteKnownConfiguration();
    // The known error behaviour, as the view's firmware number sends it.
    void WriteKnownErrorBehaviour();
    // The codes of the requests the device received, in order, and those with `code`.
    std::vector<std::uint16_t> Codes() const;
    std::vector<sim::Bytes> Received(std::uint16_t code) const;
    std::size_t Count(std::uint16_t code) const { return Received(code).size(); }
    CVARDOTroviBox& Model() { return *model.get(); }
    // The text of the message dialogs the responder answered, in order.
    std::vector<std::string> Messages() const { return messages; }
    ReadoutHostFrame& Frame() { return *static_cast<ReadoutHostFrame*>(frame); }

    std::unique_ptr<apptest::ScopedConfigHome> servers;
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    NYXAutoRelease<CVARDOTroviBox> model;
    std::vector<std::string> messages;
};

} // namespace devicereadout
