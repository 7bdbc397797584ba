/*
 * Builds one device in memory with fixed, known contents and gives the tests small helpers to read
 * and write files as raw bytes. MakeFixtureDevice creates and initialises the device, then passes
 * its collections to the Fill functions, which load the programs from a file and set the other
 * records by hand. The values are tied to the lines and counts that the writer tests expect, so a
 * change here usually needs a change there as well. The password constants are used both to fill
 * the records and to list the secrets, which keeps the two in step.
 */
#include "AutoDocFixture.h"

#include "AppTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/model/CVARDOCalibrationCollection.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOADConverter.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/programs/CVARDONetworkVariable.h"
#include "app/programs/CVARDONetworkVariableCollection.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "zukcommon/CDateTime.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace autodoctest {
namespace {

using apptest::G;

// Each secret is a distinct text that occurs nowhere else in the values set here, so a hit in a
// document names the record it came from.
constexpr const char* kAdminPassword = "Admin-Geheim-1";
constexpr const char* kGuestPassword = "Gast-Geheim-2";
constexpr const char* kMailPassword = "Mail-Geheim-3";
constexpr const char* kModemPin = "4711-PIN";
// The CL-Bus meter's password stands in the program file.
constexpr const char* kMeterPassword = "Geheim-CL-42";

// The ASSERT macros return from the function they stand in. A failed step therefore ends this
// helper only, and MakeFixtureDevice carries on with the next one.
void FillPrograms(CVARDOTroviBox& device) {
    device.setWorkTableCollection(new CVARDOWorkTableCollection);
    // Loaded through the device's own getter, so the programs end up in the collection that the
    // device holds.
    CVARDOWorkTableCollection& programs = *device.GetWorkTableCollection();
    ASSERT_TRUE(programs.OpenFromFile((std::string(kFixtureFolder) + "programs.qvt").c_str(), 1));
    // The extended calculator without a formula object: its entry holds no instruction.
    CVARDOWorkTableEntry* withoutFormula = programs.getEntryWithXYZPosition(0, 2, 0);
    // The position (0, 2, 0) depends on the layout of programs.qvt. If entries are moved in that
    // file, another entry would lose its instruction here.
    ASSERT_NE(withoutFormula, nullptr);
    // The writer test expects this entry as "Formel leer" followed by an empty value.
    withoutFormula->RemoveInstruction();
}

void FillNetworkSettings(CVARDOConfigurationCollection& configuration) {
    configuration.GetPassword()->SetPassword(kAdminPassword);
    configuration.GetGuestPassword()->SetPassword(kGuestPassword);
    CVARDOTcpIp& tcpIp = *configuration.GetTcpIp().get();
    tcpIp.SetHostName("trovibox-nord");
    tcpIp.SetDomain("anlage.example");
    tcpIp.SetNameServer("10.1.0.2");
    tcpIp.SetDefaultIP("10.1.0.50");
    tcpIp.SetDefaultNetmask("255.255.255.0");
    tcpIp.SetDefaultRouter("10.1.0.1");
    tcpIp.SetDHCP(FALSE);
    tcpIp.SetActiveIP("10.1.0.51");
    tcpIp.SetActiveNetmask("255.255.0.0");
    tcpIp.SetActiveRouter("10.1.0.254");
    tcpIp.SetMacAddress("00:11:22:33:44:55");
    CVARDORouter& router = *configuration.GetRouter();
    router.SetUdpSlave(TRUE);
    router.SetRS485Slave(FALSE);
    router.SetPort("502");
    router.SetSpeed("9600");
    router.SetParity("even");
}

void FillTargets(CVARDOConfigurationCollection& configuration) {
    CVARDOEmailTargets& email = *configuration.GetEmailTargets();
    // Recipients 1 and 3 are set and 2 is left alone, so a gap between filled fields is covered
    // too.
    email.SetEmailTo1("technik@anlage.example");
    email.SetEmailTo3("chef@anlage.example");
    email.SetLoginName("nord");
    email.SetLoginPassword(kMailPassword);
    email.SetLoginServer("mail.anlage.example");
    email.SetEmailFrom("nord@anlage.example");
    email.SetLanguage("Deutsch");
    CVARDOTcpIpTargets& tcpIp = *configuration.GetTcpIpTargets();
    tcpIp.SetAddress1("10.1.0.10");
    tcpIp.SetPort1("2083");
    tcpIp.SetName1("Leitstelle");
    CVARDOTelephoneTargets& telephone = *configuration.GetTelephoneTargets();
    telephone.SetNumber1("+49301234");
    telephone.SetName1("Bereitschaft");
    telephone.SetSmsGateway("+49170000");
    telephone.SetProtocol("UCP");
    CVARDOErrorState& errors = *configuration.GetErrorState();
    // The writer test expects Signalisierung="5[s]", R1="Ein", Hardwarefehler="Ein" from the
    // values of relay 1. Relay 2 gets its warning flag only.
    errors.SetDurationRelay1("5");
    errors.SetSignalAtRelay1(TRUE);
    errors.SetHardwareErrorRelay1(TRUE);
    errors.SetDeviceErrorRelay1(TRUE);
    errors.SetWarningsRelay2(TRUE);
}

void FillTime(CVARDOConfigurationCollection& configuration) {
    CVARDOTime& time = *configuration.GetTime();
    // With SNTP on, the time record takes its long form of twelve fields. One writer test switches
    // it off to see the short form with four.
    time.SetUseSntp(TRUE);
    time.SetAutoCorrection(TRUE);
    time.SetSecondsPerDay(0.5);
    time.SetSummerTime(TRUE);
    time.SetSntp1("ptb.example");
    // Protocol "2" is expected in the document as RFC-868, and "0" on the other servers as an
    // empty text.
    time.SetSntp1Protocol("2");
    time.SetSntp2("ntp.example");
    time.SetSntp2Protocol("0");
    time.SetSntp3Protocol("0");
    time.SetSntp4Protocol("0");
    time.SetTimeZone(60);

    CVARDOGlobalTimer& timer = *configuration.GetGlobalTimer();
    // The third line has index 7 although there are only three lines. Lines are asked for by index
    // from 1 upwards, so its name must not show up in the document.
    const struct {
        const char* id;
        const char* index;
        long timerId;
        const char* name;
        int hour, minute;
    } weekLines[] = {{"w1", "1", 65020, "Heizung", 6, 30},
                     {"w2", "2", 65021, "K\xFChlung", 18, 15},
                     {"w3", "7", 65022, "Nie gefragt", 0, 0}};
    for (const auto& line : weekLines) {
        auto* week = new CVARDOWeekTimerValueConfig;
        week->SetId(line.id);
        week->SetIndex(line.index);
        week->SetTimerId(line.timerId);
        week->SetName(line.name);
        week->SetValue("1");
        zuk::CDateTime at;
        // 30 December 1899 is day zero of the OLE automation date, so the value holds a time of
        // day only: 6:30 is 0.2708 of a day on that scale.
        at.SetDateTime(1899, 12, 30, line.hour, line.minute, 0);
        week->SetTime(at);
        // Days 0 to 4 are set explicitly for every line, but to true only for timer 65020. The two
        // remaining days keep what the new object gave them.
        for (int day = 0; day < 5; ++day)
            week->SetDay(day, line.timerId == 65020);
        // Timer 0 is on for every line and timer 5 for 65021 alone, so the lines differ in their
        // timers as well as in their days.
        week->SetTimer(0, true);
        week->SetTimer(5, line.timerId == 65021);
        ASSERT_TRUE(timer.AddWeekValueConfig(week));
    }
    // The types cover two values within 0 to 15 and one outside: 7 is expected as "Wie T1", while
    // 16 has no text and gives Typ="".
    const struct {
        const char* id;
        int year, month, day;
        int type;
    } dayLines[] = {{"d1", 2026, 12, 24, 7}, {"d2", 2027, 1, 1, 6}, {"d3", 2027, 5, 1, 16}};
    int index = 0;
    for (const auto& line : dayLines) {
        auto* special = new CVARDODayTimerValueConfig;
        special->SetId(line.id);
        // Counted up before use, so the days get the indexes 1, 2 and 3 without a gap and all of
        // them are found.
        special->SetIndex(CString(std::to_string(++index).c_str()));
        zuk::CDateTime date;
        date.SetDate(line.year, line.month, line.day);
        special->SetDate(date);
        special->SetTypeId(line.type);
        ASSERT_TRUE(timer.AddDayValueConfig(special));
    }
}

void FillDeviceRecords(CVARDOConfigurationCollection& configuration) {
    CVARDOModem& modem = *configuration.GetModem();
    modem.SetType(2);
    modem.SetPinMsn(kModemPin);
    modem.SetBaud("115200");
    CVARDOInfo& info = *configuration.GetInfo();
    // The array counts from 0 and the setters from 1, so texts[n - 1] belongs to info text n. Text
    // 6 is left empty to cover a record without a value.
    const char* texts[] = {"0",        "TRV-500", "WT M", "V2.5.17", "V1.2", "",
                           "ZukMaker", "4711",    "2048", "8192",    "1024", "7"};
    info.SetInfoText1(texts[0]);
    info.SetInfoText2(texts[1]);
    info.SetInfoText3(texts[2]);
    info.SetInfoText4(texts[3]);
    info.SetInfoText5(texts[4]);
    info.SetInfoText6(texts[5]);
    info.SetInfoText7(texts[6]);
    info.SetInfoText8(texts[7]);
    info.SetInfoText9(texts[8]);
    info.SetInfoText10(texts[9]);
    info.SetInfoText11(texts[10]);
    info.SetInfoText12(texts[11]);
    NYXConstantsConfigCollection& constants = *configuration.GetConstants();
    // The ids are not in ascending order, and each constant is added under its own id as key. The
    // value -0.25 is expected as "-0.250000".
    const struct {
        int id;
        const char* name;
        double value;
    } rows[] = {{12, "Faktor", 1.5}, {3, "Versatz", -0.25}};
    for (const auto& row : rows) {
        auto* constant = new NYXConstantsConfig;
        constant->SetId(row.id);
        constant->SetName(row.name);
        constant->SetValue(row.value);
        constants.Add(row.id, constant);
    }
}

void FillCalibration(CVARDOCalibrationCollection& calibration) {
    ASSERT_TRUE(calibration.Initialize());
    CVARDOTempSensor& sensors = *calibration.GetTempSensor();
    // The setters count the inputs from 1 and the document from 0. Input 1 with 0.5 is expected as
    // "Eingang 0" and input 8 with -1.25 as "Eingang 7", which covers both ends of the range.
    sensors.SetInput1CableOffset(0.5);
    sensors.SetInput8CableOffset(-1.25);
    // Input 2 gets a full record and input 3 a type only, so a complete line and a nearly empty
    // one are both written.
    CVARDOADConverter& converter = *calibration.GetADConverter();
    converter.SetInput2Type("CURRENT");
    converter.SetInput2Range("4...20mA");
    converter.SetInput2Unit("bar");
    converter.SetInput2Offset(-2.5);
    converter.SetInput2Factor(0.625);
    converter.SetInput3Type("OTHER");
    CVARDOCounter& counters = *calibration.GetCounter();
    // Tariff is set on inputs 1 and 5 and synchron on input 7. Input 3 is explicitly no tariff
    // input; the document shows it as "Eingang 2" with the type "Keine".
    counters.SetInput1TypeTariff(TRUE);
    counters.SetInput3TypeTariff(FALSE);
    counters.SetInput5TypeTariff(TRUE);
    counters.SetInput7TypeSynchron(TRUE);
    counters.SetInput2Unit("kWh");
    counters.SetInput2Factor(0.1);
    CVARDORelay& relays = *calibration.GetRelay();
    relays.SetRelay1(1);
    relays.SetRelay2(0);
}

void FillVariables(CVARDOTroviBox& device) {
    CVARDONetworkVariableCollection& network = *device.GetNetworkVariableCollection();
    // The degree sign is split from its C because a hex escape takes in every hex digit that
    // follows, and C is one. The third row has index 9, beyond the three rows, and has to stay out
    // of the document.
    const struct {
        const char* id;
        const char* index;
        const char* name;
        bool state;
        const char* unit;
    } networkRows[] = {{"101", "1", "Vorlauf Nord", true,
                        "\xB0"
                        "C"},
                       {"102", "2", "Druck", false, "bar"},
                       {"103", "9", "Nie gefragt", true, ""}};
    for (const auto& row : networkRows) {
        auto* variable = new CVARDONetworkVariable;
        variable->SetId(row.id);
        variable->SetIndex(row.index);
        variable->SetName(row.name);
        variable->SetState(row.state);
        variable->SetUnit(row.unit);
        ASSERT_TRUE(network.AddVariable(variable));
    }
    CVARDOGlobalVariableCollection& global = *device.GetGlobalVariableCollection();
    // Drops whatever the collection holds after the device's initialisation, so that the number of
    // documented variables follows from the rows below alone.
    global.RemoveAllVariables();
    // Index 4 lies just one past the number of rows, so a loop running one step too far would
    // bring "Nie gefragt" into the document.
    const struct {
        const char* id;
        const char* index;
        const char* name;
        int state;
    } globalRows[] = {{"65001", "1", "Jahr", 1}, {"65011", "2", "Fehler R1", 0}, {"65020", "4", "Nie gefragt", 1}};
    for (const auto& row : globalRows) {
        auto* variable = new CVARDOGlobalVariable;
        variable->SetId(row.id);
        variable->SetIndex(row.index);
        variable->SetName(row.name);
        variable->SetState(row.state);
        ASSERT_TRUE(global.AddVariable(variable));
    }
}

} // namespace

