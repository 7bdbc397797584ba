#include "app/ui/frame/autodoc/CVARDOAutoDocConfigSection.h"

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
#include "app/ui/frame/autodoc/AutoDocTexts.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocFields.h"
#include "app/ui/frame/autodoc/CVARDOAutoDocOutput.h"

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

CString (CVARDOTcpIpTargets::*const kTcpIpTargetPorts[kTargetCount])() const = {
    &CVARDOTcpIpTargets::GetPort1, &CVARDOTcpIpTargets::GetPort2, &CVARDOTcpIpTargets::GetPort3};

// The SNTP servers and their protocols, 1 to 4.
CString (CVARDOTime::*const kSntpServers[])() const = {&CVARDOTime::GetSntp1, &CVARDOTime::GetSntp2,
                                                       &CVARDOTime::GetSntp3, &CVARDOTime::GetSntp4};
CString (CVARDOTime::*const kSntpProtocols[])() const = {&CVARDOTime::GetSntp1Protocol, &CVARDOTime::GetSntp2Protocol,
                                                         &CVARDOTime::GetSntp3Protocol, &CVARDOTime::GetSntp4Protocol};

// The device information texts in the order of the documentation, with their labels.
struct InfoField {
    UINT label;
    CString (CVARDOInfo::*text)() const;
    const char* unit;
};
const InfoField kInfoFields[] = {
    {autodoc::kType, &CVARDOInfo::GetInfoText2, ""},
    {autodoc::kFirmware, &CVARDOInfo::GetInfoText4, ""},
    {autodoc::kManufacturer, &CVARDOInfo::GetInfoText7, ""},
    {autodoc::kSerialNumber, &CVARDOInfo::GetInfoText8, ""},
    {autodoc::kOptions, &CVARDOInfo::GetInfoText3, ""},
    {autodoc::kActiveInstructionList, &CVARDOInfo::GetInfoText9, "[B]"},
    {autodoc::kSavedInstructionList, &CVARDOInfo::GetInfoText11, "[B]"},
    {autodoc::kVersion, &CVARDOInfo::GetInfoText12, ""},
    {autodoc::kInputFlash, &CVARDOInfo::GetInfoText10, "[kB]"},
    {autodoc::kError, &CVARDOInfo::GetInfoText1, ""},
};

} // namespace

CString CVARDOAutoDocConfigSection::DayTypeName(int typeId) {
    if (typeId < 0 || typeId >= kDayTypes)
        return CString();
    const CString sameAs = ConfigText(autodoc::kSameAs) + " ";
    if (typeId < kWeekDayTypes)
        return sameAs + ConfigText(autodoc::kWeekDays[typeId]);
    return sameAs + "T" + ConfigFields::Number(typeId - kWeekDayTypes + 1);
}

bool CVARDOAutoDocConfigSection::Write(CVARDOAutoDocOutput& output, const CVARDOTroviBox& device) {
    const CVARDOConfigurationCollection* configuration = device.GetConfigurationCollection();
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
    if (const CVARDOGlobalTimer* timer = configuration->GetGlobalTimer())
        WriteGlobalTimer(output, *timer);
    WriteDevice(output, *configuration);
    return true;
}

void CVARDOAutoDocConfigSection::WriteRecord(CVARDOAutoDocOutput& output, const CString& tab, const CString& tag,
                                             const CString& value) {
    output.WriteRecord({ConfigText(autodoc::kConfiguration), tab, tag, value});
}

// The passwords themselves are never written.
void CVARDOAutoDocConfigSection::WritePasswords(CVARDOAutoDocOutput& output,
                                                const CVARDOConfigurationCollection& configuration) {
    const CString masked = ConfigFields::Field(autodoc::kPassword, ConfigFields::Masked());
    if (configuration.GetPassword() != nullptr)
        WriteRecord(output, ConfigText(autodoc::kPassword), ConfigJoined(autodoc::kDevice, autodoc::kPassword), masked);
    if (configuration.GetGuestPassword() != nullptr)
        WriteRecord(output, ConfigText(autodoc::kGuestPassword),
                    ConfigJoined(autodoc::kDevice, autodoc::kGuestPassword), masked);
}

