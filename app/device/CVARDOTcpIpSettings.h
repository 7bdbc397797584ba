// The network settings of one device as texts and the DHCP flag (host name, domain, name server,
// stored address, net mask, gateway, what is in use, MAC address), taken from its TCP/IP record
// or from what the device reported, and written back into the record. The property dialog edits
// them, the device search lists them and the read-out of the connected device stores them, so
// that all three copy the same fields the same way.
#pragma once

#include "afx/CString.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CVARDOTcpIp;

struct CVARDOTcpIpSettings {
    CString hostName;
    CString domain;
    CString nameServer;
    CString defaultIp;
    CString defaultNetmask;
    CString defaultRouter;
    CString activeIp;
    CString activeNetmask;
    CString activeRouter;
    CString macAddress;
    BOOL dhcp = FALSE;

    static CVARDOTcpIpSettings Of(const CVARDOTcpIp& tcpIp);
    // What the device reported, every value read before any is used.
    static CVARDOTcpIpSettings Reported(IDeviceInfo& info);
    void WriteTo(CVARDOTcpIp& tcpIp) const;
};
