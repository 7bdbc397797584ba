// Every record written fresh and filled through the tree builder, checked by independent
// parsers, read back into fresh records and written again.
#include "ModelTestSupport.h"
#include "AppTestSupport.h"

#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOADConverter.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/model/CVARDOConnection.h"
#include "app/model/CVARDOCounter.h"
#include "app/model/CVARDOElement.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORelay.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOState.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTempSensor.h"
#include "app/model/CVARDOTime.h"
#include "win/Registry.h"
#include "zukcommon/CXmlTreeBuilder.h"
#include "zukcommon/XmlText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Children = std::vector<std::pair<std::string, std::string>>;
// Stands for a password's stored text: not empty and not the clear text.
const std::string kEnciphered = "<enciphered>";
const char* const kSmsCentre = "012345678901";
const char* const kDefaultDate = "1899-12-30T00:00:00";

// An element with an ID, as projects and buildings write theirs.
class TestElement : public CVARDOElement {
public:
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override {
        CVARDOXml::StartLine(stream, tag, indent, {{"ID", GetId().GetString()}});
        return CVARDOElement::streamElement(stream, tag, indent) && CVARDOXml::EndLine(stream, tag, indent);
    }
};

const char* const kConnectionTypes[] = {"TCP_IP", "ISDN", "MODEM", "SERIAL", "PROXY", "modem", "GPRS"};

// Every record of a device once, and the bases.
struct RecordSet {
    CVARDOAppInfo appInfo;
    TestElement element;
    CVARDOPassword password;
    CVARDOGuestPassword guestPassword;
    CVARDOConnection connections[7];
    NYXAutoRelease<CVARDOTcpIp> tcpIp{new CVARDOTcpIp};
    CVARDOTcpIpTargets tcpIpTargets;
    CVARDOTelephoneTargets telephoneTargets;
    CVARDOEmailTargets emailTargets;
    CVARDOErrorState errorState;
    CVARDOModem modem;
    CVARDORouter router;
    CVARDOADConverter adConverter;
    CVARDOCounter counter;
    CVARDOTempSensor tempSensor;
    CVARDOTime time;
    CVARDORelay relay;
    CVARDOState state;

    RecordSet() {
        for (int i = 0; i < 7; ++i)
            connections[i].SetType(kConnectionTypes[i]);
    }

    // The records under the tags the device gives them; a holder's reading of IDs and TYPE.
    void AddTo(modeltest::Tree& tree) {
        tree.Add("APPINFO", &appInfo);
        tree.Add("ELEMENT", &element,
                 [this](const StartElementEvent& event) { element.SetId(CVARDORoot::getAttribute("ID", event)); });
        tree.Add("PASSWORD", &password);
        tree.Add("GUEST_PASSWORD", &guestPassword);
        for (CVARDOConnection& connection : connections)
            tree.Add("CONNECTION", &connection, [&connection](const StartElementEvent& event) {
                connection.SetType(CVARDOConnection::getAttribute("TYPE", event));
            });
        tree.Add("TCP_IP_PROPERTY", tcpIp.get());
        tree.Add("TCP_IP_TARGETS", &tcpIpTargets);
        tree.Add("TELEPHONE_TARGETS", &telephoneTargets);
        tree.Add("EMAIL_TARGETS", &emailTargets);
        tree.Add("ERROR_STATES", &errorState);
        tree.Add("MODEM", &modem);
        tree.Add("ROUTER", &router);
        tree.Add("AD_CONVERTER", &adConverter);
        tree.Add("COUNTER", &counter);
        tree.Add("TEMP_SENSOR", &tempSensor);
        tree.Add("TIME", &time);
        tree.Add("RELAY", &relay);
        tree.Add("STATE", &state);
    }
};

// Setter tables of the eight inputs, so that every numbered accessor is used.
using Adc = CVARDOADConverter;
void (Adc::*const kAdcSetType[8])(CString) = {&Adc::SetInput1Type, &Adc::SetInput2Type, &Adc::SetInput3Type,
                                              &Adc::SetInput4Type, &Adc::SetInput5Type, &Adc::SetInput6Type,
                                              &Adc::SetInput7Type, &Adc::SetInput8Type};
void (Adc::*const kAdcSetRange[8])(CString) = {&Adc::SetInput1Range, &Adc::SetInput2Range, &Adc::SetInput3Range,
                                               &Adc::SetInput4Range, &Adc::SetInput5Range, &Adc::SetInput6Range,
                                               &Adc::SetInput7Range, &Adc::SetInput8Range};
void (Adc::*const kAdcSetUnit[8])(CString) = {&Adc::SetInput1Unit, &Adc::SetInput2Unit, &Adc::SetInput3Unit,
                                              &Adc::SetInput4Unit, &Adc::SetInput5Unit, &Adc::SetInput6Unit,
                                              &Adc::SetInput7Unit, &Adc::SetInput8Unit};
void (Adc::*const kAdcSetOffset[8])(double) = {&Adc::SetInput1Offset, &Adc::SetInput2Offset, &Adc::SetInput3Offset,
                                               &Adc::SetInput4Offset, &Adc::SetInput5Offset, &Adc::SetInput6Offset,
                                               &Adc::SetInput7Offset, &Adc::SetInput8Offset};
void (Adc::*const kAdcSetFactor[8])(double) = {&Adc::SetInput1Factor, &Adc::SetInput2Factor, &Adc::SetInput3Factor,
                                               &Adc::SetInput4Factor, &Adc::SetInput5Factor, &Adc::SetInput6Factor,
                                               &Adc::SetInput7Factor, &Adc::SetInput8Factor};
