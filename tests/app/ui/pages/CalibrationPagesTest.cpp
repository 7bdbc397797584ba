// The calibration form view in the main frame with its temperature page, driven as a user does
// against the simulated device: the cable offsets, the reads, apply and reset, the guest's
// disabled commands; the simulator's records and the model's record are the oracles.
#include "PagesFixture.h"

#include "AppTestSupport.h"
#include "LittleEndian.h"

#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/pages/calibration/CVARDOCalibrationPropSheet.h"
#include "app/model/CVARDOState.h"
#include "app/model/CVARDORelay.h"
#include "app/ui/pages/calibration/CVARDORelayPropPage.h"
#include "app/model/CVARDOADConverter.h"
#include "app/ui/pages/calibration/CVARDOADConverterPropPage.h"
#include "app/model/CVARDOCounter.h"
#include "app/ui/pages/calibration/CVARDOCounterPropPage.h"
#include "app/ui/pages/calibration/CVARDOIO24CounterPropPage.h"
#include "app/model/CVARDOIO24CounterCollection.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "afxwin/ole/EventSinkMap.h"
#include "controls/grid/TroviListX_i.h"
#include "com/CComVariant.h"
#include <cstdlib>
#include <functional>
#include <utility>
#include "app/core/Vocabulary.h"
#include <algorithm>
#include "afxwin/controls/CComboBox.h"
#include "app/ui/pages/calibration/CVARDOStatePropPage.h"
#include "app/ui/pages/calibration/CVARDOTempSensorPropPage.h"

#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/controls/TabCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/WinUser.h"

#include <QTest>
#include <stdexcept>
#include <QWidget>

namespace pagestest {
namespace {

// The count lives outside the fixture because the beep sink is a plain function with no place for
// state. A test that counts sets it to 0 itself, as nothing else does.
int g_calibrationBeeps = 0;
void CountCalibrationBeep(DWORD frequency, DWORD duration) {
    // Only a beep of exactly this pitch and length counts, so another sound during a test does not
    // change the expected number.
    if (frequency == 3000 && duration == 500)
        ++g_calibrationBeeps;
}

// The id tables run in parallel: index i is row i of the page and holds the control numbered i +
// 1, so kLengthIds[2] is IDC_VARDO_TEMP_LENGTH3. An entry out of order would make a test look at
// another row.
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

// The fixture of all calibration tests. It finds and loads a page through the sheet in the main
// frame, and gives the model's record for it, so that a test can compare three places: the page's
// fields, the record and what the simulated device received. The fixtures below derive from it and
// add their own page.
class CalibrationPages : public ConfigPages {
protected:
    void TearDown() override {
        // The sink is global and would outlast the test that set it. It is taken out here rather
        // than in the test, so that a failed ASSERT that ends the test early does not leave it in
        // place.
        win::SetBeepSink(nullptr);
        ConfigPages::TearDown();
    }
    CVARDOCalibrationFormView& Calibration() { return *frame->GetCalibrationFormView(); }
    CVARDOCalibrationPropSheet& CalibrationSheet() { return *Calibration().GetSheet(); }
    // The calibration tab shown with its page of class `Page`, loaded from the connected device.
    template <class Page> Page& ShowCalibrationPage() {
        frame->SetActiveMainTabViewWithIndex(2);
        // The page is looked for by its class and not by a fixed index, because the number of
        // pages changes with the connected module.
        for (int i = 0; i < CalibrationSheet().GetPageCount(); ++i) {
            if (dynamic_cast<Page*>(CalibrationSheet().GetPage(i)) != nullptr) {
                CalibrationSheet().SetActivePage(i);
                // The load is asked for explicitly, so that a test may call this again for the
                // page already shown and get the record's present values.
                Calibration().UpdateActivePage();
                return *static_cast<Page*>(CalibrationSheet().GetPage(i));
            }
        }
        // An ASSERT cannot stand here, since it returns without a value and this function returns
        // a reference. GoogleTest reports the exception as a failure of the test.
        throw std::logic_error("the calibration sheet has no such page");
    }
    CVARDOTempSensorPropPage& ShowTemperatures() { return ShowCalibrationPage<CVARDOTempSensorPropPage>(); }
    CVARDOStatePropPage& ShowStates() { return ShowCalibrationPage<CVARDOStatePropPage>(); }
    CVARDORelayPropPage& ShowRelays() { return ShowCalibrationPage<CVARDORelayPropPage>(); }
    CVARDOTempSensor& Record() { return *model->GetCalibrationCollection()->GetTempSensor(); }
    CVARDOState& States() { return *model->GetCalibrationCollection()->GetState(); }
    // The base class is named because the Record() without arguments above hides the one that
    // takes a code.
    sim::Bytes DeviceRecord(std::uint16_t code) { return ConfigPages::Record(code); }
    // The length typed into the editable list of row `input`, key by key.
    static void TypeLength(CWnd& page, int input, const char* text) {
        // The function returns nothing so that ASSERT can be used. An ASSERT that fails leaves
        // only this function, and the calling test goes on.
        CWnd* length = page.GetDlgItem(kLengthIds[input]);
        ASSERT_NE(length, nullptr);
        // The control in the row is a container; the keys must go to the combo box inside it,
        // which is found under its own id.
        QWidget* combo = afxwin::testing::WidgetOf(::GetDlgItem(length->m_hWnd, CVARDOMultiCtrl::kComboId));
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        // The old text is cleared first, so that the digits typed next replace it: after a case
        // with "100", typing "10" has to give "10".
        static_cast<CVARDOMultiCtrl*>(length)->SetValueText("");
        // Real key events are sent instead of setting the text, because the page checks and
        // corrects the length while it is typed.
        QTest::keyClicks(combo, text);
    }
    static CString LengthText(CWnd& page, int input) {
        return dynamic_cast<CVARDOMultiCtrl*>(page.GetDlgItem(kLengthIds[input]))->GetValueText();
    }
};

// The titles come from the tab control itself, in tab order, so a comparison with a list also
// finds a wrong order or a missing tab.
std::vector<std::string> CalibrationTabs(CVARDOCalibrationPropSheet& sheet) {
    std::vector<std::string> texts;
    CTabCtrl* tabs = sheet.GetTabControl();
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        // The caller supplies the buffer and its size; a title of 64 characters or more would come
        // back cut off.
        item.cchTextMax = sizeof text;
        tabs->GetItem(i, &item);
        texts.emplace_back(text);
    }
    return texts;
}

// Checks the frame around the pages: the tabs, the sheet's style, and that the sheet has the size
// of the view's client area once a device is connected.
TEST_F(CalibrationPages, TheCalibrationTabHoldsTheSheetThatFillsTheView) {
    ASSERT_NE(frame->GetCalibrationFormView(), nullptr);
    EXPECT_TRUE(Calibration().IsKindOf(RUNTIME_CLASS(CVARDOCalibrationFormView)));
    // The texts are single-byte, with \xFC and \xE4 for the two umlauts. Five tabs are the state
    // without a VE24 module; with one a sixth follows.
    EXPECT_EQ(CalibrationTabs(CalibrationSheet()),
              (std::vector<std::string>{"Temperatur F\xFChler", "AD Wandler", "Status", "Z\xE4hler", "Relais"}));
    // The mask is compared with itself, so all its bits must be set while further style bits may
    // be there or not.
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

// Follows one page through a disconnect, a new connection and a rebuild of the sheet. The length
// of 30 is set in the model only, so seeing it again at the end shows that the model's record
// outlived all three.
TEST_F(CalibrationPages, DisconnectEmptiesTheTemperaturePageAndALanguageSwitchReloadsIt) {
    Connect();
    Record().SetCableLongAt(2, 30);
    auto& page = ShowTemperatures();
    ASSERT_TRUE(page.m_bInitialized);
    EXPECT_EQ(LengthText(page, 2), "30");
    doc.DisconnectFromDevice();
    EXPECT_FALSE(page.m_bInitialized);
    // The emptied page shows three decimals, where a computed offset has six, so the two states
    // can be told apart by the text.
    EXPECT_EQ(Text(page, kOffsetIds[0]), "0.000");
    for (int id : {kDiameterIds[0], kOffsetIds[0], IDC_VARDO_TEMP_READ1, IDC_VARDO_TEMP_APPLY, IDC_VARDO_TEMP_READ_ALL})
        EXPECT_FALSE(Enabled(page, id)) << id;

    Connect();
    ShowTemperatures();
    ASSERT_TRUE(Calibration().UpdateAllPages());
    // The index is checked before the cast below, which itself tests nothing and relies on the
    // temperature page being the first.
    ASSERT_EQ(CalibrationSheet().GetActiveIndex(), 0);
    // The page is fetched from the sheet again. The reference from before must not be used after
    // UpdateAllPages, which may have put other page objects in its place.
    auto& rebuilt = *static_cast<CVARDOTempSensorPropPage*>(CalibrationSheet().GetPage(0));
    EXPECT_TRUE(rebuilt.m_bInitialized);
    EXPECT_EQ(LengthText(rebuilt, 2), "30");
}

TEST_F(CalibrationPages, LengthAndDiameterGiveTheCableOffset) {
    Connect();
    auto& page = ShowTemperatures();
    // The expected offsets grow with the length and fall with the square of the diameter. 10 m at
    // 0.80 give -0.2, so 10 m at 0.60 give -0.2 * (0.80 / 0.60)^2, about -0.355556. A length of 0
    // or the diameter entry "0.00" gives 0.
    const struct {
        const char* length;
        int diameter; // entry: 0 "0.00", 1 "0.60", 2 "0.80"
        const char* offset;
    } cases[] = {{"100", 2, "-2.000001"},
                 {"10", 1, "-0.355556"},
                 {"1", 2, "-0.020000"},
                 {"0", 2, "0.000000"},
                 {"50", 0, "0.000000"}};
    // All cases use the same row one after the other, so each also shows that nothing of the case
    // before it stays behind.
    for (const auto& c : cases) {
        Choose(page, kDiameterIds[3], c.diameter);
        // The length comes last, so the offset compared below is the one computed after its final
        // key, with the diameter already chosen.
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
    // The sink is set only after the page is loaded, so beeps of the loading could not be counted.
    win::SetBeepSink(&CountCalibrationBeep);
    // The keys give "1", "10" and "101". The third step passes 100, so the last digit is taken
    // away with one beep and "10" stays.
    TypeLength(page, 0, "101");
    EXPECT_EQ(LengthText(page, 0), "10");
    EXPECT_EQ(g_calibrationBeeps, 1);
    // The offset belongs to the corrected length: 10 m at 0.80 is a tenth of the -2.000001 for 100
    // m, shown as -0.200000.
    EXPECT_EQ(Text(page, kOffsetIds[0]), "-0.200000");
    g_calibrationBeeps = 0;
    // Another row is used, so the first row's text plays no part. The digit stays and the letter
    // goes; here at least one beep is asked for, not an exact number.
    TypeLength(page, 1, "2x");
    EXPECT_EQ(LengthText(page, 1), "2") << "letters go";
    EXPECT_GE(g_calibrationBeeps, 1);
}

// Looks at both sides of the error limit: -998 is still shown as a temperature, -999 is shown as
// an error. Reading all channels also fills the record, which a single read does not.
TEST_F(CalibrationPages, ReadAllStoresTheTemperaturesAndShowsFehlerBelowMinus998) {
    // The readings are set before the connection is made. 20.5 plus the channel number is exact as
    // a float, which is why the record can be compared with EXPECT_EQ.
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
    // Row 7 shows channel 7, that is 20.5 + 7.
    EXPECT_EQ(Text(page, kValueIds[7]), "27.50");
    EXPECT_EQ(Text(page, kValueIds[5]), "-998.00");
    EXPECT_EQ(Text(page, kValueIds[6]), "Fehler");
    EXPECT_EQ(Record().GetInput1MeasuredValue(), 20.5);
    // The getters count inputs from 1 and the device counts channels from 0, so input 6 is the
    // channel with -998 and input 7 the one with -999.
    EXPECT_EQ(Record().GetInput6MeasuredValue(), -998.0);
    EXPECT_EQ(Record().GetInput7MeasuredValue(), CVARDOTempSensor::kNoReading) << "an error keeps the record's value";
    Shot(page, "CVARDOTempSensorPropPage-read");
}

// A single read is for looking only: the field gets the value and the record keeps its mark for no
// reading.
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

// Each channel has a different temperature and each row a different length, so a button or a list
// tied to the wrong row shows a wrong number.
TEST_F(CalibrationPages, EachTemperatureRowReadsItsChannelAndRefillsItsLengthList) {
    device.WithState([](sim::DeviceState& state) {
        for (int i = 0; i < 8; ++i)
            state.inputs.temperatures[i] = 10.0f + i;
    });
    Connect();
    auto& page = ShowTemperatures();
    constexpr int kReadIds[] = {IDC_VARDO_TEMP_READ1, IDC_VARDO_TEMP_READ2, IDC_VARDO_TEMP_READ3, IDC_VARDO_TEMP_READ4,
                                IDC_VARDO_TEMP_READ5, IDC_VARDO_TEMP_READ6, IDC_VARDO_TEMP_READ7, IDC_VARDO_TEMP_READ8};
    for (int i = 0; i < 8; ++i) {
        Click(page, kReadIds[i]);
        CString reading;
        // Row index 2 expects "12.00": channel 2 holds 10 + 2 degrees.
        reading.Format("%.2f", 10.0 + i);
        EXPECT_EQ(Text(page, kValueIds[i]), reading) << "row " << i + 1;
        // The new length goes into the record only. The field can show it only if the page fills
        // the list again from the record when the list is opened.
        Record().SetCableLongAt(i, 20 + i);
        // The message is built as a combo box would send it: the control's id in the low word, the
        // notification in the high word and the control's window in the second parameter.
        page.SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(kLengthIds[i], CBN_DROPDOWN)),
                         reinterpret_cast<LPARAM>(page.GetDlgItem(kLengthIds[i])->m_hWnd));
        EXPECT_EQ(LengthText(page, i), CString(std::to_string(20 + i).c_str())) << "row " << i + 1;
    }
}

// Uses the first and the last row, so that the two ends of the record sent are checked, and a row
// in between that was left alone.
TEST_F(CalibrationPages, ApplyConfirmedSendsTheOffsetsAndKeepsLengthsInTheModel) {
    Connect();
    auto& page = ShowTemperatures();
    Choose(page, kDiameterIds[0], 2);
    TypeLength(page, 0, "100");
    Choose(page, kDiameterIds[7], 1);
    TypeLength(page, 7, "10");
    // The answer is prepared before the click, because the question opens and is answered while
    // the click is still being handled.
    AnswerMessage(IDCANCEL);
    Click(page, IDC_VARDO_TEMP_APPLY);
    EXPECT_TRUE(Received(406).empty()) << "Nein sends nothing";
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_TEMP_APPLY);
    // Both clicks asked the same question, the refused one too. The whole list is compared, so a
    // further message box would fail here.
    ASSERT_EQ(shown, (std::vector<std::string>{"Hiermit setzen Sie alle Offset.", "Hiermit setzen Sie alle Offset."}));
    // The record holds one float of four bytes for each input, so input n starts at 4 * (n - 1):
    // input 8 at byte 28. The size of at least 32 bytes is checked before anything is read from
    // it.
    const sim::Bytes offsets = DeviceRecord(406);
    ASSERT_GE(offsets.size(), 32u);
    // The device's value is compared as a float and the model's, further down, as a double. The
    // same decimal number written as the other type would not be equal.
    EXPECT_EQ(sim::GetLe<float>(offsets, 0), -2.000001f);
    EXPECT_EQ(sim::GetLe<float>(offsets, 28), -0.355556f);
    // Input 2 was not touched and is sent all the same, with 0.
    EXPECT_EQ(sim::GetLe<float>(offsets, 4), 0.0f);
    // Length and diameter are checked in the model only; from the device's record the test reads
    // offsets.
    EXPECT_EQ(Record().GetInput1CableLong(), 100);
    EXPECT_EQ(Record().GetInput1CableWidth(), 0.8);
    EXPECT_EQ(Record().GetInput8CableWidth(), 0.6);
    EXPECT_EQ(Record().GetInput1CableOffset(), -2.000001);
}

