/*
 * Turns the configuration of a device into text records, from the passwords through network,
 * targets and time to the device information and constants. Write fetches the configuration
 * collection and calls one writer per group; the writers test their own records for null and leave
 * out what is absent, except for the global timer, which Write tests itself. A writer gathers its
 * values as labelled fields in a CVARDOAutoDocFields chain and sends the finished text through
 * WriteRecord, which puts the area in front. Codes such as time zone, modem type or day type
 * become text on the way, through the application core, the conversions object or DayTypeName.
 */
#include "app/ui/autodoc/CVARDOAutoDocConfigSection.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "app/ui/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"
#include "app/ui/framework/WeekDayTexts.h"

#include <cstdlib>

namespace {

using ConfigFields = CVARDOAutoDocFields;

// The targets of each kind are numbered 1 to 3.
constexpr int kTargetCount = 3;
// The error states of the two relays are the global variables 65011 and 65012.
constexpr int kFirstErrorStateId = 65011;
constexpr int kErrorStateRelays = 2;
// The day types 7 to 15 are the time programs T1 to T9.
constexpr int kWeekDayTypes = 7;
// One past the highest day type: ids 0 to 6 are week days and 7 to 15 time programs, so 16 itself
// is already out of range.
constexpr int kDayTypes = 16;

CString ConfigText(UINT id) {
    return vardo::LoadText(id);
}

// "<label> <n>", as the numbered fields and tags read.
CString ConfigNumbered(const CString& label, int number) {
    return label + " " + ConfigFields::Number(number);
}

// "<first> <second>"
CString ConfigJoined(UINT first, UINT second) {
    return ConfigText(first) + " " + ConfigText(second);
}

// The ports have one getter per target instead of one that takes a number, so this table of member
// function pointers gives the loop in WriteTargets something to index. Entry n - 1 must be the
// getter of target n, or a port would be printed beside the address of another target.
CString (CVARDOTcpIpTargets::*const kTcpIpTargetPorts[kTargetCount])() const = {
    &CVARDOTcpIpTargets::GetPort1, &CVARDOTcpIpTargets::GetPort2, &CVARDOTcpIpTargets::GetPort3};

// The SNTP servers and their protocols, 1 to 4.
CString (CVARDOTime::*const kSntpServers[])() const = {&CVARDOTime::GetSntp1, &CVARDOTime::GetSntp2,
                                                       &CVARDOTime::GetSntp3, &CVARDOTime::GetSntp4};
// Runs parallel to kSntpServers: the same index must mean the same server in both tables.
// WriteTime reads the indexes 0 to 3 of each, so both need four entries, and a change in length
// has to be made in that loop as well.
CString (CVARDOTime::*const kSntpProtocols[])() const = {&CVARDOTime::GetSntp1Protocol, &CVARDOTime::GetSntp2Protocol,
                                                         &CVARDOTime::GetSntp3Protocol, &CVARDOTime::GetSntp4Protocol};

// The device information texts in the order of the documentation, with their labels.
struct InfoField {
    UINT label;
    CString (CVARDOInfo::*text)() const;
    // Put directly behind the text, with no blank between: a text of 12 with the unit [MB] reads
    // 12[MB].
    const char* unit;
};
// The order of the lines is the order of the fields in the record. It does not follow the numbers
// in the getters' names: the record opens with text 2 and closes with text 1, so sorting the lines
// by getter would change the document.
const InfoField kInfoFields[] = {
    {IDS_VARDO_TYPE, &CVARDOInfo::GetInfoText2, ""},
    {IDS_VARDO_FIRMWARE, &CVARDOInfo::GetInfoText4, ""},
    {IDS_VARDO_HKV_MANUFACTURER, &CVARDOInfo::GetInfoText7, ""},
    {IDS_VARDO_SERIAL_NUMBER, &CVARDOInfo::GetInfoText8, ""},
    {IDS_VARDO_OPTIONS, &CVARDOInfo::GetInfoText3, ""},
    {IDS_VARDO_ACTIVE_INSTRUCTION_LIST, &CVARDOInfo::GetInfoText9, "[B]"},
    {IDS_VARDO_SAVED_INSTRUCTION_LIST, &CVARDOInfo::GetInfoText11, "[B]"},
    {IDS_VARDO_COLUMN_VERSION, &CVARDOInfo::GetInfoText12, ""},
    {IDS_VARDO_IO24_COLUMN_FLASH, &CVARDOInfo::GetInfoText10, "[MB]"},
    {IDS_VARDO_ERROR, &CVARDOInfo::GetInfoText1, ""},
};

} // namespace