void (Adc::*const kAdcSetMeasured[8])(double) = {&Adc::SetInput1MeasuredValue, &Adc::SetInput2MeasuredValue,
                                                 &Adc::SetInput3MeasuredValue, &Adc::SetInput4MeasuredValue,
                                                 &Adc::SetInput5MeasuredValue, &Adc::SetInput6MeasuredValue,
                                                 &Adc::SetInput7MeasuredValue, &Adc::SetInput8MeasuredValue};
double (Adc::*const kAdcMeasured[8])() const = {&Adc::GetInput1MeasuredValue, &Adc::GetInput2MeasuredValue,
                                                &Adc::GetInput3MeasuredValue, &Adc::GetInput4MeasuredValue,
                                                &Adc::GetInput5MeasuredValue, &Adc::GetInput6MeasuredValue,
                                                &Adc::GetInput7MeasuredValue, &Adc::GetInput8MeasuredValue};
using Cnt = CVARDOCounter;
void (Cnt::*const kCntSetUnit[8])(CString) = {&Cnt::SetInput1Unit, &Cnt::SetInput2Unit, &Cnt::SetInput3Unit,
                                              &Cnt::SetInput4Unit, &Cnt::SetInput5Unit, &Cnt::SetInput6Unit,
                                              &Cnt::SetInput7Unit, &Cnt::SetInput8Unit};
void (Cnt::*const kCntSetFactor[8])(double) = {&Cnt::SetInput1Factor, &Cnt::SetInput2Factor, &Cnt::SetInput3Factor,
                                               &Cnt::SetInput4Factor, &Cnt::SetInput5Factor, &Cnt::SetInput6Factor,
                                               &Cnt::SetInput7Factor, &Cnt::SetInput8Factor};
void (Cnt::*const kCntSetValue[8])(double) = {&Cnt::SetInput1Value, &Cnt::SetInput2Value, &Cnt::SetInput3Value,
                                              &Cnt::SetInput4Value, &Cnt::SetInput5Value, &Cnt::SetInput6Value,
                                              &Cnt::SetInput7Value, &Cnt::SetInput8Value};
double (Cnt::*const kCntValue[8])() const = {&Cnt::GetInput1Value, &Cnt::GetInput2Value, &Cnt::GetInput3Value,
                                             &Cnt::GetInput4Value, &Cnt::GetInput5Value, &Cnt::GetInput6Value,
                                             &Cnt::GetInput7Value, &Cnt::GetInput8Value};
using Tmp = CVARDOTempSensor;
void (Tmp::*const kTmpSetLong[8])(long) = {&Tmp::SetInput1CableLong, &Tmp::SetInput2CableLong, &Tmp::SetInput3CableLong,
                                           &Tmp::SetInput4CableLong, &Tmp::SetInput5CableLong, &Tmp::SetInput6CableLong,
                                           &Tmp::SetInput7CableLong, &Tmp::SetInput8CableLong};
void (Tmp::*const kTmpSetWidth[8])(double) = {
    &Tmp::SetInput1CableWidth, &Tmp::SetInput2CableWidth, &Tmp::SetInput3CableWidth, &Tmp::SetInput4CableWidth,
    &Tmp::SetInput5CableWidth, &Tmp::SetInput6CableWidth, &Tmp::SetInput7CableWidth, &Tmp::SetInput8CableWidth};
void (Tmp::*const kTmpSetOffset[8])(double) = {
    &Tmp::SetInput1CableOffset, &Tmp::SetInput2CableOffset, &Tmp::SetInput3CableOffset, &Tmp::SetInput4CableOffset,
    &Tmp::SetInput5CableOffset, &Tmp::SetInput6CableOffset, &Tmp::SetInput7CableOffset, &Tmp::SetInput8CableOffset};
void (Tmp::*const kTmpSetMeasured[8])(double) = {&Tmp::SetInput1MeasuredValue, &Tmp::SetInput2MeasuredValue,
                                                 &Tmp::SetInput3MeasuredValue, &Tmp::SetInput4MeasuredValue,
                                                 &Tmp::SetInput5MeasuredValue, &Tmp::SetInput6MeasuredValue,
                                                 &Tmp::SetInput7MeasuredValue, &Tmp::SetInput8MeasuredValue};
long (Tmp::*const kTmpLong[8])() const = {&Tmp::GetInput1CableLong, &Tmp::GetInput2CableLong, &Tmp::GetInput3CableLong,
                                          &Tmp::GetInput4CableLong, &Tmp::GetInput5CableLong, &Tmp::GetInput6CableLong,
                                          &Tmp::GetInput7CableLong, &Tmp::GetInput8CableLong};
double (Tmp::*const kTmpWidth[8])() const = {
    &Tmp::GetInput1CableWidth, &Tmp::GetInput2CableWidth, &Tmp::GetInput3CableWidth, &Tmp::GetInput4CableWidth,
    &Tmp::GetInput5CableWidth, &Tmp::GetInput6CableWidth, &Tmp::GetInput7CableWidth, &Tmp::GetInput8CableWidth};
double (Tmp::*const kTmpMeasured[8])() const = {&Tmp::GetInput1MeasuredValue, &Tmp::GetInput2MeasuredValue,
                                                &Tmp::GetInput3MeasuredValue, &Tmp::GetInput4MeasuredValue,
                                                &Tmp::GetInput5MeasuredValue, &Tmp::GetInput6MeasuredValue,
                                                &Tmp::GetInput7MeasuredValue, &Tmp::GetInput8MeasuredValue};
