// The program view on screen (offscreen) in its host frame, its document connected to the
// simulated device through the real device server loaded from the build's registry store. The
// frame records the animations the view asks for and stands its own value views in the main
// frame's place; the modal responder answers every dialog.
#pragma once

#include "ProgramViewFixture.h"

#include "ApiCoreHandlers.h"
#include "DeviceHandlers.h"

#include "app/model/CVARDOTroviBox.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"

#include <memory>
#include <string>
#include <vector>

namespace programviewtest {

// A value view that says how its timer was stopped.
template <class Base> class RecordingValueView : public Base {
public:
    bool StopValueTimer() override {
        calls.push_back("stop");
        return stopAnswer;
    }
    bool RemoveValueTimer() override {
        calls.push_back("remove");
        return true;
    }
    std::vector<std::string> calls;
    bool stopAnswer = true;
};

class DeviceHostFrame : public HostFrame {
public:
    void PlayConnectionAVI(BOOL ok) override { animations.push_back(ok ? "connection" : "warning"); }
    void StopConnectionAVI() override { animations.push_back("stop"); }
    CVARDOGlobalVariableFormView* GetGlobalVariableFormView() override { return &globals; }
    CVARDONetworkVariableFormView* GetNetworkVariableFormView() override { return &networks; }
    std::vector<std::string> animations;
    RecordingValueView<CVARDOGlobalVariableFormView> globals;
    RecordingValueView<CVARDONetworkVariableFormView> networks;
};

class ProgramDeviceFixture : public ProgramViewFixture {
protected:
    HostFrame* MakeFrame() override { return new DeviceHostFrame; }
    void SetUp() override;
    void TearDown() override;

    // The document's connection to the simulated device (not through the document's connect, so
    // that no timer starts by itself); the view holds the model's device as the connected one.
    void Connect(int firmware = 2517);
    std::vector<sim::Bytes> Received(std::uint16_t code) const;
    std::size_t Count(std::uint16_t code) const { return Received(code).size(); }
    DeviceHostFrame& Frame() { return *static_cast<DeviceHostFrame*>(frame); }
    // The next message dialog of the program answered with `answer`; its text goes to messages.
    void Answer(INT_PTR answer);
    std::vector<std::string> messages;

    std::unique_ptr<apptest::ScopedConfigHome> servers;
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    NYXAutoRelease<CVARDOTroviBox> model;
};

} // namespace programviewtest
