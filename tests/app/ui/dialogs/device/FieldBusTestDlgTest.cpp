// The field-bus read-out test against the simulated device through the real server: the record
// the device receives (62) for the entry's device type, pre-command and expected result, and the
// answer or failure as the dialog shows it.
#include "BusTestDlgFixture.h"
#include "LogCapture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/bustests/CVARDOFieldBusTestDlg.h"
#include "com/CComVariant.h"

#include <gtest/gtest.h>

namespace fieldbustestdlg {

using dialogtest::Press;
using dialogtest::Text;

constexpr std::uint16_t kReadField = 62;
// The record after the bus address: baud / 300, flags, pre-command, hysteresis (2), device
// type, expected result, 0, value count, the command with its NUL.
constexpr std::size_t kPreCommand = 2 + 2;
constexpr std::size_t kDeviceType = 2 + 5;
constexpr std::size_t kExpected = 2 + 6;
constexpr std::size_t kValueCount = 2 + 8;
constexpr std::size_t kCommand = 2 + 9;

struct Settings {
    const char* deviceType = "DEF_COUNTER_16";
    const char* preCommand = "DEF_USEASIS_VALUE";
    const char* expected = "A";
};

CVARDOFieldInstruction* Field(const Settings& settings, std::initializer_list<const char*> indexes = {"1"}) {
    auto* field = new CVARDOFieldInstruction;
    field->SetBaud("9600");
    field->SetCommand("#01");
    field->SetDeviceType(settings.deviceType);
    field->SetPreCommand(settings.preCommand);
    field->SetExpectedResult(settings.expected);
    field->SetHysteresis("0");
    for (const char* index : indexes) {
        auto* value = new CVARDOFieldValueConfig;
        value->Initialize();
        value->SetIndex(index);
        value->SetName("V");
        value->SetOffset("0");
        value->SetFactor("1");
        EXPECT_TRUE(field->AddValueConfig(value));
    }
    return field;
}

class FieldBusTestDlgTest : public bustest::BusTestDlgFixture {
protected:
    void SetUp() override {
        BusTestDlgFixture::SetUp();
        ConnectAt(2024);
    }
    void Run(CVARDOFieldInstruction* field, const std::function<void(HWND)>& drive) {
        BusTestDlgFixture::Run<CVARDOFieldBusTestDlg>(field, drive, IDOK, "258");
    }
    void Start(const Settings& settings) {
        Run(Field(settings), [](HWND shown) { Press(shown, IDC_VARDO_BUS_RESULT_TEST_START); });
    }
};

TEST_F(FieldBusTestDlgTest, TypesPreCommandsAndExpectedResultGoAsTheirCharacters) {
    struct Case {
        Settings settings;
        std::uint8_t type;
        std::uint8_t preCommand;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {{"DEF_COUNTER_16", "DEF_USEASIS_VALUE", "A"}, 'c', ' ', 'A'},
        {{"DEF_DIGITAL_8", "DEF_NEGATE_VALUE", ""}, 'd', '!', 0},
        {{"DEF_DIGITAL_16", "DEF_FLOATING_VALUE", "B+"}, 'D', 'F', 'B'},
    };
    for (const Case& c : cases) {
        Start(c.settings);
        const sim::Bytes sent = LastReceived(kReadField);
        ASSERT_GT(sent.size(), kCommand + 3) << c.settings.deviceType;
        EXPECT_EQ(sent[0] | sent[1] << 8, 258);
        EXPECT_EQ(sent[kDeviceType], c.type) << c.settings.deviceType;
        EXPECT_EQ(sent[kPreCommand], c.preCommand) << c.settings.preCommand;
        EXPECT_EQ(sent[kExpected], c.expected) << c.settings.expected;
        EXPECT_EQ(sent[kValueCount], 1);
        EXPECT_EQ(std::string(sent.begin() + kCommand, sent.begin() + kCommand + 3), "#01");
    }
}

TEST_F(FieldBusTestDlgTest, TheAnswerShowsAndOnlyADecodedOneHasNoErrors) {
    device.WithState([](sim::DeviceState& state) { state.records[kReadField] = {'A', '+', '1', '2'}; });
    Run(Field({}), [&](HWND shown) {
        Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
        const CString answer = Text(shown, IDC_VARDO_BUS_RESULT_TEST_RESULT);
        EXPECT_EQ(answer.Left(12), "41 2b 31 32 ");
        EXPECT_GE(answer.Find("A+12"), 0) << answer.GetString();
        EXPECT_FALSE(Text(shown, IDC_VARDO_BUS_RESULT_TEST_TIME).IsEmpty());
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Keine Fehler");
        afxwin::testing::SaveScreenshot(shown, "CVARDOFieldBusTestDlg");

        AnswerCode(kReadField, -7);
        Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
        EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Fehler");
    });
}

TEST_F(FieldBusTestDlgTest, FailuresBeforeOrWithoutACollectionGiveFehler) {
    struct Case {
        const char* what;
        std::function<CVARDOFieldInstruction*()> field;
        bool connected;
        const char* log;
    };
    const Case cases[] = {
        {"value 2 missing", [] { return Field({}, {"1", "3"}); }, true,
         "CVARDOFieldBusTestDlg::Initialize - Failed to get field value config entry"},
        {"no instruction", [] { return nullptr; }, true, "CVARDOFieldBusTestDlg::Initialize - Invalid field instruction"},
        // The server hands back no collection while its link is closed.
        {"no collection", [] { return Field({}); }, false,
         "CVARDOFieldBusTestDlg::Initialize - Failed to get field data collection"},
    };
    CComVariant ignored;
    for (const Case& c : cases) {
        if (!c.connected)
            doc.m_pConnection->Disconnect(&ignored);
        const std::size_t before = Received(kReadField).size();
        testsupport::LogCapture log;
        Run(c.field(), [&](HWND shown) {
            Press(shown, IDC_VARDO_BUS_RESULT_TEST_START);
            EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_STATUS), "Fehler") << c.what;
            EXPECT_EQ(Text(shown, IDC_VARDO_BUS_RESULT_TEST_RESULT), "") << c.what;
        });
        EXPECT_TRUE(log.Logged(c.log)) << c.what;
        EXPECT_EQ(Received(kReadField).size(), before) << c.what;
    }
}

} // namespace fieldbustestdlg
