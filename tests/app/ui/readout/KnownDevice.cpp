/*
 * Fills a simulated device with a fixed, recognisable configuration. Records and input values go
 * straight into the simulator's state; the rest is sent through the connection's setters and, for
 * the error behaviour, through the document. The small helpers turn plain vectors into the
 * variants those setters take. The run ends at the first write that fails and returns its name, so
 * later settings stay unwritten. One result variant is reused from call to call and has to be
 * emptied in between.
 */
#include "KnownDevice.h"

#include "ApiCoreHandlers.h"
#include "GlobalTimerTestSupport.h"
#include "RouterState.h"

#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOErrorState.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "zukcommon/CVariantUtilities.h"

#include <iterator>
#include <vector>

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

// The conversion fills in the variant's type itself, whereas Bytes and Ints get a bare SAFEARRAY
// and must set vt by hand.
CComVariant Doubles(const std::vector<double>& values) {
    zuk::CDoubleArray array;
    for (double value : values)
        array.Add(value);
    CComVariant variant;
    zuk::CVariantUtilities::VariantFromCDoubleArray(variant, array);
    return variant;
}

CComVariant Bytes(const std::vector<std::uint8_t>& values) {
    // The length is passed explicitly because the values may contain 0: in the tariffs {1, 0, 0,
    // 1} a zero-terminated reading would stop after one byte.
    zuk::DString bytes(reinterpret_cast<const char*>(values.data()), static_cast<long>(values.size()));
    SAFEARRAY* array = nullptr;
    zuk::CVariantUtilities::SafeArrayFromDString(&array, bytes);
    CComVariant variant;
    // The type flag must match the array's elements. From here on the variant owns the array and
    // destroys it when cleared, so there is no SafeArrayDestroy in this function.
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
    // VT_I4 stands for 32-bit elements. As in Bytes, the array now belongs to the variant.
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

// The BYTE cast selects the constructor that gives VT_UI1; a plain integer literal would give
// VT_I4.
CComVariant Byte(std::uint8_t value) {
    return CComVariant(static_cast<BYTE>(value));
}

// Key in the simulator's record table, under which the three characters 1.4 are stored below.
constexpr std::uint16_t kLonVersionRecord = 70;

// A call that went and whose result the device confirmed.
bool Wrote(HRESULT hr, CComVariant& result) {
    // The result is taken by reference, so the setter has already filled it when this line runs,
    // whatever order the arguments are evaluated in. A successful HRESULT with a zero result still
    // counts as refused.
    const bool wrote = SUCCEEDED(hr) && result.uiVal != 0;
    // Emptied here so that one call's confirmation cannot be mistaken for that of the next.
    result.Clear();
    return wrote;
}

} // namespace