// A stored diameter of 0.7 is none of the list's entries "0.00", "0.60" and "0.80", so the list
// starts without a selection. Applying must then leave the stored value and not replace it by what
// an empty selection would give.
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

// Reset changes what the page shows and nothing more. The record and the device get the zeros only
// with a later apply.
TEST_F(CalibrationPages, ResetConfirmedClearsTheRowsAndSendsNothing) {
    Record().SetInput3CableOffset(-0.5);
    Connect();
    auto& page = ShowTemperatures();
    ASSERT_EQ(Text(page, kOffsetIds[2]), "-0.500000");
    // The count is taken before the reset and compared after it, so the check does not depend on
    // whether something was sent earlier.
    const std::size_t sent = Received(406).size();
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_TEMP_RESET);
    EXPECT_EQ(shown.back(), "Hiermit setzen Sie alle Offset mit \"0.0\".");
    EXPECT_EQ(Text(page, kOffsetIds[2]), "0.000000");
    EXPECT_EQ(LengthText(page, 2), "0");
    EXPECT_EQ(Text(page, kDiameterIds[2]), "0.00");
    EXPECT_EQ(Received(406).size(), sent);
    // The record still has the offset set at the start, while the field already shows 0.
    EXPECT_EQ(Record().GetInput3CableOffset(), -0.5);
}

// The guest's password is given to the simulated device first and then used for the connection.
// The access right is asserted, because with full rights the checks on disabled buttons would test
// something else.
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

// The byte 0x05 has bits 0 and 2 set, so inputs 1 and 3 are on and input 2 is off: each bit is one
// input, the lowest being input 1.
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
    // The version is lowered in the model's unit and the page loaded again, which tries the other
    // side of the limit without a second connection. Reading single inputs stays possible below
    // 2021.
    view.ConnectedUnit().m_nFirmwareVersion = 2020;
    Calibration().UpdateActivePage();
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ_ALL));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_STATE_READ1));
}

// Follows one field through three cases: a read that succeeds, a read the device refuses, and the
// disconnect that empties it.
TEST_F(CalibrationPages, ASingleStateReadAsksItsChannelAndLeavesTheRecordAndARefusedOneTheField) {
    device.WithState([](sim::DeviceState& state) { state.inputs.states[4] = 1; });
    Connect(2021);
    model->SetSettingsRead(true); // a full read-out: the page shows the record
    auto& page = ShowStates();
    // The device has 1 for this channel, but the page shows the record's 0. So the 1 seen after
    // the click can only come from the read.
    ASSERT_EQ(Text(page, kStateValueIds[4]), "0");
    Click(page, IDC_VARDO_STATE_READ5);
    EXPECT_EQ(Text(page, kStateValueIds[4]), "1");
    // Received gives the contents of every request with this code so far, and the last one belongs
    // to the click. The list is checked for being empty first, because back() needs an element.
    const std::vector<sim::Bytes> asked = Received(34);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(std::string(asked.back().begin(), asked.back().end()), "4") << "input 5 is channel 4";
    EXPECT_EQ(States().GetInput5State(), 0);
    // A read the unit refuses gives no state: the field keeps the one last read, not a 0.
    device.WithState([](sim::DeviceState& state) { state.inputs.states.erase(4); });
    Click(page, IDC_VARDO_STATE_READ5);
    // One more request shows that the click did reach the device, so the unchanged field is the
    // result of the refusal and not of a dead button.
    EXPECT_EQ(Received(34).size(), asked.size() + 1);
    EXPECT_EQ(Text(page, kStateValueIds[4]), "1");
    doc.DisconnectFromDevice();
    EXPECT_EQ(Text(page, kStateValueIds[4]), "");
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ5));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_STATE_READ_ALL));
}