CString CVARDOAutoDocConfigSection::DayTypeName(int typeId) {
    // The check also guards the array access below: without it a negative id would pass the week
    // day test and index kWeekDayTexts out of bounds.
    if (typeId < 0 || typeId >= kDayTypes)
        return CString();
    const CString sameAs = ConfigText(IDS_VARDO_SAME_AS) + " ";
    if (typeId < kWeekDayTypes)
        return sameAs + ConfigText(vardo::kWeekDayTexts[typeId]);
    // The first time program follows the last week day, so type 7 gives 7 - 7 + 1 = 1 and reads
    // T1, while type 15 gives 9 and reads T9.
    return sameAs + "T" + ConfigFields::Number(typeId - kWeekDayTypes + 1);
}

bool CVARDOAutoDocConfigSection::Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    const CVARDOConfigurationCollection* configuration = device.GetConfigurationCollection();
    // Tested before the first writer runs, so a return of false also means that no record of this
    // section has gone out.
    if (configuration == nullptr) {
        vardo::LogFailure("CMainFrame::OnDeviceAutoDocumentation - Failed to get configuration collection from "
                          "connected device");
        return false;
    }
    WritePasswords(output, *configuration);
    WriteNetwork(output, *configuration);
    WriteTargets(output, *configuration);
    WriteErrorStates(output, *configuration);
    WriteTime(output, *configuration);
    // The writer of the timer takes a reference, so the test for null has to happen before the
    // call. The other writers get the whole collection and look for their records themselves.
    if (const CVARDOGlobalTimer* timer = configuration->GetGlobalTimer())
        WriteGlobalTimer(output, *timer);
    WriteDevice(output, *configuration);
    // True says that the collection was there, not that any record was written.
    return true;
}

// Puts the configuration text in the first column, so that the writers pass only tab, tag and
// value and the area is named in one place.
void CVARDOAutoDocConfigSection::WriteRecord(CVARDOAutoDocOutput& output, const CString& tab, const CString& tag,
                                             const CString& value) {
    output.WriteRecord({ConfigText(IDS_VARDO_CONFIGURATION), tab, tag, value});
}

// The passwords themselves are never written.
void CVARDOAutoDocConfigSection::WritePasswords(CVARDOAutoDocOutput& output,
                                                const CVARDOConfigurationCollection& configuration) {
    // One text serves both records. It is built without looking at either password object, whose
    // presence alone decides below, so the value column shows nothing of a password, not even its
    // length.
    const CString masked = ConfigFields::Field(IDS_VARDO_PASSWORD, ConfigFields::Masked());
    if (configuration.GetPassword() != nullptr)
        WriteRecord(output, ConfigText(IDS_VARDO_PASSWORD), ConfigJoined(IDS_VARDO_DEVICE, IDS_VARDO_PASSWORD), masked);
    if (configuration.GetGuestPassword() != nullptr)
        WriteRecord(output, ConfigText(IDS_VARDO_GUEST_PASSWORD),
                    ConfigJoined(IDS_VARDO_DEVICE, IDS_VARDO_GUEST_PASSWORD), masked);
}

