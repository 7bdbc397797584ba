// The program's main frame from the program's resources, on the program's application object
// with its document: what its creation builds and in which order it gives up, its placement in
// the profile, what closing asks and saves, and what it leaves behind when it goes.
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/dataviews/CVARDOMonitorFormView.h"

#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/frame/CVARDOTabView.h"
#include "app/ui/frame/CVARDOViewObject.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/trees/CVARDODataTreeView.h"

#include "afxwin/controls/CStatusBarCtrl.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CListView.h"
#include "afxwin/docview/CRecentFileList.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CMenu.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "afx/AfxResource.h"
#include "afxwin/window/Hooks.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/MoreUserCodes.h"
#include "win/WinBase.h"

#include "../framework/UiTestProgram.h"
#include "DocumentTestSupport.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <QFileDialog>
#include <QImage>
#include <iterator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;

// The frame with its state open to the tests. `destroyed` runs once the frame's window is gone,
// before the object goes with it.
class TestMainFrame : public CMainFrame {
public:
    void PostNcDestroy() override {
        if (destroyed)
            destroyed();
        CMainFrame::PostNcDestroy();
    }
    using CMainFrame::GetNodeWindow;
    using CMainFrame::m_nInitialTopRowHeight;

    std::function<void()> destroyed;
};

// `window` as the application's main window for the scope's time.
struct ScopedMainWindow {
    ScopedMainWindow(CWinApp& application, CWnd* window) : app(application) { app.m_pMainWnd = window; }
    ~ScopedMainWindow() { app.m_pMainWnd = before; }
    CWinApp& app;
    CWnd* const before = app.m_pMainWnd;
};

// A program view without a window: its collection of programs, and what the frame asks of it.
class ClosingView : public CVARDOManagerView {
public:
    CVARDOWorkTableCollection* GetWorkTableCollection() override { return &programs; }
    void SaveBackup() override { calls.emplace_back("backup"); }
    bool SaveAllProgramsInFile() override {
        calls.emplace_back("save programs");
        return saveProgramsResult;
    }
    BOOL ViewEntryToolBar() override {
        calls.emplace_back("entry tool bar");
        return TRUE;
    }
    bool OpenProgramFromFile(CString path) override {
        calls.emplace_back("open programs " + std::string(path));
        return true;
    }
    void OpenFromBinaryFile(CString path) override { calls.emplace_back("open binary " + std::string(path)); }
    CVARDOWorkTableCollection programs;
    bool saveProgramsResult = true;
    std::vector<std::string> calls;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resources are the process's: a language switch of an earlier test run in the
        // same process would leave its library's, which hold no tool bars.
        AfxSetResourceHandle(AfxGetInstanceHandle());
        doc.m_bAutoDelete = FALSE;
        context.m_pCurrentDoc = &doc;
    }
    void TearDown() override {
        doc.m_pMainFrame = nullptr;
        if (frame != nullptr && ::IsWindow(handle))
            frame->DestroyWindow();
        if (withView)
            doc.RemoveView(&view);
    }
    // The frame as the document template makes it (the frame goes with its window).
    bool Open(CCreateContext* creationContext) {
        frame = new TestMainFrame;
        if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, creationContext)) {
            frame = nullptr;
            return false;
        }
        handle = frame->m_hWnd;
        // The document knows its frame as the program's does once it is initialised: it asks and
        // tells the user through it.
        doc.m_pMainFrame = frame;
        return true;
    }
    bool Open() { return Open(&context); }
    void WithView() {
        withView = true;
        doc.AddView(&view);
    }
    CSplitterWnd* RootSplitter() { return dynamic_cast<CSplitterWnd*>(frame->GetNodeWindow(1)); }
    int Profile(const char* section, const char* key) {
        return static_cast<int>(app.GetProfileInt(section, key, -1));
    }

    apptest::ScopedConfigHome config{apptest::ScopedConfigHome::BuildRegistrations};
    doctest::TestApp app;
    doctest::TestDoc doc;
    ClosingView view;
    bool withView = false;
    CCreateContext context;
    TestMainFrame* frame = nullptr;
    HWND handle = nullptr;
};

// Both pictures of the connection animation open and play over the connect button; the
// callers learn that from the result.
TEST_F(MainFrameTest, TheConnectionAnimationPlaysEitherPictureOverTheConnectButton) {
    ASSERT_TRUE(Open());
    CWnd* animation = frame->GetMainToolBar().GetDlgItem(1029);
    ASSERT_NE(animation, nullptr);
    for (const BOOL normal : {TRUE, FALSE}) {
        EXPECT_TRUE(frame->PlayConnectionAVI(normal)) << normal;
        EXPECT_TRUE(animation->GetStyle() & WS_VISIBLE) << normal;
        frame->StopConnectionAVI();
        EXPECT_FALSE(animation->GetStyle() & WS_VISIBLE) << normal;
    }
}

// The program view's zoom stands in the main tool bar's zoom box, which the view finds through
// the main window.
TEST_F(MainFrameTest, TheProgramViewsZoomStandsInTheMainToolBarsZoomBox) {
    ASSERT_TRUE(Open());
    CVARDOManagerView* programs = frame->GetProgramsView();
    ASSERT_NE(programs, nullptr);
    const ScopedMainWindow mainWindow{app, frame};
    CVARDOZoomComboBox& zoomBox = frame->GetMainToolBar().GetZoomComboBox();
    apptest::LogCapture log;
    const struct {
        int zoom;
        const char* shown;
    } rows[] = {{750, "75%"}, {1500, "150%"}, {500, "50%"}, {2000, "200%"}};
    for (const auto& row : rows) {
        programs->OnZoom(row.zoom);
        CString text;
        ASSERT_GE(zoomBox.GetCurSel(), 0) << row.zoom;
        zoomBox.GetLBText(zoomBox.GetCurSel(), text);
        EXPECT_EQ(text, row.shown);
    }
    const std::string lines = log.Lines();
    EXPECT_EQ(lines.find("SetZoomProcent"), std::string::npos) << lines;
}

TEST_F(MainFrameTest, CreationBuildsMenuToolBarAnimationsStatusBarAndLayout) {
    apptest::LogCapture log;
    ASSERT_TRUE(Open());
    const std::string lines = log.Lines();
    // The program frame of the layout made the program view that the frame takes.
    EXPECT_EQ(lines.find("CMainFrame::OnCreate - Invalid view"), std::string::npos) << lines;
    EXPECT_EQ(app.GetMainFrame(), frame);

    ASSERT_NE(frame->GetMenuHandle(), nullptr);
    EXPECT_GT(::GetMenuItemCount(frame->GetMenuHandle()), 0);

    CVARDOMainToolBar& toolBar = frame->GetMainToolBar();
    CString text;
    toolBar.GetWindowText(text);
    EXPECT_EQ(text, "Hauptsymbolleiste");
    EXPECT_TRUE(toolBar.GetButtonStyle(toolBar.CommandToIndex(ID_FILE_OPEN)) & TBSTYLE_DROPDOWN);
    EXPECT_EQ(toolBar.GetItemID(19), static_cast<UINT>(ID_VARDO_ZOOM));
    CVARDOZoomComboBox& zoomBox = toolBar.GetZoomComboBox();
    ASSERT_TRUE(::IsWindow(zoomBox.m_hWnd));
    zoomBox.GetWindowText(text);
    EXPECT_EQ(text, "100%");

    // The two animations lie hidden over the connect and current-value buttons.
    const struct {
        UINT id;
        int button;
    } animations[] = {{1029, 15}, {2116, 17}};
    for (const auto& animation : animations) {
        CWnd* window = toolBar.GetDlgItem(animation.id);
        ASSERT_NE(window, nullptr) << animation.id;
        EXPECT_FALSE(window->IsWindowVisible()) << animation.id;
        CRect button;
        toolBar.GetItemRect(animation.button, &button);
        button.DeflateRect(1, 1);
        EXPECT_EQ(uitest::RectIn(&toolBar, window), button) << animation.id;
    }

    // The message pane, "getrennt" with its icon, date and time, and three 14-pixel icon panes.
    CVARDOStatusBarCtrl& bar = frame->GetStatusBar();
    const UINT panes[] = {0, 32843, 32846, 32952, 33415, 32844};
    ASSERT_EQ(bar.GetCount(), 6);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(bar.GetItemID(index), panes[index]) << "pane " << index;
    EXPECT_EQ(bar.GetPaneText(1), "getrennt    ");
    EXPECT_NE(bar.GetStatusBarCtrl().GetIcon(1), nullptr);
    for (int index = 3; index < 6; ++index) {
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetPaneInfo(index, id, style, width);
        EXPECT_EQ(width, 14) << "pane " << index;
        EXPECT_NE(bar.GetStatusBarCtrl().GetIcon(index), nullptr) << "pane " << index;
    }
    CRect barRect;
    bar.GetWindowRect(&barRect);
    EXPECT_GE(barRect.Height(), 22);

    // The splitters, the right-hand tab view, and the message list in front below.
    ASSERT_NE(RootSplitter(), nullptr);
    EXPECT_NE(dynamic_cast<CSplitterWnd*>(frame->GetNodeWindow(2)), nullptr);
    EXPECT_NE(frame->GetMainTabView(), nullptr);
    EXPECT_EQ(frame->GetTabView(), frame->GetMainTabView());
    CVARDOTabDisplay* display = frame->GetTabDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetActiveTab(), 0);
    EXPECT_EQ(display->GetTabCaption(0), "Nachrichten");
    ASSERT_NE(frame->GetMessageListView(), nullptr);
    EXPECT_EQ(display->GetTabWnd(0), frame->GetMessageListView());

    // Only the tests' English library is found, on the loader's path.
    EXPECT_EQ(frame->m_bEnglishLanguage, 1);
    EXPECT_EQ(frame->m_bFrenchLanguage, 0);
    EXPECT_EQ(frame->m_bItalianLanguage, 0);

    // Shown as the user first sees it: the client area below the menu, the clock running.
    frame->ActivateFrame();
    EXPECT_TRUE(afxwin::testing::RunUntil(
        [&] {
            CRect client, window;
            frame->GetClientRect(&client);
            frame->GetWindowRect(&window);
            return client.Height() < window.Height() && !bar.GetPaneText(2).IsEmpty();
        },
        5000));
    uitest::Shot(frame->m_hWnd, "MainFrame");
}