// The states alternate between 1 and 0, so a button tied to its neighbour shows the wrong digit.
// The channel number in the request finds any other mix-up.
TEST_F(CalibrationPages, EachStateReadButtonShowsItsOwnInput) {
    device.WithState([](sim::DeviceState& state) {
        for (int i = 0; i < 8; ++i)
            state.inputs.states[i] = i % 2 == 0 ? 1 : 0;
    });
    Connect(2021);
    model->SetSettingsRead(true);
    auto& page = ShowStates();
    constexpr int kReadIds[] = {IDC_VARDO_STATE_READ1, IDC_VARDO_STATE_READ2, IDC_VARDO_STATE_READ3,
                                IDC_VARDO_STATE_READ4, IDC_VARDO_STATE_READ5, IDC_VARDO_STATE_READ6,
                                IDC_VARDO_STATE_READ7, IDC_VARDO_STATE_READ8};
    for (int i = 0; i < 8; ++i) {
        Click(page, kReadIds[i]);
        // The list grows with every click; it is fetched again in each round so that its last
        // entry is the present button's request.
        const std::vector<sim::Bytes> asked = Received(34);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(std::string(asked.back().begin(), asked.back().end()), std::to_string(i)) << "button " << i + 1;
        EXPECT_EQ(Text(page, kStateValueIds[i]), i % 2 == 0 ? "1" : "0") << "button " << i + 1;
    }
}

// The start states are bits as well: 0x02 is relay 2 alone. Clicking both boxes turns the pattern
// round, so the record sent at the end has to be 0x01.
TEST_F(CalibrationPages, RelayStartStatesFromFirmware2021AClickChangesOnlyTheRecord) {
    device.WithState([](sim::DeviceState& state) { state.records[420] = {0x02, 0}; }); // relay 2 on
    Connect(2020);
    auto& page = ShowRelays();
    for (int id : {IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY})
        EXPECT_FALSE(Enabled(page, id)) << "2020: " << id;
    // The same connection goes on with the newer version, and the reload both enables the controls
    // and brings in the device's states.
    view.ConnectedUnit().m_nFirmwareVersion = 2021;
    Calibration().UpdateActivePage();
    for (int id : {IDC_VARDO_RELAY_START1, IDC_VARDO_RELAY_START2, IDC_VARDO_RELAY_READ, IDC_VARDO_RELAY_APPLY})
        EXPECT_TRUE(Enabled(page, id)) << "2021: " << id;
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_VARDO_RELAY_START1));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_VARDO_RELAY_START2)) << "read from the device";
    CVARDORelay& relay = *model->GetCalibrationCollection()->GetRelay();
    // Relay 1 goes from off to on and relay 2 from on to off, so both directions of a click are
    // covered.
    Click(page, IDC_VARDO_RELAY_START1);
    Click(page, IDC_VARDO_RELAY_START2);
    EXPECT_TRUE(relay.GetRelay1());
    EXPECT_FALSE(relay.GetRelay2());
    EXPECT_TRUE(Received(420).empty()) << "a click sends nothing";
    Click(page, IDC_VARDO_RELAY_APPLY);
    const sim::Bytes states = DeviceRecord(420);
    // The size is checked first, since the range built below reads two bytes.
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


// As with the temperatures, the tables of this page are parallel: index i in each of them is a
// control of the same row.
constexpr int kADVoltageIds[] = {IDC_VARDO_AD_VOLTAGE1, IDC_VARDO_AD_VOLTAGE2, IDC_VARDO_AD_VOLTAGE3,
                               IDC_VARDO_AD_VOLTAGE4, IDC_VARDO_AD_VOLTAGE5, IDC_VARDO_AD_VOLTAGE6,
                               IDC_VARDO_AD_VOLTAGE7, IDC_VARDO_AD_VOLTAGE8};
constexpr int kADCurrentIds[] = {IDC_VARDO_AD_CURRENT1, IDC_VARDO_AD_CURRENT2, IDC_VARDO_AD_CURRENT3,
                               IDC_VARDO_AD_CURRENT4, IDC_VARDO_AD_CURRENT5, IDC_VARDO_AD_CURRENT6,
                               IDC_VARDO_AD_CURRENT7, IDC_VARDO_AD_CURRENT8};
constexpr int kADRangeIds[] = {IDC_VARDO_AD_RANGE1, IDC_VARDO_AD_RANGE2, IDC_VARDO_AD_RANGE3, IDC_VARDO_AD_RANGE4,
                             IDC_VARDO_AD_RANGE5, IDC_VARDO_AD_RANGE6, IDC_VARDO_AD_RANGE7, IDC_VARDO_AD_RANGE8};
constexpr int kADUnitIds[] = {IDC_VARDO_AD_UNIT1, IDC_VARDO_AD_UNIT2, IDC_VARDO_AD_UNIT3, IDC_VARDO_AD_UNIT4,
                            IDC_VARDO_AD_UNIT5, IDC_VARDO_AD_UNIT6, IDC_VARDO_AD_UNIT7, IDC_VARDO_AD_UNIT8};
constexpr int kADOffsetIds[] = {IDC_VARDO_AD_OFFSET1, IDC_VARDO_AD_OFFSET2, IDC_VARDO_AD_OFFSET3, IDC_VARDO_AD_OFFSET4,
                              IDC_VARDO_AD_OFFSET5, IDC_VARDO_AD_OFFSET6, IDC_VARDO_AD_OFFSET7, IDC_VARDO_AD_OFFSET8};
constexpr int kADSlopeIds[] = {IDC_VARDO_AD_SLOPE1, IDC_VARDO_AD_SLOPE2, IDC_VARDO_AD_SLOPE3, IDC_VARDO_AD_SLOPE4,
                             IDC_VARDO_AD_SLOPE5, IDC_VARDO_AD_SLOPE6, IDC_VARDO_AD_SLOPE7, IDC_VARDO_AD_SLOPE8};
constexpr int kADValueIds[] = {IDC_VARDO_AD_VALUE1, IDC_VARDO_AD_VALUE2, IDC_VARDO_AD_VALUE3, IDC_VARDO_AD_VALUE4,
                             IDC_VARDO_AD_VALUE5, IDC_VARDO_AD_VALUE6, IDC_VARDO_AD_VALUE7, IDC_VARDO_AD_VALUE8};

// Gives a list's texts in their order, repeated ones included, so a comparison finds entries added
// twice by repeated loads. The control has to be a combo box; its pointer is used without a check.
std::vector<std::string> Entries(CWnd& page, int id) {
    std::vector<std::string> texts;
    CComboBox* list = dynamic_cast<CComboBox*>(page.GetDlgItem(id));
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetLBText(i, text);
        texts.emplace_back(text);
    }
    return texts;
}

// Works on a window handle, because a test that drives a modal dialog is given only that and not
// the dialog's object.
std::string DialogText(HWND dialog, int id) {
    CString text;
    CWnd::FromHandle(dialog)->GetDlgItemText(id, text);
    return std::string(text);
}

// A button of a modal dialog pressed as its click reports it.
void PressDialogButton(HWND dialog, int id) {
    ::SendMessage(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Gives the index of the chosen entry, or CB_ERR, which is -1, when nothing is chosen.
int Selection(CWnd& page, int id) {
    return static_cast<int>(page.GetDlgItem(id)->SendMessage(CB_GETCURSEL, 0, 0));
}


class ADConverterPage : public CalibrationPages {
protected:
    CVARDOADConverter& AD() { return *model->GetCalibrationCollection()->GetADConverter(); }
    CVARDOADConverterPropPage& ShowAD() { return ShowCalibrationPage<CVARDOADConverterPropPage>(); }
};

// Puts usual and unusual contents into three rows: a plain one, one written in another case with
// only the beginning of a range, and one with a type and a unit the page does not know.
TEST_F(ADConverterPage, TheRecordShowsAsRadiosRangesAndUnitsEachUnitOnce) {
    Connect();
    // With the settings marked as read, the loads below show the record. Otherwise the values set
    // by the test could be replaced by the device's.
    model->SetSettingsRead(true);
    auto& probe = ShowAD();
    // The units are taken from the page, as the test does not know the list beforehand. Its second
    // entry serves as the unit of row 0 below.
    const std::vector<std::string> units = Entries(probe, kADUnitIds[0]);
    ASSERT_GE(units.size(), 2u);
    AD().SetInput1Type("VOLTAGE");
    AD().SetInput1Range("0...5V");
    AD().SetInput1Unit(units[1].c_str());
    AD().SetInput2Type("current");
    AD().SetInput2Range("4...20");
    AD().SetInput2Offset(-1.25);
    AD().SetInput2Factor(2.5);
    AD().SetInput3Type("PRESSURE");
    AD().SetInput3Unit("no such unit");
    // Several loads in a row would make a list grow if it were filled without being emptied first.
    for (int load = 0; load < 3; ++load)
        Calibration().UpdateActivePage();
    auto& page = ShowAD();
    EXPECT_EQ(Entries(page, kADUnitIds[0]), units) << "each unit once after repeated loads";
    EXPECT_TRUE(page.IsDlgButtonChecked(kADVoltageIds[0]));
    EXPECT_FALSE(page.IsDlgButtonChecked(kADCurrentIds[0]));
    EXPECT_EQ(Entries(page, kADRangeIds[0]), (std::vector<std::string>{"0...10V", "0...5V", "0...1V"}));
    // "0...5V" is the second of the three voltage ranges, so index 1.
    EXPECT_EQ(Selection(page, kADRangeIds[0]), 1);
    EXPECT_EQ(Selection(page, kADUnitIds[0]), 1);
    EXPECT_TRUE(page.IsDlgButtonChecked(kADCurrentIds[1])) << "the type ignoring case";
    EXPECT_EQ(Text(page, kADRangeIds[1]), "4...20mA") << "the range by its beginning";
    EXPECT_EQ(Text(page, kADOffsetIds[1]), "-1.250000");
    EXPECT_EQ(Text(page, kADSlopeIds[1]), "2.500000");
    EXPECT_TRUE(page.IsDlgButtonChecked(kADVoltageIds[2])) << "an unknown type leaves the buttons as they were";
    EXPECT_TRUE(Entries(page, kADRangeIds[2]).empty()) << "an unknown type has no ranges";
    EXPECT_EQ(Text(page, kADUnitIds[2]), "no such unit") << "a unit the list lacks shows as the record holds it";
    EXPECT_TRUE(Enabled(page, IDC_VARDO_AD_APPLY));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_AD_RESET));
    Shot(page, "CVARDOADConverterPropPage-loaded");
}

