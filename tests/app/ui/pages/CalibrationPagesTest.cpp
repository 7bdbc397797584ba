// The calibration form view in the main frame with its temperature page, driven as a user does
// against the simulated device: the cable offsets, the reads, apply and reset, the guest's
// disabled commands; the simulator's records and the model's record are the oracles.
#include "PagesFixture.h"

#include "LittleEndian.h"

#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/frame/CVARDOCalibrationFormView.h"
#include "app/ui/pages/CVARDOCalibrationPropSheet.h"
#include "app/model/CVARDOState.h"
#include "app/model/CVARDORelay.h"
#include "app/ui/pages/CVARDORelayPropPage.h"
#include "app/ui/pages/CVARDOStatePropPage.h"
#include "app/ui/pages/CVARDOTempSensorPropPage.h"

#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/controls/TabCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/WinUser.h"

#include <QTest>
#include <QWidget>

namespace pagestest {
namespace {

int g_calibrationBeeps = 0;
void CountCalibrationBeep(DWORD frequency, DWORD duration) {
    if (frequency == 3000 && duration == 500)
        ++g_calibrationBeeps;
}

constexpr int kLengthIds[] = {IDC_VARDO_TEMP_LENGTH1, IDC_VARDO_TEMP_LENGTH2, IDC_VARDO_TEMP_LENGTH3,
                              IDC_VARDO_TEMP_LENGTH4, IDC_VARDO_TEMP_LENGTH5, IDC_VARDO_TEMP_LENGTH6,
                              IDC_VARDO_TEMP_LENGTH7, IDC_VARDO_TEMP_LENGTH8};
constexpr int kDiameterIds[] = {IDC_VARDO_TEMP_DIAMETER1, IDC_VARDO_TEMP_DIAMETER2, IDC_VARDO_TEMP_DIAMETER3,
                                IDC_VARDO_TEMP_DIAMETER4, IDC_VARDO_TEMP_DIAMETER5, IDC_VARDO_TEMP_DIAMETER6,
                                IDC_VARDO_TEMP_DIAMETER7, IDC_VARDO_TEMP_DIAMETER8};
constexpr int kOffsetIds[] = {IDC_VARDO_TEMP_OFFSET1, IDC_VARDO_TEMP_OFFSET2, IDC_VARDO_TEMP_OFFSET3,
                              IDC_VARDO_TEMP_OFFSET4, IDC_VARDO_TEMP_OFFSET5, IDC_VARDO_TEMP_OFFSET6,
                              IDC_VARDO_TEMP_OFFSET7, IDC_VARDO_TEMP_OFFSET8};
constexpr int kValueIds[] = {IDC_VARDO_TEMP_VALUE1, IDC_VARDO_TEMP_VALUE2, IDC_VARDO_TEMP_VALUE3,
                             IDC_VARDO_TEMP_VALUE4, IDC_VARDO_TEMP_VALUE5, IDC_VARDO_TEMP_VALUE6,
                             IDC_VARDO_TEMP_VALUE7, IDC_VARDO_TEMP_VALUE8};

class CalibrationPages : public ConfigPages {
protected:
    void TearDown() override {
        win::SetBeepSink(nullptr);
        ConfigPages::TearDown();
    }
    CVARDOCalibrationFormView& Calibration() { return *frame->GetCalibrationFormView(); }
    CVARDOCalibrationPropSheet& CalibrationSheet() { return *Calibration().GetSheet(); }
    // The calibration tab shown with its temperature page, loaded from the connected device.
    CVARDOTempSensorPropPage& ShowTemperatures() {
        frame->SetActiveMainTabViewWithIndex(2);
        CalibrationSheet().SetActivePage(0);
        Calibration().UpdateActivePage();
        return *static_cast<CVARDOTempSensorPropPage*>(CalibrationSheet().GetPage(0));
    }
    // The calibration tab shown with its state page, loaded from the connected device.
    CVARDOStatePropPage& ShowStates() {
        frame->SetActiveMainTabViewWithIndex(2);
        CalibrationSheet().SetActivePage(1);
        Calibration().UpdateActivePage();
        return *static_cast<CVARDOStatePropPage*>(CalibrationSheet().GetPage(1));
    }
    CVARDORelayPropPage& ShowRelays() {
        frame->SetActiveMainTabViewWithIndex(2);
        CalibrationSheet().SetActivePage(2);
        Calibration().UpdateActivePage();
        return *static_cast<CVARDORelayPropPage*>(CalibrationSheet().GetPage(2));
    }
    CVARDOTempSensor& Record() { return *model->GetCalibrationCollection()->GetTempSensor(); }
    CVARDOState& States() { return *model->GetCalibrationCollection()->GetState(); }
    sim::Bytes DeviceRecord(std::uint16_t code) { return ConfigPages::Record(code); }
    // The length typed into the editable list of row `input`, key by key.
    static void TypeLength(CWnd& page, int input, const char* text) {
        CWnd* length = page.GetDlgItem(kLengthIds[input]);
        ASSERT_NE(length, nullptr);
        QWidget* combo = afxwin::testing::WidgetOf(::GetDlgItem(length->m_hWnd, CVARDOMultiCtrl::kComboId));
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        static_cast<CVARDOMultiCtrl*>(length)->SetValueText("");
        QTest::keyClicks(combo, text);
    }
    static CString LengthText(CWnd& page, int input) {
        return static_cast<CVARDOMultiCtrl*>(page.GetDlgItem(kLengthIds[input]))->GetValueText();
    }
};

std::vector<std::string> CalibrationTabs(CVARDOCalibrationPropSheet& sheet) {
    std::vector<std::string> texts;
    CTabCtrl* tabs = sheet.GetTabControl();
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        tabs->GetItem(i, &item);
        texts.emplace_back(text);
    }
    return texts;
}

TEST_F(CalibrationPages, TheCalibrationTabHoldsTheSheetThatFillsTheView) {
    ASSERT_NE(frame->GetCalibrationFormView(), nullptr);
    EXPECT_TRUE(Calibration().IsKindOf(RUNTIME_CLASS(CVARDOCalibrationFormView)));
    EXPECT_EQ(CalibrationTabs(CalibrationSheet()),
              (std::vector<std::string>{"Temperatur F\xFChler", "Status", "Relais"}));
    EXPECT_EQ(CalibrationSheet().GetStyle() & 0x50002040u, 0x50002040u);
    Connect();
    ShowTemperatures();
    CRect view, sheet;
    Calibration().GetClientRect(&view);
    CalibrationSheet().GetWindowRect(&sheet);
    EXPECT_EQ(sheet.Size(), view.Size());
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW})
        EXPECT_FALSE(CalibrationSheet().GetDlgItem(id)->IsWindowVisible()) << "the pages apply through their own buttons";
    Shot(*frame, "CVARDOCalibrationFormView-sheet");
}