// The five panes are set up one by one at the bar's creation; the message pane still takes what
// they leave of the bar's width, and a menu prompt stands in it whole.
TEST_F(MainFrameTest, TheMessagePaneTakesTheFreeWidthAndShowsAPromptWhole) {
    ASSERT_TRUE(Open());
    frame->ActivateFrame();
    frame->MoveWindow(0, 0, 1280, 1024);
    CVARDOStatusBarCtrl& bar = frame->GetStatusBar();
    CString prompt;
    frame->GetMessageString(ID_FILE_OPEN, prompt);
    ASSERT_FALSE(prompt.IsEmpty());
    frame->SetMessageText(prompt);
    CRect message, connection, barRect;
    EXPECT_TRUE(afxwin::testing::RunUntil(
        [&] {
            bar.GetClientRect(&barRect);
            bar.GetItemRect(0, &message);
            bar.GetItemRect(1, &connection);
            return barRect.Width() >= 1200 && message.right + 8 >= connection.left;
        },
        5000))
        << "bar " << barRect.Width() << ", message pane " << message.left << ".." << message.right
        << ", connection pane from " << connection.left;
    EXPECT_LE(message.left, 4);
    CDC* dc = bar.GetDC();
    ASSERT_NE(dc, nullptr);
    const int textWidth = dc->GetTextExtent(prompt).cx;
    bar.ReleaseDC(dc);
    EXPECT_LT(textWidth, message.Width()) << prompt.GetString();
    EXPECT_EQ(bar.GetPaneText(0), prompt);
    uitest::Shot(frame->m_hWnd, "MainFrameStatusBar");
}

// The configuration tab shows the icon of the running edition's family, the calibration tab its
// own, in every edition.
TEST_F(MainFrameTest, TheConfigurationAndCalibrationTabsShowTheirEditionsIcons) {
    const auto resource = [](UINT id) {
        HICON icon = static_cast<HICON>(
            ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        const QImage image = afxwin::IconOf(icon).pixmap(16, 16).toImage();
        ::DestroyIcon(icon);
        return image;
    };
    const auto check = [&](UINT configurationIcon, const char* shot) {
        ASSERT_TRUE(Open());
        const struct {
            int node;
            UINT icon;
        } tabs[] = {{6, configurationIcon}, {7, IDI_VARDO_CALIBRATION_TAB}};
        for (const auto& tab : tabs) {
            CVARDOViewObject* node = frame->GetViewFrame().Get(tab.node);
            ASSERT_NE(node, nullptr);
            ASSERT_NE(node->GetIcon(), nullptr) << tab.node;
            const QImage expected = resource(tab.icon);
            ASSERT_FALSE(expected.isNull()) << tab.icon;
            EXPECT_EQ(afxwin::IconOf(node->GetIcon()).pixmap(16, 16).toImage(), expected) << tab.node;
        }
        EXPECT_NE(resource(IDI_VARDO_CONFIGURATION_TAB), resource(IDI_VARDO_CONFIGURATION_TAB_TROVIBOX))
            << "the two configuration icons must be told apart";
        frame->ActivateFrame();
        uitest::Shot(frame->m_hWnd, shot);
        frame->DestroyWindow();
        frame = nullptr;
    };
    check(IDI_VARDO_CONFIGURATION_TAB, "MainFrameTabIconsFirstEdition");
    {
        CVARDOManagerApp lumo(CVARDOManagerAppCore::LBQ);
        lumo.SetDocument(&doc);
        check(IDI_VARDO_CONFIGURATION_TAB, "MainFrameTabIconsLumo");
    }
    {
        CVARDOManagerApp trovibox(CVARDOManagerAppCore::VTM);
        trovibox.SetDocument(&doc);
        ASSERT_EQ(trovibox.GetProductFamilyName(), "Trovibox");
        check(IDI_VARDO_CONFIGURATION_TAB_TROVIBOX, "MainFrameTabIconsTrovibox");
    }
}

// The tab in front decides the program frame's entry tool bar and the zoom box.
TEST_F(MainFrameTest, TheRightHandTabInFrontSwitchesTheEntryToolBarAndTheZoomBox) {
    ASSERT_TRUE(Open());
    frame->ActivateFrame();
    CVARDOTabView* tabs = frame->GetMainTabView();
    CVARDOProgramFrameWnd* programs = frame->GetProgramsFrame();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(programs, nullptr);
    CWnd& zoomBox = frame->GetMainToolBar().GetZoomComboBox();
    const struct {
        int tab;
        bool programsInFront;
    } rows[] = {{1, false}, {0, true}, {2, false}, {6, false}, {0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tab);
        ASSERT_TRUE(tabs->SetActivePane(row.tab, TRUE));
        tabs->UpdateActiveTab();
        EXPECT_EQ(zoomBox.IsWindowEnabled() != FALSE, row.programsInFront);
        EXPECT_EQ(programs->GetEntryToolBar().IsWindowVisible() != FALSE, row.programsInFront);
    }
}

TEST_F(MainFrameTest, TheAccessorsOfNodesWithoutTheirWindowsGiveNull) {
    CMainFrame unbuilt;
    ASSERT_TRUE(Open());
    EXPECT_EQ(unbuilt.GetProgramsFrame(), nullptr);
    EXPECT_EQ(unbuilt.GetProgramsView(), nullptr);
    EXPECT_EQ(unbuilt.GetGraphicFormView(), nullptr);
    EXPECT_EQ(unbuilt.GetMonitorFormView(), nullptr);
    // The chart among the main tabs, the monitor in the lower pane.
    ASSERT_NE(frame->GetGraphicFormView(), nullptr);
    EXPECT_TRUE(frame->GetGraphicFormView()->IsKindOf(RUNTIME_CLASS(CVARDOGraphicFormView)));
    ASSERT_NE(frame->GetMonitorFormView(), nullptr);
    EXPECT_TRUE(frame->GetMonitorFormView()->IsKindOf(RUNTIME_CLASS(CVARDOMonitorFormView)));
    EXPECT_FALSE(frame->GetMonitorFormView()->IsWindowEnabled()) << "switched off until its tab is shown";
    // The configuration view is the right-hand tab view's, under "Konfiguration".
    ASSERT_NE(frame->GetConfigFormView(), nullptr);
    EXPECT_TRUE(frame->GetConfigFormView()->IsKindOf(RUNTIME_CLASS(CVARDOConfigFormView)));
    EXPECT_EQ(unbuilt.GetConfigFormView(), nullptr);
    // The calibration view beside it, under "Kalibrierung".
    ASSERT_NE(frame->GetCalibrationFormView(), nullptr);
    EXPECT_TRUE(frame->GetCalibrationFormView()->IsKindOf(RUNTIME_CLASS(CVARDOCalibrationFormView)));
    EXPECT_EQ(unbuilt.GetCalibrationFormView(), nullptr);
    // The measured-data table and the two variable views are tabs of the right-hand pane, with
    // their captions.
    const CVARDOTabView* tabs = frame->GetMainTabView();
    ASSERT_NE(tabs, nullptr);
    const struct {
        CWnd* view;
        const char* caption;
    } dataViews[] = {{frame->GetTableFormView(), "Tabelle"},
                     {frame->GetNetworkVariableFormView(), "Netzwerkvariablen"},
                     {frame->GetGlobalVariableFormView(), "Globalvariablen"}};
    for (const auto& dataView : dataViews) {
        ASSERT_NE(dataView.view, nullptr) << dataView.caption;
        EXPECT_EQ(tabs->GetTabCaption(tabs->GetTabIndex(dataView.view)), dataView.caption);
    }
    EXPECT_EQ(unbuilt.GetTableFormView(), nullptr);
    EXPECT_EQ(unbuilt.GetNetworkVariableFormView(), nullptr);
    EXPECT_EQ(unbuilt.GetGlobalVariableFormView(), nullptr);
    // The left pane holds the three trees once the layout exists.
    EXPECT_NE(frame->CMainFrame::GetNetworkTreeView(), nullptr);
    EXPECT_NE(frame->CMainFrame::GetDataTreeView(), nullptr);
    EXPECT_NE(frame->CMainFrame::GetOpcServerTreeView(), nullptr);
    EXPECT_EQ(unbuilt.CMainFrame::GetNetworkTreeView(), nullptr);
    EXPECT_EQ(unbuilt.CMainFrame::GetDataTreeView(), nullptr);
    EXPECT_EQ(unbuilt.CMainFrame::GetOpcServerTreeView(), nullptr);
    EXPECT_NE(frame->GetWorkSpaceView(), nullptr);
    EXPECT_EQ(unbuilt.GetWorkSpaceView(), nullptr);
    EXPECT_EQ(unbuilt.GetMainTabView(), nullptr);
    EXPECT_EQ(unbuilt.GetTabDisplay(), nullptr);
    EXPECT_EQ(unbuilt.GetMessageListView(), nullptr);
}

TEST_F(MainFrameTest, OnlyTheSevenMainTabsCanBeBroughtToTheFrontAndOnlyTheFirstEnablesZoom) {
    ASSERT_TRUE(Open());
    CVARDOZoomComboBox& zoomBox = frame->GetMainToolBar().GetZoomComboBox();
    const struct {
        int index;
        BOOL result;
        BOOL zoomEnabled;
        const char* line;
    } cases[] = {
        {4, TRUE, FALSE, nullptr},
        {-1, FALSE, FALSE, "CMainFrame::SetActiveMainTabViewWithIndex - Invalid index: -1"},
        {0, TRUE, TRUE, nullptr},
        {7, FALSE, TRUE, "CMainFrame::SetActiveMainTabViewWithIndex - Invalid index: 7"},
        {6, TRUE, FALSE, nullptr},
    };
    for (const auto& c : cases) {
        apptest::LogCapture log;
        EXPECT_EQ(frame->SetActiveMainTabViewWithIndex(c.index), c.result) << c.index;
        EXPECT_EQ(zoomBox.IsWindowEnabled(), c.zoomEnabled) << c.index;
        const std::string lines = log.Lines();
        if (c.line != nullptr)
            EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        else
            EXPECT_EQ(lines.find("SetActiveMainTabViewWithIndex"), std::string::npos) << lines;
    }
    apptest::LogCapture log;
    CMainFrame unbuilt;
    EXPECT_FALSE(unbuilt.SetActiveMainTabViewWithIndex(0));
    EXPECT_NE(log.Lines().find("CMainFrame::SetActiveMainTabViewWithIndex - Failed to get main tab view"),
              std::string::npos);
}

// The first window with control id `id` among the descendants of `window`, depth first.
CWnd* DescendantWithId(CWnd& window, int id) {
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child->GetDlgCtrlID() == id)
            return child;
        if (CWnd* found = DescendantWithId(*child, id))
            return found;
    }
    return nullptr;
}

