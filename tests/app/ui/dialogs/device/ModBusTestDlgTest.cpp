// The Modbus RTU read-out test against the simulated device through the real server: the record
// the device receives for the entry's settings and value definitions, and the device's answer as
// the dialog shows it.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOModBusTestDlg.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include <gtest/gtest.h>

namespace modbustestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadModBus = 61;
constexpr std::uint16_t kBusAddress = 258;
// The record after the bus address: baud / 300, flags, slave, function, index (2), words,
// hysteresis (2), pre-command, value count, the value types, then unit, name length and name
// of each value.
constexpr std::size_t kRecordStart = 2;
constexpr std::size_t kFlags = kRecordStart + 1;
constexpr std::size_t kSlave = kRecordStart + 2;
constexpr std::size_t kFunction = kRecordStart + 3;
constexpr std::size_t kPreCommand = kRecordStart + 9;
constexpr std::size_t kValueCount = kRecordStart + 10;
constexpr std::size_t kValueTypes = kRecordStart + 11;

class ModBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void SetUp() override {
        BusTestDlgFixture::SetUp();
        ConnectAt(2024);
    }
    // Slave 17, holding registers from 0, three words, the values at the index texts `indexes`.
    static CVARDOModBusInstruction* Registers(std::initializer_list<const char*> indexes) {
        auto* modbus = new CVARDOModBusInstruction;
        modbus->SetAddress("17");
        modbus->SetBaud("9600");
        modbus->SetFunction(CVARDOManagerView::GetModBusFunctionText(3));
        modbus->SetParity("Odd[O]");
        modbus->SetTransportLayer("DEF_UDP");
        modbus->SetWordSize("3");
        modbus->SetParameterIndex("0");
        modbus->SetPreCommand(0);
        for (const char* index : indexes) {
            auto* value = new CVARDOModBusValueConfig;
            value->Initialize();
            value->SetIndex(index);
            value->SetName(CString("N") + index);
            value->SetType("UNSIGNED_WORD");
            value->SetFactor("0");
            EXPECT_TRUE(modbus->AddValueConfig(value));
        }
        return modbus;
    }
    void Answer(sim::Bytes answer) {
        device.SetHandler(kReadModBus, [answer](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{1, answer});
        });
    }
    void Run(CVARDOModBusInstruction* modbus, const std::function<void(HWND)>& drive) {
        BusTestDlgFixture::Run<CVARDOModBusTestDlg>(modbus, drive, IDCANCEL, "258");
    }
    std::vector<std::string> Column(HWND shown, int column) {
        CVARDOListCtrl& list = dynamic_cast<CVARDOModBusTestDlg*>(CWnd::FromHandlePermanent(shown))->GetListCtrl();
        std::vector<std::string> cells;
        for (int row = 0; row < list.GetItemCount(); ++row)
            cells.emplace_back(list.GetItemText(row, column).GetString());
        return cells;
    }
};

