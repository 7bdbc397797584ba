// The device pages against the simulated device: the error state page's firmware gates, its
// refusals and its write-back below 2407, the modem page's presets, masks and three applies, the
// time page's template, clocks, zones and servers, and the information page's texts.
#include "PagesFixture.h"

#include "ApiFlashHandlers.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOTime.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/config/CVARDOErrorStatePropPage.h"
#include "app/ui/pages/config/CVARDOInfoPropPage.h"
#include "app/ui/pages/config/CVARDOModemPropPage.h"
#include "app/ui/pages/config/CVARDOTimePropPage.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "com/CComVariant.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/WallClock.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace pagestest {
namespace {

// These are zero-based positions in the sheet of the fixture's default edition. An edition with
// more pages before Info shifts that index.
constexpr int kErrorStatePage = 5;
constexpr int kTimePage = 6;
constexpr int kModemPage = 9;
constexpr int kInfoPage = 10;

// Finds the text as consecutive bytes at whatever offset, so the tests need not know a record's
// layout. An empty record holds no text, so a record that was never written gives false.
bool Holds(const sim::Bytes& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

class ErrorStatePage : public ConfigPages {
protected:
    // The device's error behaviour as the document writes it at the view's firmware number.
    void SeedErrorBehaviour() {
        // This is the model's own record, so after the call the model and the device agree on a
        // duration of "10" and 2 retries. The write needs a connected device, so Connect has to
        // come first.
        CVARDOErrorState& state = *model->GetConfigurationCollection()->GetErrorState();
        state.SetDurationRelay1("10");
        state.SetMBusRetries(2);
        // A failed ASSERT leaves just this helper, and the calling test goes on. The tests
        // therefore check the seeded values again before they rely on them.
        ASSERT_TRUE(doc.SetForConnectedDeviceErrorState(&state));
    }
};

// The table has both sides of the steps at 1512 and 2500. For the signal boxes it fixes that they
// are closed at 1512 and open at 2203, not where between the two they open.
TEST_F(ErrorStatePage, FirmwareNumbersOpenThePageStepByStep) {
    Connect();
    const struct {
        int firmware;
        bool relays, signal, extended;
    } cases[] = {{1511, false, false, false},
                 {1512, true, false, false},
                 {2203, true, true, false},
                 {2499, true, true, false},
                 {2500, true, true, true}};
    for (const auto& c : cases) {
        // The number changes on the connected unit without a new connection. The reset that
        // follows makes Show begin with an emptied page for each case, not with the state of the
        // previous number.
        view.ConnectedUnit().m_nFirmwareVersion = c.firmware;
        Form().ResetAllPages();
        auto& page = Show<CVARDOErrorStatePropPage>(kErrorStatePage);
        EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_HARDWARE1), c.relays) << c.firmware;
        EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_READ), c.relays) << c.firmware;
        EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_SIGNAL1), c.signal) << c.firmware;
        EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_MBUS_RETRIES), c.extended) << c.firmware;
        EXPECT_EQ(Enabled(page, IDC_VARDO_ERR_EMAIL1), c.extended) << c.firmware;
        if (c.firmware == 2500)
            Shot(page, "CVARDOErrorStatePropPage-2500");
    }
}

