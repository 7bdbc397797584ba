#include "DocumentDeviceFixture.h"

#include "devicecom/typelib/VARDOinterface_i.h"
#include "app/ui/Resource.h"
#include "win/Clock.h"

#include <algorithm>

namespace devicedoc {

bool Events::Has(const std::string& event) const {
    return std::find(list.begin(), list.end(), event) != list.end();
}

int Events::Count(const std::string& event) const {
    return static_cast<int>(std::count(list.begin(), list.end(), event));
}

// The directions offered are recorded even when the answer is a cancel: outputs on the first and
// third port give "frame:ports 1010". Without an answer asOutput stays as it was.
bool RecordingFrame::AskPortDirections(std::array<bool, 4>& asOutput) {
    std::string shown;
    for (bool output : asOutput)
        shown += output ? '1' : '0';
    m_events.Add("frame:ports " + shown);
    if (!portsAnswer)
        return false;
    asOutput = *portsAnswer;
    return true;
}

RecordingUnitTimer::RecordingUnitTimer(Events& events, std::vector<RecordingUnitTimer*>& running, UINT periodMs,
                                       std::function<void()> tick)
    : m_events(events), m_running(running), m_periodMs(periodMs), m_tick(std::move(tick)) {
    m_events.Add("unit:timer " + std::to_string(m_periodMs));
    m_running.push_back(this);
}

// Takes itself out of the running list by address, so the list must outlive the timer.
RecordingUnitTimer::~RecordingUnitTimer() {
    m_running.erase(std::remove(m_running.begin(), m_running.end(), this), m_running.end());
    m_events.Add("unit:timer " + std::to_string(m_periodMs) + " ended");
}

bool RecordingFrame::Tick(UINT periodMs) {
    for (RecordingUnitTimer* timer : m_runningTimers) {
        if (timer->Period() != periodMs)
            continue;
        // The tick may end its own timer, as a real one may.
        const std::function<void()> tick = timer->TickFunction();
        tick();
        return true;
    }
    return false;
}

void DocumentDevice::SetUp() {
    win::Clock::SetScale(20.0);
    installed = sim::InstallDeviceHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5.17;ZukMaker;4711");
    sim::SetTextRecord(device, sim::kAdminPassword, kDevicePassword);
    ASSERT_TRUE(device.Start());
    // The document is a member of the fixture, so the framework must not delete it when it closes.
    doc.m_bAutoDelete = FALSE;
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
    doc.m_pView = &view;
    doc.m_pMainFrame = &frame;
    frame.ShowProgramView(&view);
    doc.m_pProjectTreeView = &projectTree;
    doc.m_pDataTreeView = &dataTree;
    doc.m_pOpcServerTreeView = &opcTree;
    // The windows hear the document as the program's do: the view and the trees in its view
    // list, the frame as its listener.
    for (CView* window : std::initializer_list<CView*>{&view, &projectTree, &dataTree, &opcTree})
        doc.AddView(window);
    doc.AddListener(&frame);
}

void DocumentDevice::TearDown() {
    doc.DisconnectFromDevice();
    doc.m_pVardo.Release();
    device.Stop();
    // The scale is global and would otherwise carry over into the next test.
    win::Clock::SetScale(1.0);
}

BOOL DocumentDevice::ConnectTcpIp(const char* password) {
    CString address = "127.0.0.1";
    CString port;
    port.Format("%u", device.Port());
    CString secret = password;
    // The device is entered only after a successful connect; a failed one leaves the connected
    // unit untouched.
    return doc.TcpIpConnectToVardo(address, port, secret) && TakeConnectedDevice();
}

BOOL DocumentDevice::TakeConnectedDevice() {
    doc.GetConnectedUnit().SetDevice(model); // as the caller does, unrecorded
    doc.GetConnectedUnit().m_nFirmwareVersion = kFirmware;
    return TRUE;
}

std::vector<sim::Bytes> DocumentDevice::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& frame : device.Requests())
        if (frame.code == code)
            payloads.push_back(frame.payload);
    return payloads;
}

std::vector<std::uint16_t> DocumentDevice::Codes() const {
    std::vector<std::uint16_t> codes;
    for (const sim::SimFrame& frame : device.Requests())
        codes.push_back(frame.code);
    return codes;
}

CVARDOTroviBox& DocumentDevice::ConnectedDevice() {
    return *model.get();
}

std::string MessageText(HWND dialog) {
    CString text;
    if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
        item->GetWindowText(text);
    return std::string(text);
}

} // namespace devicedoc
