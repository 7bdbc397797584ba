// The OPC server tree of the left pane: the network collection with its networks, sub-networks
// and channels. What the workspace document asks of it is virtual, so that tests put a
// recording tree in its place.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afxwin/docview/CTreeView.h"

class CVARDONetworkCollection;

class CVARDOOpcServerTreeView : public CTreeView {
    DECLARE_DYNCREATE(CVARDOOpcServerTreeView)
public:
    CVARDOOpcServerTreeView();
    ~CVARDOOpcServerTreeView() override;

    virtual bool DeleteAllNetworksFromParent();
    virtual bool AddEntryNetworkCollection(CVARDONetworkCollection* collection);
    // The (sub-)network's channels, in the tree and in the collection, become the chosen ones.
    virtual BOOL UpdateAllChannelFromNetworkWithId(const CString& networkId, CMapStringToPtr& channels);
    virtual BOOL UpdateAllChannelFromSubNetworkWithId(const CString& subNetworkId, CMapStringToPtr& channels);
    virtual void SetAllDevicesWithDisconectedImage();
    // The root item (the collection); null before the tree is filled.
    virtual HTREEITEM GetRootItem() const;
    virtual BOOL SetItemText(HTREEITEM item, const CString& text);

protected:
    DECLARE_MESSAGE_MAP()
};
