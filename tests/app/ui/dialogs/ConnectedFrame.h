// The program's main frame from the program's resources over the document that the device tests
// connect through its TCP/IP connect to the whole simulated device, which reports the gateway
// feature; the ZAV gateway's state is in reach, and commands go to the frame as the menu sends
// them.
#pragma once

#include "DocumentDeviceFixture.h"

#include "afxwin/docview/CCreateContext.h"

#include <functional>
#include <mutex>

namespace dialogstest {

// The frame with its gateway handlers in reach, for the cases its update handler never lets
// through.
class GatewayFrame : public CMainFrame {
public:
    using CMainFrame::OnExtrasHkvdevManage;
    using CMainFrame::OnExtrasHkvscanAuto;
};

class ConnectedFrame : public devicedoc::DocumentDevice {
protected:
    void SetUp() override;
    void TearDown() override;

    // The gateway's state under its lock.
    void WithGateway(const std::function<void(sim::ZAVGateway&)>& action);
    // Allocators with these device numbers, each with its state word, in table order.
    void HoldAllocators(const std::vector<std::uint16_t>& ids, const std::vector<std::uint32_t>& states = {});
    std::vector<std::uint16_t> GatewayIds();
    void Command(UINT id);
    // Whether the frame's update handler enables the command.
    bool Enabled(UINT id);

    CCreateContext context;
    GatewayFrame* mainFrame = nullptr;
};

// The identification number the simulated gateway gives allocator `id`.
std::uint32_t IdentificationOf(std::uint16_t id);

} // namespace dialogstest