// Switching between voltage and current changes which ranges the row offers, and the former choice
// has no meaning in the other list. The first entry is therefore chosen again after each switch.
TEST_F(ADConverterPage, SwitchingARowsKindRefillsItsRangesWithTheFirstSelected) {
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowAD();
    Click(page, kADCurrentIds[4]);
    EXPECT_EQ(Entries(page, kADRangeIds[4]), (std::vector<std::string>{"0...20mA", "4...20mA"}));
    EXPECT_EQ(Text(page, kADRangeIds[4]), "0...20mA");
    EXPECT_FALSE(page.IsDlgButtonChecked(kADVoltageIds[4]));
    // The second current range is chosen on purpose. If the index were kept over the switch,
    // "0...5V" would appear below instead of "0...10V".
    Choose(page, kADRangeIds[4], 1);
    Click(page, kADVoltageIds[4]);
    EXPECT_EQ(Text(page, kADRangeIds[4]), "0...10V");
    EXPECT_FALSE(page.IsDlgButtonChecked(kADCurrentIds[4]));
    EXPECT_EQ(AD().GetInput5Type(), "VOLTAGE") << "the record waits for apply";
    EXPECT_TRUE(page.IsDlgButtonChecked(kADVoltageIds[3])) << "the other rows keep their kind";
}

// Sends one row for each of the five ranges and then asks the device for them again. Type, range
// and unit have to survive both directions of the coding, which a look at the bytes sent alone
// would not show.
TEST_F(ADConverterPage, ApplyConfirmedSendsRangesUnitsOffsetsAndSlopesAsTheServerReadsThemBack) {
    Connect();
    ASSERT_TRUE(doc.ReadAllVardoUnits()); // the unit codes, as after the program's start
    model->SetSettingsRead(true);
    auto& page = ShowAD();
    const std::vector<std::string> units = Entries(page, kADUnitIds[0]);
    ASSERT_GE(units.size(), 3u);
    // Rows 0 to 4: the five ranges, codes 0, 1, 2, 8 and 16.
    const struct {
        // The index counts within the list of the chosen kind, so 0 is "0...10V" for voltage and
        // "0...20mA" for current.
        bool current;
        int range;
        const char* type;
        const char* text;
    } rows[] = {{false, 0, "VOLTAGE", "0...10V"},
                {false, 1, "VOLTAGE", "0...5V"},
                {false, 2, "VOLTAGE", "0...1V"},
                {true, 0, "CURRENT", "0...20mA"},
                {true, 1, "CURRENT", "4...20mA"}};
    for (int i = 0; i < 5; ++i) {
        // The kind has to be set before the range, because switching it fills the range list anew
        // and drops the choice made.
        Click(page, rows[i].current ? kADCurrentIds[i] : kADVoltageIds[i]);
        Choose(page, kADRangeIds[i], rows[i].range);
        // The rows take the first three units in turn: 0, 1, 2, 0, 1.
        Choose(page, kADUnitIds[i], i % 3);
    }
    Type(page, kADOffsetIds[0], "-0.5");
    Type(page, kADSlopeIds[0], "2.123456");
    Type(page, kADSlopeIds[4], "0.25");
    AnswerMessage(IDCANCEL);
    Click(page, IDC_VARDO_AD_APPLY);
    // A refused question sends nothing. The empty list also makes sure that what is found after
    // the second click belongs to the confirmed one.
    EXPECT_TRUE(Received(405).empty()) << "cancelled";
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_AD_APPLY);
    ASSERT_EQ(shown.back(), "Hiermit setzen Sie alle Messbereiche, Offset, Steigungen und Einheiten.");
    ASSERT_FALSE(Received(405).empty());
    ASSERT_FALSE(Received(407).empty()) << "the conversions follow the settings";
    // The record holds the typed numbers already, before anything is read back.
    EXPECT_EQ(AD().GetInput1Offset(), -0.5);
    EXPECT_EQ(AD().GetInput1Factor(), 2.123456);

    // What the device holds, read back through the server into a cleared record.
    AD().Initialize();
    // Two reads are needed, as the settings and the conversions travel separately in both
    // directions. The record was cleared before, so the values compared below cannot be left over
    // from the page.
    ASSERT_TRUE(view.GetFromConnectedDeviceADSettings());
    ASSERT_TRUE(view.GetFromConnectedDeviceADConversions());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(AD().GetInputType(i), rows[i].type) << i;
        EXPECT_EQ(AD().GetInputRange(i), rows[i].text) << i;
        EXPECT_EQ(AD().GetInputUnit(i), units[i % 3].c_str()) << i;
    }
    // The numbers have been through the device's own storage, so they are compared with a
    // tolerance, while the record above had to match exactly.
    EXPECT_NEAR(AD().GetInput1Offset(), -0.5, 1e-6);
    EXPECT_NEAR(AD().GetInput1Factor(), 2.123456, 1e-6);
    EXPECT_NEAR(AD().GetInput5Factor(), 0.25, 1e-6);
    // The slope of row 1 was not typed. It comes back as the neutral 1 and not as 0, which would
    // turn every measured value into 0.
    EXPECT_NEAR(AD().GetInput2Factor(), 1.0, 1e-6);
}

TEST_F(ADConverterPage, ResetConfirmedShowsNeutralValuesAndSendsNothing) {
    AD().SetInput3Offset(0.75);
    AD().SetInput3Factor(3.0);
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowAD();
    // The third range is chosen first, so that the first one being selected afterwards is an
    // effect of the reset.
    Choose(page, kADRangeIds[2], 2);
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_AD_RESET);
    EXPECT_EQ(shown.back(), "Hiermit setzen Sie alle Offset's auf \"0.0\" und Steigung auf \"1.0\".");
    EXPECT_EQ(Text(page, kADOffsetIds[2]), "0.000000");
    EXPECT_EQ(Text(page, kADSlopeIds[2]), "1.000000");
    EXPECT_EQ(Selection(page, kADRangeIds[2]), 0);
    EXPECT_TRUE(Received(405).empty());
    EXPECT_TRUE(Received(407).empty());
    EXPECT_EQ(AD().GetInput3Offset(), 0.75);
    EXPECT_EQ(AD().GetInput3Factor(), 3.0);
}

// The calculator gets the row's measuring range and unit, and its results reach the fields and
// the record, not the device; a row without a chosen range starts with empty bounds.
TEST_F(ADConverterPage, TheCalculatorsOffsetAndSlopeGoIntoTheFieldsAndTheRecord) {
    AD().SetInput2Type("CURRENT");
    AD().SetInput2Range("4...20mA");
    AD().SetInput3Type("VOLTAGE");
    AD().SetInput3Offset(0.75);
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowAD();
    Choose(page, kADUnitIds[1], 1);
    const CString unit = Text(page, kADUnitIds[1]);
    // The function is handed over before the click and runs while the dialog is open inside it. It
    // refers to the test's local variables, which are still alive then.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND calculator) {
        // The bounds and the unit come from the text "4...20mA", taken apart into 4, 20 and mA.
        // The value range starts as 0 to 1.
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_FROM), "4");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_TO), "20");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_VALUE_FROM), "0");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_VALUE_TO), "1");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_UNIT), "[mA]");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_VALUE_UNIT), "[" + std::string(unit) + "]");
        PressDialogButton(calculator, IDC_VARDO_AD_CALCULATE);
        PressDialogButton(calculator, IDOK);
    });
    Click(page, IDC_VARDO_AD_CALC2);
    // The slope is the value range divided by the measuring range, 1 / (20 - 4) = 0.0625, and the
    // offset is added before the multiplication: (4 - 4) * 0.0625 = 0 and (20 - 4) * 0.0625 = 1.
    EXPECT_EQ(Text(page, kADOffsetIds[1]), "-4.000000");
    EXPECT_EQ(Text(page, kADSlopeIds[1]), "0.062500");
    // The calculator's results go into the record at once on OK, unlike typed numbers. Both are
    // exact in binary, so EXPECT_EQ holds.
    EXPECT_EQ(AD().GetInput2Offset(), -4.0);
    EXPECT_EQ(AD().GetInput2Factor(), 0.0625);
    EXPECT_TRUE(Received(407).empty()) << "nothing is sent";

    // An index of -1 takes the selection away. The row keeps its kind, which is why the unit is
    // still "[V]" although both bounds are empty.
    page.GetDlgItem(kADRangeIds[2])->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND calculator) {
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_FROM), "");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_TO), "");
        EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_MEASURE_UNIT), "[V]");
        PressDialogButton(calculator, IDCANCEL);
    });
    Click(page, IDC_VARDO_AD_CALC3);
    EXPECT_EQ(Text(page, kADOffsetIds[2]), "0.750000") << "a cancelled calculator changes nothing";
    EXPECT_EQ(AD().GetInput3Offset(), 0.75);

    constexpr int kCalcIds[] = {IDC_VARDO_AD_CALC1, IDC_VARDO_AD_CALC2, IDC_VARDO_AD_CALC3, IDC_VARDO_AD_CALC4,
                                IDC_VARDO_AD_CALC5, IDC_VARDO_AD_CALC6, IDC_VARDO_AD_CALC7, IDC_VARDO_AD_CALC8};
    // The checks inside the dialog run only if it opens. The counter makes a button that opens
    // nothing fail as well.
    int opened = 0;
    for (int i = 0; i < 8; ++i) {
        // Neighbouring rows get different units, entries 1 and 2 in turn, so a calculator opened
        // with the unit of the next row is noticed.
        Choose(page, kADUnitIds[i], 1 + i % 2);
        const CString rowUnit = Text(page, kADUnitIds[i]);
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND calculator) {
            ++opened;
            EXPECT_EQ(DialogText(calculator, IDC_VARDO_AD_VALUE_UNIT), "[" + std::string(rowUnit) + "]")
                << "the calculator of row " << i + 1;
            PressDialogButton(calculator, IDCANCEL);
        });
        Click(page, kCalcIds[i]);
        EXPECT_EQ(opened, i + 1) << "row " << i + 1 << " opens its calculator";
    }
}

