#include "DeviceReadoutFixture.h"

#include "GlobalTimerTestSupport.h"
#include "RouterState.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/Clock.h"
#include "zukcommon/CVariantUtilities.h"

namespace devicereadout {
namespace {

sim::NetworkSettings KnownNetwork() {
    sim::NetworkSettings settings;
    settings.mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    settings.hostName = "trv-keller";
    settings.dhcp = true;
    settings.defaultIp = "10.0.0.9";
    settings.defaultRouter = "10.0.0.1";
    settings.defaultNetmask = "255.0.0.0";
    settings.nameServer = "10.0.0.3";
    settings.domain = "anlage";
    settings.activeIp = {10, 0, 0, 77};
    settings.activeRouter = {10, 0, 0, 2};
    settings.activeNetmask = {255, 255, 0, 0};
    return settings;
}

CComVariant Doubles(const std::vector<double>& values) {
    zuk::CDoubleArray array;
    for (double value : values)
        array.Add(value);
    CComVariant variant;
    zuk::CVariantUtilities::VariantFromCDoubleArray(variant, array);
    return variant;
}

CComVariant Bytes(const std::vector<std::uint8_t>& values) {
    zuk::DString bytes(reinterpret_cast<const char*>(values.data()), static_cast<long>(values.size()));
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes);
    CComVariant variant;
    variant.vt = VT_ARRAY | VT_UI1;
    variant.parray = array;
    return variant;
}

CComVariant Ints(const std::vector<int>& values) {
    zuk::CIntArray array;
    for (int value : values)
        array.Add(value);
    SAFEARRAY* safe = nullptr;
    zuk::CVariantUtilities::SafeArrayFromCIntArray(&safe, array);
    CComVariant variant;
    variant.vt = VT_ARRAY | VT_I4;
    variant.parray = safe;
    return variant;
}

CComVariant Texts(const std::vector<const char*>& values) {
    CStringArray array;
    for (const char* value : values)
        array.Add(value);
    CComVariant variant;
    zuk::CVariantUtilities::VariantFromCStringArray(variant, array);
    return variant;
}

CComVariant Byte(std::uint8_t value) {
    return CComVariant(static_cast<BYTE>(value));
}

constexpr std::uint16_t kLonVersionRecord = 70;

bool Succeeded(const CComVariant& result) {
    return result.uiVal != 0;
}

} // namespace

void DeviceReadout::SetUp() {
    ProgramViewFixture::SetUp();
    servers = std::make_unique<apptest::ScopedConfigHome>(apptest::ScopedConfigHome::BuildRegistrations);
    win::Clock::SetScale(20.0);
    installed = sim::InstallDeviceHandlers(device);
    sim::SetTextRecord(device, sim::kFirmwareRecord, kFirmwareText);
    ASSERT_TRUE(device.Start());
    ASSERT_EQ(doc.m_pVardo.CoCreateInstance(CLSID_Vardo, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    ASSERT_TRUE(doc.ReadAllVardoUnits());
    CVARDOInstructionLookup::SetCurrent(&doc.m_lookup);
    doc.m_pWorkSpace = new CVARDOWorkSpace;
    Open(CSize(900, 500));
    doc.m_pMainFrame = frame;
    doc.m_pView = view;
    model = NYXAutoRelease<CVARDOTroviBox>(new CVARDOTroviBox);
    model->SetElementName("DEVICE_ROUTER");
    model->SetName("Ger\xE4t 1");
}

void DeviceReadout::TearDown() {
    view->SetConnectedTroviBox(NYXAutoRelease<CVARDOTroviBox>());
    CVARDOInstructionLookup::SetCurrent(nullptr);
    doc.m_pConnection.Release();
    doc.m_bConnected = false;
    doc.m_pMainFrame = nullptr;
    ProgramViewFixture::TearDown();
    doc.m_pVardo.Release();
    device.Stop();
    win::Clock::SetScale(1.0);
    servers.reset();
}

void DeviceReadout::Connect(int firmware) {
    CComPtr<IVardoConnection> connection;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())), CComBSTR(""),
                                      &connection),
              S_OK);
    ASSERT_TRUE(connection);
    doc.m_pConnection = connection;
    doc.m_bConnected = true;
    view->SetConnectedTroviBox(model);
    view->m_nFirmwareVersion = firmware;
    // Every read of the device's firmware text sets the connection's firmware number.
    CComBSTR board, firmwareText, company, serial;
    CComVariant result;
    ASSERT_EQ(connection->get_FirmwareVersion(&board, &firmwareText, &company, &serial, &result), S_OK);
}

