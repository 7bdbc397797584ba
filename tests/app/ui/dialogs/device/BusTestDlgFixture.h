// What the bus test dialog tests share: the document connected to the simulated device at a
// firmware of the test's choice, the dialog opened as the element page opens it (the entry set,
// then DoModal) and driven through the modal responder, and the clipboard read back.
#pragma once

#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace bustest {

inline std::string ClipboardText() {
    if (!OpenClipboard(nullptr))
        return "<not opened>";
    HANDLE memory = GetClipboardData(CF_TEXT);
    const auto* bytes = static_cast<const char*>(GlobalLock(memory));
    std::string text = bytes != nullptr ? std::string(bytes, strnlen(bytes, GlobalSize(memory))) : "<none>";
    GlobalUnlock(memory);
    CloseClipboard();
    return text;
}

class BusTestDlgFixture : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    // Connected to a device whose firmware text gives `firmware`, which the view keeps.
    void ConnectAt(int firmware) {
        doc.DisconnectFromDevice();
        sim::SetTextRecord(device, sim::kFirmwareRecord,
                           "TRV-500;V" + std::to_string(firmware / 1000) + "." + std::to_string(firmware / 100 % 10) +
                               "." + std::to_string(firmware % 100) + ";ZukMaker;4711");
        ASSERT_TRUE(ConnectTcpIp());
        view.ConnectedUnit().m_nFirmwareVersion = firmware;
    }
    // The device answers `code` with `reply` and nothing else.
    void AnswerCode(std::uint16_t code, std::int16_t reply) {
        device.SetHandler(code, [reply](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(reply), {}});
        });
    }
    // The dialog on an entry holding `instruction` (none at all when null) at the bus address
    // `address`, driven by `drive`, then closed with `closeId`.
    template <class Dialog>
    void Run(CVARDOInstruction* instruction, const std::function<void(HWND)>& drive, int closeId = IDCANCEL,
             const char* address = "0") {
        CVARDOWorkTableEntry entry(11);
        entry.SetInstruction(instruction);
        entry.SetAddress(address);
        Dialog dialog(nullptr);
        dialog.m_pEntry = &entry;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
            drive(shown);
            dialogtest::Press(shown, closeId);
        });
        dialog.DoModal();
    }
    sim::Bytes LastReceived(std::uint16_t code) {
        const std::vector<sim::Bytes> received = Received(code);
        return received.empty() ? sim::Bytes{} : received.back();
    }
};

} // namespace bustest