// Every channel has its own value except channel 6, which has none, so that one read fails when
// all are read.
TEST_F(ADConverterPage, ReadsShowTheChannelsValueAndReadAllStoresThem) {
    device.WithState([](sim::DeviceState& state) {
        for (int channel = 0; channel < 8; ++channel)
            state.inputs.analog[channel] = 1.5f + channel;
        state.inputs.analog.erase(6);
    });
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowAD();
    constexpr int kReadIds[] = {IDC_VARDO_AD_READ1, IDC_VARDO_AD_READ2, IDC_VARDO_AD_READ3, IDC_VARDO_AD_READ4,
                                IDC_VARDO_AD_READ5, IDC_VARDO_AD_READ6, IDC_VARDO_AD_READ7, IDC_VARDO_AD_READ8};
    // Inputs 3 and 7 are left out: the first is read on its own below and the second has no value
    // on the device.
    for (int i : {0, 1, 3, 4, 5, 7}) {
        Click(page, kReadIds[i]);
        CString value;
        // Six decimals as in the field: input 1 gives "1.500000" and input 8 gives "8.500000".
        value.Format("%f", 1.5 + i);
        EXPECT_EQ(Text(page, kADValueIds[i]), value) << "input " << i + 1 << " reads channel " << i;
    }
    Click(page, IDC_VARDO_AD_READ3);
    EXPECT_EQ(Text(page, kADValueIds[2]), "3.500000") << "input 3 reads channel 2";
    EXPECT_EQ(AD().GetInput3MeasuredValue(), 0.0) << "a single read leaves the record";
    Click(page, IDC_VARDO_AD_READ_ALL);
    EXPECT_EQ(Text(page, kADValueIds[0]), "1.500000");
    EXPECT_EQ(Text(page, kADValueIds[6]), "0.000000") << "a failed read shows 0";
    // Reading all goes on after the failed channel 6, as channel 7 with 1.5 + 7 has reached the
    // record.
    EXPECT_EQ(AD().GetInput8MeasuredValue(), 8.5);
}

// Takes the connection away while the page is shown. It has to empty and disable itself then,
// without being loaded again by the test.
TEST_F(ADConverterPage, WithoutADeviceThePageIsEmptyAndDisabled) {
    Connect();
    auto& page = ShowAD();
    doc.DisconnectFromDevice();
    EXPECT_FALSE(page.m_bInitialized);
    EXPECT_EQ(Text(page, kADOffsetIds[0]), "0.000000");
    // The slope is shown as 0 here, not as the neutral 1 of a reset: there are no values at all.
    EXPECT_EQ(Text(page, kADSlopeIds[7]), "0.000000");
    for (int id : {kADVoltageIds[0], kADRangeIds[0], kADUnitIds[0], kADOffsetIds[0], IDC_VARDO_AD_READ1,
                   IDC_VARDO_AD_READ_ALL, IDC_VARDO_AD_APPLY, IDC_VARDO_AD_RESET})
        EXPECT_FALSE(Enabled(page, id)) << id;
}

TEST_F(ADConverterPage, ApplyAndResetNeedASuccessfulLoadAndNoGuest) {
    // A load whose connection is gone leaves the page empty: apply and reset stay off, so that
    // no empty ranges, units and slopes of 0 reach the device.
    Connect();
    // Only the connection object is dropped and the document still counts as connected. So the
    // page tries to load and fails, which is not the same as a page without a device.
    doc.m_pConnection.Release();
    auto& failed = ShowAD();
    EXPECT_FALSE(failed.m_bInitialized);
    EXPECT_TRUE(Enabled(failed, IDC_VARDO_AD_READ1)) << "the fields as after the start";
    EXPECT_FALSE(Enabled(failed, IDC_VARDO_AD_APPLY));
    EXPECT_FALSE(Enabled(failed, IDC_VARDO_AD_RESET));
    // The flag is cleared by hand, since no real disconnect took place, before the test connects
    // anew as a guest.
    doc.m_bConnected = false;

    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    model->SetSettingsRead(true);
    auto& guest = ShowAD();
    Calibration().UpdateActivePage();
    // This load succeeds, so the disabled buttons below are due to the guest's right and not to a
    // failed load as above.
    EXPECT_TRUE(guest.m_bInitialized);
    EXPECT_FALSE(Enabled(guest, IDC_VARDO_AD_APPLY));
    EXPECT_FALSE(Enabled(guest, IDC_VARDO_AD_RESET));
    EXPECT_TRUE(Enabled(guest, IDC_VARDO_AD_READ_ALL));
}

TEST_F(CalibrationPages, AFailedLoadIsLoggedAsTheFailedUpdateAndOnlyTheCounterLogsItsActivation) {
    // With the connection gone the A/D converter's and the counter's loads fail: coming into
    // view only the counter page logs it; a reload logs it as the failed update.
    Connect();
    doc.m_pConnection.Release();
    struct Case {
        std::string className;
        bool logsActivation;
        // The work is stored as a function, so that it runs only after the log capture of its case
        // has been set up.
        std::function<BOOL()> showAndReset;
    };
    const Case cases[] = {
        {"CVARDOADConverterPropPage", false,
         [&] { return ShowCalibrationPage<CVARDOADConverterPropPage>().ResetActive(); }},
        {"CVARDOCounterPropPage", true, [&] { return ShowCalibrationPage<CVARDOCounterPropPage>().ResetActive(); }},
    };
    for (const Case& c : cases) {
        // Each case has its own capture, so lines from one page are not found when the next one is
        // checked.
        apptest::LogCapture log;
        EXPECT_FALSE(c.showAndReset()) << c.className;
        const std::string lines = log.Lines();
        // The class name is put in front of each text looked for, so a line of another page does
        // not count.
        const auto logged = [&](const char* rest) { return lines.find(c.className + rest) != std::string::npos; };
        EXPECT_EQ(logged("::OnSetActive - Failed to update property page"), c.logsActivation) << lines;
        EXPECT_TRUE(logged("::UpdateActive - Failed to update property page")) << lines;
        // The failure is logged once, at the level of the update, and not a second time by the
        // function that called it.
        EXPECT_FALSE(logged("::ResetActive - ")) << lines;
    }
}

constexpr int kCntFactorIds[] = {IDC_VARDO_CNT_FACTOR1, IDC_VARDO_CNT_FACTOR2, IDC_VARDO_CNT_FACTOR3,
                                 IDC_VARDO_CNT_FACTOR4, IDC_VARDO_CNT_FACTOR5, IDC_VARDO_CNT_FACTOR6,
                                 IDC_VARDO_CNT_FACTOR7, IDC_VARDO_CNT_FACTOR8};
constexpr int kCntUnitIds[] = {IDC_VARDO_CNT_UNIT1, IDC_VARDO_CNT_UNIT2, IDC_VARDO_CNT_UNIT3, IDC_VARDO_CNT_UNIT4,
                               IDC_VARDO_CNT_UNIT5, IDC_VARDO_CNT_UNIT6, IDC_VARDO_CNT_UNIT7, IDC_VARDO_CNT_UNIT8};
constexpr int kCntValueIds[] = {IDC_VARDO_CNT_VALUE1, IDC_VARDO_CNT_VALUE2, IDC_VARDO_CNT_VALUE3,
                                IDC_VARDO_CNT_VALUE4, IDC_VARDO_CNT_VALUE5, IDC_VARDO_CNT_VALUE6,
                                IDC_VARDO_CNT_VALUE7, IDC_VARDO_CNT_VALUE8};

// Adds the counter page and its record. The position of a unit is looked up by name, because the
// lists are filled from outside the tests.
class CounterPage : public CalibrationPages {
protected:
    CVARDOCounter& Counters() { return *model->GetCalibrationCollection()->GetCounter(); }
    CVARDOCounterPropPage& ShowCounters() { return ShowCalibrationPage<CVARDOCounterPropPage>(); }
    int UnitIndex(CWnd& page, const char* unit) {
        // The first row's list stands for all rows, which hold the same units in the same order.
        const std::vector<std::string> units = Entries(page, kCntUnitIds[0]);
        const auto found = std::find(units.begin(), units.end(), unit);
        // A unit that is not in the list gives -1, the index for no selection.
        return found != units.end() ? static_cast<int>(found - units.begin()) : -1;
    }
};

// The expected units in the order of the list; a new unit or another order has to be entered here
// as well.
const std::vector<std::string> kCounterUnits = {"h,m,s", "Wh",  "kWh", "MWh", "kJ",  "MJ",    "GJ",     "ml",
                                                "l",     "m^3", "kg",  "1",   "EUR", "VArh", "kVArh", "H"};