// Emptying the sheet (as closing the workspace does) resets the form view the user has seen; the
// one still waiting for its first showing is not made for it, and is made when its tab is brought
// to the front.
TEST_F(MainFrameTest, EmptyingTheSheetResetsTheShownFormViewAndLeavesTheUnshownOneUnmade) {
    using FormView = IVARDOViewsFrame::FormView;
    ASSERT_TRUE(Open());
    WithView();
    const ScopedMainWindow mainWindow{app, frame};
    ASSERT_TRUE(frame->IsFormViewWaiting(FormView::Configuration));
    ASSERT_TRUE(frame->IsFormViewWaiting(FormView::Calibration));
    // The configuration's tab was shown: its TCP/IP page holds the closed unit's host name.
    ASSERT_TRUE(frame->GetViewFrame().ActivateTabInParent(frame->GetViewFrame().Get(6)));
    ASSERT_FALSE(frame->IsFormViewWaiting(FormView::Configuration));
    CVARDOConfigFormView* configuration = frame->GetConfigFormView();
    ASSERT_NE(configuration, nullptr);
    CWnd* hostName = DescendantWithId(*configuration, IDC_VARDO_TCPIP_HOSTNAME);
    ASSERT_NE(hostName, nullptr);
    hostName->SetWindowText("old-unit");

    apptest::LogCapture log;
    view.EmptySheet();
    const std::string lines = log.Lines();
    CString shown;
    hostName->GetWindowText(shown);
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(frame->IsFormViewWaiting(FormView::Calibration)) << "made only to be reset";
    EXPECT_EQ(lines.find("EmptySheet"), std::string::npos) << lines;

    ASSERT_TRUE(frame->GetViewFrame().ActivateTabInParent(frame->GetViewFrame().Get(7)));
    ASSERT_FALSE(frame->IsFormViewWaiting(FormView::Calibration));
    CVARDOCalibrationFormView* calibration = frame->GetCalibrationFormView();
    ASSERT_NE(calibration, nullptr);
    uitest::Shot(frame->m_hWnd, "MainFrameCalibrationMadeAfterEmptySheet");
}

TEST_F(MainFrameTest, TheProgramsTabMakesTheProgramViewActiveAndShowsItsEntryToolBar) {
    WithView();
    ASSERT_TRUE(Open());
    EXPECT_EQ(frame->GetProgramsView(), &view);
    EXPECT_EQ(frame->GetActiveView(), &view);
    frame->SetActiveView(nullptr);
    ASSERT_TRUE(frame->SetActiveMainTabViewWithIndex(2));
    EXPECT_NE(frame->GetActiveView(), &view);
    ASSERT_TRUE(frame->SetActiveMainTabViewWithIndex(0));
    EXPECT_EQ(frame->GetActiveView(), &view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"entry tool bar"});
}

// Node 5: the program frame as the first right-hand tab, with the view the document holds as its
// program view; its first update puts the two entry tool bars in one row, and leaving the tab
// hides the entry tool bar and disables the zoom box until the tab is shown again.
TEST_F(MainFrameTest, TheProgramsTabHoldsTheProgramFrameWithItsEntryToolBarsInOneRow) {
    ASSERT_TRUE(Open());
    CVARDOProgramFrameWnd* programs = frame->GetProgramsFrame();
    ASSERT_NE(programs, nullptr);
    CVARDOTabView* tabs = frame->GetMainTabView();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetTabWnd(0), programs);
    EXPECT_EQ(tabs->GetTabCaption(0), "Programmierung");
    EXPECT_EQ(tabs->GetActiveTab(), 0);
    ASSERT_NE(programs->GetView(), nullptr);
    EXPECT_EQ(frame->GetProgramsView(), programs->GetView());
    EXPECT_EQ(doc.GetView(), programs->GetView());
    EXPECT_EQ(frame->GetActiveView(), programs->GetView());
    EXPECT_EQ(programs->GetActiveView(), programs->GetView());

    frame->InitialUpdateFrame(&doc, TRUE);
    CVARDOEntryToolBar& entries = programs->GetEntryToolBar();
    CVARDOEntryVE24ToolBar& ve24 = programs->GetVE24EntryToolBar();
    const CRect row = uitest::RectIn(programs, &entries);
    EXPECT_EQ(uitest::RectIn(programs, &ve24).top, row.top);
    EXPECT_EQ(uitest::RectIn(programs, &ve24).left, row.right);

    CVARDOZoomComboBox& zoomBox = frame->GetMainToolBar().GetZoomComboBox();
    ASSERT_TRUE(frame->SetActiveMainTabViewWithIndex(CMainFrame::CalibrationTab));
    EXPECT_FALSE(entries.IsVisible());
    EXPECT_FALSE(zoomBox.IsWindowEnabled());
    ASSERT_TRUE(frame->SetActiveMainTabViewWithIndex(CMainFrame::ProgramsTab));
    EXPECT_TRUE(entries.IsVisible());
    EXPECT_TRUE(zoomBox.IsWindowEnabled());
    EXPECT_EQ(frame->GetActiveView(), programs->GetView());
    uitest::Shot(frame->m_hWnd, "MainFrameProgramsTab");
}

