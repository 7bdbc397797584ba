// The channel test against the simulated device through the document and the real server: the
// channel reads (20, 21, 31, 34 per channel), an entry's current value (247), and the VE24 relay
// and analog output writes (10030, 10040).
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOChannelTestDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

constexpr std::uint16_t kRelayWrite = 10030;
constexpr std::uint16_t kOutputWrite = 10040;

class ChannelTestDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        ASSERT_TRUE(ConnectTcpIp());
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    // Opens the test for `type` with `address`, presses "Start" after `prepare` and hands the
    // window to `check`.
    void RunTest(int mode, const char* type, const char* address, const std::function<void(CVARDOChannelTestDlg&)>& set,
                 const std::function<void(HWND)>& check, const char* screenshot = nullptr) {
        CVARDOChannelTestDlg dialog(nullptr, mode);
        dialog.m_strTableId = "42";
        dialog.m_strName = "Kanal";
        dialog.m_strCommandType = type;
        dialog.m_strAddress = address;
        if (set)
            set(dialog);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            check(shown);
            if (screenshot != nullptr)
                afxwin::testing::SaveScreenshot(shown, screenshot);
            Press(shown, IDOK);
        });
        dialog.DoModal();
    }
};

TEST_F(ChannelTestDlgTest, ReadModeShowsTheChannelsValueInItsFormat) {
    device.WithState([](sim::DeviceState& state) {
        state.inputs.temperatures[3] = 21.46f;
        state.inputs.temperatures[4] = -999.0f;
        state.inputs.analog[2] = 4.5f;
        state.entryValues[42] = sim::EntryValue{1.0, false};
    });
    struct Case {
        const char* type;
        const char* address;
        const char* result;
        const char* status;
    };
    const Case cases[] = {
        {"DEF_READ_TEMP", "3", "21.5", "Keine Fehler"},
        {"DEF_READ_TEMP", "4", "", "Keine Fehler"}, // no sensor: empty, still no error
        {"DEF_READ_AD", "2", "4.500000", "Keine Fehler"},
        {"DEF_READ_AD", "5", "", "Fehler"},             // no such input: refused
        {"DEF_READ_STATE", "7", "1.0", "Keine Fehler"}, // by the entry's table ID 42, "%2.1f"
        {"DEF_READ_UNKNOWN", "1", "", "Fehler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.address);
        RunTest(
            CVARDOChannelTestDlg::kReadMode, c.type, c.address, nullptr,
            [&](HWND shown) {
                EXPECT_FALSE(Enabled(shown, IDC_VARDO_CHANNEL_TEST_VALUE));
                Press(shown, IDC_VARDO_CHANNEL_TEST_START);
                EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_RESULT), c.result);
                EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_STATUS), c.status);
                EXPECT_FALSE(Text(shown, IDC_VARDO_CHANNEL_TEST_READ_TIME).IsEmpty());
            },
            std::string(c.result) == "21.5" ? "CVARDOChannelTestDlg" : nullptr);
    }
}

TEST_F(ChannelTestDlgTest, TheCaptionNamesTheChannelKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"DEF_READ_COUNTER", "Z\xe4hler - Ausleseergebnis"},
        {"DEF_READ_TEMP", "Temperaturf\xfchler - Ausleseergebnis"},
    };
    for (const auto& [type, caption] : cases)
        RunTest(CVARDOChannelTestDlg::kReadMode, type, "1", nullptr, [&, caption = caption](HWND shown) {
            CString text;
            CWnd::FromHandle(shown)->GetWindowText(text);
            EXPECT_EQ(text, caption);
        });
}

TEST_F(ChannelTestDlgTest, ARelayTakesTheTypedValueCutToAWholeNumber) {
    RunTest(CVARDOChannelTestDlg::kOutputMode, "DEF_VE24SWITCH", "1", nullptr, [&](HWND shown) {
        EXPECT_TRUE(Enabled(shown, IDC_VARDO_CHANNEL_TEST_VALUE));
        Type(shown, IDC_VARDO_CHANNEL_TEST_VALUE, "1.9");
        Press(shown, IDC_VARDO_CHANNEL_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_STATUS), "Keine Fehler");
    });
    ASSERT_EQ(Received(kRelayWrite).size(), 1u);
    bool on = false;
    device.WithState([&](sim::DeviceState& state) {
        for (bool relay : state.ve24.relays)
            on = on || relay;
    });
    EXPECT_TRUE(on);
}

// Without a typed value the driving entry's value goes out in full; the field shows it rounded.
TEST_F(ChannelTestDlgTest, AnAnalogOutputTakesTheDrivingEntrysValue) {
    device.WithState([](sim::DeviceState& state) { state.entryValues[17] = sim::EntryValue{7.25, false}; });
    RunTest(
        CVARDOChannelTestDlg::kOutputMode, "DEF_VE24ANALOG", "1",
        [](CVARDOChannelTestDlg& dialog) { dialog.m_strSourceId = "17"; },
        [&](HWND shown) {
            Press(shown, IDC_VARDO_CHANNEL_TEST_START);
            EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_VALUE), "7.3");
            EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_STATUS), "Keine Fehler");
        });
    float sent = 0;
    device.WithState([&](sim::DeviceState& state) {
        for (const sim::VE24Output& output : state.ve24.outputs)
            sent = output.value != 0 ? output.value : sent;
    });
    EXPECT_FLOAT_EQ(sent, 7.25f);
}

TEST_F(ChannelTestDlgTest, WithoutADrivingEntryNothingIsSent) {
    const std::pair<const char*, const char*> cases[] = {{"", "Keine F\xfchrungsgr\xf6\xdf"
                                                              "e"},
                                                         {"0", "Keine F\xfchrungsgr\xf6\xdf"
                                                               "e"},
                                                         {"99", "F\xfchrungsgr\xf6\xdf"
                                                                "e ist ung\xfcltig"}};
    for (const auto& [source, status] : cases) {
        SCOPED_TRACE(source);
        RunTest(
            CVARDOChannelTestDlg::kOutputMode, "DEF_VE24ANALOG", "1",
            [source = source](CVARDOChannelTestDlg& dialog) { dialog.m_strSourceId = source; },
            [&, status = status](HWND shown) {
                Press(shown, IDC_VARDO_CHANNEL_TEST_START);
                EXPECT_EQ(Text(shown, IDC_VARDO_CHANNEL_TEST_STATUS), status);
                EXPECT_FALSE(Text(shown, IDC_VARDO_CHANNEL_TEST_READ_TIME).IsEmpty());
            });
    }
    EXPECT_TRUE(Received(kOutputWrite).empty());
}

} // namespace