// The device's error counters: sent, pending and pending bus errors (16-bit), the last-message
// times and the since-date (seconds since 1980), and the last message.
sim::Bytes ErrorCountsRecord(const std::vector<std::uint16_t>& sent, const std::vector<std::uint16_t>& pending,
                             const std::vector<std::uint16_t>& bus, const std::vector<std::uint32_t>& times,
                             std::uint32_t since, const std::string& message) {
    // The layout is sent counters from 0, pending from 16, bus errors from 32, times from 48, the
    // since-date at 80 and the message from 84. Each group has room for eight values, and more
    // would run into the next group. The message may have 340 - 84 = 256 bytes, since the copy
    // does not check its length. Whatever is not given stays zero.
    sim::Bytes record(340, 0);
    // The low byte goes first, so 0x1234 is stored as 34 12.
    const auto put16 = [&](std::size_t at, std::uint16_t value) {
        record[at] = static_cast<std::uint8_t>(value);
        record[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    // The low half goes first as well. 1466258400 is 0x576553E0 and ends up as E0 53 65 57.
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        put16(at, static_cast<std::uint16_t>(value));
        put16(at + 2, static_cast<std::uint16_t>(value >> 16));
    };
    for (std::size_t i = 0; i < sent.size(); ++i)
        put16(2 * i, sent[i]);
    for (std::size_t i = 0; i < pending.size(); ++i)
        put16(16 + 2 * i, pending[i]);
    for (std::size_t i = 0; i < bus.size(); ++i)
        put16(32 + 2 * i, bus[i]);
    for (std::size_t i = 0; i < times.size(); ++i)
        put32(48 + 4 * i, times[i]);
    put32(80, since);
    std::copy(message.begin(), message.end(), record.begin() + 84);
    return record;
}

TEST_F(ErrorStatePage, From2407TheDevicesCountersShowWithFieldsLockedUntil2500) {
    Connect(2407);
    SeedErrorBehaviour();
    // The count starts at 1 January 1980: 16970 days of 86400 seconds are 1466208000, and the
    // remaining 50400 seconds are 14 hours.
    constexpr std::uint32_t kJune18 = 1466258400; // 18 June 2026, 14:00
    const sim::Bytes counts =
        ErrorCountsRecord({5, 4, 3, 2, 1}, {1, 2, 3, 4}, {6, 5, 4, 3, 2, 1}, {kJune18, 0}, kJune18, "Bus 2 gest\xF6rt");
    // The counters are put straight into the simulated device, and before the page is shown,
    // because the page fetches them while it loads.
    device.WithState([&](sim::DeviceState& state) { state.records[104] = counts; });
    auto& page = Show<CVARDOErrorStatePropPage>(kErrorStatePage);
    // The numbers within a group all differ, so a field that read the neighbouring slot would show
    // a wrong one. ALIVE_SENT is the fifth sent counter, 1, and ELSE_PENDING the sixth bus
    // counter, also 1. A time of zero shows as "-".
    const struct {
        int id;
        const char* text;
    } shown[] = {{IDC_VARDO_ERR_HW_SENT, "5"},
                 {IDC_VARDO_ERR_ALIVE_SENT, "1"},
                 {IDC_VARDO_ERR_HW_PENDING, "1"},
                 {IDC_VARDO_ERR_WARNING_PENDING, "4"},
                 {IDC_VARDO_ERR_MBUS_PENDING, "6"},
                 {IDC_VARDO_ERR_ELSE_PENDING, "1"},
                 {IDC_VARDO_ERR_HW_LAST, "18.06.2026 14:00"},
                 {IDC_VARDO_ERR_COMMON_LAST, "-"},
                 {IDC_VARDO_ERR_SINCE, "18.06.2026\r\n14:00"},
                 {IDC_VARDO_ERR_MBUS_RETRIES, "2"}};
    for (const auto& field : shown)
        EXPECT_EQ(Text(page, field.id), field.text) << field.id;
    // The search takes in the plain part of the message alone, so the check does not depend on how
    // the umlaut byte is converted.
    EXPECT_NE(Text(page, IDC_VARDO_ERR_LAST_MESSAGE).Find("Bus 2"), -1);
    // At 2407 the retry count is already shown, as the "2" above proves, but it can't be edited
    // yet.
    EXPECT_FALSE(Enabled(page, IDC_VARDO_ERR_MBUS_RETRIES)) << "below 2500";
    Shot(page, "CVARDOErrorStatePropPage-2407");
}

TEST_F(ErrorStatePage, ApplyWithoutAChangeOrWithARetryOf17SendsNothing) {
    Connect();
    SeedErrorBehaviour();
    // The record as the seed wrote it is the yardstick: if either click sent something different,
    // the comparison at the end would fail.
    const sim::Bytes written = Record(442);
    ASSERT_FALSE(written.empty());
    auto& page = Show<CVARDOErrorStatePropPage>(kErrorStatePage);
    ASSERT_EQ(Text(page, IDC_VARDO_ERR_DURATION1), "10");
    responder.ExpectMessageBox(IDOK, "An den Einstellungen wurde nichts ge\xE4ndert");
    Click(page, IDC_VARDO_ERR_APPLY);
    Type(page, IDC_VARDO_ERR_MBUS_RETRIES, "17");
    // The click does not return until its message boxes are closed, so the answers are lined up
    // beforehand in the order of the boxes. The refused 17 never gets into the page's data, so the
    // apply then finds nothing changed and says so in a second box.
    responder.ExpectMessageBox(IDOK); // the framework's range prompt
    responder.ExpectMessageBox(IDOK, "An den Einstellungen wurde nichts ge\xE4ndert");
    Click(page, IDC_VARDO_ERR_APPLY);
    // After a refused value the focus stands in the field at fault, so the user can correct it at
    // once.
    EXPECT_EQ(::GetFocus(), page.GetDlgItem(IDC_VARDO_ERR_MBUS_RETRIES)->m_hWnd);
    EXPECT_EQ(Record(442), written);
    EXPECT_EQ(model->GetConfigurationCollection()->GetErrorState()->GetMBusRetries(), 2);
}

TEST_F(ErrorStatePage, Below2407RelaysGoOutAndTheExtendedValuesOfTheRecordStay) {
    Connect(2406);
    SeedErrorBehaviour();
    // A reference and not a copy: the checks at the end see what the apply wrote into the model's
    // record.
    CVARDOErrorState& state = *model->GetConfigurationCollection()->GetErrorState();
    auto& page = Show<CVARDOErrorStatePropPage>(kErrorStatePage);
    ASSERT_EQ(Text(page, IDC_VARDO_ERR_DURATION1), "10");
    ASSERT_FALSE(Record(418).empty());
    // The seed has already written this record, so the test needs its bytes from before the apply.
    // That it is no longer empty would prove nothing.
    const sim::Bytes before = Record(418);
    // These three values change after the page was loaded, so its own fields still hold the old
    // ones, such as 2 retries. If the apply copied all its fields into the record, the 7 would
    // turn back into 2.
    state.SetMBusRetries(7);
    state.SetAliveMsgsPDay(3);
    state.SetCheckEmail2(true);
    Type(page, IDC_VARDO_ERR_DURATION1, "15");
    Click(page, IDC_VARDO_ERR_HARDWARE2);
    ASSERT_EQ(page.IsDlgButtonChecked(IDC_VARDO_ERR_HARDWARE2), BST_CHECKED);
    Click(page, IDC_VARDO_ERR_APPLY);
    EXPECT_NE(Record(418), before) << "the relays and durations reached the status outputs";
    EXPECT_TRUE(Record(442).empty()) << "no error-message behaviour below 2407";
    // The relay part does reach the model, so the values kept below are not simply the result of
    // an apply that did nothing.
    EXPECT_EQ(state.GetDurationRelay1(), "15");
    EXPECT_TRUE(state.IsHardwareErrorRelay2());
    EXPECT_EQ(state.GetMBusRetries(), 7);
    EXPECT_EQ(state.GetAliveMsgsPDay(), 3);
    EXPECT_TRUE(state.IsCheckEmail2());
}

class ModemPage : public ConfigPages {
protected:
    CVARDOModem& Modem() { return *model->GetConfigurationCollection()->GetModem(); }
    // The order counts: connect, mark the settings as read, then show. With the mark set the page
    // displays the model's record, so values a test put into Modem() before the call appear in the
    // fields.
    CVARDOModemPropPage& Load(int firmware = 2517) {
        Connect(firmware);
        model->SetSettingsRead(true);
        return Show<CVARDOModemPropPage>(kModemPage);
    }
};

TEST_F(ModemPage, PresetsFillTheGprsFieldsAndPasswordsShowMasked) {
    Modem().SetUseGPRS(true);
    // Just the capitals set this name apart from the preset's "internet.t-d1.de". The comparison
    // is exact, so the page does not recognise the preset and shows manual input.
    Modem().SetProviderAPN("Internet.T-D1.de");
    Modem().SetProviderPass("geheim");
    Modem().SetPinMsn("4711");
    auto& page = Load();
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_PROVIDER), "Manuelle Eingabe") << "another letter case";
    for (int id : {IDC_VARDO_MODEM_PIN, IDC_VARDO_MODEM_PASSWORD})
        EXPECT_NE(page.GetDlgItem(id)->GetStyle() & ES_PASSWORD, 0u) << id;
    // The masked field keeps its style. The readable PIN appears in a control of its own.
    Click(page, IDC_VARDO_MODEM_SHOW_PIN);
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_PIN_CLEAR), "4711");
    Choose(page, IDC_VARDO_MODEM_PROVIDER, CVARDOModemPropPage::kTMobile);
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_APN), "internet.t-d1.de");
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_USER), "internet");
    Shot(page, "CVARDOModemPropPage-preset");
    // This choice works without an access point, so it has to remove what the preset before it
    // filled in and set both ports to 0.
    Choose(page, IDC_VARDO_MODEM_PROVIDER, CVARDOModemPropPage::kGsmCsd);
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_APN), "");
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_PASSWORD), "");
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_PORT1), "0");
    EXPECT_EQ(Text(page, IDC_VARDO_MODEM_PORT2), "0");
    EXPECT_EQ(Modem().GetProviderAPN(), "Internet.T-D1.de") << "nothing written before an apply";
}