// Loads the page several times before looking at the lists, so units added twice would show. A
// disconnect at the end has to empty the lists too, not only the numbers.
TEST_F(CounterPage, EachUnitListHoldsTheCounterUnitsOnceAndTheRecordShows) {
    Counters().SetInput3Factor(2.5);
    Counters().SetInput3Unit("kwh");
    Counters().SetInput4Value(1234.5);
    Connect();
    model->SetSettingsRead(true);
    ShowCounters();
    Calibration().UpdateActivePage();
    auto& page = ShowCounters();
    for (int id : kCntUnitIds)
        EXPECT_EQ(Entries(page, id), kCounterUnits) << id;
    EXPECT_EQ(Text(page, kCntFactorIds[2]), "2.500000");
    EXPECT_EQ(Text(page, kCntUnitIds[2]), "kWh") << "the unit ignoring case";
    EXPECT_EQ(Text(page, kCntValueIds[3]), "1234.500000");
    EXPECT_TRUE(Enabled(page, IDC_VARDO_CNT_WRITE1));
    EXPECT_TRUE(Enabled(page, IDC_VARDO_CNT_APPLY));
    Shot(page, "CVARDOCounterPropPage-loaded");
    doc.DisconnectFromDevice();
    EXPECT_EQ(Text(page, kCntFactorIds[2]), "0.000000");
    EXPECT_TRUE(Entries(page, kCntUnitIds[2]).empty());
    for (int id : {kCntFactorIds[0], kCntUnitIds[0], IDC_VARDO_CNT_TARIFF2, IDC_VARDO_CNT_WRITE1, IDC_VARDO_CNT_READ1,
                   IDC_VARDO_CNT_READ_ALL, IDC_VARDO_CNT_APPLY, IDC_VARDO_CNT_RESET})
        EXPECT_FALSE(Enabled(page, id)) << id;
}

// The two kinds of box tie a lower row to the row above it. A set box fills and locks the lower
// row, and a cleared one brings back what the record holds, which is why the record gets
// recognisable values first.
TEST_F(CounterPage, ATariffBoxCopiesTheUpperRowAndTheSynchronBoxLocksRow7) {
    Counters().SetInput2Factor(7.0);
    Counters().SetInput8Factor(3.0);
    Counters().SetInput8Value(42.0);
    Counters().SetInput8Unit("kWh");
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    Type(page, kCntFactorIds[0], "0.25");
    Choose(page, kCntUnitIds[0], UnitIndex(page, "l"));
    Click(page, IDC_VARDO_CNT_TARIFF2);
    // The text is copied as typed, without being brought to six decimals; a value from the record
    // has them, as "7.000000" shows further down.
    EXPECT_EQ(Text(page, kCntFactorIds[1]), "0.25");
    EXPECT_EQ(Text(page, kCntUnitIds[1]), "l");
    EXPECT_FALSE(Enabled(page, kCntFactorIds[1]));
    EXPECT_FALSE(Enabled(page, kCntUnitIds[1]));
    Type(page, kCntFactorIds[0], "0.5");
    EXPECT_EQ(Text(page, kCntFactorIds[1]), "0.5") << "the copy follows the upper factor";
    Choose(page, kCntUnitIds[0], UnitIndex(page, "Wh"));
    // The unit is taken over when the box is set, but a later change above does not follow, unlike
    // the factor.
    EXPECT_EQ(Text(page, kCntUnitIds[1]), "l") << "a unit is not copied";
    Click(page, IDC_VARDO_CNT_TARIFF2);
    EXPECT_EQ(Text(page, kCntFactorIds[1]), "7.000000") << "cleared: the stored factor";
    EXPECT_TRUE(Enabled(page, kCntFactorIds[1]));

    Click(page, IDC_VARDO_CNT_SYNCHRON8);
    // A synchron row has fixed contents: factor 1, reading 0 and the unit "1". The stored 3, 42
    // and "kWh" return when the box is cleared.
    EXPECT_EQ(Text(page, kCntFactorIds[7]), "1.000000");
    EXPECT_EQ(Text(page, kCntValueIds[7]), "0.000000");
    EXPECT_EQ(Text(page, kCntUnitIds[7]), "1");
    EXPECT_FALSE(Enabled(page, kCntFactorIds[7]));
    EXPECT_FALSE(Enabled(page, kCntUnitIds[7]));
    // The reading is the one field of the row that stays open, although it was set to 0 as well.
    EXPECT_TRUE(Enabled(page, kCntValueIds[7]));
    Click(page, IDC_VARDO_CNT_SYNCHRON8);
    EXPECT_EQ(Text(page, kCntFactorIds[7]), "3.000000");
    EXPECT_EQ(Text(page, kCntValueIds[7]), "42.000000");
    EXPECT_EQ(Text(page, kCntUnitIds[7]), "kWh");
}

// Covers the whole way of an apply: a refused question, a confirmed one, the record for the
// device, and the restart that is offered afterwards and refused.
TEST_F(CounterPage, ApplyConfirmedSendsFactorsUnitsAndFlagsAndNoRestartOnNein) {
    Connect();
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    Type(page, kCntFactorIds[0], "1.123456");
    Type(page, kCntFactorIds[6], "250");
    Choose(page, kCntUnitIds[0], UnitIndex(page, "kWh"));
    Choose(page, kCntUnitIds[6], UnitIndex(page, "m^3"));
    Click(page, IDC_VARDO_CNT_TARIFF4);
    Click(page, IDC_VARDO_CNT_SYNCHRON8);
    AnswerMessage(IDCANCEL);
    Click(page, IDC_VARDO_CNT_APPLY);
    EXPECT_TRUE(Received(401).empty()) << "cancelled";
    // The answers are used in the order they are given: this one for the question before sending,
    // the next one for the restart.
    AnswerMessage(IDOK);
    AnswerMessage(IDCANCEL); // the restart question: "Nein"
    const std::size_t requests = device.Requests().size();
    Click(page, IDC_VARDO_CNT_APPLY);
    // Index 0 is the question of the cancelled click, 1 the confirmed one and 2 the restart
    // question.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1], "Hiermit setzen Sie alle Tarife, Faktoren und Einheiten.");
    ASSERT_EQ(Received(401).size(), 1u);
    // The last request of all is still the record with the factors, so nothing followed it.
    EXPECT_EQ(device.Requests().back().code, 401) << "no restart after Nein, " << requests;
    EXPECT_TRUE(Received(250).empty()) << "apply sends no readings";

    // The device's record: eight factors as floats, eight unit codes, the pair flags as bits.
    const sim::Bytes record = DeviceRecord(401);
    // Eight floats take 32 bytes, eight unit codes follow from byte 32 and the flags are byte 40,
    // which makes 41.
    ASSERT_GE(record.size(), 41u);
    EXPECT_EQ(sim::GetLe<float>(record, 0), 1.123456f);
    // Row 6 starts at 6 * 4 = 24, and its unit is at 32 + 6 = 38.
    EXPECT_EQ(sim::GetLe<float>(record, 24), 250.0f);
    EXPECT_EQ(sim::GetLe<float>(record, 28), 1.0f) << "the synchron row";
    EXPECT_EQ(record[32], static_cast<std::uint8_t>(doc.GetUnitCodeFromString("kWh")));
    EXPECT_EQ(record[38], static_cast<std::uint8_t>(doc.GetUnitCodeFromString("m^3")));
    EXPECT_EQ(record[39], static_cast<std::uint8_t>(doc.GetUnitCodeFromString("1")));
    // Each input has one bit, with input 1 the lowest, and a pair sets both of its bits: 0x0C is
    // inputs 3 and 4, 0xC0 is inputs 7 and 8, together 0xCC.
    EXPECT_EQ(record[40], 0x0C | 0xC0) << "inputs 3/4 as tariff pair, 7/8 synchron";
    EXPECT_TRUE(Counters().IsInput3TypeTariff());
    EXPECT_TRUE(Counters().IsInput7TypeSynchron());
    EXPECT_EQ(Counters().GetInput1Factor(), 1.123456);
}

// One unit and what the calculator button does for it. When pulsesId is 0 no dialog is expected,
// and the other two ids are not used.
struct CalculatorCase {
    const char* unit;
    bool offered;  // after the unit is chosen
    int pulsesId;  // the calculator the button opens; 0: none
    int factorId;
    int calculateId;
};

// kWh opens the electricity calculator, l and m^3 the gas and water one (m^3 only through a
// button a cleared tariff box enabled); the computed factor lands in the row's field.
TEST_F(CounterPage, TheUnitOffersItsCalculatorWhoseFactorGoesIntoTheRow) {
    const CalculatorCase cases[] = {
        {"kWh", true, IDC_VARDO_CURRENT_PULSES, IDC_VARDO_CURRENT_FACTOR, IDC_VARDO_CURRENT_CALCULATE},
        {"l", true, IDC_VARDO_WATER_GAS_PULSES, IDC_VARDO_WATER_GAS_FACTOR, IDC_VARDO_WATER_GAS_CALCULATE},
        {"m^3", false, IDC_VARDO_WATER_GAS_PULSES, IDC_VARDO_WATER_GAS_FACTOR, IDC_VARDO_WATER_GAS_CALCULATE},
        {"Wh", false, 0, 0, 0},
    };
    // This unit is not in the server's list, so the text can appear in the row only if the page
    // takes it from the record.
    Counters().SetInput2Unit("none");
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    // A cleared tariff box shows row 1's stored unit, also one the server's list lacks.
    Click(page, IDC_VARDO_CNT_TARIFF2);
    // The first click sets the box and the second clears it; clearing is what loads the stored
    // unit.
    Click(page, IDC_VARDO_CNT_TARIFF2);
    EXPECT_EQ(Text(page, kCntUnitIds[1]), "none");
    for (const CalculatorCase& c : cases) {
        SCOPED_TRACE(c.unit);
        // The tariff copies row 0's unit; the cleared box brings back row 1's stored unit.
        Counters().SetInput2Unit(c.unit);
        // Both rows get the unit, so that the row shows it whether it comes from its own list,
        // from the copy of the row above or from the record.
        Choose(page, kCntUnitIds[0], UnitIndex(page, c.unit));
        Choose(page, kCntUnitIds[1], UnitIndex(page, c.unit));
        EXPECT_EQ(Enabled(page, IDC_VARDO_CNT_CALC2), c.offered);
        Click(page, IDC_VARDO_CNT_TARIFF2);
        EXPECT_FALSE(Enabled(page, IDC_VARDO_CNT_CALC2)) << "tied to the row above";
        Click(page, IDC_VARDO_CNT_TARIFF2);
        // A cleared box enables the button without asking for the unit. This is the only way to
        // the calculator for m^3, and for Wh it leads to a button that opens nothing.
        EXPECT_TRUE(Enabled(page, IDC_VARDO_CNT_CALC2)) << "a cleared box offers it whatever the unit";
        EXPECT_EQ(Text(page, kCntUnitIds[1]), c.unit);
        // A known text is typed first, so that for Wh, where no calculator opens, the unchanged
        // "2.5" can be checked.
        Type(page, kCntFactorIds[1], "2.5");
        if (c.pulsesId != 0) {
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND calculator) {
                // 250 pulses for one unit give a factor of 1 / 250 = 0.004.
                CWnd::FromHandle(calculator)->SetDlgItemText(c.pulsesId, "250");
                PressDialogButton(calculator, c.calculateId);
                EXPECT_EQ(DialogText(calculator, c.factorId), "0.004000");
                PressDialogButton(calculator, IDOK);
            });
        }
        Click(page, IDC_VARDO_CNT_CALC2);
        EXPECT_EQ(Text(page, kCntFactorIds[1]), c.pulsesId != 0 ? "0.004000" : "2.5");
    }
    // The calculator of this page writes to the field only, unlike the one for the A/D converter,
    // whose results reach the record at once.
    EXPECT_EQ(Counters().GetInput2Factor(), 1.0) << "the record waits for apply";
}