// The checks in this function are EXPECT because ASSERT needs a function returning void. The
// device is returned even after a failed step, with the failure already recorded for the test.
NYXAutoRelease<CVARDOTroviBox> MakeFixtureDevice() {
    // The entries take their type names from the program-wide data, as in the running program.
    NYXVardoGlobalData::CreateInstance();
    NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox);
    EXPECT_TRUE(device->Initialize());
    FillPrograms(*device.get());
    CVARDOConfigurationCollection& configuration = *device->GetConfigurationCollection();
    // Has to come before the helpers below, which dereference the configuration's records without
    // a null check. The calibration collection is initialised in its own helper.
    EXPECT_TRUE(configuration.Initialize());
    FillNetworkSettings(configuration);
    FillTargets(configuration);
    FillTime(configuration);
    FillDeviceRecords(configuration);
    FillCalibration(*device->GetCalibrationCollection());
    FillVariables(*device.get());
    return device;
}

// The meter's password is the one entry not set by code here. It has to match the text in
// programs.qvt, or the search for it proves nothing.
std::vector<std::string> FixtureSecrets() {
    return {kAdminPassword, kGuestPassword, kMailPassword, kModemPin, kMeterPassword};
}

// Binary mode keeps every \r\n as it is in the file. A file that cannot be opened gives an empty
// string, which callers use to tell that nothing was written.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace autodoctest