TEST_F(ModemPage, ConfigurationApplyLeavesBaudAndPinInTheDevice) {
    auto& page = Load();
    Type(page, IDC_VARDO_MODEM_PIN, "1234");
    // The argument is the position in the list, and position 2 is the entry that the model later
    // reports as "19200".
    Choose(page, IDC_VARDO_MODEM_BAUD, 2);
    Click(page, IDC_VARDO_MODEM_APPLY);
    const sim::Bytes record = Record(sim::kModemIdentityRecord);
    EXPECT_TRUE(Holds(record, "1234"));
    EXPECT_EQ(Modem().GetBaud(), "19200");
    EXPECT_EQ(Modem().GetPinMsn(), "1234");
}

// The page has separate applies for separate parts. A PIN still waiting for its own must neither
// block the GPRS settings nor travel with them.
TEST_F(ModemPage, GprsApplySendsWhatThePageShowsAlsoWhileThePinIsModified) {
    auto& page = Load(2516);
    Type(page, IDC_VARDO_MODEM_PIN, "9999");
    // The preset has to be chosen before the proxy is typed, because a choice fills the GPRS
    // fields and could overwrite input made earlier.
    Choose(page, IDC_VARDO_MODEM_PROVIDER, CVARDOModemPropPage::kVodafone);
    Type(page, IDC_VARDO_MODEM_PROXY1, "proxy.example.net");
    Type(page, IDC_VARDO_MODEM_PROJECT, "Schule2026");
    Click(page, IDC_VARDO_MODEM_GPRS_APPLY);
    const sim::Bytes gprs = Record(411);
    EXPECT_TRUE(Holds(gprs, "web.vodafone.de"));
    EXPECT_TRUE(Holds(gprs, "proxy.example.net"));
    EXPECT_NE(Modem().GetPinMsn(), "9999") << "the PIN waits for its own apply";
    // The page still counts as modified after a successful GPRS apply, because the typed PIN has
    // not been sent.
    EXPECT_TRUE(page.m_bModified);
    // The page is not reloaded after the number changes, so its fields and buttons stay as they
    // were at 2516. The refusal has to come from a look at the firmware during the apply.
    view.ConnectedUnit().m_nFirmwareVersion = 2515;
    Type(page, IDC_VARDO_MODEM_PROXY1, "other.example.net");
    Click(page, IDC_VARDO_MODEM_GPRS_APPLY);
    EXPECT_EQ(Record(411), gprs) << "no GPRS settings before 2516";
}

