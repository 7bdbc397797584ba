#include "app/device/CVARDODeviceIdentity.h"

#include "app/core/Guard.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/device/IVARDOUnitReadoutHost.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

#include <array>
#include <iterator>

namespace {

// The texts of a device information object and the TCP/IP record's setters for them, in the
// order they are read; the host name also names the device.
struct ReportedTextField {
    HRESULT (STDMETHODCALLTYPE IDeviceInfo::*get)(BSTR*);
    void (CVARDOTcpIp::*set)(CString);
};
constexpr ReportedTextField kReportedTexts[] = {
    {&IDeviceInfo::get_HostName, &CVARDOTcpIp::SetHostName},
    {&IDeviceInfo::get_Domain, &CVARDOTcpIp::SetDomain},
    {&IDeviceInfo::get_Nameserver, &CVARDOTcpIp::SetNameServer},
    {&IDeviceInfo::get_DefaultIP, &CVARDOTcpIp::SetDefaultIP},
    {&IDeviceInfo::get_DefaultRouter, &CVARDOTcpIp::SetDefaultRouter},
    {&IDeviceInfo::get_DefaultNetMask, &CVARDOTcpIp::SetDefaultNetmask},
    {&IDeviceInfo::get_ActiveIP, &CVARDOTcpIp::SetActiveIP},
    {&IDeviceInfo::get_ActiveRouter, &CVARDOTcpIp::SetActiveRouter},
    {&IDeviceInfo::get_ActiveNetmask, &CVARDOTcpIp::SetActiveNetmask},
    {&IDeviceInfo::get_MacAddress, &CVARDOTcpIp::SetMacAddress},
};
constexpr std::size_t kHostNameText = 0;

// The values of a device information object, all read before any is stored.
struct ReportedNetwork {
    BOOL dhcp = FALSE;
    std::array<CString, std::size(kReportedTexts)> texts;
};

ReportedNetwork ReadReportedNetwork(IDeviceInfo& info) {
    ReportedNetwork network;
    CComVariant dhcp;
    com::ThrowIfFailed(info.get_DHCP(&dhcp));
    // The value word decides, whatever the variant's type.
    network.dhcp = dhcp.iVal != 0 ? TRUE : FALSE;
    for (std::size_t index = 0; index < network.texts.size(); ++index) {
        CComBSTR text;
        com::ThrowIfFailed((info.*kReportedTexts[index].get)(&text));
        network.texts[index] = zuk::CStringUtility::bstrToCString(text);
    }
    return network;
}

// Stored in the order of the record's elements: the host name, the DHCP flag, then the rest.
void StoreReportedNetwork(CVARDOTcpIp& record, const ReportedNetwork& network) {
    (record.*kReportedTexts[kHostNameText].set)(network.texts[kHostNameText]);
    record.SetDHCP(network.dhcp);
    for (std::size_t index = kHostNameText + 1; index < network.texts.size(); ++index)
        (record.*kReportedTexts[index].set)(network.texts[index]);
}

} // namespace

BOOL CVARDODeviceIdentity::SetTroviboxDeviceInfo(NYXAutoRelease<CVARDOTroviBox> device, IDeviceInfo* info) {
    return vardo::Guarded("CVARDOManagerView::SetTroviboxDeviceInfo", FALSE, [&]() -> BOOL {
        if (!device) {
            vardo::LogFailure("CVARDOManagerView::SetTroviboxDeviceInfo - Invalid device");
            return FALSE;
        }
        if (info == nullptr) {
            vardo::LogFailure("CVARDOManagerView::SetTroviboxDeviceInfo - Invalid device info object");
            return FALSE;
        }
        const ReportedNetwork network = ReadReportedNetwork(*info);
        CVARDOConfigurationCollection* configuration = device->GetConfigurationCollection();
        NYXAutoRelease<CVARDOTcpIp> record =
            configuration != nullptr ? configuration->GetTcpIp() : NYXAutoRelease<CVARDOTcpIp>();
        if (!record) {
            vardo::LogFailure("CVARDOManagerView::SetTroviboxDeviceInfo - Failed to get device TCP/IP configuration");
            return FALSE;
        }
        IVARDOUnitDocument* document = m_host.UnitDocument();
        if (device->GetName().CompareNoCase(network.texts[kHostNameText]) != 0) {
            device->SetName(network.texts[kHostNameText]);
            if (CVARDOWorkSpace* workSpace = document != nullptr ? document->GetWorkSpace() : nullptr)
                workSpace->SetModified(TRUE);
        }
        StoreReportedNetwork(*record.get(), network);
        m_host.ShowDeviceAnew(device);
        return TRUE;
    });
}
