// The program view on screen (offscreen) in its host frame, its document connected to the
// simulated device through the real device server, as the read-out's fixture holds it; the frame
// also records the animations the view asks for and stands its own value views in the main
// frame's place. The modal responder answers every dialog.
#pragma once

#include "../readout/DeviceReadoutFixture.h"

#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"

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

class DeviceHostFrame : public devicereadout::ReadoutHostFrame {
public:
    BOOL PlayConnectionAVI(BOOL ok) override {
        animations.push_back(ok ? "connection" : "warning");
        return TRUE;
    }
    void StopConnectionAVI() override { animations.push_back("stop"); }
    CVARDOGlobalVariableFormView* GetGlobalVariableFormView() override { return &globals; }
    CVARDONetworkVariableFormView* GetNetworkVariableFormView() override { return &networks; }
    std::vector<std::string> animations;
    RecordingValueView<CVARDOGlobalVariableFormView> globals;
    RecordingValueView<CVARDONetworkVariableFormView> networks;
};

class ProgramDeviceFixture : public devicereadout::DeviceReadout {
protected:
    HostFrame* MakeFrame() override { return new DeviceHostFrame; }
    // The view's timers stopped before the windows go.
    void TearDown() override;

    DeviceHostFrame& Frame() { return *static_cast<DeviceHostFrame*>(frame); }
    // The next message dialog of the program answered with `answer`; its text goes to messages.
    void Answer(INT_PTR answer);
    // The next file dialog takes `path` and is confirmed.
    void ChooseFile(const std::string& path);
};

} // namespace programviewtest
