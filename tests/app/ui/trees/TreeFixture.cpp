/*
 * Runs the tree tests' program: a real main frame on a document and a recording view, with sample
 * models to open in it. SetUp builds the frame and initializes the document; after that
 * OpenWorkspace sends a model through a file, so the trees show what was read back and not what
 * was built. The tests then find items by their exact label, send commands to a tree and queue
 * answers for the dialogs before those commands run. The view and the frame's form doubles write
 * into one shared Calls list, which keeps their calls in order. TearDown undoes the links in turn
 * and copes with a frame that a test has already destroyed.
 */
#include "TreeFixture.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOTreeItem.h"

#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"

#include <algorithm>
#include <functional>

namespace treetest {

// Compares whole entries, so "view:device" does not count an entry such as "view:device Zentrale".
int Calls::Count(const std::string& call) const {
    return static_cast<int>(std::count(list.begin(), list.end(), call));
}

// The forms are default constructed and record nothing until they are bound, so this happens
// before the frame has a window. The names given here are the prefixes the tests count by.
TreeFrame::TreeFrame(Calls& calls) : m_calls(calls) {
    calibration.Bind(&calls, "calibration");
    config.Bind(&calls, "config");
    table.Bind(&calls, "table");
    graphic.Bind(&calls, "graphic");
    networkVariables.Bind(&calls, "network variables");
    globalVariables.Bind(&calls, "global variables");
}

// Records the request and reports success without changing the tab.
BOOL TreeFrame::SetActiveMainTabViewWithIndex(int index) {
    m_calls.Add("frame:tab " + std::to_string(index));
    return TRUE;
}

void TreeProgram::SetUp() {
    // The document is a member of the fixture, so it must not delete itself when its last view
    // goes, as a document does by default in MFC.
    doc.m_bAutoDelete = FALSE;
    doc.AddView(&view);
    app.SetDocument(&doc);
    // The context hands the document to the views that LoadFrame creates, so it must be filled in
    // before that call.
    context.m_pCurrentDoc = &doc;
    frame = new TreeFrame(calls);
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
    // The handle is kept apart from the pointer because the frame object goes with its window;
    // TearDown can test the handle when the pointer is no longer valid.
    frameWindow = frame->m_hWnd;
    frame->SetWindowPos(nullptr, 0, 0, 900, 650, SWP_NOZORDER);
    frame->ShowWindow(SW_SHOW);
    // The trees' first update, as the frame's initial update gives it to every view.
    for (CVARDOBrowserView* tree : std::initializer_list<CVARDOBrowserView*>{&Project(), &Data(), &Opc()})
        tree->SendMessage(WM_INITIALUPDATE, 0, 0);
    doctest::SetProfile("UserName", "tester");
    afxwin::testing::ModalResponder responder;
    // Initialize brings up one dialog, which has to have its answer waiting.
    responder.Expect(afxwin::ModalKind::Dialog, IDOK);
    ASSERT_TRUE(doc.Initialize());
    workspacePath = folder.Path() + "/Anlagen.tbq";
}

void TreeProgram::TearDown() {
    // Disconnecting comes first, while the frame and the view are still there.
    if (doc.m_pConnection)
        doc.DisconnectFromDevice();
    // A test may have closed the frame already, which went with its window.
    if (::IsWindow(frameWindow))
        frame->DestroyWindow();
    app.SetMainFrame(nullptr);
    // An empty holder releases the device that a test may have left in the connected unit.
    doc.GetConnectedUnit().SetDevice(Device());
    // The view is declared after the document and so is destroyed before it; taking it out here
    // keeps the document from holding a dead pointer.
    doc.RemoveView(&view);
}

// Takes over the workspace: it becomes the document's, is saved and then removed, so pointers into
// the model end with this call. Later lookups must go through the workspace that Open has read.
void TreeProgram::OpenWorkspace(CVARDOWorkSpace* workspace) {
    if (doc.GetWorkSpace() != nullptr)
        doc.RemoveWorkSpace();
    doc.m_pWorkSpace = workspace;
    app.SetWorkspaceFileName(workspacePath.c_str());
    ASSERT_TRUE(doc.SaveAll());
    doc.RemoveWorkSpace();
    app.SetWorkspaceFileName(workspacePath.c_str());
    ASSERT_TRUE(doc.Open());
}

std::string TreeProgram::Outline(CVARDOBrowserView& tree) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    std::string text;
    // A std::function lets the lambda call itself. Siblings are handled by the loop and children
    // by recursion, at two spaces a level: the root has none, a project 2, a building 4.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item != nullptr; item = control.GetNextSiblingItem(item)) {
            text +=
                std::string(static_cast<std::size_t>(depth) * 2, ' ') + control.GetItemText(item).GetString() + "\n";
            walk(control.GetChildItem(item), depth + 1);
        }
    };
    walk(control.GetRootItem(), 0);
    return text;
}