// 32001 is just above the limit. The page does not object to it; the refusal comes from the
// document when the factors are to be sent.
TEST_F(CounterPage, AFactorAbove32000BringsTheDocumentsFailureMessage) {
    Connect();
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    Type(page, kCntFactorIds[4], "32001");
    // Two boxes are expected, the question before applying and then the failure message, so two
    // answers are needed.
    AnswerMessage(IDOK);
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_CNT_APPLY);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], std::string(vardo::LoadText(CVARDOManagerDoc::kTextCounterFactorsRefused)));
    // The record is written before the document checks the factors, so a refusal does not take the
    // value back.
    EXPECT_EQ(Counters().GetInput5Factor(), 32001.0) << "the record keeps what the page stored";
}

// Checks the question with the reading and the input in it, the bytes sent, and the texts that are
// refused before any question.
TEST_F(CounterPage, WritingAReadingNamesTheInputAndAValueWithoutANumberIsRefused) {
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    Type(page, kCntValueIds[0], "815.5");
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_CNT_WRITE1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Wollen Sie wirklich den Z\xE4hlerstand: \"815.5\" f\xFCr Eingang: \"1\" eintragen?");
    ASSERT_EQ(Received(250).size(), 1u);
    const sim::Bytes written = Received(250)[0];
    // The request is a channel of two bytes followed by a reading of four bytes, both whole
    // numbers.
    ASSERT_GE(written.size(), 6u);
    EXPECT_EQ(sim::GetLe<std::int16_t>(written, 0), 0) << "row 0 writes channel 0";
    // The fraction is lost on the way to the device: 815.5 is sent as 815, while the record keeps
    // 815.5.
    EXPECT_EQ(sim::GetLe<std::int32_t>(written, 2), 815);
    EXPECT_EQ(Counters().GetInput1Value(), 815.5);

    // An empty text, or one that holds no number, is refused before the question.
    for (const char* text : {"", "-"}) {
        page.SetDlgItemText(kCntValueIds[7], text);
        AnswerMessage(IDOK);
        Click(page, IDC_VARDO_CNT_WRITE8);
        // The phrase has 14 characters, so a position 15 before the end means that exactly one
        // more character follows it. A missing phrase gives npos, which is not equal either.
        EXPECT_EQ(shown.back().find("ist keine Zahl"), shown.back().size() - 15) << "'" << text << "': " << shown.back();
    }
    // One question for the valid reading and two refusals make 3.
    EXPECT_EQ(shown.size(), 3u) << "no question asked";
    EXPECT_EQ(Received(250).size(), 1u) << "nothing sent";
}

// Here a single read also stores its value in the record, unlike the single reads of the
// temperature and A/D converter pages.
TEST_F(CounterPage, ReadsStoreTheDevicesReadings) {
    device.WithState([](sim::DeviceState& state) {
        state.inputs.counters[3] = sim::CounterInput{77.25, 0};
        state.inputs.counters[5] = sim::CounterInput{9.5, 0};
    });
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    Click(page, IDC_VARDO_CNT_READ4);
    EXPECT_EQ(Text(page, kCntValueIds[3]), "77.250000");
    EXPECT_EQ(Counters().GetInput4Value(), 77.25);
    Click(page, IDC_VARDO_CNT_READ_ALL);
    EXPECT_EQ(Text(page, kCntValueIds[5]), "9.500000");
    EXPECT_EQ(Counters().GetInput6Value(), 9.5);

}

// Each channel holds its own reading, and each write is looked at for the channel it names, so
// rows that are mixed up in either direction are found.
TEST_F(CounterPage, EachRowsReadAndWriteButtonsReachItsOwnChannel) {
    device.WithState([](sim::DeviceState& state) {
        for (int channel = 0; channel < 8; ++channel)
            state.inputs.counters[channel] = sim::CounterInput{10.0 + channel, 0};
    });
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    constexpr int kReadIds[] = {IDC_VARDO_CNT_READ1, IDC_VARDO_CNT_READ2, IDC_VARDO_CNT_READ3, IDC_VARDO_CNT_READ4,
                                IDC_VARDO_CNT_READ5, IDC_VARDO_CNT_READ6, IDC_VARDO_CNT_READ7, IDC_VARDO_CNT_READ8};
    constexpr int kWriteIds[] = {IDC_VARDO_CNT_WRITE1, IDC_VARDO_CNT_WRITE2, IDC_VARDO_CNT_WRITE3,
                                 IDC_VARDO_CNT_WRITE4, IDC_VARDO_CNT_WRITE5, IDC_VARDO_CNT_WRITE6,
                                 IDC_VARDO_CNT_WRITE7, IDC_VARDO_CNT_WRITE8};
    for (int row = 0; row < 8; ++row) {
        Click(page, kReadIds[row]);
        CString reading;
        reading.Format("%.6f", 10.0 + row);
        EXPECT_EQ(Text(page, kCntValueIds[row]), reading) << "row " << row << " reads channel " << row;
        // A number has to be in the field, as a text without one would be refused and nothing
        // sent.
        page.SetDlgItemText(kCntValueIds[row], "500");
        AnswerMessage(IDOK);
        Click(page, kWriteIds[row]);
        const std::vector<sim::Bytes> written = Received(250);
        // Every row adds exactly one write, so after row 0 there is 1 and after row 7 there are 8.
        // The last one belongs to the present row.
        ASSERT_EQ(written.size(), static_cast<std::size_t>(row + 1));
        ASSERT_GE(written.back().size(), 2u);
        EXPECT_EQ(sim::GetLe<std::int16_t>(written.back(), 0), row) << "row " << row << " writes its channel";
    }
}

// Both ends of the write buttons are tried, the first and the last row. Reading and the entry
// fields stay open for a guest, as neither changes the device.
TEST_F(CounterPage, GuestAccessKeepsWritingApplyAndResetOff) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    for (int id : {IDC_VARDO_CNT_WRITE1, IDC_VARDO_CNT_WRITE8, IDC_VARDO_CNT_APPLY, IDC_VARDO_CNT_RESET})
        EXPECT_FALSE(Enabled(page, id)) << id;
    for (int id : {IDC_VARDO_CNT_READ1, IDC_VARDO_CNT_READ_ALL, kCntFactorIds[0]})
        EXPECT_TRUE(Enabled(page, id)) << id;
}

// The stored factor of 4 shows the difference: every field shows 1 after the reset and the record
// still has 4.
TEST_F(CounterPage, ResetShowsFactorsOfOneAndSendsNothing) {
    Counters().SetInput2Factor(4.0);
    Connect();
    model->SetSettingsRead(true);
    auto& page = ShowCounters();
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_CNT_RESET);
    EXPECT_EQ(shown.back(), "Hiermit setzen Sie alle Faktoren auf \"1.0\".");
    for (int id : kCntFactorIds)
        EXPECT_EQ(Text(page, id), "1.000000") << id;
    EXPECT_EQ(Counters().GetInput2Factor(), 4.0);
    EXPECT_TRUE(Received(401).empty());
}

