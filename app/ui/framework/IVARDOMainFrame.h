// The main frame as the document, dialogs, pages and views see it: the workspace and tab commands
// they start, the connection and its animations, the network tree it holds, the zoom box of its
// tool bar, and the hints of the document it follows as a listener, and the questions of the
// document it answers. The program's main frame derives from it.
#pragma once

#include "afx/CString.h"
#include "afx/CTime.h"
#include "app/core/NYXAutoRelease.h"
#include "app/device/CVARDODeviceSession.h"
#include "app/ui/framework/IVARDODocumentListener.h"
#include "app/ui/framework/IVARDODocumentPrompts.h"
#include "win/WinTypes.h"

class CComboBox;
class CView;
class CVARDONetwork;
class CVARDOTroviBox;
class CWnd;
class IVARDOOpcServerTree;

class IVARDOMainFrame : public IVARDODocumentListener, public IVARDODocumentPrompts {
public:
    ~IVARDOMainFrame() override = default;

    // The tabs of the right-hand tab view, in their order.
    enum MainTab {
        ProgramsTab = 0,
        ConfigTab,
        CalibrationTab,
        TableTab,
        GraphicTab,
        NetworkVariableTab,
        GlobalVariableTab
    };

    // The device server's text of the failed connect (else the program's) in a message over
    // `parent`, the frame when null; false without a server.
    virtual bool ShowConnectFailure(CWnd* parent = nullptr) = 0;
    virtual BOOL SetActiveMainTabViewWithIndex(int index) = 0;
    // The tab (MainTab) in front of the right-hand tab view; -1 without the view.
    virtual int ActiveMainTab() = 0;
    // The programs frame's view becomes the frame's active view.
    virtual void SetActiveProgramsView() = 0;
    // The main tool bar's zoom box, null while the tool bar has none; and its enabling, which
    // waits for the box's window.
    virtual CComboBox* ZoomBox() = 0;
    virtual void EnableZoomBox(BOOL enable) = 0;
    virtual BOOL RecentFileOpen(const CString& path) = 0;
    // The recent list, and the File menu's submenu of it, take or lose a workspace file.
    virtual void RememberRecentWorkspace(const CString& path) = 0;
    virtual void ForgetRecentWorkspace(const CString& path) = 0;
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
    // The value-read animation's end.
    virtual void StopValueReadAVI() = 0;
    // Restarts the connected unit, asking first with `bAsk`.
    virtual BOOL RestartConnectedDevice(BOOL bAsk) = 0;

    // ---- The connection, as the views start and follow it.
    // The connect and disconnect toggle of the connection command.
    virtual void Connection() = 0;
    virtual BOOL NetworkConnection(CVARDONetwork* network) = 0;
    // The document's connection state; 0 without a document.
    virtual int IsTroviboxConnected() = 0;
    // After a connect: `*connected` 0 shows the failure; otherwise the device becomes the
    // connected one with its password, tree images, firmware numbers, VE24 view and title.
    virtual BOOL ConnectionConfiguration(int* connected, NYXAutoRelease<CVARDOTroviBox> device) = 0;
    // The status bar's "<device> - <link kind>", or without a connection.
    virtual void SetConnectionStatus() = 0;
    // When the connected device was configured.
    virtual const CTime& GetConnectionTime() const = 0;
    // Set while a dialog holds the link to the unit: the views' timers do nothing meanwhile.
    virtual bool IsLinkHeldByDialog() = 0;
    // What the document's device session waits in: the frame's progress window.
    virtual CVARDODeviceSession::Waiter& SessionWaiter() = 0;

protected:
    IVARDOMainFrame() = default;
    IVARDOMainFrame(const IVARDOMainFrame&) = default;
    IVARDOMainFrame& operator=(const IVARDOMainFrame&) = default;
};
