#include "app/ui/readout/CVARDODeviceIdentity.h"

#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/readout/IVARDOReadoutHost.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

namespace {

// The eleven values of a device information object, all read before any is stored.
struct ReportedNetwork {
    BOOL dhcp = FALSE;
    CString hostName;
    CString domain;
    CString nameServer;
    CString defaultIp;
    CString defaultRouter;
    CString defaultNetmask;
    CString activeIp;
    CString activeRouter;
    CString activeNetmask;
    CString macAddress;
};

template <class Get> CString ReportedText(Get&& get) {
    CComBSTR text;
    com::ThrowIfFailed(get(&text));
    return zuk::CStringUtility::bstrToCString(text);
}

ReportedNetwork ReadReportedNetwork(IDeviceInfo& info) {
    ReportedNetwork network;
    CComVariant dhcp;
    com::ThrowIfFailed(info.get_DHCP(&dhcp));
    // The value word decides, whatever the variant's type.
    network.dhcp = dhcp.iVal != 0 ? TRUE : FALSE;
    network.hostName = ReportedText([&](BSTR* text) { return info.get_HostName(text); });
    network.domain = ReportedText([&](BSTR* text) { return info.get_Domain(text); });
    network.nameServer = ReportedText([&](BSTR* text) { return info.get_Nameserver(text); });
    network.defaultIp = ReportedText([&](BSTR* text) { return info.get_DefaultIP(text); });
    network.defaultRouter = ReportedText([&](BSTR* text) { return info.get_DefaultRouter(text); });
    network.defaultNetmask = ReportedText([&](BSTR* text) { return info.get_DefaultNetMask(text); });
    network.activeIp = ReportedText([&](BSTR* text) { return info.get_ActiveIP(text); });
    network.activeRouter = ReportedText([&](BSTR* text) { return info.get_ActiveRouter(text); });
    network.activeNetmask = ReportedText([&](BSTR* text) { return info.get_ActiveNetmask(text); });
    network.macAddress = ReportedText([&](BSTR* text) { return info.get_MacAddress(text); });
    return network;
}

void StoreReportedNetwork(CVARDOTcpIp& record, const ReportedNetwork& network) {
    record.SetHostName(network.hostName);
    record.SetDHCP(network.dhcp);
    record.SetDomain(network.domain);
    record.SetNameServer(network.nameServer);
    record.SetDefaultIP(network.defaultIp);
    record.SetDefaultRouter(network.defaultRouter);
    record.SetDefaultNetmask(network.defaultNetmask);
    record.SetActiveIP(network.activeIp);
    record.SetActiveRouter(network.activeRouter);
    record.SetActiveNetmask(network.activeNetmask);
    record.SetMacAddress(network.macAddress);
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
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        if (device->GetName().CompareNoCase(network.hostName) != 0) {
            device->SetName(network.hostName);
            if (CVARDOWorkSpace* workSpace = document != nullptr ? document->GetWorkSpace() : nullptr)
                workSpace->SetModified(TRUE);
        }
        StoreReportedNetwork(*record.get(), network);
        CMainFrame* frame = document != nullptr ? document->GetMainFrame() : nullptr;
        if (CVARDOProjectTreeView* tree = frame != nullptr ? frame->GetNetworkTreeView() : nullptr)
            tree->ReplaceDevice(device);
        return TRUE;
    });
}
