/*
 * Copies a device's network settings between the settings struct, the TCP/IP record and the
 * device's own report. One table ties each text to its record getter, record setter and report
 * getter, and the three methods loop over it, so a new text needs a row there and no new copying
 * code. The DHCP flag is no text, so each method handles it apart from the table.
 */
#include "app/device/CVARDOTcpIpSettings.h"

#include "app/core/CVARDOVariant.h"
#include "app/model/CVARDOTcpIp.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

// One text of the settings: where the TCP/IP record and the device's report hold it.
struct SettingsText {
    CString CVARDOTcpIpSettings::*value;
    CString (CVARDOTcpIp::*stored)() const;
    void (CVARDOTcpIp::*store)(CString);
    HRESULT (IDeviceInfo::*reported)(BSTR*);
};
// All four entries of a row must name the same setting. The rows share one type, so the compiler
// accepts a row whose getter belongs to another setting.
constexpr SettingsText kSettingsTexts[] = {
    {&CVARDOTcpIpSettings::hostName, &CVARDOTcpIp::GetHostName, &CVARDOTcpIp::SetHostName, &IDeviceInfo::get_HostName},
    {&CVARDOTcpIpSettings::domain, &CVARDOTcpIp::GetDomain, &CVARDOTcpIp::SetDomain, &IDeviceInfo::get_Domain},
    {&CVARDOTcpIpSettings::nameServer, &CVARDOTcpIp::GetNameServer, &CVARDOTcpIp::SetNameServer,
     &IDeviceInfo::get_Nameserver},
    {&CVARDOTcpIpSettings::defaultIp, &CVARDOTcpIp::GetDefaultIP, &CVARDOTcpIp::SetDefaultIP,
     &IDeviceInfo::get_DefaultIP},
    {&CVARDOTcpIpSettings::defaultNetmask, &CVARDOTcpIp::GetDefaultNetmask, &CVARDOTcpIp::SetDefaultNetmask,
     &IDeviceInfo::get_DefaultNetMask},
    {&CVARDOTcpIpSettings::defaultRouter, &CVARDOTcpIp::GetDefaultRouter, &CVARDOTcpIp::SetDefaultRouter,
     &IDeviceInfo::get_DefaultRouter},
    {&CVARDOTcpIpSettings::activeIp, &CVARDOTcpIp::GetActiveIP, &CVARDOTcpIp::SetActiveIP, &IDeviceInfo::get_ActiveIP},
    {&CVARDOTcpIpSettings::activeNetmask, &CVARDOTcpIp::GetActiveNetmask, &CVARDOTcpIp::SetActiveNetmask,
     &IDeviceInfo::get_ActiveNetmask},
    {&CVARDOTcpIpSettings::activeRouter, &CVARDOTcpIp::GetActiveRouter, &CVARDOTcpIp::SetActiveRouter,
     &IDeviceInfo::get_ActiveRouter},
    {&CVARDOTcpIpSettings::macAddress, &CVARDOTcpIp::GetMacAddress, &CVARDOTcpIp::SetMacAddress,
     &IDeviceInfo::get_MacAddress},
};

// The CComBSTR owns the string the getter hands out and frees it on return, also when the failure
// check raises.
CString ReportedText(IDeviceInfo& info, HRESULT (IDeviceInfo::*getter)(BSTR*)) {
    CComBSTR text;
    com::ThrowIfFailed((info.*getter)(&text));
    return CString(text.m_str);
}

} // namespace

CVARDOTcpIpSettings CVARDOTcpIpSettings::Of(const CVARDOTcpIp& tcpIp) {
    CVARDOTcpIpSettings settings;
    for (const SettingsText& text : kSettingsTexts)
        settings.*text.value = (tcpIp.*text.stored)();
    settings.dhcp = tcpIp.IsDHCP() ? TRUE : FALSE;
    return settings;
}

CVARDOTcpIpSettings CVARDOTcpIpSettings::Reported(IDeviceInfo& info) {
    CComVariant dhcp;
    // A failure here or in a later getter raises before the return, so the caller gets a full set
    // or none.
    com::ThrowIfFailed(info.get_DHCP(&dhcp));
    CVARDOTcpIpSettings settings;
    settings.dhcp = CVARDOVariant().ToBool(dhcp) ? TRUE : FALSE;
    for (const SettingsText& text : kSettingsTexts)
        settings.*text.value = ReportedText(info, text.reported);
    return settings;
}

// Empty texts are written too, so they replace what the record held.
void CVARDOTcpIpSettings::WriteTo(CVARDOTcpIp& tcpIp) const {
    for (const SettingsText& text : kSettingsTexts)
        (tcpIp.*text.store)(this->*text.value);
    tcpIp.SetDHCP(dhcp);
}
