// The drop target of the program view and of the chart view, under the program's application
// object with a recording main frame: text dragged from the network tree onto the program view,
// from the data tree onto the chart, in and out of the drop area, with and without a connected
// device, driven by Qt's drag events on the owner's window.
#include "app/ui/dataviews/CVARDODropTargetContainer.h"

#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/frame/CVARDOTabView.h"
#include "app/ui/views/CVARDOWorkSpaceView.h"
#include "app/ui/programview/CVARDOManagerView.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SettableTabs : public CVARDOTabView {
public:
    void Activate(int index) { m_nActiveTab = index; }
};

class Workspace : public CVARDOWorkSpaceView {
public:
    CVARDOTabWnd* GetTabWnd() override { return &trees; }
    SettableTabs trees;
};

// Takes the data objects whose identifier starts with "DATA::".
class RecordingChart : public CVARDOGraphicFormView {
public:
    void CheckObjectId(const CString& objectId, int* pAccepted) override {
        *pAccepted = objectId.Find("DATA::") == 0 ? 1 : 0;
    }
    void AddChannel(const CString& objectId) override { channels.emplace_back(objectId); }
    std::vector<std::string> channels;
};

// Connected to the device "TB-4711".
class RecordingProgramView : public CVARDOManagerView {
public:
    BOOL IsDeviceConnected() override { return connected; }
    void CheckTroviBoxId(const CString& text, int* pAccepted) override {
        *pAccepted = text.CompareNoCase("TB-4711") == 0 ? 1 : 0;
    }
    void AddDevice(const CString& deviceId) override { devices.emplace_back(deviceId); }
    BOOL connected = TRUE;
    std::vector<std::string> devices;
};

class RecordingFrame : public CMainFrame {
public:
    CVARDOWorkSpaceView* GetWorkSpaceView() override { return &workspace; }
    CVARDOTabView* GetTabView() override { return &rightTabs; }
    CVARDOGraphicFormView* GetGraphicFormView() override { return &chart; }
    Workspace workspace;
    SettableTabs rightTabs;
    RecordingChart chart;
};

class DropTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.SetMainFrame(&frame);
        // In the program the frame exists before the views make their targets.
        ASSERT_TRUE(target.Initialize());
        owner.CreateEx(0, nullptr, "Ansicht", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr, nullptr);
        target.m_rectDrop = CRect(50, 50, 250, 150);
    }
    void TearDown() override {
        target.Revoke();
        owner.DestroyWindow();
        app.SetMainFrame(nullptr);
    }

    // Enters and moves to `at` with `text`: whether the drag shows the link effect there; with
    // `drop`, drops it where it was offered.
    bool Drag(const char* text, QPoint at, bool drop = false) {
        QMimeData mime;
        mime.setText(QString::fromLatin1(text));
        QWidget* widget = afxwin::testing::WidgetOf(owner.m_hWnd);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        const bool linked = move.isAccepted() && move.dropAction() == Qt::LinkAction;
        if (drop && linked) {
            QDropEvent dropped(QPointF(at), Qt::LinkAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &dropped);
        } else {
            QDragLeaveEvent leave;
            QApplication::sendEvent(widget, &leave);
        }
        return linked;
    }

    apptest::ScopedConfigHome config;
    CVARDOManagerApp app;
    RecordingFrame frame;
    RecordingProgramView programView;
    CWnd owner;
    CVARDODropTargetContainer target;
};

const QPoint kInside(100, 100);
const QPoint kOutside(300, 200);

TEST_F(DropTargetTest, TheProgramViewLinksOnlyItsConnectedDeviceAndOnlyInsideItsDropArea) {
    target.SetManagerView(&programView);
    ASSERT_TRUE(target.Register(&owner));
    frame.workspace.trees.Activate(CVARDODropTargetContainer::kNetworkTree);
    struct Case {
        const char* text;
        QPoint at;
        BOOL connected;
        bool linked;
    };
    const Case cases[] = {
        {"tb-4711", kInside, TRUE, true}, // any letter case
        {"TB-4711", kOutside, TRUE, false}, {"TB-4711", kInside, FALSE, false},
        {"TB-4712", kInside, TRUE, false},  {"", kInside, TRUE, false},
    };
    for (const Case& c : cases) {
        programView.connected = c.connected;
        EXPECT_EQ(Drag(c.text, c.at), c.linked) << c.text << (c.connected ? " connected" : "");
    }
    programView.connected = TRUE;
    EXPECT_TRUE(Drag("Tb-4711", kInside, true));
    EXPECT_EQ(programView.devices, std::vector<std::string>{"Tb-4711"});
    // A drag from the data tree is no device for the program view.
    frame.workspace.trees.Activate(CVARDODropTargetContainer::kDataTree);
    frame.rightTabs.Activate(CVARDOTabView::kGraphicTab);
    EXPECT_FALSE(Drag("TB-4711", kInside));
}

TEST_F(DropTargetTest, TheChartTakesDataObjectsFromTheDataTreeOnlyWhileItsTabIsActive) {
    ASSERT_TRUE(target.Register(&owner)); // the chart view's target: no program view
    frame.workspace.trees.Activate(CVARDODropTargetContainer::kDataTree);
    frame.rightTabs.Activate(CVARDOTabView::kGraphicTab);
    EXPECT_TRUE(Drag("DATA::12::3", kInside));
    EXPECT_FALSE(Drag("DATA::12::3", kOutside));
    EXPECT_FALSE(Drag("TB-4711", kInside));
    EXPECT_FALSE(Drag("", kInside));
    frame.rightTabs.Activate(2);
    EXPECT_FALSE(Drag("DATA::12::3", kInside));
    frame.rightTabs.Activate(CVARDOTabView::kGraphicTab);
    EXPECT_TRUE(Drag("DATA::7::1", kInside, true));
    EXPECT_EQ(frame.chart.channels, std::vector<std::string>{"DATA::7::1"});
    // Without a program view a drag from the network tree finds nobody to ask.
    frame.workspace.trees.Activate(CVARDODropTargetContainer::kNetworkTree);
    EXPECT_FALSE(Drag("TB-4711", kInside));
}

TEST(DropTarget, WithoutTheApplicationItLogsAndTakesNothing) {
    apptest::LogCapture log;
    CVARDODropTargetContainer target;
    EXPECT_FALSE(target.Initialize());
    EXPECT_NE(log.Lines().find("CVARDODropTargetContainer::Initialize - Failed to get main application"),
              std::string::npos);
    EXPECT_EQ(target.OnDragEnter(nullptr, nullptr, 0, CPoint(1, 1)), DROPEFFECT_NONE);
    EXPECT_EQ(target.OnDragOver(nullptr, nullptr, 0, CPoint(1, 1)), DROPEFFECT_NONE);
}

} // namespace