using Sta = CVARDOState;
void (Sta::*const kStaSet[8])(int) = {&Sta::SetInput1State, &Sta::SetInput2State, &Sta::SetInput3State,
                                      &Sta::SetInput4State, &Sta::SetInput5State, &Sta::SetInput6State,
                                      &Sta::SetInput7State, &Sta::SetInput8State};
int (Sta::*const kStaGet[8])() const = {&Sta::GetInput1State, &Sta::GetInput2State, &Sta::GetInput3State,
                                        &Sta::GetInput4State, &Sta::GetInput5State, &Sta::GetInput6State,
                                        &Sta::GetInput7State, &Sta::GetInput8State};

const char* const kRanges[] = {"0...10V", "0...5V", "0...1V", "0...20mA", "4...20mA"};
const char* const kErrorInts[] = {
    "MBusRetries",          "ModBusRetries",       "FieldbusRetries",    "LONRetries",           "WirelessRetries",
    "ElseRetries",          "MBUS_CycleErrors",    "Modbus_CycleErrors", "Fieldbus_CycleErrors", "LON_CycleErrors",
    "Wireless_CycleErrors", "Elsebus_CycleErrors", "Hardware_MsgsPDay",  "Common_MsgsPDay",      "AllBus_MsgsPDay",
    "Warning_MsgsPDay",     "Alive_MsgsPDay"};
const std::string kClearPasswords[] = {"admin-secret", "guest-secret", "conn-secret",
                                       "mail-secret",  "4711",         "gprs-secret"};

std::string Number(int value) {
    return std::to_string(value);
}
std::string Input(int n, const char* field) {
    return "INPUT" + Number(n) + "_" + field;
}
// Values of the filled records that can be written as exact shortest texts.
double AdcOffset(int n) {
    return n - 4.5;
}
double AdcFactor(int n) {
    return n * 0.25;
}