// Refuses the creation of the frame's child window with control id `id` while it lives; 0
// refuses nothing.
class RefusedChild {
public:
    explicit RefusedChild(UINT id) {
        s_id = id;
        if (id != 0)
            m_hook = ::SetWindowsHookEx(WH_CBT, &Refuse, nullptr, ::GetCurrentThreadId());
    }
    ~RefusedChild() {
        if (m_hook != nullptr)
            ::UnhookWindowsHookEx(m_hook);
    }
    RefusedChild(const RefusedChild&) = delete;
    RefusedChild& operator=(const RefusedChild&) = delete;

private:
    static LRESULT Refuse(int code, WPARAM wParam, LPARAM lParam) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (code == HCBT_CREATEWND && cs != nullptr && (cs->style & WS_CHILD) &&
            reinterpret_cast<UINT_PTR>(cs->hMenu) == s_id && OfTheFrame(cs->hwndParent))
            return 1;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    // The frame's own windows and its bars' only: the tree panes' tool bars have the same id.
    static bool OfTheFrame(HWND parent) {
        CWnd* window = CWnd::FromHandle(parent);
        CWnd* above = window != nullptr ? window->GetParent() : nullptr;
        return dynamic_cast<CMainFrame*>(window) != nullptr || dynamic_cast<CMainFrame*>(above) != nullptr;
    }
    static inline UINT s_id = 0;
    HHOOK m_hook = nullptr;
};

TEST_F(MainFrameTest, ABarContextOrDocumentThatFailsRefusesTheWindowAfterItsLine) {
    const struct {
        UINT refused; // 0: none
        bool withContext;
        bool withDocument;
        const char* line;
    } cases[] = {
        {AFX_IDW_TOOLBAR, true, true, "CMainFrame::OnCreate - Failed to create main toolbar"},
        {ID_VARDO_ZOOM, true, true, "CMainFrame::OnCreate - Failed to create toolbar's zoom combo box"},
        {AFX_IDW_STATUS_BAR, true, true, "CMainFrame::OnCreate - Failed to create status bar"},
        {0, false, true, "CMainFrame::OnCreateClient - Invalid context"},
        {0, true, false, "CMainFrame::Initialize - Failed to get main document"},
    };
    for (const auto& c : cases) {
        app.SetDocument(c.withDocument ? &doc : nullptr);
        apptest::LogCapture log;
        {
            RefusedChild refusal(c.refused);
            EXPECT_FALSE(Open(c.withContext ? &context : nullptr)) << c.line;
        }
        app.SetDocument(&doc);
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        // Nothing after the failure: the animations and the view come later.
        EXPECT_EQ(lines.find("CMainFrame::OnCreate - Invalid view"), std::string::npos) << c.line;
    }
}

TEST_F(MainFrameTest, TheFirstActivationPlacesTheWindowAsStoredOrAtItsDefault) {
    const struct {
        bool stored;
        CRect rect;
        int showCommand;
        bool zoomed;
    } cases[] = {
        {false, CRect(100, 100, 1200, 800), SW_SHOW, false},
        {true, CRect(40, 50, 840, 650), SW_SHOWNORMAL, false},
        {true, CRect(60, 70, 960, 770), SW_SHOWMAXIMIZED, true},
    };
    for (const auto& c : cases) {
        if (c.stored) {
            const struct {
                const char* key;
                int value;
            } values[] = {{"FLAG", 0},
                          {"SHOWCMD", c.showCommand},
                          {"LEFT", c.rect.left},
                          {"TOP", c.rect.top},
                          {"RIGHT", c.rect.right},
                          {"BOTTOM", c.rect.bottom}};
            for (const auto& value : values)
                app.WriteProfileInt("WNDSTATUS", value.key, value.value);
        }
        ASSERT_TRUE(Open());
        frame->ActivateFrame(SW_SHOWMINIMIZED); // the stored command wins
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(frame->GetWindowPlacement(&placement));
        EXPECT_EQ(CRect(placement.rcNormalPosition), c.rect) << c.showCommand;
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_FALSE(frame->IsIconic());
        EXPECT_EQ(frame->IsZoomed() != FALSE, c.zoomed) << c.showCommand;

        // A later activation leaves the window where the user put it.
        if (!c.zoomed) {
            frame->MoveWindow(CRect(10, 20, 610, 520));
            frame->ActivateFrame();
            ASSERT_TRUE(frame->GetWindowPlacement(&placement));
            EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 610, 520));
        }
        frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, SavingTheStatusWritesThePlacementAndTheToolBarSwitches) {
    ASSERT_TRUE(Open());
    frame->ActivateFrame();
    frame->MoveWindow(CRect(30, 40, 930, 740));
    frame->m_bViewDataToolbar = 0;
    frame->SaveWindowStatus();
    EXPECT_EQ(Profile("WNDSTATUS", "FLAG"), 0);
    EXPECT_EQ(Profile("WNDSTATUS", "SHOWCMD"), SW_SHOWNORMAL);
    EXPECT_EQ(Profile("WNDSTATUS", "LEFT"), 30);
    EXPECT_EQ(Profile("WNDSTATUS", "TOP"), 40);
    EXPECT_EQ(Profile("WNDSTATUS", "RIGHT"), 930);
    EXPECT_EQ(Profile("WNDSTATUS", "BOTTOM"), 740);
    EXPECT_EQ(Profile("Settings", "ViewNetworkToolbar"), 1);
    EXPECT_EQ(Profile("Settings", "ViewDataToolbar"), 0);
    EXPECT_EQ(Profile("Settings", "ViewOpcServerToolbar"), 1);

    // The next frame reads the switches back.
    CMainFrame next;
    EXPECT_EQ(next.m_bViewNetworkToolbar, 1);
    EXPECT_EQ(next.m_bViewDataToolbar, 0);
    EXPECT_EQ(next.m_bViewOpcServerToolbar, 1);
}

TEST_F(MainFrameTest, TheFirstSizeSetsTheUpperRowToThreeQuartersOnceLaterSizesKeepTheMessageRow) {
    ASSERT_TRUE(Open());
    CSplitterWnd* root = RootSplitter();
    ASSERT_NE(root, nullptr);
    frame->ActivateFrame();
    CRect window;
    frame->GetWindowRect(&window);
    const int first = frame->m_nInitialTopRowHeight;
    EXPECT_EQ(first, window.Height() * 3 / 4);
    int height = 0, minimum = 0;
    root->GetRowInfo(0, height, minimum);
    EXPECT_EQ(height, first);
    EXPECT_EQ(minimum, 20);

    // Later sizes set no new first height; the message row keeps its height and the sheet
    // above takes the change, also on a large screen, and a smaller window gives it back.
    int messages = 0;
    root->GetRowInfo(1, messages, minimum);
    ASSERT_GT(messages, 0);
    for (const CRect& place : {CRect(0, 0, 1920, 1080), CRect(0, 0, 900, 900)}) {
        frame->MoveWindow(place);
        EXPECT_EQ(frame->m_nInitialTopRowHeight, first);
        int now = 0;
        root->GetRowInfo(1, now, minimum);
        EXPECT_EQ(now, messages) << place.Width() << "x" << place.Height();
    }
    frame->MoveWindow(CRect(0, 0, 1920, 1080));
    root->GetRowInfo(0, height, minimum);
    EXPECT_GT(height, first);

    // Minimising sets nothing, even before the first height is taken; the next size does.
    frame->m_nInitialTopRowHeight = 0;
    frame->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(frame->m_nInitialTopRowHeight, 0);
    frame->GetWindowRect(&window);
    frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELONG(window.Width(), window.Height()));
    EXPECT_EQ(frame->m_nInitialTopRowHeight, window.Height() * 3 / 4);
}

