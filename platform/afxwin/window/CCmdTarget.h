// The base of everything that receives commands: looks commands, update requests, notifications
// and messages up in its class's message map and the maps of its base classes.
#pragma once

#include "afx/CObject.h"
#include "afxwin/window/AfxMsgMap.h"

// The notification codes OnCmdMsg is called with, besides control notification codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// OnCmdMsg's extra for WM_NOTIFY (nCode is MAKELONG(code, WM_NOTIFY)).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Routes command `nID` with notification `nCode` to this target's map: TRUE when a handler
    // took it (for an update request: when a handler exists). With `pHandlerInfo` only finds it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor for the duration of a long operation; calls nest.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of this object's maps (own class first) that matches, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
    const AFX_MSGMAP_ENTRY* FindCommandEntry(AfxSig sig, UINT code, UINT id) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
