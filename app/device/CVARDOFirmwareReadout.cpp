// What the main frame asks right after connecting: the device's and its VE24 module's firmware
// versions reduced to their digits, and the network settings of the device and, for a router, of
// every sub-device behind it.
#include "app/device/CVARDOFirmwareReadout.h"
#include "app/core/Guard.h"
#include "app/device/CVARDODeviceIdentity.h"
#include "app/device/CVARDOSavedRoute.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Vocabulary.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/model/CVARDOSubTroviboxCollection.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/device/ServerInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char* kDigits = "0123456789";
constexpr long kValidClock = 2;
constexpr const char* kRouterWhere = "CVARDOManagerView::UpdateFromConnectedTroviBoxRouterNetworkProperty";

CString RouterLine(const char* text) {
    return CString(kRouterWhere) + " - " + text;
}

CString Digits(const CString& text) {
    CString digits = text;
    CVARDOConversions().FilterString(digits.GetBuffer(), kDigits);
    digits.ReleaseBuffer();
    return digits;
}

// The connected device's information record; none after "<prefix>Failed to get from connected
// device info".
CVARDOInfo* InfoRecord(NYXAutoRelease<CVARDOTroviBox>& device, const CString& prefix) {
    CVARDOConfigurationCollection* configuration = !!device ? device->GetConfigurationCollection() : nullptr;
    CVARDOInfo* info = configuration != nullptr ? configuration->GetInfo() : nullptr;
    if (info == nullptr)
        vardo::LogFailure(prefix + "Failed to get from connected device info");
    return info;
}

} // namespace

EN_ROUTE_LINE CVARDOFirmwareReadout::GetSubDeviceRouteLine(const CString& type) {
    if (type.CompareNoCase(vardo::LoadText(kTextLineTcpIp)) == 0)
        return EN_ROUTE_UDP;
    if (type.CompareNoCase(vardo::LoadText(kTextLineRs485)) == 0)
        return EN_ROUTE_RS485;
    return NO_ROUTE_LINE;
}

CComPtr<IVardoConnection> CVARDOFirmwareReadout::StoreDocumentConnection(const CString& prefix) {
    if (!m_host.IsDeviceConnected()) {
        vardo::LogFailure(prefix + "Invalid connection");
        return CComPtr<IVardoConnection>();
    }
    IVARDOUnitDocument* document = m_host.StoreUnitDocument();
    if (document == nullptr) {
        vardo::LogFailure(prefix + "Failed to get document");
        return CComPtr<IVardoConnection>();
    }
    CComPtr<IVardoConnection> connection = document->GetConnection();
    if (!connection)
        vardo::LogFailure(prefix + "Invalid connection");
    return connection;
}

CString CVARDOFirmwareReadout::GetFromConnectedDeviceFirmwareVersion() {
    CString firmware;
    vardo::Guarded("CVARDOManagerView::GetFromConnectedDeviceFirmwareVersion", [&] {
        const CString prefix = "CVARDOManagerView::GetFromConnectedDeviceFirmwareVersion - ";
        CComPtr<IVardoConnection> connection = StoreDocumentConnection(prefix);
        if (!connection)
            return;
        CComBSTR board, version, company, serial;
        CComVariant result;
        com::ThrowIfFailed(connection->get_FirmwareVersion(&board, &version, &company, &serial, &result));
        firmware = zuk::CStringUtility::bstrToCString(version);
        if (firmware.IsEmpty())
            return;
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        CVARDOInfo* info = InfoRecord(device, prefix);
        if (info == nullptr)
            return;
        info->SetInfoText4(firmware);
        firmware = Digits(firmware);
        const CString boardText = zuk::CStringUtility::bstrToCString(board);
        info->SetInfoText2(boardText);
        if (boardText.CompareNoCase("S3") != 0)
            return;
        if (vardo::readout::Long([&](VARIANT* v) { return connection->get_TimeValid(v); }) != kValidClock)
            m_host.ShowMessage(kTextNoValidClock);
    });
    return firmware;
}

CString CVARDOFirmwareReadout::GetFromConnectedDeviceVE24FirmwareVersion() {
    CString revision;
    vardo::Guarded("CVARDOManagerView::GetFromConnectedDeviceVE24FirmwareVersion", [&] {
        const CString prefix = "CVARDOManagerView::GetFromConnectedDeviceVE24FirmwareVersion - ";
        CComPtr<IVardoConnection> connection = StoreDocumentConnection(prefix);
        if (!connection)
            return;
        CComQIPtr<IIO24Connection> ve24(connection);
        if (!ve24) {
            vardo::LogFailure(prefix + "Failed to get ve24 connection");
            return;
        }
        revision = vardo::readout::Text([&](BSTR* text) { return ve24->get_VE24FirmwareRevision(text); });
        if (revision.IsEmpty())
            return;
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        CVARDOInfo* info = InfoRecord(device, prefix);
        if (info == nullptr)
            return;
        info->SetInfoText5(revision);
        zuk::LogLine(zuk::CMonitor::Info, (prefix + "VE24Firmware: " + revision).GetString());
        revision = Digits(revision);
    });
    return revision;
}