// One case of closing: what changed, the answers given, which saves fail, and what follows.
struct CloseCase {
    const char* name;
    bool workspaceModified;
    int programs;            // programs in the view's collection
    bool documentModified;
    std::vector<INT_PTR> answers; // to the questions (and the failure notice), in order
    bool workspaceFileWritable;
    bool programsSaved;
    // What follows.
    bool closed;
    bool workspaceStillModified;
    std::vector<std::string> viewCalls;
    const char* line;
};

TEST_F(MainFrameTest, ClosingAsksForWhatChangedAndStaysOpenWhenASaveFailsOrTheUserCancels) {
    const CloseCase cases[] = {
        {"nothing changed", false, 1, false, {}, true, true, true, false, {}, nullptr},
        {"programs but no change", false, 2, false, {}, true, true, true, false, {}, nullptr},
        {"workspace saved", true, 0, false, {IDOK}, true, true, true, false, {"backup"}, nullptr},
        {"workspace not saved", true, 0, false, {IDABORT}, true, true, true, false, {},
         "CMainFrame::OnClose - Modified workspace not saved!"},
        {"workspace cancelled", true, 0, false, {IDCANCEL}, true, true, false, true, {}, nullptr},
        {"workspace save fails", true, 0, false, {IDOK, IDOK}, false, true, false, true, {},
         "CVARDOManagerDoc::SaveAll - Failed to save all in file"},
        {"programs saved", false, 1, true, {IDOK}, true, true, true, false, {"backup", "save programs"}, nullptr},
        {"programs save fails", false, 1, true, {IDOK}, true, false, false, false, {"backup", "save programs"},
         nullptr},
        {"programs not saved", false, 1, true, {IDABORT}, true, true, true, false, {},
         "CMainFrame::OnClose - Modified programs not saved!"},
        {"programs cancelled", false, 1, true, {IDCANCEL}, true, true, false, false, {}, nullptr},
        {"changed document without programs", false, 0, true, {}, true, true, true, false, {}, nullptr},
        {"both saved", true, 1, true, {IDOK, IDOK}, true, true, true, false, {"backup", "backup", "save programs"},
         nullptr},
        {"workspace kept, programs cancelled", true, 1, true, {IDABORT, IDCANCEL}, true, true, false, false, {},
         nullptr},
    };
    // A regular file where the workspace's folder should be: the file cannot be written.
    const std::string blocker = config.Folder() + "/blocker";
    std::ofstream(blocker) << "x";
    WithView();
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int position = 1; view.programs.GetProgramCount() < c.programs; ++position)
            ASSERT_TRUE(view.programs.AddProgram(new CVARDOWorkTable(CString(std::to_string(position).c_str()),
                                                                     &view.programs)));
        view.saveProgramsResult = c.programsSaved;
        view.calls.clear();
        delete doc.m_pWorkSpace;
        doc.m_pWorkSpace = new CVARDOWorkSpace();
        app.SetWorkspaceFileName((c.workspaceFileWritable ? config.Folder() : blocker) + "/Anlage.xml");
        ASSERT_TRUE(Open());
        frame->ActivateFrame();
        frame->MoveWindow(CRect(100, 100, 900, 700));
        // Marks that a save overwrites.
        app.WriteProfileInt("WNDSTATUS", "LEFT", 7777);
        app.WriteProfileInt("Settings", "ViewOpcServerToolbar", 1);
        frame->m_bViewOpcServerToolbar = 0;
        doc.m_pWorkSpace->SetModified(c.workspaceModified);
        doc.SetModifiedFlag(c.documentModified);

        apptest::LogCapture log;
        {
            ModalResponder responder;
            for (INT_PTR answer : c.answers)
                responder.Expect(ModalKind::Dialog, answer);
            frame->SendMessage(WM_CLOSE);
            EXPECT_EQ(responder.Requests().size(), c.answers.size());
        }
        const std::string lines = log.Lines();
        EXPECT_EQ(::IsWindow(handle) == FALSE, c.closed);
        EXPECT_EQ(doc.m_pWorkSpace->IsModified() != FALSE, c.workspaceStillModified);
        EXPECT_EQ(view.calls, c.viewCalls);
        if (c.line != nullptr) {
            EXPECT_NE(lines.find(c.line), std::string::npos) << lines;
        }
        // The placement and the switches are saved only when the window closes.
        EXPECT_EQ(Profile("WNDSTATUS", "LEFT"), c.closed ? 100 : 7777);
        EXPECT_EQ(Profile("Settings", "ViewOpcServerToolbar"), c.closed ? 0 : 1);
        if (c.closed) {
            EXPECT_FALSE(doc.IsModified());
        }
        if (::IsWindow(handle))
            frame->DestroyWindow();
        frame = nullptr;
        view.programs.RemoveAllPrograms();
    }
}

TEST_F(MainFrameTest, TheMessageAfterAFailedWorkspaceSaveNamesTheFile) {
    const std::string blocker = config.Folder() + "/blocker";
    std::ofstream(blocker) << "x";
    delete doc.m_pWorkSpace;
    doc.m_pWorkSpace = new CVARDOWorkSpace();
    app.SetWorkspaceFileName((blocker + "/Anlage.xml").c_str());
    ASSERT_TRUE(Open());
    doc.m_pWorkSpace->SetModified(TRUE);
    CString notice;
    {
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDOK);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            notice = doctest::ItemText(dialog, IDC_VARDO_MESSAGE_TEXT);
            ::SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        frame->SendMessage(WM_CLOSE);
    }
    EXPECT_NE(std::string(notice).find(blocker + "/Anlage.xml"), std::string::npos) << notice;
    EXPECT_NE(std::string(notice).find("nicht"), std::string::npos) << notice;
    EXPECT_TRUE(::IsWindow(handle));
}

TEST_F(MainFrameTest, TheSystemCloseCommandEndsTheConnectionBeforeClosing) {
    constexpr UINT kMinimizeCommand = 0xF020; // another system command
    const struct {
        UINT command;
        bool disconnected;
        bool closed;
    } cases[] = {{kMinimizeCommand, false, false}, {SC_CLOSE, true, true}};
    WithView();
    for (const auto& c : cases) {
        ASSERT_TRUE(Open());
        frame->ActivateFrame();
        doc.m_bConnected = TRUE;
        view.m_bPumpMessages = TRUE;
        frame->SendMessage(WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(doc.m_bConnected == FALSE, c.disconnected) << c.command;
        EXPECT_EQ(view.m_bPumpMessages == FALSE, c.disconnected) << "the view's wait ends too";
        EXPECT_EQ(::IsWindow(handle) == FALSE, c.closed) << c.command;
        doc.m_bConnected = FALSE;
        if (::IsWindow(handle))
            frame->DestroyWindow();
    }
}

TEST_F(MainFrameTest, NoFormerChildIsLeftAsAVisibleWindowOfItsOwn) {
    ASSERT_TRUE(Open());
    frame->ActivateFrame();
    std::vector<HWND> children;
    for (CWnd* child = frame->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child->m_hWnd);
    ASSERT_GE(children.size(), 3u);
    std::vector<HWND> shownAlone;
    frame->destroyed = [&] {
        for (HWND child : children)
            if (::IsWindow(child) && ::IsWindowVisible(child) && ::GetParent(child) == nullptr)
                shownAlone.push_back(child);
    };
    frame->DestroyWindow();
    EXPECT_TRUE(shownAlone.empty()) << shownAlone.size() << " of " << children.size();
}

TEST_F(MainFrameTest, TheTitleIsTheFramesTitleAndTheDocumentsAndTheConnectionTheDocuments) {
    ASSERT_TRUE(Open());
    frame->SetTitle("TBQ");
    doc.SetTitle("Anlage");
    for (BOOL addToTitle : {TRUE, FALSE}) {
        frame->OnUpdateFrameTitle(addToTitle);
        CString text;
        frame->GetWindowText(text);
        EXPECT_EQ(text, "TBQ Anlage");
    }
    EXPECT_EQ(frame->IsTroviboxConnected(), 0);
    CMainFrame unbuilt;
    EXPECT_EQ(unbuilt.IsTroviboxConnected(), 0);
}

} // namespace