void DeviceReadout::WriteKnownConfiguration() {
    device.WithState([](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(KnownNetwork());
        state.records[sim::kWorkingOrderRecord] =
            sim::Bytes{'C', 'F', '-', 'B', 'l', 'o', 'c', 'k', 's', ':', '\t', '4', '0', '9', '6', '0', ' ', '\t', '\n',
                       'W', 'o', 'r', 'k', 'T', 'a', 'b', 'l', 'e', ':', '\t', '1', '2', '3', '4', ' ', '\t', '\n',
                       'C', 'F', '-', 'C', 'a', 'r', 'd', 'E', 'r', 'r', 'o', 'r', 's', ':', '\t', '3', ' ', '\t', '\n'};
        state.records[sim::kModemTypeRecord] = sim::Bytes{'I'};
        state.records[kLonVersionRecord] = sim::Bytes{'1', '.', '4'};
        state.ve24.firmwareRevision = "1.07";
        for (int channel = 0; channel < 8; ++channel) {
            state.inputs.counters[channel] = sim::CounterInput{1000.25 + channel, 0};
            state.inputs.states[channel] = static_cast<std::uint8_t>(channel % 2);
        }
    });
    IVardoConnection& connection = *doc.m_pConnection;
    CComVariant result;
    ASSERT_EQ(connection.SetRouter(Byte(0x31), CComVariant(5020), Byte(0x20), CComVariant(19200), Byte('E'),
                                   Byte(0x21), Byte(0x12), &result),
              S_OK);
    EXPECT_TRUE(Succeeded(result)) << "router";
    result.Clear();
    ASSERT_EQ(connection.SetEmailSettings(CComVariant(static_cast<SHORT>(1)), CComBSTR("a@anlage.de"),
                                          CComBSTR("b@anlage.de"), CComBSTR("c@anlage.de"), CComBSTR("mail.anlage.de"),
                                          CComBSTR("trv"), CComBSTR("Geheim-7"), CComBSTR("trv@anlage.de"), Byte(5),
                                          &result),
              S_OK);
    EXPECT_TRUE(Succeeded(result)) << "e-mail";
    result.Clear();
    ASSERT_EQ(connection.SetIPMessgeTargets(CComBSTR("10.0.0.5"), CComVariant(502), CComBSTR("Leitstelle"),
                                            CComBSTR("10.0.0.6"), CComVariant(503), CComBSTR("Hausmeister"),
                                            CComBSTR("10.0.0.7"), CComVariant(504), CComBSTR("Wartung"), &result),
              S_OK);
    EXPECT_TRUE(Succeeded(result)) << "TCP/IP targets";
    result.Clear();
    ASSERT_EQ(connection.SetPhoneNumbers(CComBSTR("0301111"), CComBSTR("Nacht"), CComBSTR("0302222"), CComBSTR("Tag"),
                                         CComBSTR("0303333"), CComBSTR("Notdienst"), CComBSTR("01712345"),
                                         CComBSTR("UCP"), &result),
              S_OK);
    EXPECT_TRUE(Succeeded(result)) << "telephone targets";
    result.Clear();
    CComVariant servers = Texts({"ntp1.anlage.de", "ntp2.anlage.de", "ntp3.anlage.de"});
    CComVariant protocols = Texts({"SNTP", "SNTP", "TIME"});
    ASSERT_EQ(connection.SetTimeServer(CComVariant(false), CComVariant(true), Byte(1), &servers, &protocols,
                                       CComVariant(60), Byte(0x12), &result),
              S_OK);
    EXPECT_TRUE(Succeeded(result)) << "time servers";
    result.Clear();
    CComVariant clock;
    clock.vt = VT_DATE;
    clock.date = kKnownClock;
    ASSERT_EQ(connection.put_Time(clock), S_OK);
    ASSERT_EQ(connection.Set_MSN_PIN_ID(CComVariant(9600), CComBSTR("4711"), &result), S_OK);
    EXPECT_TRUE(Succeeded(result)) << "modem";
    result.Clear();
    CComVariant factors = Doubles({0.1234567, 1, 2, 3, 4, 5, 6, 7.5});
    CComVariant units = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    CComVariant tariffs = Bytes({1, 0, 0, 1});
    ASSERT_EQ(connection.SetCounterFactors(&factors, &units, &tariffs, &result), S_OK);
    EXPECT_TRUE(Succeeded(result)) << "counter factors";
    result.Clear();
    CComVariant offsets = Doubles({0.5, -0.25, 0, 1, 1.5, 2, -3, 0.125});
    ASSERT_EQ(connection.SetTempatureOffsets(&offsets, &result), S_OK);
    result.Clear();
    CComVariant types = Ints({0, 1, 2, 8, 16, 16, 0, 8});
    CComVariant adUnits = Bytes({1, 1, 2, 2, 3, 3, 4, 4});
    ASSERT_EQ(connection.SetADSettings(&types, &adUnits, &result), S_OK);
    result.Clear();
    CComVariant adOffsets = Doubles({0.1234567, 0, 0, 0, 0, 0, 0, -1});
    CComVariant adSlopes = Doubles({1.5, 2, 2, 2, 2, 2, 2, 0.25});
    ASSERT_EQ(connection.SetADConversions(&adOffsets, &adSlopes, &result), S_OK);
    result.Clear();
    std::vector<const char*> obis;
    static const char* const kCodes[32] = {"1.8.0", "1.8.1", "1.8.2", "2.8.0", "2.8.1", "2.8.2", "3.8.0", "4.8.0",
                                           "5.8.0", "6.8.0", "7.8.0", "8.8.0", "15.8.0", "16.7.0", "21.7.0", "41.7.0",
                                           "61.7.0", "31.7.0", "51.7.0", "71.7.0", "32.7.0", "52.7.0", "72.7.0",
                                           "14.7.0", "13.7.0", "0.9.1", "0.9.2", "C.1.0", "C.1.1", "F.F", "1.6.0",
                                           "2.6.0"};
    obis.assign(std::begin(kCodes), std::end(kCodes));
    ASSERT_EQ(connection.SetObisKzList(Texts(obis), &result), S_OK);
    EXPECT_TRUE(Succeeded(result)) << "OBIS list";
    result.Clear();
    CVARDOGlobalTimer timers;
    ASSERT_TRUE(timers.AddWeekValueConfig(
        timertest::WeekLine({"1", 65020, "12.5", timertest::At(1899, 12, 30, 6, 30), "Heizung", 1 | (1 << 7)})));
    ASSERT_TRUE(timers.AddDayValueConfig(timertest::DayLine({"1", 3, timertest::At(2026, 12, 24), true, false, true})));
    ASSERT_EQ(connection.SetGlobalTimerTable(timers.GetWeekGlobalTimerTable(), &result), S_OK);
    SAFEARRAY* dates = nullptr;
    SAFEARRAY* codes = nullptr;
    ASSERT_TRUE(timers.GetDayTimerTableAsSafeArrays(&dates, &codes));
    result.Clear();
    ASSERT_EQ(connection.SetGlobalTimerDays(dates, codes, &result), S_OK);
    SafeArrayDestroy(dates);
    SafeArrayDestroy(codes);
    WriteKnownErrorBehaviour();
    // The global values: 60 from firmware 2514 on.
    SAFEARRAYBOUND bound{60, 0};
    SAFEARRAY* values = SafeArrayCreate(VT_R8, 1, &bound);
    SAFEARRAY* names = SafeArrayCreate(VT_BSTR, 1, &bound);
    for (LONG position = 0; position < 60; ++position) {
        double value = position * 0.5;
        SafeArrayPutElement(values, &position, &value);
        CString text;
        text.Format("K%ld", position);
        CComBSTR name(static_cast<LPCSTR>(text));
        SafeArrayPutElement(names, &position, name.m_str);
    }
    result.Clear();
    ASSERT_EQ(connection.SetGlobalVars(values, names, &result), S_OK);
    EXPECT_TRUE(Succeeded(result)) << "global values";
    SafeArrayDestroy(values);
    SafeArrayDestroy(names);
}

