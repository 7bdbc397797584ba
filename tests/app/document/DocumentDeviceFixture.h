// A document connected to the simulated device through the real device server, with recording
// stand-ins for the program view, the main frame and the three trees, and the modal responder
// answering every dialog. No frame window is created.
#pragma once

#include "DeviceHandlers.h"
#include "ApiCoreHandlers.h"
#include "LinkPeer.h"

#include "AppTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/CComPtr.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace devicedoc {

// What the stand-ins were asked to do, in order.
struct Events {
    std::vector<std::string> list;
    void Add(std::string event) { list.push_back(std::move(event)); }
    bool Has(const std::string& event) const;
    int Count(const std::string& event) const;
};

class RecordingView : public CVARDOManagerView {
public:
    explicit RecordingView(Events& events) : m_events(events) {}
    void StopCurrentValueTimer() override { m_events.Add("view:stop current values"); }
    void StopCheckDisconnectionTimer() override { m_events.Add("view:stop idle check"); }
    void StopCurrentNetworkValueTimer() override { m_events.Add("view:stop network values"); }
    void StopCurrentGlobalVariableValueTimer() override { m_events.Add("view:stop global values"); }
    BOOL ViewEntryToolBar() override {
        m_events.Add("view:entry tool bar");
        return TRUE;
    }
    void SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox> device) override {
        m_events.Add(device.get() == nullptr ? "view:no device" : "view:device");
        CVARDOManagerView::SetConnectedTroviBox(device);
    }
    bool HasDeviceFeature(const CString& letters) override { return features.Find(letters) >= 0; }

    CString features;

private:
    Events& m_events;
};

class RecordingTabDisplay : public CVARDOTabDisplay {
public:
    explicit RecordingTabDisplay(Events& events) : m_events(events) {}
    void UpdateDisplay() override { m_events.Add("frame:tab display"); }

private:
    Events& m_events;
};

// A timer of the connected unit that ticks only when the test says so: its start and its end are
// recorded with its period ("unit:timer 60000" is the keep-alive echo, "unit:timer 15000" its idle
// check), and it is listed among the running ones while it lives.
class RecordingUnitTimer : public IVARDOUnitTimer {
public:
    RecordingUnitTimer(Events& events, std::vector<RecordingUnitTimer*>& running, UINT periodMs,
                       std::function<void()> tick);
    ~RecordingUnitTimer() override;
    UINT Period() const { return m_periodMs; }
    const std::function<void()>& TickFunction() const { return m_tick; }

private:
    Events& m_events;
    std::vector<RecordingUnitTimer*>& m_running;
    UINT m_periodMs;
    std::function<void()> m_tick;
};

class RecordingFrame : public CMainFrame {
public:
    explicit RecordingFrame(Events& events) : m_events(events), m_display(events) {}
    // The frame's program view, whose sheets' current-value display the unit asks for.
    void ShowProgramView(CVARDOManagerView* view) { m_pView = view; }
    // The connected unit's side of the frame: its timers, the user's input it tracks for the
    // idle check, and the value reading's animation.
    std::unique_ptr<IVARDOUnitTimer> StartUnitTimer(UINT periodMs, std::function<void()> tick) override {
        return std::make_unique<RecordingUnitTimer>(m_events, m_runningTimers, periodMs, std::move(tick));
    }
    // One tick of the running unit timer of `periodMs`; false when none runs.
    bool Tick(UINT periodMs);
    bool StartInputTracking() override {
        m_events.Add("unit:track input");
        return true;
    }
    bool StopInputTracking() override {
        m_events.Add("unit:stop tracking input");
        return true;
    }
    void ShowValueReading(bool reading) override {
        m_events.Add(reading ? "frame:value reading" : "frame:value reading stopped");
    }
    CVARDOTabDisplay* GetTabDisplay() override { return &m_display; }
    void StopAdminMode() override { m_events.Add("frame:stop admin mode"); }
    BOOL PlayConnectionAVI(BOOL connecting) override {
        m_events.Add(connecting ? "frame:play" : "frame:warn");
        return TRUE;
    }
    void StopConnectionAVI() override { m_events.Add("frame:stop animation"); }
    BOOL RestartConnectedDevice(BOOL ask) override {
        m_events.Add(ask ? "frame:restart asking" : "frame:restart");
        return TRUE;
    }
    BOOL SetActiveMainTabViewWithIndex(int index) override {
        m_events.Add("frame:tab " + std::to_string(index));
        return TRUE;
    }
    void SetStatusBarWithoutConnection() override { m_events.Add("frame:not connected"); }
    // The user's answer to the port directions, shown as "1" for an output from port 4 on; none
    // cancels.
    bool AskPortDirections(std::array<bool, 4>& asOutput) override;
    std::optional<std::array<bool, 4>> portsAnswer;

private:
    Events& m_events;
    RecordingTabDisplay m_display;
    std::vector<RecordingUnitTimer*> m_runningTimers;
};