TEST_F(CalibrationPages, DisconnectEmptiesTheTemperaturePageAndALanguageSwitchReloadsIt) {
    Connect();
    Record().SetCableLongAt(2, 30);
    auto& page = ShowTemperatures();
    ASSERT_TRUE(page.m_bInitialized);
    EXPECT_EQ(LengthText(page, 2), "30");
    doc.DisconnectFromDevice();
    EXPECT_FALSE(page.m_bInitialized);
    EXPECT_EQ(Text(page, kOffsetIds[0]), "0.000");
    for (int id : {kDiameterIds[0], kOffsetIds[0], IDC_VARDO_TEMP_READ1, IDC_VARDO_TEMP_APPLY, IDC_VARDO_TEMP_READ_ALL})
        EXPECT_FALSE(Enabled(page, id)) << id;

    Connect();
    ShowTemperatures();
    ASSERT_TRUE(Calibration().UpdateAllPages());
    ASSERT_EQ(CalibrationSheet().GetActiveIndex(), 0);
    auto& rebuilt = *static_cast<CVARDOTempSensorPropPage*>(CalibrationSheet().GetPage(0));
    EXPECT_TRUE(rebuilt.m_bInitialized);
    EXPECT_EQ(LengthText(rebuilt, 2), "30");
}

TEST_F(CalibrationPages, LengthAndDiameterGiveTheCableOffset) {
    Connect();
    auto& page = ShowTemperatures();
    const struct {
        const char* length;
        int diameter; // entry: 0 "0.00", 1 "0.60", 2 "0.80"
        const char* offset;
    } cases[] = {{"100", 2, "-2.000001"},
                 {"10", 1, "-0.355556"},
                 {"1", 2, "-0.020000"},
                 {"0", 2, "0.000000"},
                 {"50", 0, "0.000000"}};
    for (const auto& c : cases) {
        Choose(page, kDiameterIds[3], c.diameter);
        TypeLength(page, 3, c.length);
        EXPECT_EQ(Text(page, kOffsetIds[3]), c.offset) << c.length << " m, entry " << c.diameter;
        EXPECT_EQ(Record().GetInput4CableLong(), std::atol(c.length)) << "the length reaches the record at once";
    }
    EXPECT_EQ(Record().GetInput4CableOffset(), 0.0) << "the offset only on apply";
}