// Through the document's setter, which builds the server's object from firmware 2407 on and
// sends the status outputs below.
void DeviceReadout::WriteKnownErrorBehaviour() {
    CVARDOErrorState errors;
    errors.SetDurationRelay1("30");
    errors.SetDurationRelay2("46");
    errors.SetHardwareErrorRelay1(TRUE);
    errors.SetWarningsRelay2(TRUE);
    errors.SetCheckEmail1(true);
    errors.SetCheckModem3(true);
    errors.SetMBusRetries(4);
    errors.SetAliveMsgsPDay(2);
    ASSERT_TRUE(doc.SetForConnectedDeviceErrorState(&errors));
}

std::string MessageText(HWND dialog) {
    CString text;
    if (CWnd* item = CWnd::FromHandle(::GetDlgItem(dialog, IDC_VARDO_MESSAGE_TEXT)))
        item->GetWindowText(text);
    return std::string(text);
}

std::vector<std::uint16_t> DeviceReadout::Codes() const {
    std::vector<std::uint16_t> codes;
    for (const sim::SimFrame& request : device.Requests())
        codes.push_back(request.code);
    return codes;
}

std::vector<sim::Bytes> DeviceReadout::Received(std::uint16_t code) const {
    std::vector<sim::Bytes> payloads;
    for (const sim::SimFrame& request : device.Requests())
        if (request.code == code)
            payloads.push_back(request.payload);
    return payloads;
}

} // namespace devicereadout