std::string WriteKnownConfiguration(sim::DeviceSimulator& device, CVARDOManagerDoc& doc) {
    device.WithState([](sim::DeviceState& state) {
        state.records[sim::kNetworkSettingsRecord] = sim::EncodeNetworkSettings(KnownNetwork());
        // Each entry is a name with a colon, a tab, the number, then a space, a tab and a line
        // feed. The record is copied from begin to end, so it carries no terminating zero.
        const std::string report = "CF-Blocks:\t40960 \t\nWorkTable:\t1234 \t\nCF-CardErrors:\t3 \t\n";
        state.records[sim::kWorkingOrderRecord] = sim::Bytes(report.begin(), report.end());
        state.records[sim::kModemTypeRecord] = sim::Bytes{'I'};
        state.records[kLonVersionRecord] = sim::Bytes{'1', '.', '4'};
        state.ve24.firmwareRevision = "1.07";
        for (int channel = 0; channel < 8; ++channel) {
            // Channel 3, for example, counts 1003.25 and has state 1. The quarter is exact in
            // binary, so the values can be compared without a tolerance.
            state.inputs.counters[channel] = sim::CounterInput{1000.25 + channel, 0};
            state.inputs.states[channel] = static_cast<std::uint8_t>(channel % 2);
        }
    });
    CComPtr<IVardoConnection> link = doc.GetConnection();
    if (!link)
        return "connection";
    IVardoConnection& connection = *link;
    CComVariant result;
    // The port 5020 and the rate 19200 do not fit a byte, so they go as integers while the other
    // arguments go as VT_UI1.
    if (!Wrote(connection.SetRouter(Byte(0x31), CComVariant(5020), Byte(0x20), CComVariant(19200), Byte('E'),
                                    Byte(0x21), Byte(0x12), &result),
               result))
        return "router";
    if (!Wrote(connection.SetEmailSettings(CComVariant(static_cast<SHORT>(1)), CComBSTR("a@anlage.de"),
                                           CComBSTR("b@anlage.de"), CComBSTR("c@anlage.de"), CComBSTR("mail.anlage.de"),
                                           CComBSTR("trv"), CComBSTR("Geheim-7"), CComBSTR("trv@anlage.de"), Byte(5),
                                           &result),
               result))
        return "e-mail";
    if (!Wrote(connection.SetIPMessgeTargets(CComBSTR("10.0.0.5"), CComVariant(502), CComBSTR("Leitstelle"),
                                             CComBSTR("10.0.0.6"), CComVariant(503), CComBSTR("Hausmeister"),
                                             CComBSTR("10.0.0.7"), CComVariant(504), CComBSTR("Wartung"), &result),
               result))
        return "TCP/IP targets";
    // Numbers are sent as text, which keeps the leading zero of 0301111.
    if (!Wrote(connection.SetPhoneNumbers(CComBSTR("0301111"), CComBSTR("Nacht"), CComBSTR("0302222"), CComBSTR("Tag"),
                                          CComBSTR("0303333"), CComBSTR("Notdienst"), CComBSTR("01712345"),
                                          CComBSTR("UCP"), &result),
               result))
        return "telephone targets";
    // The lists need names of their own because the setter takes their addresses.
    CComVariant servers = Texts({"ntp1.anlage.de", "ntp2.anlage.de", "ntp3.anlage.de"});
    CComVariant protocols = Texts({"SNTP", "SNTP", "TIME"});
    if (!Wrote(connection.SetTimeServer(CComVariant(false), CComVariant(true), Byte(1), &servers, &protocols,
                                        CComVariant(60), Byte(0x12), &result),
               result))
        return "time servers";
    CComVariant clock;
    // The type is set by hand, since building the variant from a double would give VT_R8. The
    // value counts days from 30 December 1899, and its fraction .5 is noon.
    clock.vt = VT_DATE;
    clock.date = kKnownClock;
    if (FAILED(connection.put_Time(clock)))
        return "clock";
    if (!Wrote(connection.Set_MSN_PIN_ID(CComVariant(9600), CComBSTR("4711"), &result), result))
        return "modem";
    // The first factor has seven decimals, so a loss of precision on the way shows up. There are
    // eight factors and units but four tariffs.
    CComVariant factors = Doubles({0.1234567, 1, 2, 3, 4, 5, 6, 7.5});
    CComVariant units = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    CComVariant tariffs = Bytes({1, 0, 0, 1});
    if (!Wrote(connection.SetCounterFactors(&factors, &units, &tariffs, &result), result))
        return "counter factors";
    // These offsets are multiples of 1/8 and therefore exact in binary; negative ones are among
    // them.
    CComVariant offsets = Doubles({0.5, -0.25, 0, 1, 1.5, 2, -3, 0.125});
    if (!Wrote(connection.SetTempatureOffsets(&offsets, &result), result))
        return "temperature offsets";
    CComVariant types = Ints({0, 1, 2, 8, 16, 16, 0, 8});
    CComVariant adUnits = Bytes({1, 1, 2, 2, 3, 3, 4, 4});
    if (!Wrote(connection.SetADSettings(&types, &adUnits, &result), result))
        return "AD settings";
    CComVariant adOffsets = Doubles({0.1234567, 0, 0, 0, 0, 0, 0, -1});
    CComVariant adSlopes = Doubles({1.5, 2, 2, 2, 2, 2, 2, 0.25});
    if (!Wrote(connection.SetADConversions(&adOffsets, &adSlopes, &result), result))
        return "AD conversions";
    // The size must match the list: with fewer codes the remaining pointers would be null and
    // still be passed to Texts, and more than 32 would not compile.
    static const char* const kCodes[32] = {
        "1.8.0",  "1.8.1",  "1.8.2",  "2.8.0",  "2.8.1",  "2.8.2",  "3.8.0",  "4.8.0",  "5.8.0",  "6.8.0",  "7.8.0",
        "8.8.0",  "15.8.0", "16.7.0", "21.7.0", "41.7.0", "61.7.0", "31.7.0", "51.7.0", "71.7.0", "32.7.0", "52.7.0",
        "72.7.0", "14.7.0", "13.7.0", "0.9.1",  "0.9.2",  "C.1.0",  "C.1.1",  "F.F",    "1.6.0",  "2.6.0"};
    if (!Wrote(connection.SetObisKzList(Texts(std::vector<const char*>(std::begin(kCodes), std::end(kCodes))), &result),
               result))
        return "OBIS list";
    CVARDOGlobalTimer timers;
    // Both lines must be accepted before either table is sent. The week line's date is day zero of
    // the OLE calendar, so only the time 6:30 counts, and its last value is 129, with bits 0 and 7
    // set.
    if (!timers.AddWeekValueConfig(
            timertest::WeekLine({"1", 65020, "12.5", timertest::At(1899, 12, 30, 6, 30), "Heizung", 1 | (1 << 7)})) ||
        !timers.AddDayValueConfig(timertest::DayLine({"1", 3, timertest::At(2026, 12, 24), true, false, true})))
        return "global timer lines";
    if (FAILED(connection.SetGlobalTimerTable(timers.GetWeekGlobalTimerTable(), &result)))
        return "global week timers";
    result.Clear();
    // The two arrays are created by the call below and belong to this function afterwards.
    SAFEARRAY* dates = nullptr;
    SAFEARRAY* codes = nullptr;
    if (!timers.GetDayTimerTableAsSafeArrays(&dates, &codes))
        return "global day timer lists";
    // The outcome is kept first, so that both arrays are destroyed before a failure returns.
    const HRESULT days = connection.SetGlobalTimerDays(dates, codes, &result);
    SafeArrayDestroy(dates);
    SafeArrayDestroy(codes);
    if (FAILED(days))
        return "global day timers";
    result.Clear();
    const std::string behaviour = WriteKnownErrorBehaviour(doc);
    if (!behaviour.empty())
        return behaviour;
    // The global values: 60 from firmware 2514 on.
    SAFEARRAYBOUND bound{60, 0};
    // The bound gives the count first and the lower bound second, so the indexes run from 0 to 59.
    SAFEARRAY* values = SafeArrayCreate(VT_R8, 1, &bound);
    SAFEARRAY* names = SafeArrayCreate(VT_BSTR, 1, &bound);
    for (LONG position = 0; position < 60; ++position) {
        double value = position * 0.5;
        SafeArrayPutElement(values, &position, &value);
        CString text;
        text.Format("K%ld", position);
        CComBSTR name(static_cast<LPCSTR>(text));
        // For strings the BSTR itself is passed, not its address as with the double. The array
        // stores a copy, so the name may be freed at the end of each pass. Position 59 holds 29.5
        // and K59.
        SafeArrayPutElement(names, &position, name.m_str);
    }
    const bool globals = Wrote(connection.SetGlobalVars(values, names, &result), result);
    SafeArrayDestroy(values);
    SafeArrayDestroy(names);
    return globals ? std::string() : "global values";
}

// Through the document's setter, which builds the server's object from firmware 2407 on and
// sends the status outputs below.
std::string WriteKnownErrorBehaviour(CVARDOManagerDoc& doc) {
    // The two relays get different durations and different triggers, and only e-mail 1 and modem 3
    // are checked, so swapped relays or shifted targets are noticed.
    CVARDOErrorState errors;
    errors.SetDurationRelay1("30");
    errors.SetDurationRelay2("46");
    errors.SetHardwareErrorRelay1(TRUE);
    errors.SetWarningsRelay2(TRUE);
    errors.SetCheckEmail1(true);
    errors.SetCheckModem3(true);
    errors.SetMBusRetries(4);
    errors.SetAliveMsgsPDay(2);
    return doc.SetForConnectedDeviceErrorState(&errors) ? std::string() : "error behaviour";
}

} // namespace devicereadout
