// The message-on-condition test against the simulated device through the real server: the target
// address as the device's firmware takes it (1399, 1400), and the verdict lines for the server's
// answers to the test message (222), whose codes come from a replaced handler.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOMsgOnCondTestDlg.h"
#include "com/CComVariant.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kTestMessageCode = 222;
constexpr std::uint16_t kMessageOnCondType = 122;

class MsgOnCondTestDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        ASSERT_TRUE(ConnectTcpIp());
        auto* instruction = new CVARDOMessageOnCondInstruction;
        instruction->Initialize();
        instruction->SetId("12");
        instruction->SetThreshold("20.5");
        instruction->SetWorkingOrder("w");
        entry.SetInstruction(instruction);
        device.SetHandler(kTestMessageCode, [this](const sim::SimFrame& request, sim::DeviceState&) {
            if (request.payload.size() >= 22)
                sentAddress = request.payload[20] | request.payload[21] << 8;
            return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(deviceCode.load()), {}});
        });
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    // One test of the entry with `address` at `firmware`; the window goes to `check` afterwards.
    void RunTest(int firmware, const char* address, const std::function<void(HWND)>& check) {
        view.ConnectedUnit().m_nFirmwareVersion = firmware;
        CVARDOMsgOnCondTestDlg dialog(nullptr);
        dialog.m_pTestEntry = &entry;
        dialog.m_strTableId = "40";
        dialog.m_strName = "Grenzwert";
        dialog.m_strAddress = address;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            Press(shown, IDC_VARDO_MSG_TEST_START);
            check(shown);
            Press(shown, IDOK);
        });
        dialog.DoModal();
    }

    CVARDOWorkTableEntry entry{kMessageOnCondType};
    std::atomic<int> deviceCode{1};
    std::atomic<int> sentAddress{-1};
};

TEST_F(MsgOnCondTestDlgTest, TheTargetAddressFollowsTheFirmware) {
    struct Case {
        int firmware;
        const char* address;
        int sent;
    };
    const Case cases[] = {{1399, "3", 3}, {1400, "3", 4}, {1400, "1,2,3", 7}, {1400, "4", 0}, {1400, "1,3", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.firmware) + " " + c.address);
        RunTest(c.firmware, c.address, [](HWND) {});
        EXPECT_EQ(sentAddress.load(), c.sent);
    }
}

// The device's own codes reach the dialog as the server's: 1 queued, 0 not met (server 2), -2
// refused (server -1); any other answer is a boolean false.
TEST_F(MsgOnCondTestDlgTest, TheVerdictLineAndStatusFollowTheDevicesAnswer) {
    struct Case {
        int deviceCode;
        const char* line;
        const char* status;
    };
    const Case cases[] = {
        {1, "1: Nachricht steht in der Reihe zu versendender Nachrichten.", "Keine Fehler"},
        {0, "0: Nachricht wurde nicht gesendet, da die Bedingung nicht erf\xfcllt wurde.", "Fehler"},
        {-2, "-1: Die Nachricht konnte nicht getestet werden.", "Fehler"},
        {5, "-1: Die Nachricht konnte nicht getestet werden.", "Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceCode);
        deviceCode = c.deviceCode;
        RunTest(1400, "1", [&](HWND shown) {
            EXPECT_EQ(Text(shown, IDC_VARDO_MSG_TEST_RESULT), c.line);
            EXPECT_EQ(Text(shown, IDC_VARDO_MSG_TEST_STATUS), c.status);
            EXPECT_FALSE(Text(shown, IDC_VARDO_MSG_TEST_READ_TIME).IsEmpty());
            EXPECT_TRUE(Enabled(shown, IDC_VARDO_MSG_TEST_START));
            if (c.deviceCode == 1)
                afxwin::testing::SaveScreenshot(shown, "CVARDOMsgOnCondTestDlg");
        });
    }
}

TEST(MsgOnCondMessage, AWorkingOrderCountsWithoutRegardToCase) {
    for (const char* order : {"W", "w", "", "x"}) {
        CVARDOMessageOnCondInstruction instruction;
        instruction.Initialize();
        instruction.SetWorkingOrder(order);
        CComPtr<IMsgOnCondInstruction> message;
        ASSERT_EQ(message.CoCreateInstance(CLSID_MsgOnCondInstruction, nullptr, CLSCTX_SERVER), S_OK);
        instruction.FillMessage(*message);
        CComVariant flag;
        ASSERT_EQ(message->get_WorkingOrder(&flag), S_OK);
        CComVariant asBool;
        ASSERT_EQ(asBool.ChangeType(VT_BOOL, &flag), S_OK);
        EXPECT_EQ(asBool.boolVal != VARIANT_FALSE, std::string(order) == "W" || std::string(order) == "w") << order;
    }
}

// Without an entry to test nothing is sent and "Start" stays disabled.
TEST_F(MsgOnCondTestDlgTest, WithoutAnEntryNothingIsSent) {
    CVARDOMsgOnCondTestDlg dialog(nullptr);
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
        Press(shown, IDC_VARDO_MSG_TEST_START);
        EXPECT_FALSE(Enabled(shown, IDC_VARDO_MSG_TEST_START));
        EXPECT_EQ(Text(shown, IDC_VARDO_MSG_TEST_STATUS), "");
        Press(shown, IDOK);
    });
    dialog.DoModal();
    EXPECT_TRUE(Received(kTestMessageCode).empty());
}

} // namespace
