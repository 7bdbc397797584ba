// The S-Bus read-out test against the simulated device through the real server: the controller's
// register answer (66) scaled with each value's offset and factor, the instruction's fields, a
// read without a device and the list's columns at open and after a resize.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOSBusTestDlg.h"

#include <gtest/gtest.h>

namespace sbustestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadSBus = 66;

// Registers (command 6) of controller 5: two values, the first 0.5 and 2 (500 and 2000
// thousandths), the second at the 16-bit limits.
CVARDOSBusInstructionConfig* Registers() {
    auto* sbus = new CVARDOSBusInstructionConfig;
    sbus->SetBaud("0");
    sbus->SetMode("0");
    sbus->SetPcdAdr("5");
    sbus->SetPcdCmd("6");
    sbus->SetPcdReg("100");
    sbus->SetDataCnt("2");
    // The second unit's code is above 127, which the server's look-up takes as a signed byte.
    const char* const settings[][5] = {{"1", "Vorlauf", "0.5", "2", "kWh"},
                                       {"2", "Ruecklauf", "-32.768", "-32.768", "%"}};
    for (const auto& setting : settings) {
        CVARDOSBusInstructionValue value;
        value.SetIndex(setting[0]);
        value.SetName(setting[1]);
        value.SetOffset(setting[2]);
        value.SetFactor(setting[3]);
        value.SetUnit(setting[4]);
        EXPECT_NE(sbus->ValueAdd(value), nullptr);
    }
    return sbus;
}

class SBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void Run(const std::function<void(HWND)>& drive) {
        BusTestDlgFixture::Run<CVARDOSBusTestDlg>(Registers(), drive, IDCANCEL, "258");
    }
    static CVARDOListCtrl& List(HWND shown) {
        return dynamic_cast<CVARDOSBusTestDlg*>(CWnd::FromHandlePermanent(shown))->GetListCtrl();
    }
};

TEST_F(SBusTestDlgTest, RawValuesAreScaledWithOffsetAndFactor) {
    ConnectAt(2024);
    device.WithState([](sim::DeviceState& state) {
        state.records[kReadSBus] = {6, 2, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00};
    });
    Run([&](HWND shown) {
        Press(shown, IDC_VARDO_SBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_SBUS_TEST_STATUS), "Keine Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_SBUS_TEST_TIME).IsEmpty());
        EXPECT_EQ(Text(shown, IDC_VARDO_SBUS_TEST_ADDRESS), "5");
        EXPECT_EQ(Text(shown, IDC_VARDO_SBUS_TEST_COMMAND), "6");
        EXPECT_EQ(Text(shown, IDC_VARDO_SBUS_TEST_COUNT), "2");
        CVARDOListCtrl& list = List(shown);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 0), "1");
        EXPECT_EQ(list.GetItemText(0, 1), "Vorlauf");
        EXPECT_EQ(list.GetItemText(0, 2), "21.000000") << "(10 + 0.5) * 2";
        EXPECT_EQ(list.GetItemText(0, 3), "kWh");
        EXPECT_EQ(list.GetItemText(1, 2), "1073.741824") << "(0 - 32.768) * -32.768";
        EXPECT_EQ(list.GetItemText(1, 3), "%");
        afxwin::testing::SaveScreenshot(shown, "CVARDOSBusTestDlg");
    });
    const sim::Bytes sent = LastReceived(kReadSBus);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0] | sent[1] << 8, 258);
}

TEST_F(SBusTestDlgTest, WithoutADeviceStartShowsFehlerAndTheTime) {
    testsupport::LogCapture log;
    Run([&](HWND shown) {
        Press(shown, IDC_VARDO_SBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_SBUS_TEST_STATUS), "Fehler");
        EXPECT_FALSE(Text(shown, IDC_VARDO_SBUS_TEST_TIME).IsEmpty());
    });
    EXPECT_TRUE(log.Logged("CVARDOSBusTestDlg::Initialize - "));
    EXPECT_TRUE(Received(kReadSBus).empty());
}

// At open the first three columns take 2, 4 and 3 twelfths and the last what they leave less 2.
TEST_F(SBusTestDlgTest, AtOpenTheLastColumnTakesWhatTheOthersLeave) {
    Run([&](HWND shown) {
        CVARDOListCtrl& list = List(shown);
        CRect rect;
        list.GetWindowRect(&rect);
        const int width = rect.Width() - 1;
        ASSERT_GT(width, 0);
        const int shares[] = {2, 4, 3};
        int given = 0;
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(list.GetColumnWidth(column), width * shares[column] / 12) << column;
            given += width * shares[column] / 12;
        }
        EXPECT_EQ(list.GetColumnWidth(3), width - given - 2);
    });
}

// After a resize the four columns take 2, 4, 3 and 4 twelfths: 13/12 of the list.
TEST_F(SBusTestDlgTest, AfterAResizeTheColumnsAreThirteenTwelfthsOfTheList) {
    Run([&](HWND shown) {
        CWnd* dialog = CWnd::FromHandle(shown);
        CRect opened;
        dialog->GetWindowRect(&opened);
        dialog->MoveWindow(opened.left, opened.top, opened.Width(), opened.Height() + 80, TRUE);
        CVARDOListCtrl& list = List(shown);
        CRect rect;
        list.GetWindowRect(&rect);
        const int width = rect.Width() - 1;
        int total = 0;
        const int shares[] = {2, 4, 3, 4};
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(list.GetColumnWidth(column), width * shares[column] / 12) << column;
            total += list.GetColumnWidth(column);
        }
        EXPECT_NEAR(total, width * 13 / 12, 4);
    });
}

} // namespace sbustestdlg