void CVARDOAutoDocConfigSection::WriteNetwork(CVARDOAutoDocOutput& output,
                                              const CVARDOConfigurationCollection& configuration) {
    // The TCP/IP settings come in an NYXAutoRelease object, not as a plain pointer like the router
    // below. Keeping it in a local variable keeps the holder alive while the fields are read
    // through it.
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration.GetTcpIp();
    // The double negation turns the holder into a plain bool for the test. The default and the
    // active addresses then go into the same record, with the DHCP switch between them.
    if (!!tcpIp)
        WriteRecord(output, ConfigText(IDS_VARDO_DEVICE_KIND_TCP_IP),
                    ConfigJoined(IDS_VARDO_DEVICE_KIND_TCP_IP, IDS_VARDO_OPTIONS),
                    ConfigFields()
                        .Add(IDS_VARDO_COLUMN_NAME, tcpIp->GetHostName())
                        .Add(IDS_VARDO_COLUMN_DOMAIN, tcpIp->GetDomain())
                        .Add(IDS_VARDO_COLUMN_DNS_SERVER, tcpIp->GetNameServer())
                        .Add(IDS_VARDO_COLUMN_ALTERNATIVE_IP, tcpIp->GetDefaultIP())
                        .Add(IDS_VARDO_COLUMN_SUBNET_MASK, tcpIp->GetDefaultNetmask())
                        .Add(IDS_VARDO_COLUMN_DEFAULT_GATEWAY, tcpIp->GetDefaultRouter())
                        .Add(IDS_VARDO_COLUMN_DHCP, ConfigFields::OnOff(tcpIp->IsDHCP()))
                        .Add(IDS_VARDO_COLUMN_CURRENT_IP, tcpIp->GetActiveIP())
                        .Add(IDS_VARDO_COLUMN_CURRENT_SUBNET_MASK, tcpIp->GetActiveNetmask())
                        .Add(IDS_VARDO_COLUMN_CURRENT_GATEWAY, tcpIp->GetActiveRouter())
                        .Add(IDS_VARDO_COLUMN_MAC, tcpIp->GetMacAddress())
                        .Text());
    // The router has a test of its own, so its record is written even when the TCP/IP settings are
    // absent.
    if (const CVARDORouter* router = configuration.GetRouter())
        WriteRecord(output, ConfigText(IDS_VARDO_ROUTER), ConfigJoined(IDS_VARDO_ROUTER, IDS_VARDO_OPTIONS),
                    ConfigFields()
                        .Add(IDS_VARDO_UDP_SLAVE, ConfigFields::OnOff(router->IsUdpSlave()))
                        .Add(IDS_VARDO_RS485_SLAVE, ConfigFields::OnOff(router->IsRS485Slave()))
                        .Add(IDS_VARDO_PORT, router->GetPort())
                        .Add(IDS_VARDO_SPEED, router->GetSpeed())
                        .Add(IDS_VARDO_PARITY, router->GetParity())
                        .Text());
}

void CVARDOAutoDocConfigSection::WriteTargets(CVARDOAutoDocOutput& output,
                                              const CVARDOConfigurationCollection& configuration) {
    // Starts with a blank because it is appended to a tab title: each tag below is the title of
    // its tab followed by the options text.
    const CString options = " " + ConfigText(IDS_VARDO_OPTIONS);
    if (const CVARDOEmailTargets* email = configuration.GetEmailTargets()) {
        ConfigFields fields;
        // The count starts at 1 because the getter and the printed label both take the target
        // number itself.
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(IDS_VARDO_EMAIL), n), email->GetEmailTo(n));
        // The account data exists once for the three targets and therefore follows the loop. The
        // mask takes the place of the log-in password, which is not read from the record.
        fields.Add(IDS_VARDO_COLUMN_NAME, email->GetLoginName())
            .Add(IDS_VARDO_PASSWORD, ConfigFields::Masked())
            .Add(IDS_VARDO_SERVER, email->GetLoginServer())
            .Add(IDS_VARDO_SENDER, email->GetEmailFrom())
            .Add(IDS_VARDO_LANGUAGE, email->GetLanguage());
        const CString tab = ConfigJoined(IDS_VARDO_EMAIL, IDS_VARDO_TARGETS);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
    if (const CVARDOTcpIpTargets* tcpIp = configuration.GetTcpIpTargets()) {
        ConfigFields fields;
        // One number serves two ways of counting: labels, address and name take n, the port table
        // takes n - 1. For n = 3 the port comes from entry 2, which is GetPort3.
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(IDS_VARDO_DEVICE_KIND_TCP_IP), n), tcpIp->GetAddress(n))
                .Add(ConfigNumbered(ConfigText(IDS_VARDO_PORT), n), (tcpIp->*kTcpIpTargetPorts[n - 1])())
                .Add(ConfigNumbered(ConfigText(IDS_VARDO_COLUMN_NAME), n), tcpIp->GetName(n));
        const CString tab = ConfigJoined(IDS_VARDO_DEVICE_KIND_TCP_IP, IDS_VARDO_TARGETS);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
    if (const CVARDOTelephoneTargets* telephone = configuration.GetTelephoneTargets()) {
        ConfigFields fields;
        // Number and name repeat for each target, while the SMS gateway and the protocol are
        // single values and are added after the loop.
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(IDS_VARDO_TELEPHONE), n), telephone->GetNumber(n))
                .Add(ConfigNumbered(ConfigText(IDS_VARDO_COLUMN_NAME), n), telephone->GetName(n));
        fields.Add("SMS " + ConfigText(IDS_VARDO_COLUMN_DEFAULT_GATEWAY), telephone->GetSmsGateway())
            .Add(IDS_VARDO_PROTOCOL, telephone->GetProtocol());
        const CString tab = ConfigJoined(IDS_VARDO_TELEPHONE, IDS_VARDO_TARGETS);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
}