// The device commands take their state from the frame's table: without a connection only the
// quick connection is open, and an open workspace closes it too.
TEST_F(MainFrameTest, DeviceCommandsTakeTheirStateFromTheTable) {
    WithView();
    ASSERT_TRUE(Open());
    const auto enabled = [&](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(ui.DoUpdate(frame, TRUE)) << id;
        return ui.m_bEnabled != FALSE;
    };
    EXPECT_TRUE(enabled(33538));
    for (UINT id : {32837u, 33550u, 33819u, 33936u, 32937u})
        EXPECT_FALSE(enabled(id)) << id;
    doc.m_pWorkSpace = new CVARDOWorkSpace();
    EXPECT_FALSE(enabled(33538));
    delete doc.m_pWorkSpace;
    doc.m_pWorkSpace = nullptr;
}

// The texts of a pop-up's items, "-" for a separator and "<text>>" for a submenu.
std::vector<std::string> ItemsOf(HMENU menu) {
    std::vector<std::string> items;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        char text[256] = {};
        ::GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
        const bool popup = ::GetSubMenu(menu, position) != nullptr;
        items.push_back(popup ? std::string(text) + ">" : *text != 0 ? std::string(text) : std::string("-"));
    }
    return items;
}

std::vector<UINT> IdsOf(HMENU menu) {
    std::vector<UINT> ids;
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position)
        ids.push_back(::GetMenuItemID(menu, position));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Taking a submenu out of a window without a menu bar changes nothing and says what is missing.
TEST_F(MainFrameTest, RemovingASubmenuFromAWindowWithoutMenuBarSaysSo) {
    WithView();
    ASSERT_TRUE(Open());
    const HMENU file = ::GetSubMenu(frame->GetMenuHandle(), CMainFrame::kFileMenu);
    const int items = ::GetMenuItemCount(file);
    apptest::LogCapture log;
    frame->RemoveSubMenuFromMenu(&frame->GetStatusBar(), CMainFrame::kFileMenu, ::GetSubMenu(file, 14));
    EXPECT_NE(log.Lines().find("CMainFrame::RemoveSubMenuFromMenu - Invalid menu bar"), std::string::npos)
        << log.Lines();
    EXPECT_EQ(::GetMenuItemCount(file), items);
}

// The frame builds the recent lists, the VE24 entry of the first edition and the external
// devices at its creation; a missing recent file leaves a gap in the ids; rebuilding leaves one
// submenu each, and so does a forgotten and rebuilt set.
TEST_F(MainFrameTest, TheDynamicEntriesStandOnceAtTheirPlaces) {
    apptest::TempFolder files("recent-programs");
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string path = files.Path("programm" + std::to_string(slot) + ".qvt");
        if (slot != 2)
            std::ofstream(path) << "x";
        app.WriteProfileString("Settings", ("LastOpenProgram" + std::to_string(slot)).c_str(), path.c_str());
    }
    app.LoadStdProfileSettings(4);
    WithView();
    ASSERT_TRUE(Open());
    const HMENU bar = frame->GetMenuHandle();
    const HMENU file = ::GetSubMenu(bar, CMainFrame::kFileMenu);
    const std::vector<std::string> fileItems = ItemsOf(file);
    ASSERT_EQ(fileItems.size(), 18u);
    EXPECT_EQ(fileItems[13], "Standardarbeitsbereich ...");
    EXPECT_EQ(fileItems[14], "Zuletzt ge\xf6" "ffnete Programme>");
    EXPECT_EQ(fileItems[15], "Zuletzt ge\xf6" "ffnete Arbeitsbereiche>");
    EXPECT_EQ(fileItems[17], "&Beenden");
    EXPECT_EQ(IdsOf(::GetSubMenu(file, 14)), (std::vector<UINT>{33583, 33585, 33586}));
    EXPECT_EQ(ItemsOf(::GetSubMenu(bar, CMainFrame::kViewMenu))[5], "VE24 Anweisungensymbolleiste");
    const HMENU extras = ::GetSubMenu(bar, CMainFrame::kExtrasMenu);
    EXPECT_EQ(ItemsOf(extras)[16], "Datenblockgr\xf6sse...");
    EXPECT_EQ(ItemsOf(extras)[17], "Externe Ger\xe4te>");
    EXPECT_EQ(IdsOf(::GetSubMenu(extras, 17)), (std::vector<UINT>{ID_VARDO_TROVIMODULE_CONFIG, ID_NYX_WIRELESS_RECEIVER}));
    const std::vector<std::string> devices = ItemsOf(::GetSubMenu(extras, 17));
    EXPECT_NE(std::find(devices.begin(), devices.end(), "Externe Funkger\xe4te"), devices.end());
    EXPECT_EQ(ItemsOf(extras)[18], "GSM Status ...");
    EXPECT_EQ(ItemsOf(::GetSubMenu(bar, CMainFrame::kHelpMenu))[0], "&Info ...") << "no handbook without a help file";

    EXPECT_TRUE(frame->CreateLastOpenProgramMenuItem());
    EXPECT_TRUE(frame->CreateLastOpenProgramMenuItem());
    EXPECT_TRUE(frame->CreateViewExternalDevicesMenuItem());
    EXPECT_EQ(ItemsOf(file).size(), 18u);
    const std::vector<std::string> extrasItems = ItemsOf(extras);
    EXPECT_EQ(std::count(extrasItems.begin(), extrasItems.end(), "Externe Ger\xe4te>"), 1);

    EXPECT_TRUE(frame->RemoveAllCreatedMenus());
    EXPECT_EQ(ItemsOf(file).size(), 16u);
    EXPECT_TRUE(frame->CreateDynamicMenus());
    const std::vector<std::string> again = ItemsOf(file);
    EXPECT_EQ(again.size(), 18u);
    EXPECT_EQ(std::count(again.begin(), again.end(), "Zuletzt ge\xf6" "ffnete Programme>"), 1);
    const std::vector<std::string> view = ItemsOf(::GetSubMenu(bar, CMainFrame::kViewMenu));
    EXPECT_EQ(std::count(view.begin(), view.end(), "VE24 Anweisungensymbolleiste"), 2)
        << "the single item stays in the bar it was forgotten in; a language switch replaces that bar";
}

// The frame's device, scan, reset, access and help commands have their handlers in its message
// map; a command its table disables does not run (the question of the full reset never comes
// without a connection).
TEST_F(MainFrameTest, TheDeviceCommandsAreInTheMessageMapAndDisabledOnesDoNotRun) {
    WithView();
    ASSERT_TRUE(Open());
    for (UINT id : {ID_VARDO_READ_PROGRAMS, ID_VARDO_READ_ALL_FROM_DEVICE, ID_VARDO_REFRESH_CURRENT_PAGE,
                    ID_VARDO_SAVE_CONFIGURATION, ID_VARDO_PORTS_DEFINITION,
                    ID_VARDO_GSM_STATUS, ID_VARDO_SRAM_RESET, ID_VARDO_MANUALS, ID_VARDO_RERU_HELP,
                    ID_VARDO_ONLINE_HELP, ID_VARDO_FLASH_INITIALIZE, ID_VARDO_MBUS_SCAN, ID_VARDO_RERU_SCAN,
                    ID_VARDO_DEVICE_ALL_REMOVE, ID_VARDO_REMOVE_MEASURED_DATA}) {
        AFX_CMDHANDLERINFO info{};
        EXPECT_TRUE(frame->OnCmdMsg(id, CN_COMMAND, nullptr, &info)) << id;
    }
    ModalResponder responder; // a question would fail the test
    frame->SendMessage(WM_COMMAND, ID_VARDO_DEVICE_ALL_REMOVE, 0);
    EXPECT_TRUE(responder.Requests().empty());
}

// ---- The file commands ----

// A workspace file as the model writes it, named `name` in `folder`.
std::string WriteWorkspace(const apptest::TempFolder& folder, const std::string& name, const char* workspace) {
    const std::string path = folder.Path(name);
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Device_Manager>\n<WORKSPACE ID=\"WS-1\"><NAME>"
                        << workspace << "</NAME></WORKSPACE>\n</Device_Manager>\n";
    return path;
}

