// What the main frame asks right after connecting: the device's and its VE24 module's firmware
// versions reduced to their digits, and the network settings of the device and, for a router, of
// every sub-device behind it. The two version read-outs store the document for
// the read-outs after them.
#pragma once

#include "app/device/CVARDOReadoutStep.h"

class CVARDOFirmwareReadout : public CVARDOReadoutStep {
public:
    // The sub-devices' line types "TCP/IP" and "RS485", and the warning of a board without a valid
    // clock ("Achtung: Dieses Gerät hat KEINE gültige Uhrzeit! ...").
    static constexpr UINT kTextLineTcpIp = 33171;
    static constexpr UINT kTextLineRs485 = 33172;
    static constexpr UINT kTextNoValidClock = 33917;

    using CVARDOReadoutStep::CVARDOReadoutStep;

    CString GetFromConnectedDeviceFirmwareVersion();
    CString GetFromConnectedDeviceVE24FirmwareVersion();
    BOOL UpdateFromConnectedTroviBoxRouterNetworkProperty();
    // The line to a sub-device by its network attribute's TYPE (case ignored): "TCP/IP" 2,
    // "RS485" 1, any other NO_ROUTE_LINE.
    static EN_ROUTE_LINE GetSubDeviceRouteLine(const CString& type);

private:
    // A connected device, the document stored for the read-outs after it, and its connection;
    // none after the log line of the missing one.
    CComPtr<IVardoConnection> StoreDocumentConnection(const CString& prefix);
    // One sub-device's step of the router walk, and its read once routed to it.
    BOOL UpdateSubDeviceNetworkProperty(IVardoConnection& connection, NYXAutoRelease<CVARDOTroviBox> subDevice);
    BOOL ReadRoutedSubDevice(IVardoConnection& connection, NYXAutoRelease<CVARDOTroviBox> subDevice);
};
