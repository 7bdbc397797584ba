// The communication settings of the device model written into the connected device: passwords,
// network settings, message targets, error behaviour, time servers, modem, GPRS, white-and-black
// list and router. Every write runs through the document's one device-operation pattern.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOCommSettingsReadout.h"
#include "app/device/CVARDOEmailTargetsExchange.h"
#include "app/device/CVARDOErrorStateExchange.h"
#include "app/device/CVARDOModemExchange.h"
#include "app/device/CVARDORouterExchange.h"
#include "app/device/CVARDOTcpIpTargetsExchange.h"
#include "app/device/CVARDOTelephoneTargetsExchange.h"
#include "app/device/CVARDOTimeExchange.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/model/CVARDOErrorState.h"
#include "app/model/CVARDOGuestPassword.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOPassword.h"
#include "app/model/CVARDORouter.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/model/CVARDOTime.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <cstdlib>

using Check = CVARDOManagerDoc::DeviceCheck;
using After = CVARDOManagerDoc::AfterException;
using Operation = CVARDOManagerDoc::DeviceOperation;

namespace {

// The server writes the error-message behaviour block from this firmware on and refuses it below.
constexpr long kFirmwareErrorBehaviour = 2407;
constexpr long kFirmwareGprs = 2516;

// One row per operation: its checks in order, the text of a refused write, whether a success
// marks the workspace modified, and what an exception from the library does to the connection.
constexpr Operation kSetPassword{"SetPasswordForConnectedDevice",
                                 {{{Check::Live, "Invalid connection"}, {Check::Record, "Invalid password"}}},
                                 "Failed to set password for connected device",
                                 false,
                                 After::Keep};
constexpr Operation kSetGuestPassword{
    "SetGuestPasswordForConnectedDevice",
    {{{Check::Live, "Invalid connection"}, {Check::Record, "Invalid guest password"}}},
    "Failed to set guest password for connected device",
    false,
    After::Keep};
constexpr Operation kSetTcpIp{"SetSelectedTroviBoxTCPIPSettings",
                              {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
                              nullptr,
                              false,
                              After::Drop};
constexpr Operation kSetTcpIpForMac{"SetForAllDevicesWithMacTCPIPSettings",
                                    {{{Check::Record, "Invalid TCP/IP settings"}}},
                                    nullptr,
                                    true,
                                    After::DropWhenConnected};
constexpr Operation kSetEmailTargets{
    "SetEmailTargetsForConnectedDevice",
    {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
    "Failed to set email targets",
    true,
    After::DropWhenAlive};
constexpr Operation kSetTcpIpTargets{
    "SetTcpIpTargetsForConnectedDevice",
    {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
    "Failed to set TCP/IP targets",
    true,
    After::Drop};
constexpr Operation kSetPhoneTargets{
    "SetPhoneTargetsForConnectedDevice",
    {{{Check::Root, "Invalid Vardo"}, {Check::Connection, "Invalid Vardo connection"}}},
    "Failed to set telephone targets",
    true,
    After::Drop};
constexpr Operation kSetEmailTargetsForMac{
    "SetForAllDevicesWithMacEmailTargets",
    {{{Check::Workspace, "Invalid workspace"}, {Check::Record, "Invalid email targets"}}},
    "Failed to set for all devices email targets",
    true,
    After::DropWhenAlive};
constexpr Operation kSetTcpIpTargetsForMac{
    "SetForAllDevicesWithMacTcpIpTargets",
    {{{Check::Workspace, "Invalid workspace"}, {Check::Record, "Invalid tcp/ip targets"}}},
    "Failed to set for all devices tcp/ip targets",
    true,
    After::DropWhenAlive};
constexpr Operation kSetPhoneTargetsForMac{
    "SetForAllDevicesWithMacPhoneTargets",
    {{{Check::Workspace, "Invalid workspace"}, {Check::Record, "Invalid phone targets"}}},
    "Failed to set for all devices phone targets",
    true,
    After::DropWhenAlive};
constexpr Operation kSetErrorState{
    "SetForConnectedDeviceErrorState",
    {{{Check::Record, "Invalid error state"}, {Check::Connection, "Invalid connection"}}},
    "Failed to set error state",
    false,
    After::Keep};
constexpr Operation kSetTimeServers{
    "SetForConnectedDeviceTimeServers",
    {{{Check::Root, "Invalid Vardo"}, {Check::View, "Invalid view"}, {Check::Connection, "Invalid Vardo connection"}}},
    nullptr,
    false,
    After::Keep};
constexpr Operation kSetPcTime{"SetPCTimeForConnectedDevice",
                               {{{Check::Connection, "Invalid Vardo connection"}}},
                               nullptr,
                               false,
                               After::Keep,
                               "exception"};
constexpr Operation kSetModem{"SetSelectedTroviBoxModemSettings",
                              {{{Check::Connection, "Invalid Vardo connection"}}},
                              "Failed to set modem settings",
                              false,
                              After::Keep};
constexpr Operation kSetGprs{"SetSelectedTroviBoxGPRSSettings",
                             {{{Check::Connection, "Invalid Vardo connection"}}},
                             nullptr,
                             false,
                             After::Keep};
constexpr Operation kSetList{"SetSelectedTroviBoxBlackAndWhiteList",
                             {{{Check::Connection, "Invalid Vardo connection"}}},
                             nullptr,
                             false,
                             After::Keep};
constexpr Operation kSetRouter{"SetRouterSettingsForConnectedDevice",
                               {{{Check::View, "Invalid view"},
                                 {Check::Record, "Invalid router"},
                                 {Check::Root, "Invalid Vardo"},
                                 {Check::Connection, "Invalid Vardo connection"}}},
                               "Failed to set router settings",
                               false,
                               After::Keep};

CComBSTR Bstr(const CString& text) {
    return CComBSTR(static_cast<LPCSTR>(text));
}

} // namespace

std::uint16_t CVARDOManagerDoc::ErrorStateMask(const CVARDOErrorState& state, int relay) {
    return CVARDOErrorStateExchange::MaskOf(state, relay);
}

BOOL CVARDOManagerDoc::SetPasswordForConnectedDevice(CVARDOPassword* password) {
    return RunDeviceOperation(kSetPassword, password, [&] {
        return Answer([&](VARIANT* result) { return LiveConnection().SetPass(Bstr(password->GetPassword()), result); });
    });
}

BOOL CVARDOManagerDoc::SetGuestPasswordForConnectedDevice(CVARDOGuestPassword* password) {
    return RunDeviceOperation(kSetGuestPassword, password, [&] {
        return Answer(
            [&](VARIANT* result) { return LiveConnection().SetGuestPass(Bstr(password->GetPassword()), result); });
    });
}

bool CVARDOManagerDoc::WriteIpSettings(const char* operation, IDeviceInfo& info, const CVARDOTcpIp& settings,
                                       bool throughConnection) {
    com::ThrowIfFailed(info.put_HostName(Bstr(settings.GetHostName())));
    com::ThrowIfFailed(info.put_DHCP(m_variant.FromBool(settings.IsDHCP() ? 1 : 0)));
    com::ThrowIfFailed(info.put_Nameserver(Bstr(settings.GetNameServer())));
    com::ThrowIfFailed(info.put_Domain(Bstr(settings.GetDomain())));
    com::ThrowIfFailed(info.put_DefaultIP(Bstr(settings.GetDefaultIP())));
    com::ThrowIfFailed(info.put_DefaultNetMask(Bstr(settings.GetDefaultNetmask())));
    com::ThrowIfFailed(info.put_DefaultRouter(Bstr(settings.GetDefaultRouter())));
    const bool written = Answer([&](VARIANT* result) {
        return throughConnection ? LiveConnection().SetIPSettings(&info, result)
                                 : m_pVardo->SetDeviceInfo(&info, CComBSTR(""), result);
    });
    if (!written)
        LogDeviceFailure(operation,
                         throughConnection ? "Failed to set IP settings" : "Failed to set device info object");
    return written;
}

bool CVARDOManagerDoc::WriteIpSettingsToConnectedDevice(const char* operation, const CVARDOTcpIp& settings) {
    CComPtr<IDeviceInfo> info;
    com::ThrowIfFailed(LiveConnection().GetIPSettings(&info));
    if (!info) {
        LogDeviceFailure(operation, "Failed to get device info object");
        return false;
    }
    return WriteIpSettings(operation, *info, settings, true);
}

bool CVARDOManagerDoc::AskForRestart(const CString& okText, const CString& cancelText) {
    IVARDODocumentPrompts* prompts = Prompts();
    const bool restart =
        prompts != nullptr && prompts->AskQuestion(vardo::LoadText(kTextRestartQuestion), okText, cancelText);
    if (restart && GetMainFrame() != nullptr)
        GetMainFrame()->RestartConnectedDevice(FALSE);
    return restart;
}

BOOL CVARDOManagerDoc::SetSelectedTroviBoxTCPIPSettings(NYXAutoRelease<CVARDOTcpIp> settings, BOOL askForRestart) {
    return RunDeviceOperation(kSetTcpIp, settings.get(), [&] {
        if (!WriteIpSettingsToConnectedDevice(kSetTcpIp.name, *settings.get()))
            return false;
        Announce(Hint::WorkSpaceChanged);
        if (askForRestart)
            AskForRestart(CString(), CString());
        return true;
    });
}

BOOL CVARDOManagerDoc::SetForAllDevicesWithMacTCPIPSettings(CString mac, NYXAutoRelease<CVARDOTcpIp> settings) {
    return RunDeviceOperation(kSetTcpIpForMac, settings.get(), [&] {
        if (IsDeviceConnected()) {
            if (!WriteIpSettingsToConnectedDevice(kSetTcpIpForMac.name, *settings.get()))
                return false;
        } else {
            CComPtr<IDeviceInfo> info;
            if (FAILED(info.CoCreateInstance(CLSID_DeviceInfo, nullptr, CLSCTX_SERVER)) || !info) {
                LogDeviceFailure(kSetTcpIpForMac.name, "can not create device info object");
                return false;
            }
            com::ThrowIfFailed(info->put_MacAddress(Bstr(mac)));
            if (!WriteIpSettings(kSetTcpIpForMac.name, *info, *settings.get(), false))
                return false;
        }
        if (m_pWorkSpace != nullptr) {
            if (!m_pWorkSpace->SetForAllDevicesWithMacTCPIPSettings(mac, settings)) {
                LogDeviceFailure(kSetTcpIpForMac.name, "Failed to set for all devices tcp/ip settings");
                return false;
            }
            Announce(Hint::WorkSpaceChanged);
        }
        if (IsDeviceConnected()) {
            AskForRestart(vardo::LoadText(kTextYes), vardo::LoadText(kTextNo));
            if (IVARDODocumentPrompts* prompts = Prompts())
                prompts->ShowNotice(vardo::LoadText(kTextTcpIpChanged), vardo::LoadText(kTextOk));
        }
        return true;
    });
}

BOOL CVARDOManagerDoc::SetEmailTargetsForConnectedDevice(CVARDOEmailTargets* targets) {
    return RunDeviceOperation(kSetEmailTargets, targets, [&] {
        return CVARDOEmailTargetsExchange(LiveConnection())
            .Write(CVARDOCommSettingsReadout::EmailLanguageCode(targets->GetLanguage()), *targets);
    });
}

BOOL CVARDOManagerDoc::SetTcpIpTargetsForConnectedDevice(CVARDOTcpIpTargets* targets) {
    return RunDeviceOperation(kSetTcpIpTargets, targets,
                              [&] { return CVARDOTcpIpTargetsExchange(LiveConnection()).Write(*targets); });
}

BOOL CVARDOManagerDoc::SetPhoneTargetsForConnectedDevice(CVARDOTelephoneTargets* targets) {
    return RunDeviceOperation(kSetPhoneTargets, targets,
                              [&] { return CVARDOTelephoneTargetsExchange(LiveConnection()).Write(*targets); });
}

BOOL CVARDOManagerDoc::SetForAllDevicesWithMacEmailTargets(CString mac, CVARDOEmailTargets* targets) {
    return RunDeviceOperation(kSetEmailTargetsForMac, targets,
                              [&] { return m_pWorkSpace->SetForAllDevicesWithMacEmailTargets(mac, targets); });
}

BOOL CVARDOManagerDoc::SetForAllDevicesWithMacTcpIpTargets(CString mac, CVARDOTcpIpTargets* targets) {
    return RunDeviceOperation(kSetTcpIpTargetsForMac, targets,
                              [&] { return m_pWorkSpace->SetForAllDevicesWithMacTcpIpTargets(mac, targets); });
}

BOOL CVARDOManagerDoc::SetForAllDevicesWithMacPhoneTargets(CString mac, CVARDOTelephoneTargets* targets) {
    return RunDeviceOperation(kSetPhoneTargetsForMac, targets,
                              [&] { return m_pWorkSpace->SetForAllDevicesWithMacPhoneTargets(mac, targets); });
}

BOOL CVARDOManagerDoc::SetForConnectedDeviceErrorState(CVARDOErrorState* state) {
    if (ViewFirmware() >= kFirmwareErrorBehaviour)
        return m_pConnection ? SetErrorMessageBehaviour(LiveConnection(), state) : FALSE;
    return RunDeviceOperation(kSetErrorState, state, [&] { return SendStatusOutputs(LiveConnection(), *state); });
}

BOOL CVARDOManagerDoc::SetErrorStateThrough(IVardoConnection& connection, long firmware, CVARDOErrorState* state) {
    if (state == nullptr)
        return FALSE;
    if (firmware >= kFirmwareErrorBehaviour)
        return SetErrorMessageBehaviour(connection, state);
    try {
        return SendStatusOutputs(connection, *state) ? TRUE : FALSE;
    } catch (...) {
        vardo::LogFailure("CVARDOManagerDoc::SetErrorStateThrough - exception");
        return FALSE;
    }
}

bool CVARDOManagerDoc::SendStatusOutputs(IVardoConnection& connection, const CVARDOErrorState& state) {
    return CVARDOErrorStateExchange(connection).WriteOutputs(state);
}

// The newer transfer keeps the older one's silence: every failure gives FALSE without a log.
BOOL CVARDOManagerDoc::SetErrorMessageBehaviour(IVardoConnection& connection, CVARDOErrorState* state) {
    if (state == nullptr)
        return FALSE;
    try {
        return CVARDOErrorStateExchange(connection).WriteBehaviour(*state) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CVARDOManagerDoc::SetForConnectedDeviceTimeServers(CVARDOTime* time) {
    return RunDeviceOperation(kSetTimeServers, time, [&] {
        CStringArray servers;
        if (!time->GetSntpServers(servers)) {
            LogDeviceFailure(kSetTimeServers.name, "Failed to get time server adress");
            return false;
        }
        const long zoneIndex = time->GetDisplayTimeZone();
        std::uint8_t shown = 0;
        // A missing address list is told by itself above; a refusal here.
        const bool set = (zoneIndex < kDisplayZoneLimit || ReadDisplayTimeZoneByte(shown)) &&
                         CVARDOTimeExchange(LiveConnection()).WriteRecord(*time, DisplayTimeZoneByte(zoneIndex, shown));
        if (!set)
            LogDeviceFailure(kSetTimeServers.name, "Failed to set time server");
        return set;
    });
}

bool CVARDOManagerDoc::ReadDisplayTimeZoneByte(std::uint8_t& byte) {
    CVARDOTimeExchange::Servers read;
    CVARDOTimeExchange(LiveConnection()).ReadServers(read);
    if (read.zoneByte.vt != VT_UI1)
        return false;
    byte = read.zoneByte.bVal;
    return true;
}

BOOL CVARDOManagerDoc::SetPCTimeForConnectedDevice(zuk::CDateTime& time) {
    return RunDeviceOperation(kSetPcTime, &time, [&] {
        CVARDOTimeExchange(LiveConnection()).WriteClock(time.GetDATE());
        return true;
    });
}

BOOL CVARDOManagerDoc::SetSelectedTroviBoxModemSettings(CVARDOModem* modem) {
    return RunDeviceOperation(kSetModem, modem,
                              [&] { return CVARDOModemExchange(LiveConnection()).WriteLine(*modem); });
}

BOOL CVARDOManagerDoc::SetSelectedTroviBoxGPRSSettings(CVARDOModem* modem) {
    return RunDeviceOperation(kSetGprs, modem, [&] {
        if (ViewFirmware() < kFirmwareGprs)
            return true;
        CVARDOModemExchange exchange(LiveConnection());
        CComPtr<IGPRS_Config> config = exchange.GprsOf(*modem);
        if (!config) {
            LogDeviceFailure(kSetGprs.name, "object creation failed");
            return false;
        }
        return exchange.WriteGprs(config);
    });
}

BOOL CVARDOManagerDoc::SetSelectedTroviBoxBlackAndWhiteList(CVARDOModem* modem) {
    return RunDeviceOperation(kSetList, modem, [&] {
        if (ViewFirmware() < kFirmwareGprs || KeptView() == nullptr || !KeptView()->HasDeviceFeature("MP"))
            return true;
        return CVARDOModemExchange(LiveConnection()).WriteList(modem->GetWhiteAndBlackList());
    });
}

BOOL CVARDOManagerDoc::SetRouterSettingsForConnectedDevice(CVARDORouter* router) {
    return RunDeviceOperation(kSetRouter, router, [&] {
        return CVARDORouterExchange(LiveConnection()).Write(CVARDORouterExchange::SettingsOf(*router));
    });
}
