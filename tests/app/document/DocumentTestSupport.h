// What the document's tests share: the program's application object in a registry store of the
// test's own, a recording main frame with recording trees and form views (and a scripted user who
// may answer the document's questions in place of its dialogs), a recording program view, and a
// document derived for the tests that shows its members. No window is created.
#pragma once

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/document/CVARDODrawObject.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "app/ui/trees/CVARDODataTreeView.h"
#include "app/ui/trees/CVARDOOpcServerTreeView.h"
#include "app/ui/trees/CVARDOProjectTreeView.h"

#include "AppTestSupport.h"

#include <string>
#include <vector>

namespace doctest {

// Names of the calls a double received, in order.
struct CallLog {
    std::vector<std::string> calls;
    int Count(const std::string& name) const;
};

class RecordingProjectTree : public CVARDOProjectTreeView {
public:
    BOOL CloseWorkspace() override {
        log.calls.push_back("CloseWorkspace");
        return TRUE;
    }
    BOOL SetAllDevicesWithDisconectedImage() override {
        log.calls.push_back("Disconnected");
        return TRUE;
    }
    BOOL UpdateTreeView() override {
        log.calls.push_back("UpdateTreeView");
        return TRUE;
    }
    UINT GetCount() override { return items; }
    BOOL IsItemSelected() override { return selected; }
    CallLog log;
    UINT items = 0;
    BOOL selected = TRUE;
};

class RecordingOpcTree : public CVARDOOpcServerTreeView {
public:
    BOOL DeleteAllNetworksFromParent() override;
    BOOL AddEntryNetworkCollection(CVARDONetworkCollection* collection) override;
    BOOL UpdateAllChannelFromNetworkWithId(const CString& id, CMapStringToPtr& channels) override;
    BOOL UpdateAllChannelFromSubNetworkWithId(const CString& id, CMapStringToPtr& channels) override;
    HTREEITEM GetRootItem() const override { return root; }
    void SetItemText(HTREEITEM item, const CString& text) override;
    CallLog log;
    HTREEITEM root = nullptr;
    CString rootText;
    bool deleteAnswer = true;
    // The number of networks the collection held when the tree showed it last.
    int shownNetworks = -1;
};

class RecordingChart : public CVARDOGraphicFormView {
public:
    BOOL InvalidateChannel(const CString& id) override {
        invalidated.push_back(id.GetString());
        return TRUE;
    }
    std::vector<std::string> invalidated;
};

// A user who answers the document's questions in place of the frame's dialogs: OK (`confirm`) or
// cancel for every question, with the answers below, and what each question showed.
struct ScriptedUser {
    bool confirm = true;
    // What is typed over the offered name (user, device, OPC networks, an element's name).
    CString typedName;
    IVARDODocumentPrompts::NewElement newElement;
    IVARDODocumentPrompts::BuildingAddress building;
    int colour = 0;
    std::array<bool, 4> asOutput{};
    // Each question with what it showed, as "question: shown".
    CallLog asked;
};

class RecordingFrame : public CMainFrame {
public:
    // The document's questions go to `user` while one is set, else to the frame's own dialogs.
    bool AskUserName(CString& name) override;
    void AskNewElement(NewElement& choice) override;
    bool AskNewBuilding(BuildingAddress& address) override;
    bool AskDeviceName(CString& name) override;
    bool EditWorkSpace(CVARDOWorkSpace& workSpace, const CString& path) override;
    bool EditProject(CVARDOProject& project) override;
    bool EditBuilding(CVARDOBuilding& building) override;
    bool EditDevice(const Device& device) override;
    bool EditNetworkProperty(const Device& device, const CString& type, int id) override;
    bool AskChannelColour(ChannelColour& channel) override;
    bool AskNetworksName(CString& name) override;
    bool AskPortDirections(std::array<bool, 4>& asOutput) override;
    bool AskQuestion(const CString& text, const CString& okText, const CString& cancelText) override;
    void ShowNotice(const CString& text, const CString& buttonText) override;
    void Tell(const CString& text) override;
    void ShowMessage(const CString& text) override;
    ScriptedUser* user = nullptr;

    CVARDOProjectTreeView* GetNetworkTreeView() override { return withTrees ? &projectTree : nullptr; }
    CVARDODataTreeView* GetDataTreeView() override { return withTrees ? &dataTree : nullptr; }
    CVARDOOpcServerTreeView* GetOpcServerTreeView() override { return withTrees ? &opcTree : nullptr; }
    CVARDOGraphicFormView* GetGraphicFormView() override { return &chart; }
    RecordingProjectTree projectTree;
    CVARDODataTreeView dataTree;
    RecordingOpcTree opcTree;
    RecordingChart chart;
    bool withTrees = true;
};

class RecordingView : public CVARDOManagerView {
public:
    int GetActiveFolderTabItem() override { return activeTab; }
    CString GetActiveFolderTabItemPosition() override;
    BOOL IsSelected(CVARDODrawObject* object) override;
    int IsSelectedCell(CVARDODrawObject* object) override { return object == selectedCell ? 1 : 0; }
    void Remove(CVARDODrawObject* object) override { deselected.push_back(object); }
    void EmptySheet() override { ++emptied; }
    CVARDOAppInfo* GetApplicationInfo() override { return appInfo; }
    void SetDCZoom(int zoom) { m_nDCZoom = zoom; }
    int activeTab = 0;
    std::vector<CVARDODrawObject*> selection;
    CVARDODrawObject* selectedCell = nullptr;
    std::vector<CVARDODrawObject*> deselected;
    int emptied = 0;
    CVARDOAppInfo* appInfo = nullptr;
};

// The document with its members open to the tests.
class TestDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_bInitialized;
    using CVARDOManagerDoc::m_nDeviceCounter;
    using CVARDOManagerDoc::m_nRs485DeviceCounter;
    using CVARDOManagerDoc::m_nTcpIpDeviceCounter;
    using CVARDOManagerDoc::m_objects;
    using CVARDOManagerDoc::m_pMainFrame;
    using CVARDOManagerDoc::m_pView;
    using CVARDOManagerDoc::m_pWorkSpace;
    using CVARDOManagerDoc::m_strPathToOpen;
};

// The application with its exit code open to the tests.
class TestApp : public CVARDOManagerApp {
public:
    int ExitCode() const { return m_exitCode; }
};

// A program with a frame, trees, a cached view and a document; the frame is the application's.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();
    // Initialize with `userName` in the profile; the user dialog is answered with OK.
    void Start(const char* userName = "tester");

    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    TestApp app;
    RecordingFrame frame;
    RecordingView view;
    TestDoc doc;
};

// The text of a dialog's control ("<missing>" when the dialog has none), and typing into it.
CString ItemText(HWND dialog, int id);
void TypeInto(HWND dialog, int id, const CString& text);

// The profile value of the program's settings.
CString Profile(const char* value);
void SetProfile(const char* value, const CString& text);

} // namespace doctest