TEST_F(CalibrationPages, ATypedLengthAbove100LosesItsLastDigitWithOneBeep) {
    Connect();
    auto& page = ShowTemperatures();
    Choose(page, kDiameterIds[0], 2);
    g_calibrationBeeps = 0;
    win::SetBeepSink(&CountCalibrationBeep);
    TypeLength(page, 0, "101");
    EXPECT_EQ(LengthText(page, 0), "10");
    EXPECT_EQ(g_calibrationBeeps, 1);
    EXPECT_EQ(Text(page, kOffsetIds[0]), "-0.200000");
    g_calibrationBeeps = 0;
    TypeLength(page, 1, "2x");
    EXPECT_EQ(LengthText(page, 1), "2") << "letters go";
    EXPECT_GE(g_calibrationBeeps, 1);
}

TEST_F(CalibrationPages, ReadAllStoresTheTemperaturesAndShowsFehlerBelowMinus998) {
    device.WithState([](sim::DeviceState& state) {
        for (int channel = 0; channel < 8; ++channel)
            state.inputs.temperatures[channel] = 20.5f + channel;
        state.inputs.temperatures[5] = -998.0f;
        state.inputs.temperatures[6] = -999.0f;
    });
    Connect();
    auto& page = ShowTemperatures();
    Click(page, IDC_VARDO_TEMP_READ_ALL);
    EXPECT_EQ(Text(page, kValueIds[0]), "20.50");
    EXPECT_EQ(Text(page, kValueIds[7]), "27.50");
    EXPECT_EQ(Text(page, kValueIds[5]), "-998.00");
    EXPECT_EQ(Text(page, kValueIds[6]), "Fehler");
    EXPECT_EQ(Record().GetInput1MeasuredValue(), 20.5);
    EXPECT_EQ(Record().GetInput6MeasuredValue(), -998.0);
    EXPECT_EQ(Record().GetInput7MeasuredValue(), CVARDOTempSensor::kNoReading) << "an error keeps the record's value";
    Shot(page, "CVARDOTempSensorPropPage-read");
}

TEST_F(CalibrationPages, ASingleReadShowsTheChannelAndLeavesTheRecord) {
    device.WithState([](sim::DeviceState& state) { state.inputs.temperatures[2] = 41.25f; });
    Connect();
    auto& page = ShowTemperatures();
    Click(page, IDC_VARDO_TEMP_READ3);
    EXPECT_EQ(Text(page, kValueIds[2]), "41.25");
    EXPECT_EQ(Record().GetInput3MeasuredValue(), CVARDOTempSensor::kNoReading);
    Click(page, IDC_VARDO_TEMP_READ2); // the device has no sensor on channel 1
    EXPECT_EQ(Text(page, kValueIds[1]), "Fehler");
}

TEST_F(CalibrationPages, ApplyConfirmedSendsTheOffsetsAndKeepsLengthsInTheModel) {
    Connect();
    auto& page = ShowTemperatures();
    Choose(page, kDiameterIds[0], 2);
    TypeLength(page, 0, "100");
    Choose(page, kDiameterIds[7], 1);
    TypeLength(page, 7, "10");
    AnswerMessage(IDCANCEL);
    Click(page, IDC_VARDO_TEMP_APPLY);
    EXPECT_TRUE(Received(406).empty()) << "Nein sends nothing";
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_TEMP_APPLY);
    ASSERT_EQ(shown, (std::vector<std::string>{"Hiermit setzen Sie alle Offset.", "Hiermit setzen Sie alle Offset."}));
    const sim::Bytes offsets = DeviceRecord(406);
    ASSERT_GE(offsets.size(), 32u);
    EXPECT_EQ(sim::GetLe<float>(offsets, 0), -2.000001f);
    EXPECT_EQ(sim::GetLe<float>(offsets, 28), -0.355556f);
    EXPECT_EQ(sim::GetLe<float>(offsets, 4), 0.0f);
    EXPECT_EQ(Record().GetInput1CableLong(), 100);
    EXPECT_EQ(Record().GetInput1CableWidth(), 0.8);
    EXPECT_EQ(Record().GetInput8CableWidth(), 0.6);
    EXPECT_EQ(Record().GetInput1CableOffset(), -2.000001);
}

TEST_F(CalibrationPages, ADiameterWithoutItsPresetSurvivesApply) {
    Record().SetInput2CableWidth(0.7);
    Record().SetInput2CableLong(5);
    Connect();
    auto& page = ShowTemperatures();
    EXPECT_EQ(page.GetDlgItem(kDiameterIds[1])->SendMessage(CB_GETCURSEL, 0, 0), CB_ERR);
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_TEMP_APPLY);
    EXPECT_EQ(Record().GetInput2CableWidth(), 0.7) << "not 0 from a combo without selection";
}

