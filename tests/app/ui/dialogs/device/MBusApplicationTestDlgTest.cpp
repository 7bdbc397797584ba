// The M-Bus application-layer test against the simulated device through the real server: the
// telegram record the device receives for the entry's fields, and the reply as it is shown.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOMBusApplicationTestDlg.h"

#include <gtest/gtest.h>

namespace mbusapptestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kTestMBusSpecial = 59;

struct Fields {
    const char* c;
    const char* ci;
    const char* a;
    const char* userData;
};

CVARDOMbusSyncInstruction* Telegram(const Fields& fields) {
    auto* telegram = new CVARDOMbusSyncInstruction;
    telegram->SetC(fields.c);
    telegram->SetCI(fields.ci);
    telegram->SetA(fields.a);
    telegram->SetUserData(fields.userData);
    telegram->SetBaud("2400");
    telegram->SetPort("DEF_FIELD1");
    return telegram;
}

class MBusApplicationTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void Run(const Fields& fields, const std::function<void(HWND)>& drive) {
        BusTestDlgFixture::Run<CVARDOMBusApplicationTestDlg>(Telegram(fields), drive, IDOK);
    }
    void Start() {
        Run(fields, [](HWND shown) { Press(shown, IDC_VARDO_BUS_RESULT_TEST_START); });
    }
    Fields fields{"53", "0x52", "1", "0a FF"};
};

// The record: baud / 300, port, two zero bytes, C, A, CI, the user data.
TEST_F(MBusApplicationTestDlgTest, TheFieldsReachTheTelegramAndThePortOnlyFrom2023) {
    struct Case {
        int firmware;
        Fields fields;
        sim::Bytes record;
    };
    const Case cases[] = {
        {2023, {"53", "0x52", "1", "0a FF"}, {8, 1, 0, 0, 0x53, 1, 0x52, 0x0A, 0xFF}},
        {2024, {"0X7b", "52", "0x10", ""}, {8, 1, 0, 0, 0x7B, 0, 0x52}},
        {2022, {"53", "52", "254", "01"}, {8, 0, 0, 0, 0x53, 254, 0x52, 0x01}},
    };
    for (const Case& c : cases) {
        ConnectAt(c.firmware);
        fields = c.fields;
        Start();
        EXPECT_EQ(LastReceived(kTestMBusSpecial), c.record) << c.firmware;
    }
}

TEST_F(MBusApplicationTestDlgTest, TheReplyShowsInHexAndASilentDeviceGivesFehler) {
    ConnectAt(2024);
    device.WithState([](sim::DeviceState& state) { state.records[kTestMBusSpecial] = {0xE5, 0x10, 0xAB}; });
    Run(fields, [&](HWND shown) {
        Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_RESULT), "e5 10 ab ");
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_RESULT_TEST_TIME).IsEmpty());
        afxwin::testing::SaveScreenshot(shown, "CVARDOMBusApplicationTestDlg");

        device.WithState([](sim::DeviceState& state) { state.records[kTestMBusSpecial] = {}; });
        Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_RESULT), "");
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Fehler");
    });
}

// A failure before the server call keeps the previous reply; "Start" stays enabled.
TEST_F(MBusApplicationTestDlgTest, AnEntryWithoutAnInstructionGivesFehlerWithoutASend) {
    ConnectAt(2024);
    testsupport::LogCapture log;
    BusTestDlgFixture::Run<CVARDOMBusApplicationTestDlg>(nullptr, [](HWND shown) {
        Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Fehler");
        EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_BUS_RESULT_TEST_START));
    }, IDOK);
    EXPECT_TRUE(log.Logged("CVARDOMBusApplicationTestDlg::Initialize - Invalid mbus application instruction"));
    EXPECT_TRUE(Received(kTestMBusSpecial).empty());
}

} // namespace mbusapptestdlg