TEST_F(ModemPage, PortOutsideItsRangeBringsThePromptAndSendsNothing) {
    auto& page = Load(2516);
    Choose(page, IDC_VARDO_MODEM_PROVIDER, CVARDOModemPropPage::kManual);
    // A port has 16 bits and ends at 65535, so 70000 must be stopped before it is cut down to
    // another valid number.
    Type(page, IDC_VARDO_MODEM_PORT1, "70000");
    responder.ExpectMessageBox(IDOK);
    Click(page, IDC_VARDO_MODEM_GPRS_APPLY);
    // The record is empty because nothing was ever written to it, so the prompt must end the apply
    // before the first device call.
    EXPECT_TRUE(Record(411).empty());
}

TEST_F(ModemPage, TheListFieldIsOnlyForDevicesWithTheListFeature) {
    Connect();
    model->SetSettingsRead(true);
    // Both texts carry the same version and differ in the last feature alone, so the list field
    // can't be reacting to the firmware number.
    for (const char* firmware : {"V2.5.17;RF LO", "V2.5.17;RF MP"}) {
        model->GetConfigurationCollection()->GetInfo()->SetInfoText4(firmware); // as the read-out left it
        Form().ResetAllPages();
        auto& page = Show<CVARDOModemPropPage>(kModemPage);
        EXPECT_EQ(Enabled(page, IDC_VARDO_MODEM_LIST), CString(firmware).Find("MP") >= 0) << firmware;
    }
    // Enter in the list starts a new line of it instead of closing the form's page.
    CWnd* list = Show<CVARDOModemPropPage>(kModemPage).GetDlgItem(IDC_VARDO_MODEM_LIST);
    // This is the question the dialog manager asks a control before it handles a key, with the
    // pending message in lParam. Without DLGC_WANTALLKEYS in the answer it would take Enter for
    // the default button.
    MSG enter{list->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(list->SendMessage(WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
}

class TimePage : public ConfigPages {
protected:
    // The time zone is set before the base fixture starts the application, so whatever reads the
    // local zone during the start already finds Berlin. Pinning the clock makes the expected texts
    // exact: 12:00 UTC is 14:00 there in June.
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        ConfigPages::SetUp();
        win::WallClock::Pin(1781784000); // 18 June 2026, 12:00 UTC: summer time in Berlin
    }
    // The clock is released first, so the base fixture closes its windows with real time running
    // again.
    void TearDown() override {
        win::WallClock::Unpin();
        ConfigPages::TearDown();
    }
};

TEST_F(TimePage, TemplateHoldsItsControlsAtTheirPlaces) {
    Connect();
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    // The places are in dialog units. MapDialogRect turns them into pixels with the page's own
    // font, so the comparison holds for other font sizes too.
    const struct {
        int id;
        CRect units;
    } places[] = {{IDC_VARDO_TIME_DEVICE_READ, {3, 9, 57, 23}}, {IDC_VARDO_TIME_DEVICE, {59, 9, 139, 23}},
                  {IDC_VARDO_TIME_PC, {59, 25, 139, 39}},       {IDC_VARDO_TIME_SET_CLOCK, {147, 10, 295, 24}},
                  {IDC_VARDO_TIME_USE_SNTP, {6, 54, 93, 62}},   {IDC_VARDO_TIME_PC_ZONE, {60, 150, 386, 164}},
                  {IDC_VARDO_TIME_SUMMER, {61, 169, 202, 179}}, {IDC_VARDO_TIME_HELP, {224, 166, 279, 181}},
                  {IDC_VARDO_TIME_READ, {284, 166, 334, 180}},  {IDC_VARDO_TIME_APPLY, {336, 166, 386, 180}}};
    for (const auto& place : places) {
        CRect expected = place.units;
        page.MapDialogRect(&expected);
        CRect actual;
        page.GetDlgItem(place.id)->GetWindowRect(&actual);
        // GetWindowRect answers in screen coordinates, while the template's places count from the
        // page's corner.
        page.ScreenToClient(&actual);
        EXPECT_EQ(actual, expected) << place.id;
    }
    CRect list;
    page.GetServerList().GetWindowRect(&list);
    page.ScreenToClient(&list);
    // The server list is not part of the template. It is created over a placeholder control, which
    // must be hidden so that it does not show through.
    CRect placeholder(7, 66, 384, 132);
    page.MapDialogRect(&placeholder);
    EXPECT_EQ(list, placeholder);
    EXPECT_FALSE(page.GetDlgItem(IDC_VARDO_TIME_LIST_PLACE)->IsWindowVisible());
    Shot(page, "CVARDOTimePropPage-template");
}

TEST_F(TimePage, PcClockCountsWhileTheDeviceClockStaysAtItsRead) {
    Connect();
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    // The PC clock appears by itself some time after the page is shown, so the test waits for the
    // text and does not read it at once.
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return !Text(page, IDC_VARDO_TIME_PC).IsEmpty(); }, 5000));
    const CString first = Text(page, IDC_VARDO_TIME_PC);
    const CString device = Text(page, IDC_VARDO_TIME_DEVICE);
    EXPECT_EQ(first, "18.06.2026 14:00:00");
    // The jump of 75 seconds tells two ways of counting apart. A page that takes the time anew
    // shows 14:01:15 at the next change, while one that adds a second per tick would show
    // 14:00:01.
    win::WallClock::Pin(1781784000 + 75);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Text(page, IDC_VARDO_TIME_PC) != first; }, 5000));
    EXPECT_EQ(Text(page, IDC_VARDO_TIME_PC), "18.06.2026 14:01:15");
    EXPECT_EQ(Text(page, IDC_VARDO_TIME_DEVICE), device);
}