void CVARDOAutoDocConfigSection::WriteErrorStates(CVARDOAutoDocOutput& output,
                                                  const CVARDOConfigurationCollection& configuration) {
    const CVARDOErrorState* errors = configuration.GetErrorState();
    if (errors == nullptr)
        return;
    // The getters count the relays from 0, but the document shows them in two other forms. For
    // relay 1 the tag carries the id 65011 + 1 = 65012 and the signal field is labelled R2.
    for (int relay = 0; relay < kErrorStateRelays; ++relay)
        WriteRecord(output, ConfigText(IDS_VARDO_STATE),
                    ConfigNumbered(ConfigText(IDS_VARDO_COLUMN_ID), kFirstErrorStateId + relay),
                    ConfigFields()
                        .Add(IDS_VARDO_SIGNALLING, errors->GetDurationRelay(relay) + "[s]")
                        .Add("R" + ConfigFields::Number(relay + 1), ConfigFields::OnOff(errors->IsSignalAtRelay(relay)))
                        .Add(IDS_VARDO_HARDWARE_ERROR, ConfigFields::OnOff(errors->IsHardwareErrorRelay(relay)))
                        .Add(IDS_VARDO_COMMON_ERROR, ConfigFields::OnOff(errors->IsCommonErrorRelay(relay)))
                        .Add(IDS_VARDO_FIELD_DEVICE_ERROR, ConfigFields::OnOff(errors->IsDeviceErrorRelay(relay)))
                        .Add(IDS_VARDO_WARNINGS, ConfigFields::OnOff(errors->IsWarningsRelay(relay)))
                        .Text());
}

// With SNTP the four servers and their protocols stand between the summer time and the zone.
void CVARDOAutoDocConfigSection::WriteTime(CVARDOAutoDocOutput& output,
                                           const CVARDOConfigurationCollection& configuration) {
    const CVARDOTime* time = configuration.GetTime();
    if (time == nullptr)
        return;
    ConfigFields fields;
    fields.Add(IDS_VARDO_CORRECT, ConfigFields::OnOff(time->IsAutoCorrection()))
        .Add(IDS_VARDO_DRIFT_PER_DAY, ConfigFields::Fixed(time->GetSecondsPerDay(), 6) + "[s]")
        .Add(IDS_VARDO_SUMMER_TIME, ConfigFields::OnOff(time->IsSummerTime()));
    // Without SNTP the server fields are left out altogether, not shown empty, so the record is
    // eight fields shorter.
    if (time->IsUseSntp()) {
        for (int n = 1; n <= 4; ++n) {
            // The protocol getters return text while the lookup takes a number. For text that does
            // not begin with a number atoi returns 0, so an empty protocol is looked up as
            // protocol 0.
            const int protocol = std::atoi((time->*kSntpProtocols[n - 1])().GetString());
            fields.Add(ConfigNumbered(ConfigText(IDS_VARDO_IP), n), (time->*kSntpServers[n - 1])())
                .Add(ConfigNumbered(ConfigText(IDS_VARDO_PROTOCOL), n), m_app.GetTimeProtocolText(protocol));
        }
    }
    // Added after the optional block, so that the time zone closes the record with and without
    // SNTP.
    fields.Add(IDS_VARDO_DEVICE_TIME_ZONE, m_app.GetTimeZoneText(static_cast<int>(time->GetTimeZone())));
    WriteRecord(output, ConfigText(IDS_VARDO_TIME), ConfigJoined(IDS_VARDO_TIME, IDS_VARDO_OPTIONS), fields.Text());
}