// The fixture for a module with 24 counters. It prepares the simulated module, connects, and
// reaches the cells and buttons of the grid that shows the counters.
class VE24CounterPage : public CalibrationPages {
protected:
    // A device at `firmware` whose module has the revision `revision`, connected in the first
    // edition and configured as the main frame does after the connect.
    void ConnectModule(int firmware = 2200, int revision = 3, const char* password = "") {
        // The module is filled before the connection is made. Counter i reads 100 + i with the
        // factor 0.5, so each row can be told by its reading.
        device.WithState([](sim::DeviceState& state) {
            state.ve24.firmwareRevision = "3";
            for (int i = 0; i < 24; ++i)
                state.ve24.counters[static_cast<std::size_t>(i)] = {100.0 + i, 0.5f, 0};
            // One factor is 0, for the check that the page replaces it by 1.
            state.ve24.counters[2].factor = 0.0f;
        });
        Connect(firmware, "", password);
        // The module stores units as codes, which can be turned into names only after the list has
        // been read.
        ASSERT_TRUE(doc.ReadAllVardoUnits());
        // The revision is set in the connected unit before the sheet is configured, since it
        // decides whether the module's page is added.
        view.ConnectedUnit().m_nVE24FirmwareVersion = revision;
        ASSERT_TRUE(Calibration().InitializeVE24());
    }
    CVARDOIO24CounterPropPage& ShowModule() { return ShowCalibrationPage<CVARDOIO24CounterPropPage>(); }
    // The hosted grid's window belongs to its control site's object: a wrapper stands for it.
    class GridOf : public CTroviListX {
    public:
        explicit GridOf(CWnd& page) { m_hWnd = ::GetDlgItem(page.m_hWnd, IDC_VARDO_IO24_COUNTER_LIST); }
        // The handle is let go before the base destructor runs, because a CWnd that still holds
        // one destroys the window, and the grid would vanish from the page.
        ~GridOf() override { m_hWnd = nullptr; }
    };
    // The returned object is built directly in the caller's place, so no copy is made and the
    // handle is let go just once.
    static GridOf Grid(CWnd& page) { return GridOf(page); }
    static CString Cell(CWnd& page, long row, long column) {
        // Rows and columns count from 0. The tests here use column 0 for the name, 2 for the unit
        // and 3 for the reading.
        return CTroviListXRow(Grid(page).GetRow(row)).GetValue(column);
    }
    CVARDOIO24Counter& Counter(int index) {
        CString text;
        // The collection looks its counters up by a text, so the index is turned into one: 5
        // becomes "5".
        text.Format("%i", index);
        return *model->GetCalibrationCollection()->GetVE24CounterCollection()->GetVE24CounterWitIndex(text);
    }
    // The grid's button of the reading cell in `row` pressed; what the page answered.
    static bool PressReadingButton(CWnd& page, long row) {
        // The answer starts as true and the page sets it to false to refuse, so a page that leaves
        // it alone counts as agreeing.
        VARIANT_BOOL result = VARIANT_TRUE;
        VARIANT args[3];
        // Event arguments are passed in reverse order: the last parameter, the answer by
        // reference, stands first and the row last. The 3 in between is the column of the reading.
        args[0].vt = VT_BYREF | VT_BOOL;
        args[0].pboolVal = &result;
        args[1].vt = VT_I4;
        args[1].lVal = 3;
        args[2].vt = VT_I4;
        args[2].lVal = row;
        DISPPARAMS params{args, nullptr, 3, 0};
        // The event goes to the page as if the grid had raised it, since the button itself lies
        // inside the hosted control.
        EXPECT_TRUE(afxwin::DispatchControlEvent(page, IDC_VARDO_IO24_COUNTER_LIST, DISPID_TROVILISTXEV_BUTTONPRESSED,
                                                 params));
        return result != VARIANT_FALSE;
    }
};

// Follows the sixth page from its appearance to its removal: a rebuild of the sheet keeps it as
// long as the module is connected, and a disconnect takes it away.
TEST_F(VE24CounterPage, AModuleAtFirmware2200AddsTheSixthPageWithItsCounters) {
    ConnectModule();
    EXPECT_EQ(CalibrationTabs(CalibrationSheet()).back(), "VE24 Z\xE4hler");
    ASSERT_EQ(CalibrationSheet().GetPageCount(), 6);
    auto& page = ShowModule();
    ASSERT_EQ(Grid(page).GetRowCount(), 24);
    // The rows are named from 0 here, while the other pages call their first input 1.
    EXPECT_EQ(Cell(page, 0, 0), "Eingang 0");
    EXPECT_EQ(Cell(page, 23, 0), "Eingang 23");
    EXPECT_EQ(Counter(5).GetValue(), 105.0);
    EXPECT_EQ(Counter(5).GetFactor(), 0.5);
    EXPECT_EQ(Counter(2).GetFactor(), 1.0) << "a factor of 0 shows as 1";
    // The cell is compared as a number, so the test does not depend on how many decimals the grid
    // holds.
    EXPECT_DOUBLE_EQ(std::atof(Cell(page, 5, 3)), 105.0);
    Shot(page, "CVARDOIO24CounterPropPage-loaded");

    ASSERT_TRUE(Calibration().UpdateAllPages());
    EXPECT_EQ(CalibrationSheet().GetPageCount(), 6) << "a language switch keeps the module's page";
    doc.DisconnectFromDevice();
    EXPECT_EQ(CalibrationSheet().GetPageCount(), 5) << "a disconnect removes it";
}

TEST_F(VE24CounterPage, Firmware2199OrNoModuleKeepsFivePages) {
    // Each pair misses one condition only: 2199 is just below the firmware limit with a module
    // present, and 2200 is enough but the revision is 0.
    for (const auto& [firmware, revision] : {std::pair{2199, 3}, std::pair{2200, 0}}) {
        // The module and its page from an earlier round are removed first, so that each round
        // starts from the five usual pages.
        view.ConnectedUnit().m_nVE24FirmwareVersion = 0;
        Calibration().ResetAllPages();
        ConnectModule(firmware, revision);
        if (revision == 0) {
            EXPECT_EQ(CalibrationSheet().GetPageCount(), 5) << firmware << "/" << revision;
            continue;
        }
        // The page exists for a revision, but a firmware below 2200 leaves it empty.
        auto& page = ShowModule();
        EXPECT_EQ(Grid(page).GetRowCount(), 0) << firmware;
        EXPECT_FALSE(Enabled(page, IDC_VARDO_IO24_COUNTER_APPLY));
        // The first round ends without a connection, so that the next one can connect with its
        // other firmware.
        doc.DisconnectFromDevice();
    }
}

// Copies the first row's factor and unit to all the others in the model, and sends them only with
// the confirmed apply. Rows 1, 12 and 23 are looked at, so both ends and the middle are covered.
TEST_F(VE24CounterPage, CopyButtonsTakeRow0AndApplySendsFactorsAndUnits) {
    ConnectModule();
    auto& page = ShowModule();
    // The values are set in the record and not in the grid, so the copy buttons have to take them
    // from there.
    Counter(0).SetFactor(2.5);
    Counter(0).SetUnit("kWh");
    Click(page, IDC_VARDO_IO24_COUNTER_FACTORS);
    Click(page, IDC_VARDO_IO24_COUNTER_UNITS);
    EXPECT_EQ(Counter(23).GetFactor(), 2.5);
    EXPECT_EQ(Counter(1).GetUnit(), "kWh");
    EXPECT_EQ(Cell(page, 23, 2), "kWh");
    EXPECT_TRUE(Received(10023).empty()) << "copying sends nothing";
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_IO24_COUNTER_APPLY);
    EXPECT_EQ(shown.back(), "Wollen Sie wirklich alle Faktoren und Einheiten setzen?");
    ASSERT_EQ(Received(10023).size(), 1u);
    // The simulated module itself is asked, which shows that the request was understood and not
    // only sent.
    device.WithState([&](sim::DeviceState& state) {
        EXPECT_EQ(state.ve24.counters[23].factor, 2.5f);
        EXPECT_EQ(state.ve24.counters[12].unit, static_cast<std::uint8_t>(doc.GetUnitCodeFromString("kWh")));
    });
}

TEST_F(VE24CounterPage, ZeroingNeedsTwoConfirmationsAndTheReadingButtonWritesOneCounter) {
    ConnectModule();
    auto& page = ShowModule();
    // Two rounds cover both ways out: in the first the first question is refused, in the second
    // the first is accepted and the second refused. An answer for the second question is prepared
    // only when it will be asked.
    for (INT_PTR firstAnswer : {IDCANCEL, IDOK}) {
        AnswerMessage(firstAnswer);
        if (firstAnswer == IDOK)
            AnswerMessage(IDCANCEL);
        Click(page, IDC_VARDO_IO24_COUNTER_ZERO);
    }
    EXPECT_TRUE(Received(10022).empty()) << "cancelling either question sends nothing";
    AnswerMessage(IDOK);
    AnswerMessage(IDOK);
    Click(page, IDC_VARDO_IO24_COUNTER_ZERO);
    // The last two entries are the two questions in their order; the earlier ones belong to the
    // cancelled rounds.
    EXPECT_EQ(shown[shown.size() - 2], "Wollen Sie wirklich alle 24 Z\xE4hlerst\xE4nde auf 0 setzen?");
    // The text is split after \xFC because the letter c that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(shown.back(), "Der Vorgang kann NICHT r\xFC" "ckg\xE4ngig gemacht werden!");
    ASSERT_EQ(Received(10022).size(), 1u);
    // Counter 7 started at 107, so the 0 has come back from the module.
    EXPECT_EQ(Counter(7).GetValue(), 0.0) << "the page reloaded the module's readings";
    EXPECT_DOUBLE_EQ(std::atof(Cell(page, 7, 3)), 0.0);

    // The value is put into the cell as an edit would leave it. The page then takes the number
    // from the cell when the button is pressed.
    CTroviListXRow(Grid(page).GetRow(4)).SetValue(3, CComVariant(815.0));
    AnswerMessage(IDCANCEL);
    // A refused question gives the answer false, and nothing is sent.
    EXPECT_FALSE(PressReadingButton(page, 4));
    EXPECT_TRUE(Received(10021).empty());
    AnswerMessage(IDOK);
    EXPECT_TRUE(PressReadingButton(page, 4));
    // The question shows six decimals and names the input as the grid does, counting from 0: row 4
    // is input "4".
    EXPECT_EQ(shown.back(), "Wollen Sie wirklich den Z\xE4hlerstand: \"815.000000\" f\xFCr Eingang: \"4\" eintragen?");
    ASSERT_EQ(Received(10021).size(), 1u);
    EXPECT_EQ(Counter(4).GetValue(), 815.0);
    device.WithState([](sim::DeviceState& state) { EXPECT_EQ(state.ve24.counters[4].reading, 815.0); });
}

// The page still loads for a guest, so the missing rights are seen in the buttons and not in an
// empty grid. The button inside the grid cannot be checked for being disabled; its press has to be
// refused instead.
TEST_F(VE24CounterPage, GuestAccessDisablesZeroingApplyingAndTheReadingButtons) {
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    ConnectModule(2517, 3, "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    auto& page = ShowModule();
    EXPECT_EQ(Grid(page).GetRowCount(), 24) << "reading stays";
    EXPECT_TRUE(Enabled(page, IDC_VARDO_IO24_COUNTER_READ));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_IO24_COUNTER_ZERO));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_IO24_COUNTER_APPLY));
    // The number of messages is noted first, so that the refusal can be shown to come without any
    // question.
    const std::size_t asked = shown.size();
    EXPECT_FALSE(PressReadingButton(page, 0));
    EXPECT_EQ(shown.size(), asked) << "no question for a guest";
    EXPECT_TRUE(Received(10021).empty());
}

} // namespace
} // namespace pagestest