TEST_F(TimePage, FirmwareAndAccessGateTheSwitchesAndButtons) {
    Connect();
    // The two numbers are the last without and the first with the summer time switch.
    for (const int firmware : {1311, 1312}) {
        view.ConnectedUnit().m_nFirmwareVersion = firmware;
        Form().ResetAllPages();
        auto& page = Show<CVARDOTimePropPage>(kTimePage);
        EXPECT_EQ(Enabled(page, IDC_VARDO_TIME_SUMMER), firmware > 1311) << firmware;
    }
}

// Puts the first four bytes together with the lowest first: 80 51 65 57 gives 0x57655180. In a
// shorter record the missing bytes count as zero, so an empty one gives 0 and no read past its
// end.
std::uint32_t LittleEndian32(const sim::Bytes& bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// The index of the zone in the manager's list whose display name holds `city`.
int ZoneIndex(const char* city) {
    CVARDOTimeZoneInfoManager& zones = *CVARDOManagerApp::Running()->GetTimeZoneInfoManager();
    for (int i = 0; i < zones.GetCount(); ++i)
        if (CString(zones.GetRegistryTimeZoneInfoFromIndex(i)->m_display).Find(city) >= 0)
            return i;
    // No zone matched. A caller has to check for this before it uses the result as a list
    // position.
    return -1;
}

class TimeServers : public TimePage {
protected:
    // The device uses SNTP with one server and keeps the zone `zone` under the list position
    // `display`.
    void SeedTimeSettings(long zone, long display) {
        // The model's record is changed and then sent, so both sides hold the same settings before
        // the page is shown. Zone and position are separate arguments so that a test can make them
        // contradict each other.
        CVARDOTime& time = *model->GetConfigurationCollection()->GetTime();
        time.SetUseSntp(TRUE);
        time.SetTimeZone(zone);
        time.SetDisplayTimeZone(display);
        CStringArray servers;
        servers.Add("131.188.3.221");
        time.SetSntpServers(servers);
        time.SetDisplayTimeZone(display);
        ASSERT_TRUE(doc.SetForConnectedDeviceTimeServers(&time));
    }
    // The minutes east of UTC of the zone at `index` of the manager's list.
    static long ZoneMinutes(int index) {
        // Windows defines Bias as the minutes to add to local time to get UTC, so zones east of
        // Greenwich have a negative one. Tokyo's -540 becomes 540. Summer time is not included.
        return -CVARDOManagerApp::Running()
                    ->GetTimeZoneInfoManager()
                    ->GetRegistryTimeZoneInfoFromIndex(index)
                    ->m_tzi.Bias;
    }
    // The end of a cell edit as the list reports it, after it put the text into the cell.
    void EndEdit(CVARDOTimePropPage& page, int row, int column, const char* text) {
        // The text has to be in the cell before the message goes out, because the page may read
        // the row from the list while it handles the edit.
        page.GetServerList().SetItemText(row, column, text);
        NMLVDISPINFO edit{};
        edit.item.iItem = row;
        edit.item.iSubItem = column;
        // The structure wants a writable pointer, hence the cast. SendMessage returns after the
        // page has handled the message, so the local structure lives long enough.
        edit.item.pszText = const_cast<char*>(text);
        page.SendMessage(WMU_ASSISTANT_ENDEDIT, IDC_VARDO_TIME_SERVER_LIST, reinterpret_cast<LPARAM>(&edit));
    }
    void PressTest(CVARDOTimePropPage& page, int row) {
        // Builds the notification that the list sends when the button in a cell is clicked. The
        // page tells its cells apart by row and column, so the column must be the one with the
        // test buttons.
        NMASSISTANTCTRL cell{};
        cell.hdr.hwndFrom = page.GetServerList().m_hWnd;
        cell.hdr.idFrom = IDC_VARDO_TIME_SERVER_LIST;
        cell.hdr.code = ACN_BUTTONCLICKED;
        cell.row = row;
        cell.column = CVARDOTimePropPage::kTestColumn;
        page.SendMessage(WM_NOTIFY, IDC_VARDO_TIME_SERVER_LIST, reinterpret_cast<LPARAM>(&cell));
    }
    CVARDOTime& Time() { return *model->GetConfigurationCollection()->GetTime(); }
};

TEST_F(TimeServers, ChosenZoneAndServersReachTheDeviceInRowOrder) {
    Connect();
    // Minutes and position describe the same zone here, which is what lets the page take position
    // 12 as the device's zone.
    SeedTimeSettings(ZoneMinutes(12), 12);
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    ASSERT_EQ(page.GetServerList().GetItemCount(), CVARDOTimePropPage::kServerRows);
    EXPECT_EQ(page.GetServerList().GetExtendedStyle() & (LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
              LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES)
        << "a cut-off server name shows whole as a tip";
    EXPECT_EQ(page.GetServerList().GetItemText(0, CVARDOTimePropPage::kNameColumn), "ntp1.fau.de");
    EXPECT_EQ(page.m_nDeviceZoneIndex, 12);
    EXPECT_EQ(page.GetDlgItem(IDC_VARDO_TIME_ZONE)->SendMessage(CB_GETCURSEL, 0, 0), 12);
    const int tokyo = ZoneIndex("Tokyo");
    ASSERT_GE(tokyo, 0);
    Choose(page, IDC_VARDO_TIME_ZONE, tokyo);
    // Ending an edit of the name fills in the address and clears the tick, so the tick below has
    // to be set after the edit and not before it.
    EndEdit(page, 0, CVARDOTimePropPage::kNameColumn, "ptbtime1.ptb.de");
    EXPECT_EQ(page.GetServerList().GetItemText(0, CVARDOTimePropPage::kAddressColumn), "192.53.103.108");
    EXPECT_EQ(page.GetServerList().GetCheckbox(0, CVARDOTimePropPage::kUseColumn), 0) << "to be ticked again";
    page.GetServerList().SetCheckbox(0, CVARDOTimePropPage::kUseColumn, 1);
    // The blanks around the address must be gone when it reaches the device, as the second server
    // shows below.
    EndEdit(page, 1, CVARDOTimePropPage::kAddressColumn, " 10.1.2.3 ");
    page.GetServerList().SetCheckbox(1, CVARDOTimePropPage::kUseColumn, 1);
    // An address of zeros counts as no server even with its tick set, so the third entry comes
    // back empty.
    EndEdit(page, 2, CVARDOTimePropPage::kAddressColumn, "0.0.0.0");
    page.GetServerList().SetCheckbox(2, CVARDOTimePropPage::kUseColumn, 1);
    Shot(page, "CVARDOTimePropPage-servers");
    Click(page, IDC_VARDO_TIME_APPLY);
    // Reading the settings back from the device replaces the model's values, so the checks below
    // show what arrived there and not what the page put into the model.
    ASSERT_TRUE(view.GetFromConnectedDeviceServerTime());
    EXPECT_EQ(Time().GetSntp1(), "192.53.103.108");
    EXPECT_EQ(Time().GetSntp2(), "10.1.2.3");
    EXPECT_EQ(Time().GetSntp3(), "");
    // Tokyo is nine hours ahead of UTC, and 9 * 60 is 540.
    EXPECT_EQ(Time().GetTimeZone(), 540);
}

// A zone the PC's list does not hold shows as the PC's zone, but an apply the user made for other
// fields sends the unit's own minutes and index back, not the zone shown in their place.
TEST_F(TimeServers, AnUnknownDeviceZoneShowsThePcZoneButTheApplyKeepsTheUnitsZone) {
    Connect();
    // Position 12 exists, but its zone lies 30 minutes away from the stored offset. The page must
    // not trust the position alone, and so treats the zone as unknown.
    SeedTimeSettings(ZoneMinutes(12) + 30, 12); // the position's zone has another offset
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    ASSERT_GE(page.m_nPcZoneIndex, 0);
    // If the PC's zone had the same offset, the last checks could not tell the unit's kept minutes
    // from the zone shown in the box.
    ASSERT_NE(ZoneMinutes(page.m_nPcZoneIndex), ZoneMinutes(12) + 30);
    EXPECT_EQ(page.GetDlgItem(IDC_VARDO_TIME_ZONE)->SendMessage(CB_GETCURSEL, 0, 0), page.m_nPcZoneIndex)
        << "the PC's zone shows";
    EXPECT_EQ(Time().GetTimeZone(), ZoneMinutes(12) + 30) << "showing a zone changes no record";
    // The edit of a server gives the apply something to send without touching the zone box.
    EndEdit(page, 1, CVARDOTimePropPage::kAddressColumn, "10.1.2.3");
    page.GetServerList().SetCheckbox(1, CVARDOTimePropPage::kUseColumn, 1);
    Click(page, IDC_VARDO_TIME_APPLY);
    ASSERT_TRUE(view.GetFromConnectedDeviceServerTime());
    EXPECT_EQ(Time().GetTimeZone(), ZoneMinutes(12) + 30) << "the unit keeps its minutes";
    EXPECT_EQ(Time().GetDisplayTimeZone(), 12) << "and its index";
    EXPECT_EQ(Time().GetSntp2(), "10.1.2.3") << "the user's change went";
}

TEST_F(TimeServers, SntpSwitchTakesTheRowsAwayAndBuildsThemAgainFromTheRecord) {
    Connect();
    SeedTimeSettings(ZoneMinutes(12), 12);
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    EndEdit(page, 1, CVARDOTimePropPage::kAddressColumn, "10.9.9.9");
    // The edit above marked the page as modified. Clearing the mark by hand lets the last check
    // see what the two clicks on the switch do.
    page.m_bModified = FALSE;
    Click(page, IDC_VARDO_TIME_USE_SNTP);
    EXPECT_EQ(page.GetServerList().GetItemCount(), 0);
    // The switch goes into the model's record at once, without an apply.
    EXPECT_FALSE(Time().IsUseSntp());
    // Switching back on fills the rows from the record, so the seeded server returns and the edit
    // that was never applied is lost.
    Click(page, IDC_VARDO_TIME_USE_SNTP);
    ASSERT_EQ(page.GetServerList().GetItemCount(), CVARDOTimePropPage::kServerRows);
    EXPECT_EQ(page.GetServerList().GetItemText(0, CVARDOTimePropPage::kAddressColumn), "131.188.3.221");
    EXPECT_EQ(page.GetServerList().GetItemText(1, CVARDOTimePropPage::kAddressColumn), "")
        << "the edit was not applied";
    EXPECT_TRUE(Time().IsUseSntp());
    EXPECT_FALSE(page.m_bModified) << "the switch alone changes nothing to send";
}

TEST_F(TimeServers, TestOfARowShowsWhetherTheDeviceReachedItsServer) {
    Connect();
    SeedTimeSettings(ZoneMinutes(12), 12);
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    // With the lowest byte first this is 0x57655180, or 1466257792 seconds since 1980, which is
    // 13:49:52 on 18 June 2026.
    sim::Bytes answer = {0x80, 0x51, 0x65, 0x57}; // a time in 2026
    device.WithState([&](sim::DeviceState& state) { state.records[sim::kSntpAnswerRecord] = answer; });
    PressTest(page, 0);
    EXPECT_EQ(page.GetServerList().GetItemText(0, CVARDOTimePropPage::kStatusColumn), "OK");
    // With the record gone the device has no time from the server to report, and the same row must
    // change from "OK" to "Fehler".
    device.WithState([&](sim::DeviceState& state) { state.records.erase(sim::kSntpAnswerRecord); });
    PressTest(page, 0);
    EXPECT_EQ(page.GetServerList().GetItemText(0, CVARDOTimePropPage::kStatusColumn), "Fehler");
    // The number of calls so far is noted first, since the two tests above have already asked the
    // device. The empty row must not add to it.
    const std::size_t tests = Received(sim::kSntpAnswerRecord).size();
    PressTest(page, 1); // an empty row
    EXPECT_EQ(page.GetServerList().GetItemText(1, CVARDOTimePropPage::kStatusColumn), "");
    EXPECT_EQ(Received(sim::kSntpAnswerRecord).size(), tests) << "no device call";
}

TEST_F(TimeServers, ClockButtonSendsLocalTimeWithEqualOffsetsElseUtcAndTheDeviceZone) {
    Connect();
    // Berlin's standard offset is 60 minutes. A device at 60 gets the local time, 14:00, and one
    // at 0 gets 12:00 UTC. The two values are 7200 seconds apart because summer time is part of
    // the local time, although it plays no part in comparing the offsets.
    const struct {
        long zone;
        std::uint32_t seconds; // since 1980, as the device counts
    } cases[] = {{60, 1466258400}, {0, 1466251200}};
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    for (const auto& c : cases) {
        // The device's zone changes while the page stays open and is not reloaded, so the click
        // itself has to take the current zone into account.
        ASSERT_EQ(doc.m_pConnection->put_TimeZone(CComVariant(static_cast<INT>(c.zone))), S_OK);
        Click(page, IDC_VARDO_TIME_SET_CLOCK);
        EXPECT_EQ(LittleEndian32(Record(sim::kDeviceClockRecord)), c.seconds) << c.zone;
    }
}

TEST_F(TimeServers, GuestAccessKeepsTheWritingButtonsOffAndHelpOpensItsPage) {
    // The password must be in the device before Connect, because the access right is settled when
    // the connection is made.
    sim::SetTextRecord(device, sim::kGuestPassword, "gast");
    Connect(2517, "", "gast");
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    auto& page = Show<CVARDOTimePropPage>(kTimePage);
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TIME_SET_CLOCK));
    EXPECT_FALSE(Enabled(page, IDC_VARDO_TIME_APPLY));
    // Reading changes nothing in the device, so guests keep it.
    EXPECT_TRUE(Enabled(page, IDC_VARDO_TIME_READ));
    app->SetHelpFilePath((folder.Path() + "/TBQ.chm").c_str());
    app->SetHelpInstalled(TRUE);
    // The expectation names the page inside the help file and has to be in place before the click
    // that opens it.
    responder.Expect(afxwin::ModalKind::Help, 1, "/TBQ/SNTPclient.htm");
    Click(page, IDC_VARDO_TIME_HELP);
}