BOOL CVARDOFirmwareReadout::UpdateFromConnectedTroviBoxRouterNetworkProperty() {
    return vardo::Guarded(kRouterWhere, FALSE, [&]() -> BOOL {
        NYXAutoRelease<CVARDOTroviBox> device = m_host.GetConnectedTroviBox();
        if (!device) {
            vardo::LogFailure(RouterLine("Invalid connected device"));
            return FALSE;
        }
        CComPtr<IVardoConnection> connection =
            StoredDocumentConnection(RouterLine(""), "Invalid document", "Invalid connection");
        if (!connection)
            return FALSE;
        CComPtr<IDeviceInfo> info;
        com::ThrowIfFailed(connection->GetIPSettings(&info));
        if (!info) {
            vardo::LogFailure(RouterLine("Failed to get router device info"));
            return FALSE;
        }
        if (!CVARDODeviceIdentity(m_host).SetTroviboxDeviceInfo(device, info)) {
            vardo::LogFailure(RouterLine("Failed to set router device info"));
            return FALSE;
        }
        CVARDOSubTroviboxCollection* subDevices = device->GetSubTroviboxCollection();
        if (subDevices == nullptr) {
            vardo::LogFailure(RouterLine("Failed to get subtrovibox collection"));
            return FALSE;
        }
        std::vector<NYXAutoRelease<CVARDOTroviBox>> walk;
        subDevices->ForEachDevice([&](const NYXAutoRelease<CVARDOTroviBox>& subDevice) { walk.push_back(subDevice); });
        for (NYXAutoRelease<CVARDOTroviBox>& subDevice : walk) {
            if (!subDevice) {
                vardo::LogFailure(RouterLine("Invalid subtrovibox"));
                return FALSE;
            }
            if (!UpdateSubDeviceNetworkProperty(*connection.p, subDevice))
                return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOFirmwareReadout::UpdateSubDeviceNetworkProperty(IVardoConnection& connection,
                                                           NYXAutoRelease<CVARDOTroviBox> subDevice) {
    const CVARDONetworkAttribute* attribute = subDevice->GetNetworkAttribute();
    if (attribute == nullptr) {
        vardo::LogFailure(RouterLine("Failed to get subtrovibox network attribute"));
        return FALSE;
    }
    const EN_ROUTE_LINE line = GetSubDeviceRouteLine(attribute->GetType());
    if (line == NO_ROUTE_LINE) {
        // No line can reach it; the other sub-devices are still read.
        zuk::LogLine(zuk::CMonitor::Warning, RouterLine("Passed over subtrovibox " + attribute->GetId() +
                                                        " of unknown line type \"" + attribute->GetType() + "\"")
                                                 .GetString());
        return TRUE;
    }
    CVARDOSavedRoute saved(connection);
    const CComVariant address(static_cast<INT>(CVARDONumberReader::ToLong(attribute->GetId())));
    // The saved routing is put back on every way out, so that a sub-device's failure never leaves
    // the connection routed to it.
    BOOL read = FALSE;
    if (!CVARDOSavedRoute::Route(connection, address, CComVariant(static_cast<INT>(0)), line)) {
        vardo::LogFailure(RouterLine("Failed to set subaddress"));
    } else {
        try {
            read = ReadRoutedSubDevice(connection, subDevice);
        } catch (...) {
            saved.Restore();
            throw;
        }
    }
    if (!saved.Restore()) {
        vardo::LogFailure(RouterLine("Failed to set old subaddress"));
        return FALSE;
    }
    return read;
}

BOOL CVARDOFirmwareReadout::ReadRoutedSubDevice(IVardoConnection& connection,
                                                NYXAutoRelease<CVARDOTroviBox> subDevice) {
    CComBSTR echo;
    com::ThrowIfFailed(connection.Echo(CComBSTR("1"), &echo));
    if (zuk::CStringUtility::bstrToCString(echo).CompareNoCase("1") != 0)
        return TRUE;
    CComPtr<IDeviceInfo> info;
    com::ThrowIfFailed(connection.GetIPSettings(&info));
    if (!info) {
        vardo::LogFailure(RouterLine("Failed to get Subtrovbox device info"));
        return FALSE;
    }
    if (!CVARDODeviceIdentity(m_host).SetTroviboxDeviceInfo(subDevice, info)) {
        vardo::LogFailure(RouterLine("Failed to set subtrovibox device info"));
        return FALSE;
    }
    return TRUE;
}
