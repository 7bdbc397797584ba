// The network tree as dialogs see it: the networks a device search found or changed, and the
// OPC server's status. The network tree view derives from it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDONetwork;
class CVARDOOpcServerInfo;

class IVARDOOpcServerTree {
public:
    virtual void AddNetworkFromSearch(CVARDONetwork* network) = 0;
    virtual BOOL ReplaceNetwork(CVARDONetwork* network) = 0;
    virtual CVARDONetwork* GetNetworkWithMac(const CString& mac) = 0;
    virtual CVARDOOpcServerInfo* GetOpcServerStatus() = 0;

protected:
    virtual ~IVARDOOpcServerTree() = default;
};