// The lines are asked by their index texts 1 to n; a line under another index is not found.
void CVARDOAutoDocConfigSection::WriteGlobalTimer(CVARDOAutoDocOutput& output, const CVARDOGlobalTimer& timer) {
    // Week lines and special days share this tab, whose title joins both names; the tag of a
    // record tells which of the two it is.
    const CString tab = ConfigText(IDS_VARDO_TIME_PROGRAM) + "/" + ConfigText(IDS_VARDO_SPECIAL_DAYS);
    // The count limits the index texts that are asked for: with a count of 3 these are 1, 2 and 3.
    // A null answer skips that number and the loop goes on with the next.
    for (int i = 0; i < timer.GetWeekValueConfigCount(); ++i) {
        const CVARDOWeekTimerValueConfig* line = timer.GetWeekValueConfigWithIndex(ConfigFields::Number(i + 1));
        if (line == nullptr)
            continue;
        ConfigFields fields;
        fields.Add(IDS_VARDO_COLUMN_ID, ConfigFields::Number(line->GetTimerId()))
            .Add(IDS_VARDO_COLUMN_NAME, line->GetName())
            .Add(IDS_VARDO_COLUMN_VALUE, line->GetValue())
            .Add(IDS_VARDO_TIME, m_conversions.GetTimeText(line->GetTime()));
        // Each day and each program gets an on/off field, chosen or not, so the records of the
        // week lines all have the same fields in the same places.
        for (int day = 0; day < CVARDOWeekTimerValueConfig::kDays; ++day)
            fields.Add(vardo::kWeekDayTexts[day], ConfigFields::OnOff(line->IsDay(day)));
        // Program 0 is labelled T1, the same numbering that DayTypeName uses for the day types
        // from 7 on. Both have to change together, or a special day would point to the wrong
        // program.
        for (int program = 0; program < CVARDOWeekTimerValueConfig::kTimers; ++program)
            fields.Add("T" + ConfigFields::Number(program + 1), ConfigFields::OnOff(line->IsTimer(program)));
        WriteRecord(output, tab, ConfigText(IDS_VARDO_TIME_PROGRAM), fields.Text());
    }
    // The special days have a count of their own, and their index texts start at 1 again, whatever
    // the week lines above used.
    for (int i = 0; i < timer.GetDayValueConfigCount(); ++i) {
        const CVARDODayTimerValueConfig* line = timer.GetDayValueConfigWithIndex(ConfigFields::Number(i + 1));
        if (line == nullptr)
            continue;
        // A type id outside 0 to 15 gives an empty type text; the record with its date is still
        // written.
        WriteRecord(output, tab, ConfigText(IDS_VARDO_SPECIAL_DAYS),
                    ConfigFields()
                        .Add(IDS_VARDO_DAY, m_conversions.GetDateText(line->GetDate()))
                        .Add(IDS_VARDO_TYPE, DayTypeName(line->GetTypeId()))
                        .Text());
    }
}

void CVARDOAutoDocConfigSection::WriteDevice(CVARDOAutoDocOutput& output,
                                             const CVARDOConfigurationCollection& configuration) {
    // The cast to BYTE hands the modem type on as an unsigned value from 0 to 255, so a character
    // code above 127 cannot arrive as a negative number. The PIN field shows only the mask.
    if (const CVARDOModem* modem = configuration.GetModem())
        WriteRecord(output, ConfigText(IDS_VARDO_CONNECTION_MODEM),
                    ConfigJoined(IDS_VARDO_CONNECTION_MODEM, IDS_VARDO_OPTIONS),
                    ConfigFields()
                        .Add(IDS_VARDO_TYPE, m_app.GetModemTypeText(static_cast<BYTE>(modem->GetTypeChar())))
                        .Add(IDS_VARDO_PIN_MSN, ConfigFields::Masked())
                        .Add(IDS_VARDO_BAUD, modem->GetBaud())
                        .Text());
    if (const CVARDOInfo* info = configuration.GetInfo()) {
        ConfigFields fields;
        // The loop is driven by the table, so a further information text needs just a line in
        // kInfoFields.
        for (const InfoField& field : kInfoFields)
            fields.Add(field.label, (info->*field.text)() + field.unit);
        WriteRecord(output, ConfigText(IDS_VARDO_INFO), ConfigText(IDS_VARDO_DEVICE_INFO), fields.Text());
    }
    // The constants' record has no tag column.
    if (const NYXConstantsConfigCollection* constants = configuration.GetConstants()) {
        // Each constant gets a record of its own, in the iteration order of the collection, and an
        // empty collection writes none. The entries are dereferenced without a test, so the
        // collection must not hold null. WriteRecord cannot be used here because it always passes
        // a tag.
        for (const auto& [id, constant] : *constants)
            output.WriteRecord({ConfigText(IDS_VARDO_CONFIGURATION), ConfigText(IDS_VARDO_CONSTANTS),
                                ConfigFields()
                                    .Add(IDS_VARDO_COLUMN_ID, ConfigFields::Number(id))
                                    .Add(IDS_VARDO_COLUMN_NAME, constant->GetName())
                                    .Add(IDS_VARDO_COLUMN_VALUE, ConfigFields::Fixed(constant->GetValue(), 6))
                                    .Text()});
    }
}