template <class Tree> class RecordingTree : public Tree {
public:
    RecordingTree(Events& events, const char* name) : m_events(events), m_name(name) {}
    BOOL SetAllDevicesWithDisconectedImage() override {
        m_events.Add(m_name + ":disconnected images");
        return TRUE;
    }

protected:
    Events& m_events;
    std::string m_name;
};

class RecordingProjectTree : public RecordingTree<CVARDOProjectTreeView> {
public:
    explicit RecordingProjectTree(Events& events) : RecordingTree(events, "project") {}
    BOOL UpdateTreeView() override {
        m_events.Add(m_name + ":update");
        return TRUE;
    }
    BOOL SelectDevicesWithId(const CString& id) override {
        m_events.Add(m_name + ":select " + std::string(id));
        return TRUE;
    }
};

// The document with its members in reach of the tests.
class DocUnderTest : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_pConnection;
    using CVARDOManagerDoc::m_pDataTreeView;
    using CVARDOManagerDoc::m_pMainFrame;
    using CVARDOManagerDoc::m_pOpcServerTreeView;
    using CVARDOManagerDoc::m_pProjectTreeView;
    using CVARDOManagerDoc::m_pVardo;
    using CVARDOManagerDoc::m_pView;
    using CVARDOManagerDoc::m_pWorkSpace;
    using CVARDOManagerDoc::m_strFeatureText;
    using CVARDOManagerDoc::m_strLastIpAddress;
    using CVARDOManagerDoc::m_strLastIpPort;
    using CVARDOManagerDoc::m_strLastPassword;
};

// The text of a message dialog that is up.
std::string MessageText(HWND dialog);

inline constexpr const char* kDevicePassword = "secret";
inline constexpr long kFirmware = 2517;

class DocumentDevice : public ::testing::Test {
protected:
    DocumentDevice() = default;
    // A fixture whose registry store holds the given zone list from the start.
    explicit DocumentDevice(apptest::ScopedConfigHome::TimeZones zones)
        : config{apptest::ScopedConfigHome::BuildRegistrations, zones} {}
    void SetUp() override;
    void TearDown() override;

    // A TCP/IP connect of the document to the simulated device; on success the view holds the
    // model's device as the connected one, with the device's firmware number, as the caller of a
    // connect sees to.
    BOOL ConnectTcpIp(const char* password = kDevicePassword);
    BOOL TakeConnectedDevice();
    // The payloads the device received with code, in order.
    std::vector<sim::Bytes> Received(std::uint16_t code) const;
    std::vector<std::uint16_t> Codes() const;
    // The model's device that the view holds as the connected one.
    CVARDOTroviBox& ConnectedDevice();

    // First, so that everything below reads and writes the test's own registry store.
    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    Events events;
    sim::DeviceSimulator device;
    sim::InstalledDevice installed;
    CVARDOManagerApp app;
    DocUnderTest doc;
    NYXAutoRelease<CVARDOTroviBox> model;
    RecordingView view{events};
    RecordingFrame frame{events};
    RecordingProjectTree projectTree{events};
    RecordingTree<CVARDODataTreeView> dataTree{events, "data"};
    RecordingTree<CVARDOOpcServerTreeView> opcTree{events, "opc"};
    afxwin::testing::ModalResponder responder;
};

} // namespace devicedoc