class InfoPage : public ConfigPages {};

TEST_F(InfoPage, RecordTextsShowAsTheDeviceReportsThem) {
    Connect();
    model->SetSettingsRead(true);
    CVARDOInfo& info = *model->GetConfigurationCollection()->GetInfo();
    // The options come out as "LO RF SP": the second RF is dropped, lz is left out, and the order
    // is not that of the record.
    info.SetInfoText3("SP RF lz LO RF");
    info.SetInfoText4("2309");
    info.SetInfoText5("3");
    info.SetInfoText6("1.2");
    auto& page = Show<CVARDOInfoPropPage>(kInfoPage);
    EXPECT_EQ(Text(page, IDC_VARDO_INFO_OPTIONS), "LO RF SP");
    // Three texts of the record make up this one field: 2309 stands alone, 3 follows "/FWIO24 "
    // and 1.2 follows "/LON ".
    EXPECT_EQ(Text(page, IDC_VARDO_INFO_FIRMWARE), "2309/FWIO24 3/LON 1.2");
    Shot(page, "CVARDOInfoPropPage-record");
}

TEST_F(InfoPage, WithoutADeviceThePageIsBlankAndDisabled) {
    // Connect is not called in this test, so the page is activated with no device at all, unlike a
    // page that is emptied by a disconnect.
    auto& page = Show<CVARDOInfoPropPage>(kInfoPage);
    for (int id : {IDC_VARDO_INFO_TYPE, IDC_VARDO_INFO_FIRMWARE, IDC_VARDO_INFO_CARD_ERRORS, IDC_VARDO_INFO_READ}) {
        EXPECT_FALSE(Enabled(page, id)) << id;
    }
    EXPECT_EQ(Text(page, IDC_VARDO_INFO_FIRMWARE), "");
}

} // namespace
} // namespace pagestest