void Fill(RecordSet& set) {
    set.appInfo.SetName("TBQ");
    set.appInfo.SetVersion("1.2.3.4");
    set.appInfo.SetFileSize("123456");
    set.appInfo.SetTimeModified("02.01.2024 03:04:05");
    set.appInfo.SetCopyright("(c) test & \"co\"");
    set.appInfo.SetExportDateTime(zuk::CDateTime(45356.297326388885));
    set.element.SetId("id \"1\" & <2>");
    set.element.SetName("Project & <1>");
    set.element.SetDescription("first line\nsecond line");
    set.element.SetParentId("ws-1");
    set.element.SetParentType("WORKSPACE");
    set.password.SetPassword("admin-secret");
    set.password.SetValidForTcpIp(true);
    set.password.SetValidForModem(true);
    set.guestPassword.SetPassword("guest-secret");
    for (CVARDOConnection& connection : set.connections) {
        connection.SetIp("192.0.2.1");
        connection.SetPort("4001");
        connection.SetPassword("conn-secret");
        connection.SetTelephone("0441234567");
        connection.SetCom("COM3");
        connection.SetBaud("57600");
        connection.SetModemInit("AT&F");
        connection.SetUser("proxy-user");
        connection.SetDeviceNum(17);
    }
    CVARDOTcpIp& tcpIp = *set.tcpIp.get();
    tcpIp.SetHostName("box");
    tcpIp.SetDHCP(TRUE);
    tcpIp.SetDomain("example.org");
    tcpIp.SetNameServer("192.0.2.53");
    tcpIp.SetDefaultIP("192.0.2.10");
    tcpIp.SetDefaultNetmask("255.255.255.0");
    tcpIp.SetDefaultRouter("192.0.2.1");
    tcpIp.SetActiveIP("198.51.100.10");
    tcpIp.SetActiveNetmask("255.255.0.0");
    tcpIp.SetActiveRouter("198.51.100.1");
    tcpIp.SetMacAddress("00:0A:0B:0C:0D:0E");
    set.tcpIpTargets.SetAddress1("10.0.0.1");
    set.tcpIpTargets.SetAddress2("10.0.0.2");
    set.tcpIpTargets.SetAddress3("10.0.0.3");
    set.tcpIpTargets.SetPort1("5001");
    set.tcpIpTargets.SetPort2("5002");
    set.tcpIpTargets.SetPort3("5003");
    set.tcpIpTargets.SetName1("Receiver 1");
    set.tcpIpTargets.SetName2("Receiver 2");
    set.tcpIpTargets.SetName3("Receiver 3");
    set.telephoneTargets.SetNumber1("0441");
    set.telephoneTargets.SetNumber2("0442");
    set.telephoneTargets.SetNumber3("0443");
    set.telephoneTargets.SetName1("Phone 1");
    set.telephoneTargets.SetName2("Phone 2");
    set.telephoneTargets.SetName3("Phone 3");
    set.telephoneTargets.SetSmsGateway("098765432109");
    set.telephoneTargets.SetProtocol("GSM");
    set.emailTargets.SetEmailTo1("a@example.org");
    set.emailTargets.SetEmailTo2("b@example.org");
    set.emailTargets.SetEmailTo3("c@example.org");
    set.emailTargets.SetLoginName("mailer");
    set.emailTargets.SetLoginPassword("mail-secret");
    set.emailTargets.SetLoginServer("smtp.example.org");
    set.emailTargets.SetEmailFrom("box@example.org");
    set.emailTargets.SetLanguage("Englisch");
    set.emailTargets.SetFormats(13);
    CVARDOErrorState& errors = set.errorState;
    errors.SetDurationRelay1("30");
    errors.SetDurationRelay2("45");
    errors.SetHardwareErrorRelay1(TRUE);
    errors.SetCommonErrorRelay2(TRUE);
    errors.SetDeviceErrorRelay1(TRUE);
    errors.SetWarningsRelay2(TRUE);
    errors.SetSignalAtRelay1(TRUE);
    errors.SetCheckEmail2(true);
    errors.SetCheckTcpIp1(true);
    errors.SetCheckTcpIp3(true);
    errors.SetCheckModem3(true);
    void (CVARDOErrorState::*const numbers[17])(int) = {
        &CVARDOErrorState::SetMBusRetries,         &CVARDOErrorState::SetModBusRetries,
        &CVARDOErrorState::SetFieldbusRetries,     &CVARDOErrorState::SetLONRetries,
        &CVARDOErrorState::SetWirelessRetries,     &CVARDOErrorState::SetElseRetries,
        &CVARDOErrorState::SetMBusCycleErrors,     &CVARDOErrorState::SetModbusCycleErrors,
        &CVARDOErrorState::SetFieldbusCycleErrors, &CVARDOErrorState::SetLONCycleErrors,
        &CVARDOErrorState::SetWirelessCycleErrors, &CVARDOErrorState::SetElsebusCycleErrors,
        &CVARDOErrorState::SetHardwareMsgsPDay,    &CVARDOErrorState::SetCommonMsgsPDay,
        &CVARDOErrorState::SetAllBusMsgsPDay,      &CVARDOErrorState::SetWarningMsgsPDay,
        &CVARDOErrorState::SetAliveMsgsPDay};
    // Not numbers[i]: GCC 12's bounds check reads a wrong index out of a local table of
    // member pointers indexed in the call, and fails the sanitizer build.
    int number = 1;
    for (const auto setter : numbers) {
        (errors.*setter)(number);
        number += 3;
    }
    set.modem.SetType(3);
    set.modem.SetPinMsn("4711");
    set.modem.SetBaud("19200");
    set.modem.SetUseGPRS(true);
    set.modem.SetProviderAPN("apn.example");
    set.modem.SetProviderUser("gprs-user");
    set.modem.SetProviderPass("gprs-secret");
    set.modem.SetProxy1("proxy1.example");
    set.modem.SetProxy2("proxy2.example");
    set.modem.SetProxy1Port(8080);
    set.modem.SetProxy2Port(8081);
    set.router.SetPort("1502");
    set.router.SetSpeed("115200");
    set.router.SetParity("Even[E]");
    set.router.SetUdpSlave(TRUE);
    set.router.SetRS485Slave(TRUE);
    set.router.SetRS485ByteOrder(1);
    set.router.SetUDPByteOrder(2);
    set.router.SetTCPWriteRegValType(1);
    set.router.SetTCPReadRegValType(2);
    set.router.SetRS485WriteRegValType(0);
    set.router.SetRS485ReadRegValType(1);
    for (int i = 0; i < 8; ++i) {
        const int n = i + 1;
        (set.adConverter.*kAdcSetType[i])(n % 2 == 1 ? "CURRENT" : "VOLTAGE");
        (set.adConverter.*kAdcSetRange[i])(kRanges[i % 5]);
        (set.adConverter.*kAdcSetUnit[i])(("unit" + Number(n)).c_str());
        (set.adConverter.*kAdcSetOffset[i])(AdcOffset(n));
        (set.adConverter.*kAdcSetFactor[i])(AdcFactor(n));
        (set.counter.*kCntSetUnit[i])(("m3-" + Number(n)).c_str());
        (set.counter.*kCntSetFactor[i])(n * 0.5);
        (set.counter.*kCntSetValue[i])(n * 100 + 0.25);
        (set.tempSensor.*kTmpSetLong[i])(n * 10);
        (set.tempSensor.*kTmpSetWidth[i])(n * 0.25);
        (set.tempSensor.*kTmpSetOffset[i])(-n * 0.125);
        (set.state.*kStaSet[i])(n * 11);
    }
    set.counter.SetInput1TypeTariff(TRUE);
    set.counter.SetInput5TypeTariff(TRUE);
    set.counter.SetInput7TypeSynchron(TRUE);
    set.time.SetTimeZone(-300);
    set.time.SetDisplayTimeZone(17);
    set.time.SetSntp1("ntp1.example");
    set.time.SetSntp3("ntp3.example");
    set.time.SetSntp1Protocol("3");
    set.time.SetSntp3Protocol("1");
    set.time.SetAutoCorrection(TRUE);
    set.time.SetUseSntp(FALSE);
    set.time.SetSummerTime(TRUE);
    set.time.SetAdaptiveTimeCorrection(TRUE);
    set.time.SetSecondsPerDay(-1.5);
    set.relay.SetRelay1(1);
    set.relay.SetRelay2(2);
}

Children Repeat(const std::vector<std::string>& names, const std::string& text) {
    Children children;
    for (const std::string& name : names)
        children.emplace_back(name, text);
    return children;
}
Children& operator+=(Children& children, const Children& more) {
    children.insert(children.end(), more.begin(), more.end());
    return children;
}
Children Flags(const std::vector<std::string>& names, std::initializer_list<int> trueOnes) {
    Children children = Repeat(names, "FALSE");
    for (int index : trueOnes)
        children[index].second = "TRUE";
    return children;
}