// The next file dialog takes `path` and is confirmed.
void ChooseInNextFileDialog(ModalResponder& responder, const std::string& path) {
    responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
        auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Opening by path refuses a missing folder, opens a file into the document and the recent list,
// and asks before it replaces an open workspace: "Nein" keeps it.
TEST_F(MainFrameTest, OpeningByPathRefusesAMissingFolderAndAsksBeforeReplacing) {
    app.LoadStdProfileSettings(4);
    WithView();
    ASSERT_TRUE(Open());
    apptest::TempFolder folder("open-workspace");
    ModalResponder responder;
    EXPECT_FALSE(frame->OpenWorkspaceFromFile((folder.Path("fehlt") + "/a.tbq").c_str()));
    EXPECT_EQ(doc.GetWorkSpace(), nullptr);

    const std::string first = WriteWorkspace(folder, "erste.tbq", "Erste");
    responder.Expect(ModalKind::Dialog, IDOK, "Benutzer"); // the document's first start asks for the user
    ASSERT_TRUE(frame->OpenWorkspaceFromFile(first.c_str()));
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(std::string(doc.GetWorkSpace()->GetName()), "Erste");
    ASSERT_NE(app.GetRecentFileList(), nullptr);
    EXPECT_EQ(std::string((*app.GetRecentFileList())[0]), first);

    const std::string second = WriteWorkspace(folder, "zweite.tbq", "Zweite");
    responder.Expect(ModalKind::Dialog, IDCANCEL); // the close question
    EXPECT_TRUE(frame->OpenWorkspaceFromFile(second.c_str())) << "keeping the open one is no failure";
    EXPECT_EQ(std::string(doc.GetWorkSpace()->GetName()), "Erste");
}

// A recent workspace while one is open: "Nein" to the close question keeps the open one, and
// nothing follows an open that did not happen (the tree tab in front stays).
TEST_F(MainFrameTest, ARecentWorkspaceRefusedAtTheCloseQuestionChangesNothing) {
    WithView();
    ASSERT_TRUE(Open());
    apptest::TempFolder folder("recent-kept");
    const std::string first = WriteWorkspace(folder, "erste.tbq", "Erste");
    const std::string second = WriteWorkspace(folder, "zweite.tbq", "Zweite");
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK, "Benutzer");
    ASSERT_TRUE(frame->RecentFileOpen(first.c_str()));
    CVARDOTabWnd* tabs = frame->GetWorkSpaceView()->GetTabWnd();
    EXPECT_EQ(tabs->GetActiveTabIndex(), 0) << "an opened workspace shows its project tree";
    tabs->SetActivePane(1, TRUE);
    responder.Expect(ModalKind::Dialog, IDCANCEL); // the close question
    EXPECT_TRUE(frame->RecentFileOpen(second.c_str()));
    EXPECT_EQ(std::string(doc.GetWorkSpace()->GetName()), "Erste");
    EXPECT_EQ(tabs->GetActiveTabIndex(), 1);
}

// The combined dialog takes a workspace by its extension in any case, anything else as a device
// program file, which enters the recent programs; the folder remembered is the file's.
TEST_F(MainFrameTest, TheCombinedOpenDialogDecidesByExtension) {
    WithView();
    ASSERT_TRUE(Open());
    apptest::TempFolder folder("combined-open");
    const std::string workspace = WriteWorkspace(folder, "ANLAGE.VTM", "Anlage");
    const std::string program = folder.Path("programm.txt");
    std::ofstream(program) << "x";
    ModalResponder responder;
    ChooseInNextFileDialog(responder, workspace);
    responder.Expect(ModalKind::Dialog, IDOK, "Benutzer");
    EXPECT_TRUE(frame->OpenFile());
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(std::string(doc.GetWorkSpace()->GetName()), "Anlage");
    ChooseInNextFileDialog(responder, program);
    EXPECT_TRUE(frame->OpenFile());
    EXPECT_EQ(view.calls.back(), "open programs " + program);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastOpenProgram1", "")), program);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastOpenFileDir", "")), folder.Path("").c_str());
}

// The recent programs: a known path in another case stays where it is, a gap is filled, a full
// list takes the newest first and drops the oldest.
TEST_F(MainFrameTest, TheRecentProgramsFillGapsAndRollWhenFull) {
    WithView();
    ASSERT_TRUE(Open());
    const auto recentSlots = [&] {
        std::vector<std::string> held;
        for (int slot = 1; slot <= 4; ++slot)
            held.emplace_back(app.GetProfileString("Settings", ("LastOpenProgram" + std::to_string(slot)).c_str(), ""));
        return held;
    };
    const auto setSlots = [&](std::vector<std::string> held) {
        for (int slot = 1; slot <= 4; ++slot)
            app.WriteProfileString("Settings", ("LastOpenProgram" + std::to_string(slot)).c_str(),
                                   held[static_cast<std::size_t>(slot - 1)].c_str());
    };
    setSlots({"/p/a.qvt", "", "/p/c.qvt", "/p/d.qvt"});
    EXPECT_TRUE(frame->SaveLastOpenProgram("/P/C.QVT"));
    EXPECT_EQ(recentSlots(), (std::vector<std::string>{"/p/a.qvt", "", "/p/c.qvt", "/p/d.qvt"}));
    EXPECT_TRUE(frame->SaveLastOpenProgram("/p/b.qvt"));
    EXPECT_EQ(recentSlots(), (std::vector<std::string>{"/p/a.qvt", "/p/b.qvt", "/p/c.qvt", "/p/d.qvt"}));
    EXPECT_TRUE(frame->SaveLastOpenProgram("/p/e.qvt"));
    EXPECT_EQ(recentSlots(), (std::vector<std::string>{"/p/e.qvt", "/p/a.qvt", "/p/b.qvt", "/p/c.qvt"}));
}

// Save writes without a dialog when the workspace has a file name and clears its modified flag;
// closing asks every time; save all without a workspace still writes the backup.
TEST_F(MainFrameTest, SaveUsesTheFileNameClosingAlwaysAsksSaveAllWritesTheBackup) {
    WithView();
    ASSERT_TRUE(Open());
    apptest::TempFolder folder("save-workspace");
    frame->SendMessage(WM_COMMAND, ID_VARDO_SAVE_ALL, 0);
    EXPECT_EQ(view.calls.back(), "backup");

    const std::string path = WriteWorkspace(folder, "anlage.tbq", "Anlage");
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK, "Benutzer");
    ASSERT_TRUE(frame->OpenWorkspaceFromFile(path.c_str()));
    doc.GetWorkSpace()->SetName("Umbenannt");
    doc.GetWorkSpace()->SetModified(TRUE);
    EXPECT_TRUE(frame->SaveWorkSpace());
    EXPECT_FALSE(doc.GetWorkSpace()->IsModified());
    std::ifstream saved(path);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Umbenannt"), std::string::npos);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastSaveProjectDir", "")), folder.Path("").c_str());

    responder.Expect(ModalKind::Dialog, IDCANCEL); // the close question
    EXPECT_FALSE(frame->CloseWorkSpace());
    EXPECT_NE(doc.GetWorkSpace(), nullptr);
}

// The language switch loads the menu and accelerators of the library it makes current, builds the
// dynamic entries into that menu, and back in German the program's own menu stands again; English
// is offered only with its library.
TEST_F(MainFrameTest, TheLanguageSwitchRenewsTheMenuAndTheAccelerators) {
    WithView();
    ASSERT_TRUE(Open());
    const auto firstPopup = [&] { return ItemsOf(frame->GetMenuHandle()).front(); };
    ASSERT_EQ(firstPopup(), "&Datei>");
    const HACCEL german = frame->m_hAccelTable;
    CCmdUI english;
    english.m_nID = ID_VARDO_LANGUAGE_EN;
    ASSERT_TRUE(english.DoUpdate(frame, TRUE));
    ASSERT_TRUE(english.m_bEnabled) << "the tests' library is on the loader's path";

    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_EN, 0);
    EXPECT_EQ(firstPopup(), "&File>");
    EXPECT_NE(frame->m_hAccelTable, nullptr);
    EXPECT_NE(frame->m_hAccelTable, german);
    EXPECT_EQ(app.GetLanguageFromProfile(), 0) << "English";

    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_DE, 0);
    EXPECT_EQ(firstPopup(), "&Datei>");
    const std::vector<std::string> file = ItemsOf(::GetSubMenu(frame->GetMenuHandle(), CMainFrame::kFileMenu));
    EXPECT_EQ(std::count(file.begin(), file.end(), "Zuletzt ge\xf6" "ffnete Programme>"), 1);

    // As the program started from the build: its own folders hold no English library.
    const apptest::WithoutLoaderPath programsOwnSearch;
    ASSERT_TRUE(frame->CheckExistLanguages());
    EXPECT_EQ(frame->m_bEnglishLanguage, 0);
    ASSERT_TRUE(english.DoUpdate(frame, TRUE));
    EXPECT_FALSE(english.m_bEnabled);
}

