// The main frame as the document, dialogs and pages see it: the workspace and tab commands they
// start, the connection's animation, the network tree it holds, and the hints of the document it
// follows as a listener. The program's main frame derives from it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/IVARDODocumentListener.h"
#include "win/WinTypes.h"

class CWnd;
class IVARDOOpcServerTree;

class IVARDOMainFrame : public IVARDODocumentListener {
public:
    ~IVARDOMainFrame() override = default;

    // The device server's text of the failed connect (else the program's) in a message over
    // `parent`, the frame when null; false without a server.
    virtual bool ShowConnectFailure(CWnd* parent = nullptr) = 0;
    virtual BOOL SetActiveMainTabViewWithIndex(int index) = 0;
    virtual BOOL RecentFileOpen(const CString& path) = 0;
    // Asks first; FALSE when the user keeps the workspace or closing failed.
    virtual BOOL CloseWorkSpace() = 0;
    // The network tree of the frame's network pane; null without it.
    virtual IVARDOOpcServerTree* OpcServerTree() = 0;
    // The workspace to its file, asking for one when it has none; FALSE when writing failed (TRUE
    // when the user chose no file).
    virtual BOOL SaveWorkSpace() = 0;
    // The animation of a connect under way (TRUE) or of a lost link (FALSE), and its end.
    virtual BOOL PlayConnectionAVI(BOOL bConnection) = 0;
    virtual void StopConnectionAVI() = 0;
    // Restarts the connected unit, asking first with `bAsk`.
    virtual BOOL RestartConnectedDevice(BOOL bAsk) = 0;

protected:
    IVARDOMainFrame() = default;
    IVARDOMainFrame(const IVARDOMainFrame&) = default;
    IVARDOMainFrame& operator=(const IVARDOMainFrame&) = default;
};