// What python reads in each record's element, as the record's element table says.
std::map<std::string, Children> Expected(bool filled) {
    const auto text = [filled](const char* value) { return std::string(filled ? value : ""); };
    std::map<std::string, Children> expected;
    expected["APPINFO"] = {{"NAME", text("TBQ")},
                           {"DESCRIPTION", ""},
                           {"VERSION", text("1.2.3.4")},
                           {"FILESIZE", text("123456")},
                           {"TIMEMODIFIED", text("02.01.2024 03:04:05")},
                           {"EXPORT_DATETIME", filled ? "2024-03-05T07:08:09" : kDefaultDate},
                           {"COPYRIGHT", text("(c) test & \"co\"")}};
    expected["ELEMENT"] = {{"NAME", text("Project & <1>")},
                           {"DESCRIPTION", text("first line\nsecond line")},
                           {"PARENTID", text("ws-1")},
                           {"PARENTTYPE", text("WORKSPACE")}};
    const std::string secret = filled ? kEnciphered : "";
    expected["PASSWORD"] = {{"PASSWORD", secret},
                            {"VALID_FOR_TCPIP", filled ? "TRUE" : "FALSE"},
                            {"VALID_FOR_MODEM", filled ? "TRUE" : "FALSE"}};
    expected["GUEST_PASSWORD"] = {{"GUEST_PASSWORD", secret}};
    const Children ip = {{"IP", text("192.0.2.1")}, {"PORT", text("4001")}, {"PASSWORD", secret}};
    const Children telephone = {{"TELEPHONE", text("0441234567")}, {"PASSWORD", secret}};
    Children modem = telephone;
    modem += {{"COM", text("COM3")}, {"BAUD", text("57600")}, {"MODEMINIT", text("AT&F")}};
    Children serial = ip;
    serial += {{"TELEPHONE", text("0441234567")}};
    Children proxy = ip;
    proxy += {{"USER", text("proxy-user")}, {"DEVICENUM", filled ? "17" : "0"}};
    const Children kinds[7] = {ip, telephone, modem, serial, proxy, modem, {}};
    for (int i = 0; i < 7; ++i)
        expected["CONNECTION[" + Number(i) + "]"] = kinds[i];
    expected["TCP_IP_PROPERTY"] = {{"HOSTNAME", text("box")},
                                   {"DHCP", filled ? "TRUE" : "FALSE"},
                                   {"DOMAIN", text("example.org")},
                                   {"NAMESERVER", text("192.0.2.53")},
                                   {"DEFAULTIP", text("192.0.2.10")},
                                   {"DEFAULTROUTER", text("192.0.2.1")},
                                   {"DEFAULTNETMASK", text("255.255.255.0")},
                                   {"ACTIVEIP", text("198.51.100.10")},
                                   {"ACTIVEROUTER", text("198.51.100.1")},
                                   {"ACTIVENETMASK", text("255.255.0.0")},
                                   {"MACADDRESS", text("00:0A:0B:0C:0D:0E")}};
    Children& targets = expected["TCP_IP_TARGETS"];
    for (const char* field : {"ADDRESS", "PORT", "NAME"}) {
        for (int n = 1; n <= 3; ++n) {
            const std::string value = std::string(field) == "ADDRESS" ? "10.0.0." + Number(n)
                                      : std::string(field) == "PORT"  ? "500" + Number(n)
                                                                      : "Receiver " + Number(n);
            targets.emplace_back(field + Number(n), filled ? value : "");
        }
    }
    expected["TELEPHONE_TARGETS"] = {{"NUMBER1", text("0441")},
                                     {"NUMBER2", text("0442")},
                                     {"NUMBER3", text("0443")},
                                     {"NAME1", text("Phone 1")},
                                     {"NAME2", text("Phone 2")},
                                     {"NAME3", text("Phone 3")},
                                     {"SMS_GATEWAY", filled ? "098765432109" : kSmsCentre},
                                     {"PROTOCOL", filled ? "GSM" : "UCP"}};
    expected["EMAIL_TARGETS"] = {{"EMAIL_TO1", text("a@example.org")},
                                 {"EMAIL_TO2", text("b@example.org")},
                                 {"EMAIL_TO3", text("c@example.org")},
                                 {"SUBJECT", ""},
                                 {"LOGINNAME", text("mailer")},
                                 {"LOGINPASSWORD", secret},
                                 {"LOGINSERVER", text("smtp.example.org")},
                                 {"EMAIL_FROM", text("box@example.org")},
                                 {"LANGUAGE", text("Englisch")},
                                 {"FORMATS", filled ? "13" : "0"}};
    Children& errors = expected["ERROR_STATES"];
    errors = {{"DURATION_RELAY1", filled ? "30" : "0"}, {"DURATION_RELAY2", filled ? "45" : "0"}};
    const std::vector<std::string> relaySwitches = {
        "HARDWARE_ERROR_RELAY1", "HARDWARE_ERROR_RELAY2", "COMMON_ERROR_RELAY1", "COMMON_ERROR_RELAY2",
        "DEVICE_ERROR_RELAY1",   "DEVICE_ERROR_RELAY2",   "WARNINGS_RELAY1",     "WARNINGS_RELAY2",
        "SIGNAL_AT_RELAY2",      "SIGNAL_AT_RELAY1",      "Check_Email1",        "Check_Email2",
        "Check_Email3",          "Check_TCPIP1",          "Check_TCPIP2",        "Check_TCPIP3",
        "Check_MODEM1",          "Check_MODEM2",          "Check_MODEM3"};
    errors += filled ? Flags(relaySwitches, {0, 3, 4, 7, 9, 11, 13, 15, 18}) : Flags(relaySwitches, {});
    for (int i = 0; i < 17; ++i)
        errors.emplace_back(kErrorInts[i], filled ? Number(i * 3 + 1) : "0");
    expected["MODEM"] = {{"TYPE", filled ? "3" : "255"},
                         {"PIN_MSN", secret},
                         {"BAUD", text("19200")},
                         {"UseGPRS", filled ? "TRUE" : "FALSE"},
                         {"ProviderAPN", text("apn.example")},
                         {"ProviderUser", text("gprs-user")},
                         {"ProviderPass", secret},
                         {"Proxy1", text("proxy1.example")},
                         {"Proxy2", text("proxy2.example")},
                         {"Proxy1Port", filled ? "8080" : "0"},
                         {"Proxy2Port", filled ? "8081" : "0"}};
    expected["ROUTER"] = {{"PORT", filled ? "1502" : "502"},          {"SPEED", filled ? "115200" : "19200"},
                          {"PARITY", filled ? "Even[E]" : "None[N]"}, {"UDP_SLAVE", filled ? "TRUE" : "FALSE"},
                          {"RS485_SLAVE", filled ? "TRUE" : "FALSE"}, {"RS485ByteOrder", filled ? "1" : "0"},
                          {"UDPByteOrder", filled ? "2" : "0"},       {"TCPWriteRegValType", filled ? "1" : "0"},
                          {"TCPReadRegValType", filled ? "2" : "0"},  {"RS485WriteRegValType", "0"},
                          {"RS485ReadRegValType", filled ? "1" : "0"}};
    Children& adc = expected["AD_CONVERTER"];
    Children& counter = expected["COUNTER"];
    Children& temp = expected["TEMP_SENSOR"];
    counter = filled
                  ? Flags({"INPUT1_TYPE_TARIFF", "INPUT3_TYPE_TARIFF", "INPUT5_TYPE_TARIFF", "INPUT7_TYPE_SYNCHRON"},
                          {0, 2, 3})
                  : Repeat({"INPUT1_TYPE_TARIFF", "INPUT3_TYPE_TARIFF", "INPUT5_TYPE_TARIFF", "INPUT7_TYPE_SYNCHRON"},
                           "FALSE");
    const auto shortest = [](double value) { return zuk::XmlText::Format(value); };
    for (const char* group : {"TYPE", "RANGE", "UNIT", "OFFSET", "FACTOR"}) {
        for (int n = 1; n <= 8; ++n) {
            const std::string g = group;
            const std::string value = g == "TYPE"     ? (filled ? (n % 2 == 1 ? "CURRENT" : "VOLTAGE") : "VOLTAGE")
                                      : g == "RANGE"  ? (filled ? kRanges[(n - 1) % 5] : "0...10V")
                                      : g == "UNIT"   ? (filled ? "unit" + Number(n) : "")
                                      : g == "OFFSET" ? (filled ? shortest(AdcOffset(n)) : "0")
                                                      : (filled ? shortest(AdcFactor(n)) : "1");
            adc.emplace_back(Input(n, group), value);
        }
    }
    for (int n = 1; n <= 8; ++n)
        counter.emplace_back(Input(n, "UNIT"), filled ? "m3-" + Number(n) : "");
    for (int n = 1; n <= 8; ++n)
        counter.emplace_back(Input(n, "FACTOR"), filled ? shortest(n * 0.5) : "1");
    for (int n = 1; n <= 8; ++n)
        counter.emplace_back(Input(n, "VALUE"), filled ? shortest(n * 100 + 0.25) : "1");
    for (int n = 1; n <= 8; ++n)
        temp.emplace_back(Input(n, "CABLE_LONG"), filled ? Number(n * 10) : "0");
    for (int n = 1; n <= 8; ++n)
        temp.emplace_back(Input(n, "CABLE_WIDTH"), filled ? shortest(n * 0.25) : "0");
    for (int n = 1; n <= 8; ++n)
        temp.emplace_back(Input(n, "CABLE_OFFSET"), filled ? shortest(-n * 0.125) : "0");
    expected["TIME"] = {{"TIME_ZONE", filled ? "-300" : "60"},
                        {"DISPLAY_TIME_ZONE", filled ? "17" : "0"},
                        {"SNTP1", text("ntp1.example")},
                        {"SNTP2", ""},
                        {"SNTP3", text("ntp3.example")},
                        {"SNTP4", ""},
                        {"SNTP1Protocol", text("3")},
                        {"SNTP2Protocol", ""},
                        {"SNTP3Protocol", text("1")},
                        {"SNTP4Protocol", ""},
                        {"AUTO_CORRECTION", filled ? "TRUE" : "FALSE"},
                        {"USE_SNTP", filled ? "FALSE" : "TRUE"},
                        {"SUMMER_TIME", filled ? "TRUE" : "FALSE"},
                        {"ADAPTIVE_TIME_CORRECTION", filled ? "TRUE" : "FALSE"},
                        {"LAST_TIME_SET", kDefaultDate},
                        {"LAST_TIME_CORRECTION", kDefaultDate},
                        {"SECONDS_PER_DAY", filled ? "-1.5" : "0"}};
    expected["RELAY"] = {{"RELAY1", filled ? "TRUE" : "FALSE"}, {"RELAY2", "FALSE"}};
    for (int n = 1; n <= 8; ++n)
        expected["STATE"].emplace_back(Input(n, "STATE"), filled ? Number(n * 11) : "0");
    return expected;
}