HTREEITEM TreeProgram::ItemWithLabel(CVARDOBrowserView& tree, const CString& label) {
    CTreeCtrl& control = tree.GetTreeCtrl();
    // Searches depth first and returns the first match, or null if there is none. Counts are part
    // of a label, so "Aula" alone does not find "Aula: 1 Gerät".
    std::function<HTREEITEM(HTREEITEM)> walk = [&](HTREEITEM item) -> HTREEITEM {
        for (; item != nullptr; item = control.GetNextSiblingItem(item)) {
            if (control.GetItemText(item) == label)
                return item;
            if (HTREEITEM found = walk(control.GetChildItem(item)))
                return found;
        }
        return nullptr;
    };
    return walk(control.GetRootItem());
}

// SendMessage returns after the handler has finished, dialogs included, so the results can be
// checked right away.
void TreeProgram::Command(CVARDOBrowserView& tree, UINT id) {
    tree.SendMessage(WM_COMMAND, id, 0);
}

bool TreeProgram::Enabled(CVARDOBrowserView& tree, UINT id) {
    CCmdUI state;
    state.m_nID = id;
    // TRUE disables a command for which the tree has no handler, so such a command reads as not
    // enabled.
    state.DoUpdate(&tree, TRUE);
    return state.m_bEnabled != FALSE;
}

void ExpectQuestion(afxwin::testing::ModalResponder& responder, INT_PTR answer, CString& text) {
    // The text is captured by reference and written when the dialog appears, so the caller's
    // string must live until then.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [answer, &text](HWND dialog) {
        text = doctest::ItemText(dialog, IDC_VARDO_MESSAGE_TEXT);
        ::SendMessage(dialog, WM_COMMAND, answer, 0);
    });
}

Device NewDevice(const char* name, const char* type) {
    Device device(new CVARDOTroviBox());
    device->SetElementName(type);
    device->SetName(name);
    return device;
}

Device AddSubDevice(CVARDOTroviBox& router, const char* name, const char* type, const char* address) {
    Device device = NewDevice(name, type);
    router.AddSubTrovibox(device);
    // The comparison is made on strings, since two equal literals may have different addresses.
    // Any type other than the RS485 one gets "TCP/IP".
    device->GetNetworkAttribute()->SetType(std::string(type) == CVARDOBrowserView::kDeviceViaRs485 ? "RS485"
                                                                                                   : "TCP/IP");
    device->GetNetworkAttribute()->SetId(address);
    return device;
}

namespace {

CVARDOBuilding* AddBuilding(CVARDOProject& project, const char* name, bool expanded) {
    auto* building = new CVARDOBuilding();
    building->SetName(name);
    // The parent's id and type are stored in the child as well, next to its place in the parent's
    // list.
    building->SetParentId(project.GetId());
    building->SetParentType("PROJECT");
    building->SetExpanded(expanded);
    project.AddBuilding(building);
    return building;
}

Device AddRouter(CVARDOBuilding& building, const char* name) {
    Device router = NewDevice(name, CVARDOBrowserView::kDeviceRouter);
    router->SetParentId(building.GetId());
    router->SetParentType("BUILDING");
    building.AddDevice(router);
    return router;
}

CVARDOProject* AddProject(CVARDOWorkSpace& workspace, const char* name) {
    auto* project = new CVARDOProject();
    project->SetName(name);
    project->SetParentId(workspace.GetId());
    project->SetParentType("WORKSPACE");
    workspace.AddProject(project);
    return project;
}

} // namespace

// Elements are added in another order than the trees show them: "Turnhalle" before "Aula",
// "Zentrale" before "Heizung" and "Aussen" before "Zähler". An outline that merely kept this order
// would therefore fail the sorting checks.
CVARDOWorkSpace* SampleWorkspace() {
    auto* workspace = new CVARDOWorkSpace();
    workspace->SetName("Liegenschaften");
    CVARDOProject* school = AddProject(*workspace, "Schule");
    CVARDOBuilding* hall = AddBuilding(*school, "Turnhalle", true);
    Device central = AddRouter(*hall, "Zentrale");
    Device outside = AddSubDevice(*central.get(), "Aussen", CVARDOBrowserView::kDeviceViaTcpIp, "5");
    AddSubDevice(*central.get(), "Z\xE4hler", CVARDOBrowserView::kDeviceViaRs485, "2");
    AddSubDevice(*outside.get(), "Tiefer", CVARDOBrowserView::kDeviceViaRs485, "7");
    AddRouter(*hall, "Heizung");
    CVARDOBuilding* aula = AddBuilding(*school, "Aula", false);
    AddRouter(*aula, "Beta");
    CVARDOProject* townHall = AddProject(*workspace, "Rathaus");
    AddBuilding(*townHall, "Amt", true);
    return workspace;
}

} // namespace treetest
