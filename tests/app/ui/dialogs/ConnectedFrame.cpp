/*
 * Builds the main frame over a connected document and carries commands and gateway state between a
 * test and the simulated device. SetUp connects before it loads the frame, whose create context
 * points at the document; TearDown destroys the window before the base fixture is torn down. The
 * gateway helpers go through WithGateway, which holds the gateway's lock while the action runs.
 */
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"

#include "afxwin/window/CCmdUI.h"

namespace dialogstest {

std::uint32_t IdentificationOf(std::uint16_t id) {
    return 12340000u + id;
}

void ConnectedFrame::SetUp() {
    DocumentDevice::SetUp();
    ASSERT_TRUE(ConnectTcpIp());
    doc.m_strFeatureText = "MB WT";
    context.m_pCurrentDoc = &doc;
    mainFrame = new GatewayFrame;
    ASSERT_TRUE(mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
}

void ConnectedFrame::TearDown() {
    if (mainFrame != nullptr && ::IsWindow(mainFrame->m_hWnd))
        mainFrame->DestroyWindow();
    DocumentDevice::TearDown();
}

void ConnectedFrame::WithGateway(const std::function<void(sim::ZAVGateway&)>& action) {
    std::lock_guard guard(installed.zav->lock);
    action(*installed.zav);
}

void ConnectedFrame::HoldAllocators(const std::vector<std::uint16_t>& ids, const std::vector<std::uint32_t>& states) {
    WithGateway([&](sim::ZAVGateway& gateway) {
        gateway.table.clear();
        for (std::uint16_t id : ids) {
            // Allocator 3, for instance, gets identification number 12340003 and the byte 0x13.
            const sim::Bytes record =
                sim::ZAVSecondaryRecord(id, IdentificationOf(id), "ZUK", static_cast<std::uint8_t>(0x10 + id), 8, 1);
            gateway.table.insert(gateway.table.end(), record.begin(), record.end());
        }
        gateway.dataState = states.empty() ? std::vector<std::uint32_t>(ids.size(), 0) : states;
    });
}

std::vector<std::uint16_t> ConnectedFrame::GatewayIds() {
    std::vector<std::uint16_t> ids;
    WithGateway([&](sim::ZAVGateway& gateway) { ids = sim::ZAVDeviceIds(gateway.table); });
    return ids;
}

void ConnectedFrame::Command(UINT id) {
    mainFrame->SendMessage(WM_COMMAND, id, 0);
}

bool ConnectedFrame::Enabled(UINT id) {
    CCmdUI state;
    state.m_nID = id;
    mainFrame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    // A command that no handler enables or disables leaves m_bEnableChanged unset and so counts as
    // not enabled.
    return state.m_bEnableChanged && state.m_bEnabled;
}

} // namespace dialogstest