// The check mark a command's update handler gives, -1 when it gives none.
int CheckMarkOf(CMainFrame* frame, UINT id) {
    struct CheckProbe : CCmdUI {
        int check = -1;
        void SetCheck(int nCheck) override { check = nCheck; }
    } probe;
    probe.m_nID = id;
    EXPECT_TRUE(probe.DoUpdate(frame, TRUE)) << id;
    return probe.check;
}

// A language command is checked while the profile names its language, in any case of letters.
TEST_F(MainFrameTest, TheLanguageOfTheProfileIsChecked) {
    WithView();
    ASSERT_TRUE(Open());
    app.WriteProfileText("Language", "en");
    EXPECT_EQ(CheckMarkOf(frame, ID_VARDO_LANGUAGE_EN), 1);
    EXPECT_EQ(CheckMarkOf(frame, ID_VARDO_LANGUAGE_DE), 0);
    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_DE, 0);
    EXPECT_EQ(CheckMarkOf(frame, ID_VARDO_LANGUAGE_EN), 0);
    EXPECT_EQ(CheckMarkOf(frame, ID_VARDO_LANGUAGE_DE), 1);
}

// Each pane tool bar's command is always open, turns its switch over and is checked while the
// switch is on: twice leaves it as it was.
TEST_F(MainFrameTest, APaneToolBarCommandTurnsItsSwitchAndItsCheckMark) {
    WithView();
    ASSERT_TRUE(Open());
    const struct {
        UINT id;
        int CMainFrame::*on;
    } bars[] = {{ID_VARDO_VIEW_NETWORK_TOOLBAR, &CMainFrame::m_bViewNetworkToolbar},
                {ID_VARDO_VIEW_DATA_TOOLBAR, &CMainFrame::m_bViewDataToolbar},
                {ID_VARDO_VIEW_OPC_TOOLBAR, &CMainFrame::m_bViewOpcServerToolbar}};
    for (const auto& bar : bars) {
        EXPECT_EQ(CheckMarkOf(frame, bar.id), 1) << bar.id;
        frame->SendMessage(WM_COMMAND, bar.id, 0);
        EXPECT_EQ(frame->*bar.on, 0) << bar.id;
        EXPECT_EQ(CheckMarkOf(frame, bar.id), 0) << bar.id;
        frame->SendMessage(WM_COMMAND, bar.id, 0);
        EXPECT_EQ(frame->*bar.on, 1) << bar.id;
        EXPECT_EQ(CheckMarkOf(frame, bar.id), 1) << bar.id;
    }
}

// The switch gives the six form views their texts from the new library: the table's buttons
// read the test library's "en-<number>".
TEST_F(MainFrameTest, TheLanguageSwitchRenewsTheFormViewsTexts) {
    WithView();
    ASSERT_TRUE(Open());
    CVARDOTableFormView* table = frame->GetTableFormView();
    ASSERT_NE(table, nullptr);
    app.SetDocument(&doc); // the form views find the program view through the document
    table->SendMessage(WM_INITIALUPDATE, 0, 0);
    apptest::LogCapture log;
    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_EN, 0);
    const std::string lines = log.Lines();
    EXPECT_EQ(lines.find("CMainFrame::UpdateAllCustomViews - Failed"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("CVARDOTableFormView::UpdateAllPages"), std::string::npos) << lines;
    CString read;
    table->GetDlgItemText(IDC_VARDO_TABLE_READ, read);
    EXPECT_EQ(read, "en-33391");
    app.SetDocument(nullptr);
}

// The switch reaches the device server too, which then loads its texts of the new language:
// without its English library beside it, it says so and keeps its own.
TEST_F(MainFrameTest, TheLanguageSwitchReachesTheDeviceServer) {
    WithView();
    ASSERT_TRUE(Open());
    doctest::SetProfile("UserName", "Monteur");
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK); // the user name
    ASSERT_TRUE(doc.Initialize());
    apptest::LogCapture log;
    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_EN, 0);
    const std::string lines = log.Lines();
    EXPECT_NE(lines.find("CVARDOinterfaceApp::UpdateLanguage - loading component 'VARDOInterface_EN.dll' failed"),
              std::string::npos)
        << lines;
}

// After a switch the trees are built anew from the workspace: new items, the same content.
TEST_F(MainFrameTest, TheLanguageSwitchRebuildsTheTrees) {
    WithView();
    delete doc.m_pWorkSpace;
    doc.m_pWorkSpace = new CVARDOWorkSpace();
    doc.m_pWorkSpace->SetName("Liegenschaften");
    auto* project = new CVARDOProject();
    project->SetName("Schule");
    doc.m_pWorkSpace->AddProject(project);
    ASSERT_TRUE(Open());
    CVARDODataTreeView* tree = frame->CMainFrame::GetDataTreeView();
    ASSERT_NE(tree, nullptr);
    if (!tree->IsInitialUpdateDone())
        tree->SendMessage(WM_INITIALUPDATE, 0, 0);
    tree->UpdateAll();
    const HTREEITEM before = tree->GetRootItem();
    ASSERT_NE(before, nullptr);

    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_EN, 0);
    const HTREEITEM after = tree->GetRootItem();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "the root was built anew";
    CTreeCtrl& items = tree->GetTreeCtrl();
    const HTREEITEM child = items.GetChildItem(after);
    ASSERT_NE(child, nullptr);
    EXPECT_NE(std::string(items.GetItemText(child)).find("Schule"), std::string::npos);
    frame->SendMessage(WM_COMMAND, ID_VARDO_LANGUAGE_DE, 0);
}

// The pane tool-bar commands invert their switches, which the frame writes back when it closes.
TEST_F(MainFrameTest, ThePaneToolBarCommandsInvertTheirSwitches) {
    WithView();
    ASSERT_TRUE(Open());
    ASSERT_EQ(frame->m_bViewNetworkToolbar, 1);
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_NETWORK_TOOLBAR, 0);
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_DATA_TOOLBAR, 0);
    frame->SendMessage(WM_COMMAND, ID_VARDO_VIEW_DATA_TOOLBAR, 0);
    EXPECT_EQ(frame->m_bViewNetworkToolbar, 0);
    EXPECT_EQ(frame->m_bViewDataToolbar, 1);
}

// The Open button's arrow lists the recent workspaces whose files exist, each under the id of its
// list position; a deleted file is missing and leaves its id unused.
TEST_F(MainFrameTest, TheOpenButtonsArrowListsTheRecentWorkspacesThatExist) {
    app.LoadStdProfileSettings(4);
    apptest::TempFolder folder("recent-workspaces");
    const std::string first = WriteWorkspace(folder, "eins.tbq", "Eins");
    const std::string second = WriteWorkspace(folder, "zwei.tbq", "Zwei");
    app.AddToRecentFileList(first.c_str());
    app.AddToRecentFileList(second.c_str());
    std::remove(second.c_str()); // the newest entry, position 0
    WithView();
    ASSERT_TRUE(Open());
    std::vector<UINT> ids;
    std::vector<std::string> texts;
    afxwin::ModalPoint::SetAnswerer([&](const afxwin::ModalRequest& request) -> INT_PTR {
        EXPECT_EQ(request.kind, ModalKind::PopupMenu);
        ids = IdsOf(request.menu);
        texts = ItemsOf(request.menu);
        return 0;
    });
    NMTOOLBAR notify{{frame->GetMainToolBar().m_hWnd, AFX_IDW_TOOLBAR, TBN_DROPDOWN}, static_cast<int>(ID_FILE_OPEN)};
    frame->SendMessage(WM_NOTIFY, AFX_IDW_TOOLBAR, reinterpret_cast<LPARAM>(&notify));
    afxwin::ModalPoint::SetAnswerer(&ModalResponder::Refuse);
    EXPECT_EQ(ids, std::vector<UINT>{ID_VARDO_RECENT_WORKSPACE_FIRST + 1});
    EXPECT_EQ(texts, std::vector<std::string>{first});
}

// A standard workspace named in the profile opens when the frame is created.
TEST_F(MainFrameTest, TheStandardWorkspaceOpensAtTheFramesCreation) {
    apptest::TempFolder folder("standard-workspace");
    const std::string path = WriteWorkspace(folder, "standard.tbq", "Standard");
    app.WriteProfileString("Settings", "StandardWorkspace", path.c_str());
    ModalResponder responder;
    responder.Expect(ModalKind::Dialog, IDOK, "Benutzer");
    WithView();
    ASSERT_TRUE(Open());
    ASSERT_NE(doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(std::string(doc.GetWorkSpace()->GetName()), "Standard");
}
