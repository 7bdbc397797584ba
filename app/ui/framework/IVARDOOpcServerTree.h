// The network tree as the document and dialogs see it: the networks a device search found or
// changed, the collection and channels the document shows in it, its root caption, and the OPC
// server's status. The network tree view derives from it.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/TreeCodes.h"
#include "win/WinTypes.h"

class CMapStringToPtr;
class CVARDONetwork;
class CVARDONetworkCollection;
class CVARDOOpcServerInfo;

class IVARDOOpcServerTree {
public:
    virtual void AddNetworkFromSearch(CVARDONetwork* network) = 0;
    virtual BOOL ReplaceNetwork(CVARDONetwork* network) = 0;
    virtual CVARDONetwork* GetNetworkWithMac(const CString& mac) = 0;
    virtual CVARDOOpcServerInfo* GetOpcServerStatus() = 0;
    virtual BOOL DeleteAllNetworksFromParent() = 0;
    virtual BOOL AddEntryNetworkCollection(CVARDONetworkCollection* collection) = 0;
    // The (sub-)network's channels, in the tree and in the collection, become the chosen ones.
    virtual BOOL UpdateAllChannelFromNetworkWithId(const CString& networkId, CMapStringToPtr& channels) = 0;
    virtual BOOL UpdateAllChannelFromSubNetworkWithId(const CString& subNetworkId, CMapStringToPtr& channels) = 0;
    // The item of the networks' caption, and its text.
    virtual HTREEITEM NetworksRoot() const = 0;
    virtual void SetNetworksCaption(const CString& text) = 0;

protected:
    virtual ~IVARDOOpcServerTree() = default;
};