void CVARDOAutoDocConfigSection::WriteNetwork(CVARDOAutoDocOutput& output,
                                              const CVARDOConfigurationCollection& configuration) {
    const NYXAutoRelease<CVARDOTcpIp> tcpIp = configuration.GetTcpIp();
    if (!!tcpIp)
        WriteRecord(output, ConfigText(autodoc::kTcpIp), ConfigJoined(autodoc::kTcpIp, autodoc::kOptions),
                    ConfigFields()
                        .Add(autodoc::kName, tcpIp->GetHostName())
                        .Add(autodoc::kDomain, tcpIp->GetDomain())
                        .Add(autodoc::kDnsServer, tcpIp->GetNameServer())
                        .Add(autodoc::kAlternativeIp, tcpIp->GetDefaultIP())
                        .Add(autodoc::kSubnetMask, tcpIp->GetDefaultNetmask())
                        .Add(autodoc::kStandardGateway, tcpIp->GetDefaultRouter())
                        .Add(autodoc::kDhcp, ConfigFields::OnOff(tcpIp->IsDHCP()))
                        .Add(autodoc::kActiveIp, tcpIp->GetActiveIP())
                        .Add(autodoc::kActiveSubnetMask, tcpIp->GetActiveNetmask())
                        .Add(autodoc::kActiveGateway, tcpIp->GetActiveRouter())
                        .Add(autodoc::kMac, tcpIp->GetMacAddress())
                        .Text());
    if (const CVARDORouter* router = configuration.GetRouter())
        WriteRecord(output, ConfigText(autodoc::kRouter), ConfigJoined(autodoc::kRouter, autodoc::kOptions),
                    ConfigFields()
                        .Add(autodoc::kUdpSlave, ConfigFields::OnOff(router->IsUdpSlave()))
                        .Add(autodoc::kRs485Slave, ConfigFields::OnOff(router->IsRS485Slave()))
                        .Add(autodoc::kPort, router->GetPort())
                        .Add(autodoc::kSpeed, router->GetSpeed())
                        .Add(autodoc::kParity, router->GetParity())
                        .Text());
}

void CVARDOAutoDocConfigSection::WriteTargets(CVARDOAutoDocOutput& output,
                                              const CVARDOConfigurationCollection& configuration) {
    const CString options = " " + ConfigText(autodoc::kOptions);
    if (const CVARDOEmailTargets* email = configuration.GetEmailTargets()) {
        ConfigFields fields;
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(autodoc::kEmail), n), email->GetEmailTo(n));
        fields.Add(autodoc::kName, email->GetLoginName())
            .Add(autodoc::kPassword, ConfigFields::Masked())
            .Add(autodoc::kServer, email->GetLoginServer())
            .Add(autodoc::kSender, email->GetEmailFrom())
            .Add(autodoc::kLanguage, email->GetLanguage());
        const CString tab = ConfigJoined(autodoc::kEmail, autodoc::kTargets);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
    if (const CVARDOTcpIpTargets* tcpIp = configuration.GetTcpIpTargets()) {
        ConfigFields fields;
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(autodoc::kTcpIp), n), tcpIp->GetAddress(n))
                .Add(ConfigNumbered(ConfigText(autodoc::kPort), n), (tcpIp->*kTcpIpTargetPorts[n - 1])())
                .Add(ConfigNumbered(ConfigText(autodoc::kName), n), tcpIp->GetName(n));
        const CString tab = ConfigJoined(autodoc::kTcpIp, autodoc::kTargets);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
    if (const CVARDOTelephoneTargets* telephone = configuration.GetTelephoneTargets()) {
        ConfigFields fields;
        for (int n = 1; n <= kTargetCount; ++n)
            fields.Add(ConfigNumbered(ConfigText(autodoc::kTelephone), n), telephone->GetNumber(n))
                .Add(ConfigNumbered(ConfigText(autodoc::kName), n), telephone->GetName(n));
        fields.Add("SMS " + ConfigText(autodoc::kStandardGateway), telephone->GetSmsGateway())
            .Add(autodoc::kProtocol, telephone->GetProtocol());
        const CString tab = ConfigJoined(autodoc::kTelephone, autodoc::kTargets);
        WriteRecord(output, tab, tab + options, fields.Text());
    }
}

void CVARDOAutoDocConfigSection::WriteErrorStates(CVARDOAutoDocOutput& output,
                                                  const CVARDOConfigurationCollection& configuration) {
    const CVARDOErrorState* errors = configuration.GetErrorState();
    if (errors == nullptr)
        return;
    for (int relay = 0; relay < kErrorStateRelays; ++relay)
        WriteRecord(output, ConfigText(autodoc::kStatus),
                    ConfigNumbered(ConfigText(autodoc::kId), kFirstErrorStateId + relay),
                    ConfigFields()
                        .Add(autodoc::kSignalling, errors->GetDurationRelay(relay) + "[s]")
                        .Add("R" + ConfigFields::Number(relay + 1), ConfigFields::OnOff(errors->IsSignalAtRelay(relay)))
                        .Add(autodoc::kHardwareError, ConfigFields::OnOff(errors->IsHardwareErrorRelay(relay)))
                        .Add(autodoc::kCommonError, ConfigFields::OnOff(errors->IsCommonErrorRelay(relay)))
                        .Add(autodoc::kFieldDeviceError, ConfigFields::OnOff(errors->IsDeviceErrorRelay(relay)))
                        .Add(autodoc::kWarnings, ConfigFields::OnOff(errors->IsWarningsRelay(relay)))
                        .Text());
}

