// The main frame as the document, dialogs and pages see it: the workspace and tab commands they
// start, the connection's animation, the network tree it holds, and the hints of the document it
// follows as a listener, and the questions of the document it answers. The program's main frame
// derives from it.
#pragma once

#include "afx/CString.h"
#include "app/ui/framework/IVARDODocumentListener.h"
#include "app/ui/framework/IVARDODocumentPrompts.h"
#include "win/WinTypes.h"

class CView;
class CWnd;
class IVARDOOpcServerTree;

class IVARDOMainFrame : public IVARDODocumentListener, public IVARDODocumentPrompts {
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
    // The trees of the frame's panes as views: the document takes them into its view list so that
    // they follow its hints. Null where a pane is missing.
    struct TreeViews {
        CView* project = nullptr;
        CView* data = nullptr;
        CView* opcServer = nullptr;
    };
    virtual TreeViews GetTreeViews() = 0;
    // `text` goes to the end of the frame's title (the user's name once it is known).
    virtual void AppendToTitle(const CString& text) = 0;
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