// The values that the file must not hold and the getters must return.
void ExpectFilledGetters(RecordSet& set) {
    EXPECT_EQ(set.element.GetId(), "id \"1\" & <2>");
    EXPECT_EQ(set.element.GetName(), "Project & <1>");
    EXPECT_EQ(set.element.GetDescription(), "first line\nsecond line");
    EXPECT_EQ(set.element.GetParentId(), "ws-1");
    EXPECT_EQ(set.password.GetPassword(), "admin-secret");
    EXPECT_EQ(set.guestPassword.GetPassword(), "guest-secret");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(set.connections[i].GetPassword(), "conn-secret") << kConnectionTypes[i];
    EXPECT_EQ(set.connections[4].GetUser(), "proxy-user");
    EXPECT_EQ(set.connections[4].GetDeviceNum(), 17);
    EXPECT_EQ(set.connections[2].GetModemInit(), "AT&F");
    const CVARDOTcpIp& tcpIp = *set.tcpIp.get();
    EXPECT_TRUE(tcpIp.IsDHCP());
    EXPECT_EQ(tcpIp.GetDefaultRouter(), "192.0.2.1");
    EXPECT_EQ(tcpIp.GetDefaultNetmask(), "255.255.255.0");
    EXPECT_EQ(tcpIp.GetActiveNetmask(), "255.255.0.0");
    EXPECT_EQ(tcpIp.GetMacAddress(), "00:0A:0B:0C:0D:0E");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(set.tcpIpTargets.GetAddress(n), ("10.0.0." + Number(n)).c_str());
        EXPECT_EQ(set.tcpIpTargets.GetName(n), ("Receiver " + Number(n)).c_str());
        EXPECT_EQ(set.telephoneTargets.GetNumber(n), ("044" + Number(n)).c_str());
        EXPECT_EQ(set.telephoneTargets.GetName(n), ("Phone " + Number(n)).c_str());
    }
    EXPECT_EQ(set.tcpIpTargets.GetPort2(), "5002");
    EXPECT_EQ(set.telephoneTargets.GetSmsGateway(), "098765432109");
    EXPECT_EQ(set.emailTargets.GetEmailTo(3), "c@example.org");
    EXPECT_EQ(set.emailTargets.GetLoginPassword(), "mail-secret");
    EXPECT_EQ(set.emailTargets.GetFormats(), 13);
    EXPECT_EQ(set.errorState.GetDurationRelay(1), "45");
    EXPECT_TRUE(set.errorState.IsSignalAtRelay(0));
    EXPECT_FALSE(set.errorState.IsSignalAtRelay(1));
    EXPECT_TRUE(set.errorState.IsCheckModem3());
    EXPECT_EQ(set.errorState.GetAliveMsgsPDay(), 49);
    EXPECT_EQ(set.modem.GetTypeChar(), 3);
    EXPECT_EQ(set.modem.GetPinMsn(), "4711");
    EXPECT_EQ(set.modem.GetProviderPass(), "gprs-secret");
    EXPECT_TRUE(set.modem.IsUseGPRS());
    EXPECT_EQ(set.modem.GetProxy2Port(), 8081);
    EXPECT_EQ(set.router.GetParity(), "Even[E]");
    EXPECT_TRUE(set.router.IsRS485Slave());
    EXPECT_EQ(set.router.GetRS485ReadRegValType(), 1);
    for (int i = 0; i < 8; ++i) {
        const int n = i + 1;
        EXPECT_EQ(set.adConverter.GetInputRange(i), kRanges[i % 5]);
        EXPECT_EQ(set.adConverter.GetInputUnit(i), ("unit" + Number(n)).c_str());
        EXPECT_EQ(set.adConverter.GetInputOffset(i), AdcOffset(n));
        EXPECT_EQ(set.adConverter.GetInputFactor(i), AdcFactor(n));
        EXPECT_EQ(set.counter.GetInputUnit(i), ("m3-" + Number(n)).c_str());
        EXPECT_EQ(set.counter.GetInputFactor(i), n * 0.5);
        EXPECT_EQ((set.counter.*kCntValue[i])(), n * 100 + 0.25);
        EXPECT_EQ((set.tempSensor.*kTmpLong[i])(), n * 10);
        EXPECT_EQ((set.tempSensor.*kTmpWidth[i])(), n * 0.25);
        EXPECT_EQ(set.tempSensor.GetInputCableOffset(i), -n * 0.125);
        EXPECT_EQ((set.state.*kStaGet[i])(), n * 11);
    }
    EXPECT_EQ(set.counter.IsInputTypeTariffOrSynchron(7), TRUE);
    EXPECT_EQ(set.counter.IsInputTypeTariffOrSynchron(3), FALSE);
    EXPECT_EQ(set.time.GetTimeZone(), -300);
    EXPECT_EQ(set.time.GetDisplayTimeZone(), 17);
    EXPECT_TRUE(set.time.IsAdaptiveTimeCorrection());
    EXPECT_FALSE(set.time.IsUseSntp());
    EXPECT_EQ(set.time.GetSecondsPerDay(), -1.5);
    CStringArray servers;
    EXPECT_TRUE(set.time.GetSntpServers(servers));
    ASSERT_EQ(servers.GetSize(), 2);
    EXPECT_EQ(servers[1], "ntp3.example");
    EXPECT_TRUE(set.relay.GetRelay1());
    EXPECT_FALSE(set.relay.GetRelay2());
}