TEST_F(CalibrationPages, ResetConfirmedClearsTheRowsAndSendsNothing) {
    Record().SetInput3CableOffset(-0.5);
    Connect();
    auto& page = ShowTemperatures();
    ASSERT_EQ(Text(page, kOffsetIds[2]), "-0.500000");
    const std::size_t sent = Received(406).size();
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_TEMP_RESET);
    EXPECT_EQ(shown.back(), "Hiermit setzen Sie alle Offset mit \"0.0\".");
    EXPECT_EQ(Text(page, kOffsetIds[2]), "0.000000");
    EXPECT_EQ(LengthText(page, 2), "0");
    EXPECT_EQ(Text(page, kDiameterIds[2]), "0.00");
    EXPECT_EQ(Received(406).size(), sent);
    EXPECT_EQ(Record().GetInput3CableOffset(), -0.5);
}

TEST_F(CalibrationPages, GuestAccessDisablesApplyAndResetButNotReading) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    auto& page = ShowTemperatures();
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TEMP_APPLY));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TEMP_RESET));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_TEMP_READ_ALL));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_TEMP_READ1));
}

constexpr int kStateValueIds[] = {IDC_VARDO_STATE_VALUE1, IDC_VARDO_STATE_VALUE2, IDC_VARDO_STATE_VALUE3,
                                  IDC_VARDO_STATE_VALUE4, IDC_VARDO_STATE_VALUE5, IDC_VARDO_STATE_VALUE6,
                                  IDC_VARDO_STATE_VALUE7, IDC_VARDO_STATE_VALUE8};

TEST_F(CalibrationPages, StatesLoadFromTheListAndReadAllNeedsFirmware2021) {
    device.WithState([](sim::DeviceState& state) { state.records[35] = {0x05}; });
    Connect(2021);
    auto& page = ShowStates();
    EXPECT_TRUE(Enabled(page, IDC_VARDO_STATE_READ_ALL));
    EXPECT_EQ(Text(page, kStateValueIds[0]), "1");
    EXPECT_EQ(Text(page, kStateValueIds[1]), "0");
    EXPECT_EQ(Text(page, kStateValueIds[2]), "1");
    EXPECT_EQ(States().GetInput3State(), 1);
    Shot(page, "CVARDOStatePropPage-loaded");
    view.m_nFirmwareVersion = 2020;
    Calibration().UpdateActivePage();
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ_ALL));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_STATE_READ1));
}

TEST_F(CalibrationPages, ASingleStateReadAsksItsChannelAndLeavesTheRecord) {
    device.WithState([](sim::DeviceState& state) { state.inputs.states[4] = 1; });
    Connect(2021);
    model->SetSettingsRead(true); // a full read-out: the page shows the record
    auto& page = ShowStates();
    ASSERT_EQ(Text(page, kStateValueIds[4]), "0");
    Click(page, IDC_VARDO_STATE_READ5);
    EXPECT_EQ(Text(page, kStateValueIds[4]), "1");
    const std::vector<sim::Bytes> asked = Received(34);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::string(asked.back().begin(), asked.back().end()), "4") << "input 5 is channel 4";
    EXPECT_EQ(States().GetInput5State(), 0);
    doc.DisconnectFromDevice();
    EXPECT_EQ(Text(page, kStateValueIds[4]), "");
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ5));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ_ALL));
}

TEST_F(CalibrationPages, RelayStartStatesFromFirmware2021AClickChangesOnlyTheRecord) {
    device.WithState([](sim::DeviceState& state) { state.records[420] = {0x02, 0}; }); // relay 2 on
    Connect(2020);
    auto& page = ShowRelays();
    for (int id : {IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY})
        EXPECT_FALSE(Enabled(page, id)) << "2020: " << id;
    view.m_nFirmwareVersion = 2021;
    Calibration().UpdateActivePage();
    for (int id : {IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_START2, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY})
        EXPECT_TRUE(Enabled(page, id)) << "2021: " << id;
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_VARDO_RELAY_START1));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_VARDO_RELAY_START2)) << "read from the device";
    CVARDORelay& relay = *model->GetCalibrationCollection()->GetRelay();
    Click(page, IDC_VARDO_RELAY_START1);
    Click(page, IDC_VARDO_RELAY_START2);
    EXPECT_TRUE(relay.GetRelay1());
    EXPECT_FALSE(relay.GetRelay2());
    EXPECT_TRUE(Received(420).empty()) << "a click sends nothing";
    Click(page, IDC_VARDO_RELAY_APPLY);
    const sim::Bytes states = DeviceRecord(420);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(sim::Bytes(states.begin(), states.begin() + 2), (sim::Bytes{1, 0}));
    Shot(page, "CVARDORelayPropPage-applied");
}

TEST_F(CalibrationPages, GuestAccessKeepsTheRelayApplyOff) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    auto& page = ShowRelays();
    EXPECT_FALSE(Enabled(page, IDC_VARDO_RELAY_APPLY));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_RELAY_READ));
}

} // namespace
} // namespace pagestest
