// The heat/cold power display against the simulated device through the real server: the power
// of the device's current-power answer (32) times the heat capacity on a tick of the fast clock,
// and the server's codes of a failed request as their texts.
#include "BusTestDlgFixture.h"

#include "app/model/instructions/CVARDOHCCounterInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOHeatColdTestDlg.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace heatcoldtestdlg {

using dialogtest::Text;

constexpr std::uint16_t kReadCurrentPower = 32;

// Copies the value's four bytes in the byte order of the machine running the test, as the payload
// of a good answer.
sim::Bytes Float(float value) {
    sim::Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

class HeatColdTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void SetUp() override {
        BusTestDlgFixture::SetUp();
        ConnectAt(2024);
    }
    void Answer(std::uint16_t reply, sim::Bytes payload) {
        // Reply and payload are captured by value, because the handler is called long after Answer
        // has returned.
        device.SetHandler(kReadCurrentPower, [reply, payload](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{reply, payload});
        });
    }
    // The dialog on a meter of `capacity` at counter input `input`, with its fields once the
    // first tick showed a power or a reason.
    struct Shown {
        CString input, factor, power, unit;
        bool topmost = false;
    };
    Shown Open(const char* capacity, const char* input, const char* screenshot = nullptr) {
        auto* meter = new CVARDOHCCounterInstruction;
        meter->SetHeatCapacity(capacity);
        CVARDOWorkTableEntry entry(11);
        entry.SetInstruction(meter);
        entry.SetUnit("kW");
        CVARDOHeatColdTestDlg dialog(nullptr);
        // Entry and counter input have to be in place before DoModal, since the request made on
        // the first tick depends on them.
        dialog.m_pEntry = &entry;
        dialog.m_strCounterInput = input;
        Shown shown;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            // Waits up to five seconds while events keep running; without that the dialog's tick
            // could not arrive. Any text ends the wait, so a failure reason is caught just like a
            // power.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !Text(window, IDC_VARDO_HEATCOLD_TEST_POWER).IsEmpty(); }, 5000));
            // The fields are copied while the window is open, because they can no longer be read
            // after IDOK has closed it.
            shown = {Text(window, IDC_VARDO_HEATCOLD_TEST_INPUT), Text(window, IDC_VARDO_HEATCOLD_TEST_FACTOR),
                     Text(window, IDC_VARDO_HEATCOLD_TEST_POWER), Text(window, IDC_VARDO_HEATCOLD_TEST_UNIT),
                     (CWnd::FromHandle(window)->GetExStyle() & WS_EX_TOPMOST) != 0};
            if (screenshot != nullptr)
                afxwin::testing::SaveScreenshot(window, screenshot);
            dialogtest::Press(window, IDOK);
        });
        dialog.DoModal();
        return shown;
    }
};

TEST_F(HeatColdTestDlgTest, ThePowerTimesTheHeatCapacityShowsOnATick) {
    Answer(1, Float(10.0f));
    const Shown shown = Open("1.163", "3", "CVARDOHeatColdTestDlg");
    // 10.0 from the device times 1.163 is 11.63, shown with six decimals.
    EXPECT_EQ(shown.power, "11.630000");
    EXPECT_EQ(shown.input, "3");
    EXPECT_EQ(shown.factor, "1.163");
    EXPECT_EQ(shown.unit, "kW");
    EXPECT_TRUE(shown.topmost);
    const std::vector<sim::Bytes> asked = Received(kReadCurrentPower);
    ASSERT_FALSE(asked.empty());
    // Input 3 travels as the character '3' (0x33), not as the number 3. The first request is
    // checked because further ticks may have sent more.
    EXPECT_EQ(asked.front().at(0), '3') << "the input goes as its digit";
}

TEST_F(HeatColdTestDlgTest, AZeroCapacityShowsAsItIsAndLeavesThePowerUnscaled) {
    Answer(1, Float(10.0f));
    const Shown shown = Open("0", "1");
    EXPECT_EQ(shown.factor, "0");
    // A factor of 0 is shown but not multiplied in; otherwise the power would read 0.000000
    // instead of the device's 10.0.
    EXPECT_EQ(shown.power, "10.000000");
}

TEST_F(HeatColdTestDlgTest, FailedRequestsShowTheirReason) {
    struct Case {
        const char* what;
        std::uint16_t reply;
        sim::Bytes payload;
        const char* input;
        const char* shown;
    };
    // The first case has a perfectly good answer waiting, so its text can only come from the input
    // itself. The second sends two bytes where a float needs four. In the others the reply code
    // alone picks the text. The \xfc is the u umlaut in the Windows-1252 code page, and the escape
    // ends there because l is no hex digit.
    const Case cases[] = {
        {"input 8", 1, Float(10.0f), "8", "Index Fehler"},
        {"short answer", 1, {1, 2}, "1", "Ung\xfcltige Daten"},
        {"reply 2", 2, {}, "1", "keine Impulse"},
        {"sampling failed", 0, {}, "1", "Fehler"},
    };
    for (const Case& c : cases) {
        Answer(c.reply, c.payload);
        // Received keeps the requests of earlier cases, so the check compares the count before and
        // after instead of expecting none.
        const std::size_t before = Received(kReadCurrentPower).size();
        EXPECT_EQ(Open("1.163", c.input).power, c.shown) << c.what;
        if (std::string(c.input) == "8")
            EXPECT_EQ(Received(kReadCurrentPower).size(), before) << "an invalid input is never asked for";
    }
}

} // namespace heatcoldtestdlg