class ModelFile : public ::testing::Test {
protected:
    void SetUp() override {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\ostrel\\Dodevovadiva-Rezozav\\Settings", 0, nullptr, 0,
                                 KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "SmsGateway", 0, REG_SZ, reinterpret_cast<const BYTE*>(kSmsCentre), 13);
        RegCloseKey(key);
    }
    std::string Path(const char* name) const { return m_config.Folder() + "/" + name; }

    // FRESH at depth 1 with its records at depth 2, FILLED two levels further down.
    static void Build(modeltest::Tree& root, RecordSet& fresh, RecordSet& filled) {
        fresh.AddTo(root.AddTree("FRESH"));
        filled.AddTo(root.AddTree("OUTER").AddTree("FILLED"));
    }

    apptest::ScopedConfigHome m_config;
};

TEST_F(ModelFile, RecordsWriteWhatIndependentParsersReadAndReadBackWhole) {
    RecordSet fresh;
    RecordSet filled;
    Fill(filled);
    modeltest::Tree root;
    Build(root, fresh, filled);
    const std::string path = Path("model.xml");
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").WriteDataFile(path.c_str(), "Device_Manager", true, false));
    ASSERT_TRUE(modeltest::XmllintAccepts(path));
    const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
    ASSERT_TRUE(parsed.ok);

    const std::string bytes = modeltest::ReadFileBytes(path);
    for (const std::string& clear : kClearPasswords)
        EXPECT_EQ(bytes.find(clear), std::string::npos) << clear << " stands in the file";

    for (const auto& [container, isFilled] : {std::pair{"/FRESH[0]", false}, {"/OUTER[0]/FILLED[0]", true}}) {
        for (const auto& [record, children] : Expected(isFilled)) {
            const std::string step = record.find('[') == std::string::npos ? record + "[0]" : record;
            const auto found = parsed.children.find(std::string(container) + "/" + step);
            Children read = found != parsed.children.end() ? found->second : Children();
            for (std::size_t i = 0; i < read.size() && i < children.size(); ++i) {
                if (children[i].second == kEnciphered && !read[i].second.empty())
                    read[i].second = kEnciphered;
            }
            EXPECT_EQ(read, children) << container << "/" << step;
        }
        const auto& attributes = parsed.attributes;
        for (int i = 0; i < 7; ++i) {
            const std::string connection = std::string(container) + "/CONNECTION[" + Number(i) + "]";
            const auto found = attributes.find(connection);
            ASSERT_NE(found, attributes.end()) << connection;
            EXPECT_EQ(found->second, (std::map<std::string, std::string>{{"TYPE", kConnectionTypes[i]}}));
        }
    }
    EXPECT_EQ(parsed.attributes.at("/OUTER[0]/FILLED[0]/ELEMENT[0]").at("ID"), "id \"1\" & <2>");

    // The Part's attribute form, APPINFO at column 0 with its children one level below the
    // level it was given (3 here), the filled element's ID escaped.
    EXPECT_NE(bytes.find("\n\t\t<CONNECTION TYPE = \"TCP_IP\">\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n<APPINFO>\n\t\t\t\t<NAME>TBQ</NAME>\n"), std::string::npos);
    EXPECT_NE(bytes.find("</COPYRIGHT>\n</APPINFO>\n"), std::string::npos);
    EXPECT_NE(bytes.find("<ELEMENT ID = \"id &quot;1&quot; &amp; &lt;2&gt;\">"), std::string::npos);

    // Read into fresh records whose in-memory values the file does not hold.
    RecordSet readFresh;
    RecordSet readFilled;
    for (int i = 0; i < 8; ++i) {
        (readFilled.adConverter.*kAdcSetMeasured[i])(i + 0.5);
        (readFilled.tempSensor.*kTmpSetMeasured[i])(20.0 + i);
    }
    readFilled.modem.SetBlackAndWhiteList("+0441\n-0442");
    readFilled.modem.PreSharedKey = "psk";
    modeltest::Tree readRoot;
    Build(readRoot, readFresh, readFilled);
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").ReadDataFile(path.c_str(), true));
    ExpectFilledGetters(readFilled);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ((readFilled.adConverter.*kAdcMeasured[i])(), i + 0.5);
        EXPECT_EQ((readFilled.tempSensor.*kTmpMeasured[i])(), 20.0 + i);
        EXPECT_EQ((readFresh.tempSensor.*kTmpMeasured[i])(), -999.0);
    }
    EXPECT_EQ(readFilled.modem.GetBlackAndWhiteList(), "+0441\n-0442");
    EXPECT_EQ(readFilled.modem.PreSharedKey, "psk");

    std::string again;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").WriteDataString(again, "Device_Manager", true, false));
    EXPECT_EQ(again, bytes);
}

TEST_F(ModelFile, TruncatedFileReadsAsAFailureAndLeavesTheRecordsAlone) {
    RecordSet fresh;
    RecordSet filled;
    Fill(filled);
    modeltest::Tree root;
    Build(root, fresh, filled);
    std::string document;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&root, "1.0").WriteDataString(document, "Device_Manager", true, false));
    const std::string path = Path("truncated.xml");
    modeltest::WriteFileBytes(path, document.substr(0, document.size() * 2 / 3));

    RecordSet readFresh;
    RecordSet readFilled;
    Fill(readFilled);
    readFilled.router.SetPort("7777");
    readFilled.time.SetTimeZone(120);
    modeltest::Tree readRoot;
    Build(readRoot, readFresh, readFilled);
    std::string before;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").WriteDataString(before, "Device_Manager", true, false));
    EXPECT_FALSE(zuk::CXmlTreeBuilder(&readRoot, "1.0").ReadDataFile(path.c_str(), true));
    std::string after;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&readRoot, "1.0").WriteDataString(after, "Device_Manager", true, false));
    EXPECT_EQ(after, before);
    EXPECT_EQ(readFilled.router.GetPort(), "7777");
    EXPECT_EQ(readFilled.time.GetTimeZone(), 120);
}

} // namespace