TEST_F(ModBusTestDlgTest, TheEntrysSettingsAndThreeValuesReachTheRecordAndTheAnswerShows) {
    // No value descriptors: the device's answer of slave 17 holds three unsigned words.
    Answer({0x00, 0x11, 0x03, 0x06, 0x00, 0x2A, 0x00, 0x2B, 0x00, 0x2C});
    Run(Registers({"1", "2", "3"}), [&](HWND shown) {
        Press(shown, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_STATUS), "Keine Fehler");
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_ERROR), "00");
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_ADDRESS), "17");
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_WORDS), "3");
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_FUNCTION), CVARDOManagerView::GetModBusFunctionText(3));
        EXPECT_FALSE(Text(shown, IDC_VARDO_MODBUS_TEST_TIME).IsEmpty());
        EXPECT_EQ(Column(shown, 0), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(Column(shown, 1), (std::vector<std::string>{"42.000000", "43.000000", "44.000000"}));
        afxwin::testing::SaveScreenshot(shown, "CVARDOModBusTestDlg");
        Press(shown, IDC_VARDO_MODBUS_TEST_HEXFRAME);
        EXPECT_EQ(bustest::ClipboardText(), "11 03 06 00 2A 00 2B 00 2C ");
    });
    const sim::Bytes sent = LastReceived(kReadModBus);
    ASSERT_GT(sent.size(), kValueTypes + 3);
    EXPECT_EQ(sent[0] | sent[1] << 8, kBusAddress);
    EXPECT_EQ(sent[kRecordStart], 9600 / 300);
    EXPECT_EQ(sent[kFlags], 2 | 1 << 4) << "parity O is the third letter, DEF_UDP the layer '1'";
    EXPECT_EQ(sent[kSlave], 17);
    EXPECT_EQ(sent[kFunction], 3);
    EXPECT_EQ(sent[kPreCommand], 48);
    EXPECT_EQ(sent[kValueCount], 3);
    // Each value's name follows its unit and length, in the order of the positions 0 to 2.
    std::size_t at = kValueTypes + 3;
    for (const char* name : {"N1", "N2", "N3"}) {
        ASSERT_GT(sent.size(), at + 1 + std::strlen(name));
        EXPECT_EQ(sent[at + 1], std::strlen(name));
        EXPECT_EQ(std::string(sent.begin() + static_cast<std::ptrdiff_t>(at + 2),
                              sent.begin() + static_cast<std::ptrdiff_t>(at + 2 + std::strlen(name))),
                  name);
        at += 2 + std::strlen(name);
    }
}

TEST_F(ModBusTestDlgTest, AnExceptionAnswerShowsItsCodeInTwoHexDigits) {
    Answer({0x00, 0x11, 0x83, 0x0B});
    Run(Registers({"1"}), [&](HWND shown) {
        Press(shown, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_ERROR), "0B");
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_STATUS), "Keine Fehler");
    });
}

TEST_F(ModBusTestDlgTest, FailuresGiveFehlerWithTheirLogLine) {
    struct Case {
        const char* what;
        std::function<CVARDOModBusInstruction*()> instruction;
        std::int16_t reply;
        const char* log;
        bool sent;
    };
    const Case cases[] = {
        {"missing definition 2", [] { return Registers({"1", "3"}); }, 1,
         "CVARDOModBusTestDlg::Initialize - Failed to get ModBus value config entry with Index: 2", false},
        {"failed read", [] { return Registers({"1"}); }, -1,
         "CVARDOModBusTestDlg::Initialize - Failed to get ModBus data collection", true},
        {"entry without an instruction", [] { return nullptr; }, 1,
         "CVARDOModBusTestDlg::Initialize - Invalid ModBus instruction", false},
    };
    for (const Case& c : cases) {
        AnswerCode(kReadModBus, c.reply);
        const std::size_t before = Received(kReadModBus).size();
        testsupport::LogCapture log;
        Run(c.instruction(), [&](HWND shown) {
            Press(shown, IDC_VARDO_MODBUS_TEST_START);
            EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_STATUS), "Fehler") << c.what;
            EXPECT_EQ(Column(shown, 0).size(), 0u) << c.what;
            EXPECT_TRUE(dialogtest::Enabled(shown, IDC_VARDO_MODBUS_TEST_START)) << c.what;
        });
        EXPECT_TRUE(log.Logged(c.log)) << c.what;
        EXPECT_EQ(Received(kReadModBus).size(), before + (c.sent ? 1 : 0)) << c.what;
    }
}

TEST_F(ModBusTestDlgTest, WithoutADeviceStartDisablesItself) {
    doc.DisconnectFromDevice();
    testsupport::LogCapture log;
    Run(Registers({"1"}), [&](HWND shown) {
        Press(shown, IDC_VARDO_MODBUS_TEST_START);
        EXPECT_FALSE(dialogtest::Enabled(shown, IDC_VARDO_MODBUS_TEST_START));
        EXPECT_EQ(Text(shown, IDC_VARDO_MODBUS_TEST_STATUS), "");
    });
    EXPECT_TRUE(log.Logged("CVARDOModBusTestDlg::OnButtonStart - Invalid connection"));
}

} // namespace modbustestdlg
