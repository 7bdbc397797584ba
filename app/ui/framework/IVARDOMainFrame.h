// The main frame as dialogs and pages see it: the workspace and tab commands they start and the
// network tree it holds. The program's main frame derives from it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CWnd;
class IVARDOOpcServerTree;

class IVARDOMainFrame {
public:
    virtual ~IVARDOMainFrame() = default;

    // The device server's text of the failed connect (else the program's) in a message over
    // `parent`, the frame when null; false without a server.
    virtual bool ShowConnectFailure(CWnd* parent = nullptr) = 0;
    virtual BOOL SetActiveMainTabViewWithIndex(int index) = 0;
    virtual BOOL RecentFileOpen(const CString& path) = 0;
    // Asks first; FALSE when the user keeps the workspace or closing failed.
    virtual BOOL CloseWorkSpace() = 0;
    // The network tree of the frame's network pane; null without it.
    virtual IVARDOOpcServerTree* OpcServerTree() = 0;

protected:
    IVARDOMainFrame() = default;
    IVARDOMainFrame(const IVARDOMainFrame&) = default;
    IVARDOMainFrame& operator=(const IVARDOMainFrame&) = default;
};