// With SNTP the four servers and their protocols stand between the summer time and the zone.
void CVARDOAutoDocConfigSection::WriteTime(CVARDOAutoDocOutput& output,
                                           const CVARDOConfigurationCollection& configuration) {
    const CVARDOTime* time = configuration.GetTime();
    if (time == nullptr)
        return;
    ConfigFields fields;
    fields.Add(autodoc::kCorrect, ConfigFields::OnOff(time->IsAutoCorrection()))
        .Add(autodoc::kDriftPerDay, ConfigFields::Fixed(time->GetSecondsPerDay(), 6) + "[s]")
        .Add(autodoc::kSummerTime, ConfigFields::OnOff(time->IsSummerTime()));
    if (time->IsUseSntp()) {
        for (int n = 1; n <= 4; ++n) {
            const int protocol = std::atoi((time->*kSntpProtocols[n - 1])().GetString());
            fields.Add(ConfigNumbered(ConfigText(autodoc::kIp), n), (time->*kSntpServers[n - 1])())
                .Add(ConfigNumbered(ConfigText(autodoc::kProtocol), n), m_app.GetTimeProtocolText(protocol));
        }
    }
    fields.Add(autodoc::kDeviceTimeZone, m_app.GetTimeZoneText(static_cast<int>(time->GetTimeZone())));
    WriteRecord(output, ConfigText(autodoc::kTime), ConfigJoined(autodoc::kTime, autodoc::kOptions), fields.Text());
}

// The lines are asked by their index texts 1 to n; a line under another index is not found.
void CVARDOAutoDocConfigSection::WriteGlobalTimer(CVARDOAutoDocOutput& output, const CVARDOGlobalTimer& timer) {
    const CString tab = ConfigText(autodoc::kTimeProgram) + "/" + ConfigText(autodoc::kSpecialDays);
    for (int i = 0; i < timer.GetWeekValueConfigCount(); ++i) {
        const CVARDOWeekTimerValueConfig* line = timer.GetWeekValueConfigWithIndex(ConfigFields::Number(i + 1));
        if (line == nullptr)
            continue;
        ConfigFields fields;
        fields.Add(autodoc::kId, ConfigFields::Number(line->GetTimerId()))
            .Add(autodoc::kName, line->GetName())
            .Add(autodoc::kValue, line->GetValue())
            .Add(autodoc::kTime, m_conversions.GetTimeText(line->GetTime()));
        for (int day = 0; day < CVARDOWeekTimerValueConfig::kDays; ++day)
            fields.Add(autodoc::kWeekDays[day], ConfigFields::OnOff(line->IsDay(day)));
        for (int program = 0; program < CVARDOWeekTimerValueConfig::kTimers; ++program)
            fields.Add("T" + ConfigFields::Number(program + 1), ConfigFields::OnOff(line->IsTimer(program)));
        WriteRecord(output, tab, ConfigText(autodoc::kTimeProgram), fields.Text());
    }
    for (int i = 0; i < timer.GetDayValueConfigCount(); ++i) {
        const CVARDODayTimerValueConfig* line = timer.GetDayValueConfigWithIndex(ConfigFields::Number(i + 1));
        if (line == nullptr)
            continue;
        WriteRecord(output, tab, ConfigText(autodoc::kSpecialDays),
                    ConfigFields()
                        .Add(autodoc::kDay, m_conversions.GetDateText(line->GetDate()))
                        .Add(autodoc::kType, DayTypeName(line->GetTypeId()))
                        .Text());
    }
}

void CVARDOAutoDocConfigSection::WriteDevice(CVARDOAutoDocOutput& output,
                                             const CVARDOConfigurationCollection& configuration) {
    if (const CVARDOModem* modem = configuration.GetModem())
        WriteRecord(output, ConfigText(autodoc::kModem), ConfigJoined(autodoc::kModem, autodoc::kOptions),
                    ConfigFields()
                        .Add(autodoc::kType, m_app.GetModemTypeText(static_cast<BYTE>(modem->GetTypeChar())))
                        .Add(autodoc::kPinMsn, ConfigFields::Masked())
                        .Add(autodoc::kBaud, modem->GetBaud())
                        .Text());
    if (const CVARDOInfo* info = configuration.GetInfo()) {
        ConfigFields fields;
        for (const InfoField& field : kInfoFields)
            fields.Add(field.label, (info->*field.text)() + field.unit);
        WriteRecord(output, ConfigText(autodoc::kInfo), ConfigText(autodoc::kDeviceInfo), fields.Text());
    }
    // The constants' record has no tag column.
    if (const NYXConstantsConfigCollection* constants = configuration.GetConstants()) {
        for (const auto& [id, constant] : *constants)
            output.WriteRecord({ConfigText(autodoc::kConfiguration), ConfigText(autodoc::kConstants),
                                ConfigFields()
                                    .Add(autodoc::kId, ConfigFields::Number(id))
                                    .Add(autodoc::kName, constant->GetName())
                                    .Add(autodoc::kValue, ConfigFields::Fixed(constant->GetValue(), 6))
                                    .Text()});
    }
}
